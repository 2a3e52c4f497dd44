// Edits of the game list: they change only the index; added and replaced
// games keep their text in a memory block of their entry until a save writes
// it into the file.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <vector>

#include "store/gfile.h"
#include "formats/classify.h"
#include "store/filestyle.h"
#include "store/gamespans.h"
#include "host.h"
#include "formats/parse.h"

namespace {

void zStoreBox(const char* text, unsigned flags = platform::MB_OK | platform::MB_ICONEXCLAMATION) {
    platform::host().messageBox(text, zAppName(), flags);
}

// The bytes of game n as a save writes them, its last line end included;
// false when they cannot be had (the save says why).
bool zGameBytes(const Gfile& f, int n, std::string& out) {
    const tagTextGame* e = zInxEntry(n);
    if (!e || (e->status & GAME_CUT)) return false;
    if (e->hBlock) {
        const char* held = zBlockText(e->hBlock);
        if (!held) return false;
        out = held;
    } else {
        out.assign(static_cast<std::size_t>(std::max<int32_t>(e->size, 0)), '\0');
        const long got = f.zReadAt(e->startpos, out.data(), static_cast<long>(out.size()));
        if (got != static_cast<long>(out.size())) return false;
    }
    if (out.empty() || out.back() != '\n') out += filestyle.lineEnd();
    return true;
}

// The game that a move of gamei to just after entry R (first for 0) leaves
// with no end before the game after it, or 0 when each game still ends where
// it did.
int zRunsOnAfterMove(Gfile& f, int gamei, int R) {
    // The games the save writes, in the order the move leaves them.
    std::vector<int> order;
    for (int n = 1; n <= f.ngames; ++n) {
        if (n != gamei && !f.zIsDeleted(n)) order.push_back(n);
        if (n == R) order.push_back(gamei);
    }
    if (R == 0) order.insert(order.begin(), gamei);
    const auto at = std::find(order.begin(), order.end(), gamei) - order.begin();
    // Only the games that get another game after them: the one before the
    // moved game and the moved game itself. A game that ended before the
    // next one in the file ends before any game.
    const std::string sep = filestyle.lineEnd();
    for (auto k = std::max<std::ptrdiff_t>(at - 1, 0); k <= at && k + 1 < static_cast<std::ptrdiff_t>(order.size()); ++k) {
        const int first = order[static_cast<std::size_t>(k)];
        std::string own, next;
        if (!zGameBytes(f, first, own) || !zGameBytes(f, order[static_cast<std::size_t>(k) + 1], next)) continue;
        if (zReadsInto(own, sep, next)) return first;
    }
    return 0;
}

}  // namespace

int Gfile::zRefuseBusy() {
    if (!zBusy()) return 0;
    platform::host().beep();
    return 1;
}

// Refused while a scan or save runs; a read-only file is warned about and edited all the same.
int Gfile::zMayEdit() {
    if (zRefuseBusy()) return 0;
    if (readonly) zStoreBox("The file is Read-only.\r\nChanges will not be saved.");
    return 1;
}

int Gfile::zDeleteGame(int gamei) {
    if (gamei < 1 || gamei > ngames) return 0;
    if (state == CLOSED) {
        zStoreBox("No file has been opened.");
        return 0;
    }
    if (!zMayEdit()) return 0;
    zSetDeleted(gamei, 1);
    modified = 1;
    zUpdateMsg2();
    assert(zIndexIsOk());
    return 1;
}

int Gfile::zUndoGame(int gamei) {
    if (gamei < 1 || gamei > ngames) return 0;
    // The game list disables Undo while a scan or save runs; refuse all the same.
    if (zRefuseBusy()) return 0;
    zSetDeleted(gamei, 0);
    zUpdateMsg2();
    assert(zIndexIsOk());
    return 1;
}

