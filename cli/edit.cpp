// corvane-cli edit FILE OPERATION... (--save | --save-as NAME): edits the
// game list of FILE through the program's own edit operations and saves it
// as File Save or File Save As do.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "clicommand.h"
#include "clihost.h"
#include "filestyle.h"
#include "fixedstr.h"
#include "fopendlg.h"
#include "gfile.h"
#include "memviews.h"
#include "openreason.h"

namespace {

// Shared by the usage line of zUsage and the registry entry, so both show the same text.
constexpr const char* kUsage =
    "FILE OPERATION... (--save | --save-as NAME)\n"
    "      operations, applied in order: --delete N, --undo N, --move I before|after J,\n"
    "      --add TEXTFILE, --replace N TEXTFILE";

// zRunEdit fills this by position, so the order of the fields matters. a is the game operated on,
// b the game that a Move goes next to, and after is 1 for "after" and 0 for "before"; textfile is
// used by Add and Replace.
struct Op {
    enum Kind { Delete, Undo, Move, Add, Replace } kind;
    int a = 0, b = 0, after = 0;
    std::string textfile;
    std::string shown;   // as given, for messages
};

// The Save As dialog of a batch: it answers the name once; asked again (the
// name was refused), it cancels.
class NameDialog : public FopenDialog {
public:
    explicit NameDialog(std::string name) : name_(std::move(name)) {}
    int zRun(tagGlobalParams*, Config*, tagWhere, tagFileOpenSaveParams* fos) override {
        // 0 is the answer of a cancelled dialog, 1 that of a chosen name. Without this the same
        // refused name would be offered again at every request.
        if (used_) return 0;
        used_ = true;
        std::error_code ec;
        std::filesystem::path full = std::filesystem::absolute(name_, ec);
        // If no absolute path can be formed, the name is used as it was given.
        if (ec) full = name_;
        zCopyField(fos->FullNameOut, full.string());
        zCopyField(fos->FileNameOut, full.filename().string());
        // 1 tells the caller that the file already exists. exists() with an error code returns
        // false on failure, so a path that cannot be examined counts as new.
        fos->StatusOut = std::filesystem::exists(full, ec) ? 1 : 0;
        return 1;
    }

private:
    std::string name_;
    bool used_ = false;
};

// Six digits at most, so the largest value is 999999 and atoi cannot overflow. "0" passes here;
// whether the list has such a game is settled when the operation is applied.
std::optional<int> zNumber(const std::string& s) {
    if (s.empty() || s.size() > 6) return std::nullopt;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return std::atoi(s.c_str());
}

// Binary mode keeps line ends as they are in the file. An empty file gives an empty string, while
// nullopt means it could not be read.
std::optional<std::string> zSlurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

int zUsage(const char* why, const std::string& what) {
    std::fprintf(stderr, "corvane-cli edit: %s%s%s\n", why, what.empty() ? "" : " ", what.c_str());
    std::fprintf(stderr, "usage: corvane-cli edit %s\n", kUsage);
    return 2;
}

// Applies one operation as the game list and the text window would; false when it was refused.
bool zApply(const Op& op, MemoryViews& views) {
    platform::EditControl* edit = &views.gtext.edit;
    switch (op.kind) {
    case Op::Delete: return gfile.zDeleteGame(op.a) == 1;
    case Op::Undo: return gfile.zUndoGame(op.a) == 1;
    case Op::Move:
        // The list moves a game by cutting it and inserting it before or after
        // another; the cut is what marks the file changed.
        if (op.a >= 1 && op.a <= gfile.ngames && !gfile.zIsDeleted(op.a) && gfile.zDeleteGame(op.a) != 1) return false;
        // A game out of range or already deleted gets here without the cut, and zMoveGame's result
        // decides. After "--delete 3", "--move 3 after 5" therefore does not delete game 3 a
        // second time.
        return gfile.zMoveGame(op.a, op.b, op.after) == 1;
    case Op::Add:
    case Op::Replace: {
        if (op.kind == Op::Replace) {
            // Checked before the number is used to select a game. zReplaceGame is given just the
            // text window and no number, so the selection has to be made first.
            if (op.a < 1 || op.a > gfile.ngames) return false;
            gfile.zReadGame(op.a);   // selecting the game, as a click in the list does
        }
        std::optional<std::string> text = zSlurp(op.textfile);
        // This names the unreadable file; zRunEdit then adds its own line saying that the
        // operation was refused.
        if (!text) {
            std::fprintf(stderr, "corvane-cli edit: cannot read %s\n", op.textfile.c_str());
            return false;
        }
        edit->setText(*text);
        return (op.kind == Op::Add ? gfile.zAddGame(edit) : gfile.zReplaceGame(edit)) == 1;
    }
    }
    return false;
}

// Reads the whole command line before touching the file, so a bad argument ends the run with
// nothing opened. The operations then change the game list in order, and one save at the end
// writes the result.
int zRunEdit(const std::vector<std::string>& args) {
    std::string fname;
    std::vector<Op> ops;
    bool save = false;
    std::optional<std::string> saveAs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The k-th argument after the current one, or nullopt past the end, so operands can be
        // tested before i moves over them.
        auto arg = [&](std::size_t k) -> std::optional<std::string> {
            return i + k < args.size() ? std::optional<std::string>(args[i + k]) : std::nullopt;
        };
        // Missing and malformed numbers both give nullopt, so one test covers both.
        auto num = [&](std::size_t k) { return arg(k) ? zNumber(*arg(k)) : std::nullopt; };
        if (a == "--delete" || a == "--undo") {
            if (!num(1)) return zUsage("expected a game number after", a);
            ops.push_back({a == "--delete" ? Op::Delete : Op::Undo, *num(1), 0, 0, {}, a + " " + *arg(1)});
            i += 1;
        } else if (a == "--move") {
            if (!num(1) || !arg(2) || (*arg(2) != "before" && *arg(2) != "after") || !num(3)) {
                return zUsage("expected I before|after J after", a);
            }
            ops.push_back({Op::Move, *num(1), *num(3), *arg(2) == "after" ? 1 : 0, {},
                           a + " " + *arg(1) + " " + *arg(2) + " " + *arg(3)});
            i += 3;
        } else if (a == "--add") {
            if (!arg(1)) return zUsage("expected a text file after", a);
            ops.push_back({Op::Add, 0, 0, 0, *arg(1), a + " " + *arg(1)});
            i += 1;
        } else if (a == "--replace") {
            if (!num(1) || !arg(2)) return zUsage("expected a game number and a text file after", a);
            ops.push_back({Op::Replace, *num(1), 0, 0, *arg(2), a + " " + *arg(1) + " " + *arg(2)});
            i += 2;
        } else if (a == "--save") {
            save = true;
        } else if (a == "--save-as") {
            if (!arg(1)) return zUsage("expected a file name after", a);
            saveAs = *arg(1);
            i += 1;
        } else if (fname.empty() && !a.empty() && a[0] != '-') {
            fname = a;
        } else {
            return zUsage("unexpected argument", "'" + a + "'");
        }
    }
    if (fname.empty()) return zUsage("no game file given", "");
    // Equal means both were given or neither was; exactly one of them is required.
    if (save == saveAs.has_value()) return zUsage("give one of --save and --save-as NAME", "");

