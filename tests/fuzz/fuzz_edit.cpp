// Edits of the game list and saves: the input is a game file, then (after the
// marker "@EDITS@") a list of edits applied as the game list and the text
// window apply them, each a letter and its arguments:
//   d N        delete (cut) game N        u N      undo the cut of game N
//   m I J A    move game I before (A even) or after (A odd) game J
//   a L TEXT   add the L bytes of TEXT as a new game
//   r N L TEXT select game N and replace it by TEXT
//   s          save (with a backup)       S        save as another file
// Numbers are single bytes. Without the marker the file is saved as it is.
// An input that begins with "@MANY@" has 5001 more small games after its own:
// the properties hold past the 5000 games the list once stopped at.
// Properties: a save writes every game the list holds, byte for byte and in
// order, and leaves the index that a scan of the saved file finds; the backup holds the file as it was before; a
// refused save leaves the file and the list as they were.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "store/filestyle.h"
#include "fuzzsupport.h"
#include "fixedstr.h"
#include "store/fnames.h"
#include "fopendlg.h"
#include "store/gfile.h"
#include "store/memblock.h"

using namespace fuzz;

namespace {

const std::string MARKER = "@EDITS@";
const std::string MANY = "@MANY@";

// The Save As dialog: always the same other file of the session's directory.
class OtherFile : public FopenDialog {
public:
    std::string name;
    int zRun(tagGlobalParams*, Config*, tagWhere, tagFileOpenSaveParams* fos) override {
        zCopyField(fos->FullNameOut, name);
        zCopyField(fos->FileNameOut, "other.pgn");
        fos->StatusOut = access(name.c_str(), F_OK) == 0 ? 1 : 0;
        return 1;
    }
};

// The texts of the games the list holds (not cut), in order, as a save writes them.
std::vector<std::string> zListTexts(const std::string& filebytes) {
    std::vector<std::string> texts;
    for (int n = 1; n <= gfile.ngames; ++n) {
        const tagTextGame* e = zInxEntry(n);
        if (e->status & GAME_DELETED) continue;
        if (e->hBlock) {
            // A block holds no line end at its end: the save puts the file's own.
            texts.push_back(std::string(zBlockText(e->hBlock)) + filestyle.lineEnd());
        } else {
            FUZZ_CHECK(e->startpos >= 0 && e->startpos + e->size <= static_cast<long>(filebytes.size()),
                       "game " + std::to_string(n) + " lies outside its file");
            texts.push_back(filebytes.substr(static_cast<std::size_t>(e->startpos), static_cast<std::size_t>(e->size)));
            // A file converted to UTF-8 is written converted.
            if (filestyle.source != filestyle.encoding) texts.back() = zGameToWindow(texts.back(), filestyle.source);
            // A game that ended the file without a line end gets one.
            if (!texts.back().empty() && texts.back().back() != '\n') texts.back() += filestyle.lineEnd();
        }
    }
    return texts;
}

using V = std::vector<std::string>;

// The index: where each game lies, its result and list line.
V zEntries() {
    V out;
    for (int n = 1; n <= gfile.ngames; ++n) {
        const tagTextGame* e = zInxEntry(n);
        out.push_back(std::to_string(e->startpos) + "+" + std::to_string(e->size) + " " +
                      std::to_string(e->gameresult) + " " + std::to_string(e->status) + " " + e->gline);
    }
    return out;
}

std::string zJoin(const V& lines) {
    std::string out;
    for (const std::string& l : lines) out += zShow(l) + "\n";
    return out;
}

struct tagListState {
    int ngames;
    std::vector<tagTextGame> entries;
    std::vector<std::string> blocks;
};

tagListState zListState() {
    tagListState st{gfile.ngames, {}, {}};
    for (int n = 1; n <= gfile.ngames; ++n) {
        const tagTextGame* e = zInxEntry(n);
        st.entries.push_back(*e);
        st.blocks.emplace_back(e->hBlock ? zBlockText(e->hBlock) : "");
    }
    return st;
}

bool zSameList(const tagListState& a, const tagListState& b) {
    if (a.ngames != b.ngames || a.blocks != b.blocks) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const tagTextGame &x = a.entries[i], &y = b.entries[i];
        if (x.startpos != y.startpos || x.size != y.size || x.status != y.status || (x.hBlock != 0) != (y.hBlock != 0))
            return false;
    }
    return true;
}