int Gfile::zBuildBlock(platform::EditControl* hgtext, int gamei, int& bsize) {
    if (!hgtext || !zInxEntry(gamei)) return 0;
    std::string typed = hgtext->text();
    // The block holds one zero-terminated text: a NUL byte would cut the game
    // there without a word. Game files have none; say where it is.
    if (const std::size_t nul = typed.find('\0'); nul != std::string::npos) {
        const std::string_view before(typed.data(), nul);
        const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        const std::size_t lf = before.rfind('\n');
        const std::size_t column = nul - (lf == std::string_view::npos ? 0 : lf + 1) + 1;
        platform::host().beep();
        const std::string msg = "This game text holds a NUL byte at line " + std::to_string(line) + ", column " +
                                std::to_string(column) + ", which no game file has. It was not stored.";
        zStoreBox(msg.c_str());
        return 0;
    }
    std::string text;
    switch (zWindowToGame(typed, text)) {
    case StyleResult::Refused: return 0;
    case StyleResult::Converted:
        if (!zConvertBlocks(gamei)) return 0;
        break;
    case StyleResult::Done: break;
    }
    bsize = static_cast<int>(text.size());
    if (bsize < 1) {
        platform::host().beep();
        return 0;
    }
    constexpr int most = kMostStored;
    if (bsize > most) {
        platform::host().beep();
        std::string msg = "This game text has " + std::to_string(bsize) + " characters, more than the " +
                          std::to_string(most) + " that a game may have. It was not stored.";
        zStoreBox(msg.c_str());
        return 0;
    }
    // A text of nothing but blanks is no game: the file would hold nothing for it.
    if (std::all_of(text.begin(), text.end(), zIsBlank)) {
        platform::host().beep();
        return 0;
    }
    zVerifyGameSyntax(0);
    HBLOCK h = zBlockAlloc(text);
    if (!h) {
        zStoreBox("hblock globalalloc failed", platform::MB_OK);
        return 0;
    }
    zInxDefine(gamei, h, -1, bsize, normal.nmoves, normal.gameresult, normal.white_player, normal.black_player);
    return 1;
}

int Gfile::zAddGame(platform::EditControl* hgtext) {
    if (state == CLOSED && !zNewFileRequested()) return 0;
    if (!zMayEdit()) return 0;
    if (!zInxGrow(ngames + 1)) {
        zStoreBox("Memory is full: the game was not added.");
        return 0;
    }
    int bsize = 0;
    if (!zBuildBlock(hgtext, ngames + 1, bsize)) return 0;
    ++ngames;
    selgame = ngames;
    zSetAdded(ngames, 1);
    modified = 1;
    fsize += bsize;
    zUpdateMsg2();
    assert(zIndexIsOk());
    return 1;
}

int Gfile::zReplaceGame(platform::EditControl* hgtext) {
    if (state == CLOSED) {
        zStoreBox("No file has been opened.");
        return 0;
    }
    if (selgame < 1 || selgame > ngames) {
        zStoreBox("No game is selected.");
        return 0;
    }
    if (!zMayEdit()) return 0;
    const tagTextGame old = *zInxEntry(selgame);
    int newsize = 0;
    if (!zBuildBlock(hgtext, selgame, newsize)) return 0;
    if (old.hBlock) zBlockFree(old.hBlock);
    // The rebuilt entry has no flags: a replaced added game shows as edited,
    // a replaced deleted game is deleted no more (its old size left fsize then).
    zSetEdited(selgame, 1);
    modified = 1;
    fsize += newsize - ((old.status & GAME_DELETED) ? 0 : old.size);
    zUpdateMsg2();
    assert(zIndexIsOk());
    return 1;
}

