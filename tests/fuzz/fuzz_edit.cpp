// Edits of the game list and saves: the input is a game file, then (after the
// marker "@EDITS@") a list of edits applied as the game list and the text
// window apply them, each a letter and its arguments:
//   d N        delete (cut) game N        u N      undo the cut of game N
//   m I J A    move game I before (A even) or after (A odd) game J
//   a L TEXT   add the L bytes of TEXT as a new game
//   r N L TEXT select game N and replace it by TEXT
//   s          save (with a backup)       S        save as another file
// Numbers are single bytes. Without the marker the file is saved as it is.
// Properties: a save writes every game the list holds, byte for byte, where
// the new index says; the backup holds the file as it was before; a refused
// save leaves the file and the list as they were.
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filestyle.h"
#include "fuzzsupport.h"
#include "fixedstr.h"
#include "fnames.h"
#include "fopendlg.h"
#include "gfile.h"
#include "memblock.h"

using namespace fuzz;

namespace {

const std::string MARKER = "@EDITS@";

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
        }
    }
    return texts;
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
    FUZZ_CHECK(gfile.ngames == static_cast<int>(texts.size()),
               where + "\n" + std::to_string(gfile.ngames) + " games after, " + std::to_string(texts.size()) + " before");
    for (int n = 1; n <= gfile.ngames; ++n) {
        const tagTextGame* e = zInxEntry(n);
        const std::string& want = texts[static_cast<std::size_t>(n - 1)];
        FUZZ_CHECK(!e->hBlock && !(e->status & GAME_DELETED), where + "\ngame " + std::to_string(n) + " after the save");
        FUZZ_CHECK(e->startpos >= 0 && static_cast<std::size_t>(e->startpos) + want.size() <= saved.size() &&
                       saved.compare(static_cast<std::size_t>(e->startpos), want.size(), want) == 0 &&
                       e->size == static_cast<int>(want.size()),
                   where + "\ngame " + std::to_string(n) + " is not in the saved file:\n" + zShow(want) +
                       "\nsaved:\n" + zShow(saved));
    }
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
    const std::string file = input.substr(0, mark);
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
