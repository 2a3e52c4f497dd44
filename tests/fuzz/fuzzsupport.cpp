/*
 * Gives the fuzz targets one lasting session, a way to play the text of the game window onto the
 * board, and checks that abort the process when a property fails. A target resets the session,
 * puts a text in the edit control and calls zPlayWindow, whose tagPlayed result goes to
 * zCheckReplay and zCheckExports. These share the global board, the parsed game in normal and the
 * session's config. zCheckReplay steps the board back and then forward to where it stood, so the
 * exports can still be written from it afterwards. zCheckExports plays its own texts through the
 * same window, so it replaces both board and parsed game.
 */
#include "fuzzsupport.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/boardcore.h"
#include "formats/classify.h"
#include "chessrules.h"
#include "ereport.h"
#include "formats/export.h"
#include "fixedstr.h"
#include "store/gfile.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "formats/setupfen.h"
#include "playlist.h"
#include "tagbook.h"

// The platform layer is a static library inside each of our shared libraries;
// the dynamic linker binds its globals to one copy, which ASan reports as an
// ODR violation when the second library loads.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=0"; }

// Flushes before abort, which runs no atexit handlers, so the session's directory and the input
// file in it stay on disk after a failure.
void zFuzzFail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\n*** property broken: %s\n%s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

namespace fuzz {

namespace {

// The error_code overload reports a failed removal instead of throwing, since an exception leaving
// an atexit handler would terminate the process.
void zRemoveTmpdir() {
    std::error_code ec;
    std::filesystem::remove_all(Session::get().tmpdir, ec);
}

// Coordinates count from 0, so {4, 1, 4, 3, 0} is written "e2e4 "; a promotion is appended as its
// signed number, such as "=-5".
std::string zPliesText(const std::vector<tagPlied>& plies) {
    std::string s;
    for (const tagPlied& p : plies) {
        s += static_cast<char>('a' + p.fx);
        s += static_cast<char>('1' + p.fy);
        s += static_cast<char>('a' + p.tx);
        s += static_cast<char>('1' + p.ty);
        if (p.promotion) s += "=" + std::to_string(p.promotion);
        s += ' ';
    }
    return s;
}

}  // namespace

Session::Session() {
    platform::setHost(&host);
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the X's in place, so templ holds the real
    // directory name afterwards.
    std::string templ = std::string(base && *base ? base : "/tmp") + "/corvane-fuzz-XXXXXX";
    if (!::mkdtemp(templ.data())) zFuzzFail("mkdtemp", templ);
    tmpdir = templ;
    std::atexit(zRemoveTmpdir);
    zAllocGameIndex();
}

Session& Session::get() {
    static Session* s = new Session();   // lives for the process; no teardown order to mind
    return *s;
}

// Brings shared state back to its defaults before each input, so that a failure depends on that
// input and not on the ones run before it.
void Session::reset() {
    host.clear();
    host.answers.clear();
    config = Config{};
    global = tagGlobalParams{};
    zResetStore();
    zAllocGameIndex();
    views.gtext.edit.setText("");
    scoresheet::zModuleReset();
    scoresheet::zKeepParams(&global, &config);
    zSetBoardConfig(&config);
    // The board is reset with no window attached; the recording view is attached afterwards and
    // cleared last, so the input starts with an empty record.
    vboard->hWnd = nullptr;
    vboard->hWparent = nullptr;
    vboard->zBoardReset(-1);
    vboard->gameresult = GRUNK;
    vboard->hWnd = &boardview;
    boardview.clear();
}

// The fen is filled in even when the text is not verified or has no moves to play; it then
// describes the board as the reset and the verifier left it, and plies stays empty.
tagPlayed zPlayWindow() {
    tagPlayed r;
    Board& board = *vboard;
    ZPLISTRESET();
    board.zBoardReset(-1);
    r.verified = zVerifyGameSyntax(1) == 0;
    if (r.verified && zHasMovesToPlay(normal, movetext)) {
        ZPLISTRESET();
        r.whole = zGameToBoard(&board, normal.nmoves, normal.lastcolor, normal.gameresult);
        std::string why;
        // The start found in the text is kept only if the board really began at the same ply;
        // otherwise the default start stands in for it.
        if (zGameStart(normal, r.start, why) != FEN_OK || board.fply != r.start.fply) r.start = tagStartPos{};
        for (Ply p = board.fply; p <= board.nply; p.zSetNext()) {
            const tagPlay& t = p.color == 1 ? board.white[p.move] : board.black[p.move];
            r.plies.push_back({t.fx, t.fy, t.tx, t.ty, t.promotion});
        }
    }
    r.fen = zBoardToFen(board);
    // What the boxes and the board view recorded is of no further use.
    Session::get().host.clear();
    Session::get().boardview.clear();
    return r;
}

// Records, lines and columns count from 1, while edit.line counts from 0. A column may lie just
// past the last character: a line of 10 characters allows columns 1 to 11.
void zCheckErrorsInText(const platform::EditControl& edit) {
    const int n = ZGETERRORCOUNT();
    FUZZ_CHECK(n >= 0 && n < MAXERRORS, "error count " + std::to_string(n));
    for (int i = 1; i <= n; ++i) {
        const tagError_Record* e = ZGETERRORRECORD(i);
        FUZZ_CHECK(e != nullptr, "error " + std::to_string(i));
        const std::string where = "error " + std::to_string(i) + " (origin " + std::to_string(e->origin) +
                                  ", code " + std::to_string(e->entry) + ") at line " + std::to_string(e->lineno) +
                                  ", col " + std::to_string(e->colno) + " of\n" + zShow(edit.text());
        FUZZ_CHECK(e->lineno >= 1 && e->lineno <= edit.lineCount(), where);
        const int len = static_cast<int>(edit.line(e->lineno - 1).size());
        FUZZ_CHECK(e->colno >= 1 && e->colno <= len + 1, where + "\n(line length " + std::to_string(len) + ")");
    }
}

// Replays the plies on a separate Game, so the result does not lean on the board that produced
// them; each ply must be in the list of legal plays for its position.
void zCheckReplay(const tagPlayed& played) {
    Game g;
    FUZZ_CHECK(zSetupStart(g, played.start) == 0, "no room for the start");
    const std::string startFen = zBoardToFen(g);
    tagPlay plays[MAXGPLAYS];
    Ply at = played.start.fply;
    for (std::size_t i = 0; i < played.plies.size(); ++i, at.zSetNext()) {
        const tagPlied& p = played.plies[i];
        const std::string where = "ply " + std::to_string(i + 1) + " of " + zPliesText(played.plies);
        const Player side = at.color == g.progcolor ? PROGRAM : PLAYER;
        int n = 0;
        ZFINDPLAYS(&g, side, n, plays, 0);
        int found = 0;
        for (int k = 1; k <= n && !found; ++k) {
            // Matches on the squares alone; the promotion piece is checked and filled in below.
            if (plays[k].fx == p.fx && plays[k].fy == p.fy && plays[k].tx == p.tx && plays[k].ty == p.ty) found = k;
        }
        FUZZ_CHECK(found, "not legal: " + where);
        tagPlay play = plays[found];
        FUZZ_CHECK((play.promotion != 0) == (p.promotion != 0), "promotion: " + where);
        if (p.promotion) {
            // Promotion codes carry the mover's sign. With a negative sfrom, -5 becomes 5 and
            // passes, while 5 becomes -5 and fails.
            const int sign = play.sfrom > 0 ? 1 : -1;
            const int piece = p.promotion * sign;
            FUZZ_CHECK(piece >= 2 && piece <= 5, "promotion piece: " + where);
            play.promotion = static_cast<int16_t>(p.promotion);
        }
        ZDOPLAY(&g, play, 0);
    }
    FUZZ_CHECK(zBoardToFen(g) == played.fen,
               "replayed " + zBoardToFen(g) + ", board " + played.fen + " after " + zPliesText(played.plies));

    // The board steps back to the start and forward to where it was.
    Board& board = *vboard;
    if (played.plies.empty()) return;
    const Ply last = board.iply;
    board.zPlayBackBeginView(Ply(0, -1));
    // startFen was taken from the separate game before its first play, so this also compares the
    // two set-ups.
    FUZZ_CHECK(zBoardToFen(board) == startFen, "stepped back to " + zBoardToFen(board));
    Ply reached;
    board.zPlayForwardView(last, reached);
    FUZZ_CHECK(board.iply == last && zBoardToFen(board) == played.fen,
               "stepped forward to " + zBoardToFen(board) + ", played " + played.fen);
    Session::get().boardview.clear();
}

// Four notations, four formats and two layouts make 32 ways. The order matters to callers that
// pick a range: the plain and columnar forms of one format stand side by side, so an even first
// with a count of 2 takes both.
const std::vector<tagExportWay>& zExportWays() {
    static const std::vector<tagExportWay> ways = [] {
        std::vector<tagExportWay> w;
        for (const char* notation : {"SAN", "EDN", "XYA", "XYN"}) {
            for (GameFormat f : {GFPGN, GFNIC, GFNTR, GFMOV}) {
                for (int columnar : {0, 1}) w.push_back({f, columnar, notation});
            }
        }
        return w;
    }();
    return ways;
}

namespace {

// A name that the NTR players' line is known to carry: two characters or
// more, letters, blanks and punctuation of names.
bool zPlainName(const char* name) {
    if (std::strlen(name) < 2) return false;
    for (const char* c = name; *c; ++c) {
        // The unsigned value keeps isalpha defined for bytes from 128 up, which are accepted as
        // parts of non-ASCII letters.
        const unsigned char u = static_cast<unsigned char>(*c);
        if (!(std::isalpha(u) || u >= 128 || std::strchr(" ,.'-", u))) return false;
    }
    return true;
}

// Ways that do not read back yet: bare move text in coordinates is not
// recognised as a game, nor is an NTR players' line with a short name or a
// name with other characters. Checked once the readers take them.
bool zReadsBackToday(const tagExportWay& w) {
    const std::string n = w.notation;
    if (w.format == GFMOV && (n == "XYA" || n == "XYN")) return false;
    if (w.format == GFNTR) return zPlainName(normal.white_player) && zPlainName(normal.black_player);
    return true;
}

}  // namespace

// Checks count ways starting at first, wrapping round the list; a count of zero or less, or above
// the list's size, means all of them.
void zCheckExports(const tagPlayed& played, int first, int count) {
    Session& s = Session::get();
    const Config saved = s.config;
    std::vector<const tagExportWay*> ways;
    // The filter reads the player names in normal, so it must run before the read-back below
    // replaces them. PGN ways always pass, so the list is never empty and the modulo below has a
    // divisor.
    for (const tagExportWay& w : zExportWays()) {
        if (zReadsBackToday(w)) ways.push_back(&w);
    }
    if (count <= 0 || count > static_cast<int>(ways.size())) count = static_cast<int>(ways.size());
    // Every export is written from the game on the board, before any of them
    // is played again.
    std::vector<std::pair<const tagExportWay*, std::string>> texts;
    for (int k = 0; k < count; ++k) {
        const tagExportWay& w = *ways[static_cast<std::size_t>(first + k) % ways.size()];
        zCopyField(s.config.notation, w.notation);
        zExportGame(*vboard, s.edit(), w.format, s.config, w.columnar);
        // An NTR event line that looks like moves is read as moves: skipped
        // until the readers tell them apart.
        if (w.format == GFNTR && s.edit().lineCount() > 1) {
            const std::string second = s.edit().line(1);
            if (zIsMoveSection(second.c_str(), static_cast<int>(second.size()))) continue;
        }
        texts.emplace_back(&w, s.edit().text());
    }
    // The notation was changed for each export; the texts are read back under the settings the
    // game was first played with.
    s.config = saved;
    for (const auto& [w, text] : texts) {
        s.edit().setText(text);
        const tagPlayed again = zPlayWindow();
        const std::string where = std::string(zFormatText(w->format)) + (w->columnar ? " columnar " : " ") +
                                  w->notation + ": played " + zPliesText(played.plies) + "\nread back " +
                                  zPliesText(again.plies) + "\nfrom\n" + zShow(text);
        FUZZ_CHECK(again.plies == played.plies, where);
        // Equal plies hold only squares and promotions, so the position is compared too: it can
        // reveal a different start.
        FUZZ_CHECK(again.fen == played.fen, where);
    }
}

std::string zWriteTemp(const std::string& name, const uint8_t* data, std::size_t size) {
    const std::string path = Session::get().tmpdir + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) zFuzzFail("fopen", path);
    // An empty input skips fwrite and leaves an empty file. Binary mode keeps line ends as they
    // are.
    if (size && std::fwrite(data, 1, size, f) != size) zFuzzFail("fwrite", path);
    std::fclose(f);
    return path;
}

// A file that cannot be opened gives an empty string, not a failure.
std::string zSlurpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Line feeds stay as they are so that a text keeps its lines; a tab becomes \x09. The limit of
// 1500 counts input bytes, so the escaped result can be longer.
std::string zShow(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes.substr(0, 1500)) {
        if (c == '\n' || (c >= 32 && c < 127)) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    if (bytes.size() > 1500) out += "...";
    return out;
}

}  // namespace fuzz