int Gfile::zMoveGame(int gamei, int gamej, int AFTER) {
    if (gamej < 1 || gamej > ngames || gamei < 1 || gamei > ngames) return 0;
    // The game list disables Before and After while a scan or save runs; refuse all the same.
    if (zRefuseBusy()) return 0;
    if (gamei == gamej) {
        // Next to itself: a cut game is back where it was, as if never cut.
        zSetDeleted(gamei, 0);
        zUpdateMsg2();
        assert(zIndexIsOk());
        return 1;
    }
    if (const int runs = zRunsOnAfterMove(*this, gamei, AFTER ? gamej : gamej - 1)) {
        platform::host().beep();
        const std::string msg = "Game " + std::to_string(runs) +
                                " has no end of its own (no result, or a tag line that runs into its moves): "
                                "another game after it would be read as part of it. The game was not moved.";
        zStoreBox(msg.c_str());
        return 0;
    }
    tagTextGame copy = *zInxEntry(gamei);
    if (copy.status & GAME_DELETED) {
        // Inserting a cut game: its text and one more separator count again.
        copy.status &= static_cast<uint8_t>(~GAME_DELETED);
        fsize += copy.size + 2;
    }
    const int R = AFTER ? gamej : gamej - 1;
    auto at = [this](int n) { return index_.begin() + n; };
    if (R > gamei) {
        std::move(at(gamei + 1), at(R + 1), at(gamei));
        index_[static_cast<std::size_t>(R)] = copy;
    } else if (R < gamei) {
        std::move_backward(at(R + 1), at(gamei), at(gamei + 1));
        index_[static_cast<std::size_t>(R + 1)] = copy;
    } else {
        index_[static_cast<std::size_t>(gamei)] = copy;
    }
    zUpdateMsg2();
    assert(zIndexIsOk());
    return 1;
}

void Gfile::zDeAllocMemFile() { zFreeBlocks(); }

// The UTF-8 size of a Windows-1252 game of the file, when it may be over
// most: a byte grows to three at most, so only long games are read.
static long zConvertedSize(const Gfile& f, const tagTextGame& e, long most) {
    if (e.status & (GAME_HUGE | GAME_CUT)) return static_cast<long>(e.size) + 1;
    if (static_cast<long>(e.size) * 3 <= most) return 0;
    std::string bytes(static_cast<std::size_t>(e.size), '\0');
    const long got = f.zReadAt(e.startpos, bytes.data(), static_cast<long>(bytes.size()));
    if (got < 0) return 0;   // the save finds out and says so
    bytes.resize(static_cast<std::size_t>(got));
    return static_cast<long>(zCp1252ToUtf8(bytes).size());
}

int Gfile::zConvertBlocks(int except) {
    // The file is UTF-8 from now on: the texts held in memory are too, and the
    // next save writes every game converted. A game, held or in the file, that
    // would then be too long keeps the file as it was.
    std::vector<std::string> utf8(static_cast<std::size_t>(ngames) + 1);
    for (int n = 1; n <= ngames; ++n) {
        const tagTextGame* e = zInxEntry(n);
        if (!e || n == except) continue;
        const char* old = e->hBlock ? zBlockText(e->hBlock) : nullptr;
        if (old) utf8[static_cast<std::size_t>(n)] = zCp1252ToUtf8(old);
        const long grown = old ? static_cast<long>(utf8[static_cast<std::size_t>(n)].size())
                               : (e->status & GAME_DELETED) ? 0 : zConvertedSize(*this, *e, kMostStored);
        if (grown > kMostStored) {
            filestyle.encoding = TextEncoding::Windows1252;
            platform::host().beep();
            zStoreBox(("Game " + std::to_string(n) + " would have more than the " + std::to_string(kMostStored) +
                       " characters that a game may have in UTF-8. The file stays Windows-1252.")
                          .c_str());
            return 0;
        }
    }
    for (int n = 1; n <= ngames; ++n) {
        tagTextGame* e = zInxEntry(n);
        const std::string& text = utf8[static_cast<std::size_t>(n)];
        if (!e || text.empty()) continue;
        const HBLOCK h = zBlockAlloc(text);
        if (!h) continue;   // it stays as it was: still a text, if not in the file's encoding
        zBlockFree(e->hBlock);
        e->hBlock = h;
        if (!(e->status & GAME_DELETED)) fsize += static_cast<int64_t>(text.size()) - e->size;
        e->size = static_cast<int32_t>(text.size());
    }
    modified = 1;
    zUpdateMsg2();
    return 1;
}