    // Created before the views and the store are used, so that their message boxes go to standard
    // error and are answered without a user.
    CliHost host;
    MemoryViews views;
    tagGlobalParams global;
    Config config;
    zSetStoreParams(&global, &config);
    if (!zAllocGameIndex()) return 2;

    int result = 1;   // as Save answers when no file is open
    std::string needsUtf8;   // the operation whose text made the file UTF-8
    // A result of 1 means the file was not opened. The operations are skipped, result stays 1, and
    // the status lines are still printed.
    if (gfile.zReadFile(fname.c_str()) != 1) {
        bool refused = false;
        for (const Op& op : ops) {
            // Noted before the operation, since applying it can change the file's encoding. The
            // comparison below keeps the first operation that did so, for the message at the end.
            const TextEncoding was = filestyle.encoding;
            const bool applied = zApply(op, views);
            if (was != filestyle.encoding && needsUtf8.empty()) needsUtf8 = op.shown;
            if (!applied) {
                std::fprintf(stderr, "corvane-cli edit: %s was refused; nothing was saved\n", op.shown.c_str());
                refused = true;
                result = 2;
                // Later operations may rely on the game numbers this one would have left, so the
                // first refusal ends the run before any save.
                break;
            }
        }
        if (!refused) {
            if (saveAs) {
                NameDialog dialog(*saveAs);
                // The dialog lives in this block, so the previous one is put back before it is
                // destroyed.
                FopenDialog* old = zSetFopenDialog(&dialog);
                result = gfile.zSaveAsRequested();
                zSetFopenDialog(old);
            } else {
                result = gfile.zSaveFileRequested();
            }
            if (result == 0) zShowSizeWritten();
        }
    }
    std::printf("%s\n%s\n", views.glist.msg1.c_str(), views.glist.msg2.c_str());
    // Said only after a successful save; otherwise the conversion never reached the disk.
    if (result == 0 && !needsUtf8.empty()) {
        std::printf("Converted to UTF-8 (all games): the text of %s holds characters Windows-1252 cannot hold\n",
                    needsUtf8.c_str());
    }
    gfile.zReset();
    // global and config are locals of this function, so the store must let go of them before it
    // returns.
    zSetStoreParams(nullptr, nullptr);
    return result;
}

const CliRegistrar registrar({"edit", kUsage,
                              "edit the game list of FILE as the program does and save it (with a backup) or "
                              "save it under NAME; prints both status lines; exit 0 when saved, else the "
                              "save's result code",
                              zRunEdit});

}  // namespace