void zSave(bool as, OtherFile& other, const std::string& ops) {
    const std::string from = gfile.filename;
    const std::string before = zSlurpFile(from);
    const std::string target = as ? other.name : from;
    const bool targetExisted = access(target.c_str(), F_OK) == 0;
    const std::string targetBefore = targetExisted ? zSlurpFile(target) : "";
    const std::vector<std::string> texts = zListTexts(before);
    const tagListState list = zListState();
    const int rc = as ? gfile.zSaveAsRequested() : gfile.zSaveFileRequested();
    const std::string where = std::string(as ? "save as" : "save") + " (answer " + std::to_string(rc) +
                              ") after edits \"" + zShow(ops) + "\" of\n" + zShow(before);
    if (rc != 0) {
        // Nothing happened: the files and the list are as they were.
        FUZZ_CHECK(zSlurpFile(from) == before, where + "\nthe file changed");
        FUZZ_CHECK(!targetExisted || zSlurpFile(target) == targetBefore, where + "\nthe target changed");
        FUZZ_CHECK(zSameList(list, zListState()), where + "\nthe list changed");
        return;
    }
    FUZZ_CHECK(gfile.filename == target, where + "\nthe list refers to " + gfile.filename);
    const std::string saved = zSlurpFile(target);
    const std::string eol = filestyle.lineEnd();
    // Every game the list held is in the file, in order, as it was (a line end
    // after a text that had none, an end mark "*" after a game that would run
    // on into the next, an empty line between games): none is lost.
    const V index = zEntries();
    std::size_t pos = filestyle.bom ? 3 : 0;
    FUZZ_CHECK(saved.compare(0, pos, std::string("\xEF\xBB\xBF", pos)) == 0, where + "\nthe byte-order mark is lost");
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::string& t = texts[k];
        FUZZ_CHECK(saved.compare(pos, t.size(), t) == 0,
                   where + "\ngame " + std::to_string(k + 1) + " is not in the saved file:\n" + zShow(t) +
                       "\nsaved:\n" + zShow(saved));
        pos += t.size();
        // What may follow it: an end mark "*" for a game that would run on into
        // the next, then the empty lines the file held there (or one line end),
        // the shortest first that lets the next game follow.
        const std::string next = k + 1 < texts.size() ? texts[k + 1] : std::string();
        const auto blanks = [&](std::size_t at) {
            std::size_t n = 0;
            while (at + n < saved.size() && std::strchr(" \t\r\n", saved[at + n])) ++n;
            return n;
        };
        for (const std::string& mark : {std::string(), "*" + eol}) {
            if (saved.compare(pos, mark.size(), mark) != 0) continue;
            const std::size_t most = blanks(pos + mark.size());
            bool found = false;
            for (std::size_t gap = 0; gap <= most && !next.empty(); ++gap) {
                if (saved.compare(pos + mark.size() + gap, next.size(), next) == 0) {
                    pos += mark.size() + gap;
                    found = true;
                    break;
                }
            }
            if (next.empty() && pos + mark.size() + most == saved.size()) {
                pos = saved.size();
                found = true;
            }
            if (found) break;
        }
    }
    FUZZ_CHECK(pos == saved.size(), where + "\nthe saved file holds more:\n" + zShow(saved));
    // One encoding per file: a UTF-8 file holds nothing else.
    FUZZ_CHECK(filestyle.encoding != TextEncoding::Utf8 || zIsUtf8(saved),
               where + "\nthe UTF-8 file holds bytes that are no UTF-8:\n" + zShow(saved));
    // The index the save left is the one the next opening finds.
    FUZZ_CHECK(gfile.zReadFile(target.c_str()) == 0, where + "\nthe saved file does not open");
    const V found = zEntries();
    FUZZ_CHECK(found == index, where + "\nthe index\n" + zJoin(index) + "differs from a scan of the saved file\n" +
                                   zJoin(found) + "of\n" + zShow(saved));
    if (target == from) {
        // The previous version of the file is the backup, byte for byte.
        FUZZ_CHECK(zSlurpFile(zBackupName(target)) == before, where + "\nthe backup is not the old file");
    } else {
        FUZZ_CHECK(zSlurpFile(from) == before, where + "\nthe file saved from changed");
    }
}

