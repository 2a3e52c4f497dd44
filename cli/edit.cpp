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

#include "clistage.h"
#include "store/filestyle.h"
#include "fixedstr.h"
#include "fopendlg.h"
#include "store/openreason.h"

namespace {

constexpr const char* kUsage =
    "FILE OPERATION... (--save | --save-as NAME)\n"
    "      operations, applied in order: --delete N, --undo N, --move I before|after J,\n"
    "      --add TEXTFILE, --replace N TEXTFILE";

// The Save As dialog of a batch: it answers the name once; asked again (the
// name was refused), it cancels.
class NameDialog : public FopenDialog {
public:
    explicit NameDialog(std::string name) : name_(std::move(name)) {}
    int zRun(tagGlobalParams*, Config*, tagWhere, tagFileOpenSaveParams* fos) override {
        if (used_) return 0;
        used_ = true;
        std::error_code ec;
        std::filesystem::path full = std::filesystem::absolute(name_, ec);
        if (ec) full = name_;
        zCopyField(fos->FullNameOut, full.string());
        zCopyField(fos->FileNameOut, full.filename().string());
        fos->StatusOut = std::filesystem::exists(full, ec) ? 1 : 0;
        return 1;
    }

private:
    std::string name_;
    bool used_ = false;
};

std::optional<std::string> zSlurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Applies one operation as the game list and the text window would; false when it was refused.
bool zApply(const CliEditOp& op, MemoryViews& views) {
    platform::EditControl* edit = &views.gtext.edit;
    switch (op.kind) {
    case CliEditOp::Delete: return gfile.zDeleteGame(op.a) == 1;
    case CliEditOp::Undo: return gfile.zUndoGame(op.a) == 1;
    case CliEditOp::Move:
        // The list moves a game by cutting it and inserting it before or after
        // another; the cut is what marks the file changed.
        if (op.a >= 1 && op.a <= gfile.ngames && !gfile.zIsDeleted(op.a) && gfile.zDeleteGame(op.a) != 1) return false;
        return gfile.zMoveGame(op.a, op.b, op.after) == 1;
    case CliEditOp::Add:
    case CliEditOp::Replace: {
        if (op.kind == CliEditOp::Replace) {
            if (op.a < 1 || op.a > gfile.ngames) return false;
            gfile.zReadGame(op.a);   // selecting the game, as a click in the list does
        }
        std::optional<std::string> text = zSlurp(op.textfile);
        if (!text) {
            std::fprintf(stderr, "corvane-cli edit: cannot read %s\n", op.textfile.c_str());
            return false;
        }
        edit->setText(*text);
        return (op.kind == CliEditOp::Add ? gfile.zAddGame(edit) : gfile.zReplaceGame(edit)) == 1;
    }
    }
    return false;
}

int zRunEdit(const CliArgs& a) {
    if (a.save == a.saveAs.has_value()) return zCliUsage("edit", "give one of --save and --save-as NAME");

    CliStage stage(a);
    MemoryViews& views = stage.views;
    int opened = 0;
    int result = stage.zOpenIndex(a.file, FOR_EDIT, opened);
    std::string needsUtf8;   // the operation whose text made the file UTF-8
    if (result == CLI_OK) {
        bool refused = false;
        for (const CliEditOp& op : a.ops) {
            const TextEncoding was = filestyle.encoding;
            const bool applied = zApply(op, views);
            if (was != filestyle.encoding && needsUtf8.empty()) needsUtf8 = op.shown;
            if (!applied) {
                std::fprintf(stderr, "corvane-cli edit: %s was refused; nothing was saved\n", op.shown.c_str());
                refused = true;
                result = CLI_FAILED;
                break;
            }
        }
        if (!refused) {
            if (a.saveAs) {
                NameDialog dialog(*a.saveAs);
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
    if (result == 0 && !needsUtf8.empty()) {
        std::printf("Converted to UTF-8 (all games): the text of %s holds characters Windows-1252 cannot hold\n",
                    needsUtf8.c_str());
    }
    gfile.zReset();
    return result;
}

const CliRegistrar registrar({"edit", kUsage,
                              "edit the game list of FILE as the program does and save it (with a backup) or "
                              "save it under NAME; prints both status lines",
                              "--delete --undo --move --add --replace --save --save-as", zRunEdit});

}  // namespace