int zNum(const std::string& ops, std::size_t& i) { return i < ops.size() ? static_cast<unsigned char>(ops[i++]) : 0; }

// A game number from a byte: 0 to ngames + 1, so that the edges are tried.
int zGame(const std::string& ops, std::size_t& i) { return zNum(ops, i) % (gfile.ngames + 2); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = Session::get();
    s.reset();
    zSetStoreParams(&s.global, &s.config);
    static OtherFile other;
    other.name = s.tmpdir + "/other.pgn";
    FopenDialog* old = zSetFopenDialog(&other);
    for (const char* name : {"other.pgn", "other._gn", "games._gn"}) ::unlink((s.tmpdir + "/" + name).c_str());

    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t mark = input.find(MARKER);
    std::string file = input.substr(0, mark);
    if (file.starts_with(MANY)) {
        file.erase(0, MANY.size());
        file += "\n";
        for (int k = 0; k < 5001; ++k) file += "1. e4 e5 1-0\n\n";
    }
    const std::string ops = mark == std::string::npos ? "s" : input.substr(mark + MARKER.size());
    const std::string path = zWriteTemp("games.pgn", reinterpret_cast<const uint8_t*>(file.data()), file.size());
    // A file holding a NUL byte is no text file: opening it is refused whole.
    if (file.find('\0') != std::string::npos) {
        FUZZ_CHECK(gfile.zReadFile(path.c_str()) == 1, "a file with NUL bytes was opened: " + path);
        zSetFopenDialog(old);
        return 0;
    }
    FUZZ_CHECK(gfile.zReadFile(path.c_str()) != 1, "the scan could not open " + path);

    platform::EditControl* edit = &s.edit();
    for (std::size_t i = 0; i < ops.size();) {
        const char op = ops[i++];
        switch (op) {
        case 'd': gfile.zDeleteGame(zGame(ops, i)); break;
        case 'u': gfile.zUndoGame(zGame(ops, i)); break;
        case 'm': {
            const int a = zGame(ops, i), b = zGame(ops, i), after = zNum(ops, i) & 1;
            // The list moves a game by cutting it and inserting it next to another.
            if (a >= 1 && a <= gfile.ngames && !gfile.zIsDeleted(a)) gfile.zDeleteGame(a);
            gfile.zMoveGame(a, b, after);
            break;
        }
        case 'a':
        case 'r': {
            const int n = op == 'r' ? zGame(ops, i) : 0;
            const std::size_t len = static_cast<std::size_t>(zNum(ops, i));
            const std::string text = ops.substr(std::min(i, ops.size()), len);
            i += len;
            if (op == 'r' && gfile.zReadGame(n) != 0) break;
            edit->setText(text);
            if (op == 'a') {
                gfile.zAddGame(edit);
            } else {
                gfile.zReplaceGame(edit);
            }
            break;
        }
        case 's':
        case 'S': zSave(op == 'S', other, ops); break;
        default: break;
        }
        s.host.clear();
    }
    zSetFopenDialog(old);
    return 0;
}
