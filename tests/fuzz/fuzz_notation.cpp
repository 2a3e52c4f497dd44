// The algebraic and descriptive move readers on one move text, in a position
// picked from a set and carried on by a few plays the input chooses.
// Input: byte 0 picks the position, byte 1 the number of plays (0-15), one
// byte per play picks it from the legal ones; the rest is the move text.
// Properties: a reader that accepts names a play of the list and changes
// nothing but that play's promotion piece, to one its mover may take; a
// reader that refuses records its own error inside the text; the translation
// takes what the readers take; every legal play, written by the algebraic and
// the descriptive writer, reads back as itself.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "board/boardcore.h"
#include "chessrules.h"
#include "erepmove.h"
#include "fen.h"
#include "notaconv.h"
#include "notareaders.h"

using namespace fuzz;

namespace {

const char* const POSITIONS[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3",
    "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R w KQkq -",
    "r3k2r/pppq1ppp/2npbn2/2b1p3/2B1P3/2NPBN2/PPPQ1PPP/R3K2R b KQkq -",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6",
    "rnbqkbnr/1ppppp2/7p/pP3Pp1/8/8/P1PPP1PP/RNBQKBNR w KQkq g6",
    "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R w KQkq -",
    "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b KQkq -",
    "N3k2N/8/8/R6R/8/8/8/N3K2N w - -",
    "Q6Q/8/4k3/8/8/8/8/Q3K2Q w - -",
    "r1bqk2r/pp3ppp/2n1pn2/2pp4/1bPP4/2NBPN2/PP3PPP/R1BQK2R w KQkq -",
    "4k3/8/8/8/1b6/8/8/4K2R w K -",
    "1r2k1r1/8/8/8/8/8/8/1R2K1R1 b - -",
    "8/2P5/8/8/8/8/5p2/K6k w - -",
};
constexpr int NPOSITIONS = static_cast<int>(sizeof POSITIONS / sizeof POSITIONS[0]);

struct tagPos {
    Board board;
    int color = 1;
    Player side = PLAYER;
    int nplays = 0;
    tagPlay plays[MAXGPLAYS];

    void zList() {
        side = -board.iply.color == board.progcolor ? PROGRAM : PLAYER;
        color = side == PROGRAM ? board.progcolor : board.playercolor;
        nplays = 0;
        ZFINDPLAYS(&board, side, nplays, plays, 0);
    }
};

std::string zName(const tagPlay& p) {
    std::string s = {static_cast<char>('a' + p.fx), static_cast<char>('1' + p.fy), static_cast<char>('a' + p.tx),
                     static_cast<char>('1' + p.ty)};
    if (p.promotion) s += "=" + std::to_string(p.promotion);
    return s;
}

using Reader = int (*)(const Game*, int, int&, int, tagPlay*, const char*);

// Runs reader on text over a copy of the list. Returns the code; on success
// the chosen play (with its promotion as the reader set it) goes to chosen.
// A text that is not coordinates at all is refused by the coordinate reader
// with MEBADCHAR and no record (coordinates: the reader is that one).
int zRead(const tagPos& pos, Reader reader, const char* text, tagPlay& chosen, const tagMove_Error& record,
          int origin, const std::string& where, bool coordinates = false) {
    tagPlay plays[MAXGPLAYS];
    std::memcpy(plays, pos.plays, sizeof plays);
    int playi = 0;
    const int code = reader(&pos.board, pos.color, playi, pos.nplays, plays, text);
    if (code == 0) {
        FUZZ_CHECK(playi >= 1 && playi <= pos.nplays, where + ": index " + std::to_string(playi));
        for (int k = 1; k <= pos.nplays; ++k) {
            tagPlay want = pos.plays[k];
            if (k == playi) want.promotion = plays[k].promotion;
            FUZZ_CHECK(std::memcmp(&want, &plays[k], sizeof want) == 0, where + ": play " + std::to_string(k) +
                                                                         " of the list changed");
        }
        chosen = plays[playi];
        const tagPlay& was = pos.plays[playi];
        if (was.promotion) {
            const int piece = chosen.promotion * (chosen.sfrom > 0 ? 1 : -1);
            FUZZ_CHECK(piece >= 2 && piece <= 5, where + ": promotes to " + std::to_string(chosen.promotion));
        } else {
            FUZZ_CHECK(chosen.promotion == 0, where + ": promotion on " + zName(chosen));
        }
        return 0;
    }
    if (coordinates && code == MEBADCHAR) return code;
    const int len = static_cast<int>(strnlen(text, notaconv::tagMoveText::MAXTEXT));
    FUZZ_CHECK(record.ecode == code && record.origin == origin,
               where + ": code " + std::to_string(code) + ", record " + std::to_string(record.ecode));
    // The message quotes the place of a character error: a character of the
    // text, or the end just after it.
    const bool charError = code == MEOTHERCHAR || code == MEBADCHAR;
    FUZZ_CHECK(!charError || (record.charpos >= 1 && record.charpos <= len + 1),
               where + ": error at " + std::to_string(record.charpos) + " of " + std::to_string(len));
    return code;
}

// Every legal play written by each writer reads back as itself.
void zCheckWriters(const tagPos& pos, const std::string& fen) {
    for (int k = 1; k <= pos.nplays; ++k) {
        const tagPlay& p = pos.plays[k];
        const std::string san = ZXYTOALGEBRAIC(p, pos.nplays, pos.plays);
        const std::string desc = ZXYTODESCRIPTIVE(&pos.board, p, pos.nplays, pos.plays);
        const char* promos = p.promotion ? "NBRQ" : "";
        std::vector<std::pair<std::string, int>> suffixes;   // text to add and the promotion it asks for
        if (!*promos) suffixes.push_back({"", 0});
        for (const char* c = promos; *c; ++c) {
            const int code = *c == 'N' ? 3 : *c == 'B' ? 4 : *c == 'R' ? 2 : 5;
            suffixes.push_back({std::string("=") + *c, p.sfrom > 0 ? code : -code});
        }
        for (const auto& [suffix, promotion] : suffixes) {
            tagPlay want = p;
            want.promotion = static_cast<int16_t>(promotion);
            for (const auto& [text, reader, record, origin] :
                 {std::tuple{san + suffix, Reader(notaconv::zSANToXY), &notaconv::Aerror, int(ORIGINSAN)},
                  std::tuple{desc + suffix, Reader(notaconv::zDescriptiveToXY), &notaconv::Derror,
                             int(ORIGINDESCRIPTIVE)}}) {
                const std::string where = fen + ": " + zName(want) + " written \"" + text + "\"";
                tagPlay got{};
                const int code = zRead(pos, reader, text.c_str(), got, *record, origin, where);
                FUZZ_CHECK(code == 0, where + " does not read back: code " + std::to_string(code));
                FUZZ_CHECK(std::memcmp(&got, &want, sizeof want) == 0, where + " reads back as " + zName(got));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = Session::get();
    s.reset();
    if (size < 2) return 0;
    static tagPos pos;
    pos = tagPos{};
    std::string why;
    const char* fen0 = POSITIONS[data[0] % NPOSITIONS];
    FUZZ_CHECK(zSetupFen(&pos.board, fen0, why) == 0, std::string(fen0) + ": " + why);
    std::size_t at = 2;
    for (int k = data[1] % 16; k > 0 && at < size; --k, ++at) {
        pos.zList();
        if (pos.nplays == 0) break;
        tagPlay p = pos.plays[1 + data[at] % pos.nplays];
        if (p.promotion) p.promotion = static_cast<int16_t>((p.sfrom > 0 ? 1 : -1) * (2 + data[at] / 64));
        ZDOPLAY(&pos.board, p, 0);
    }
    pos.zList();
    const std::string fen = zBoardToFen(pos.board);
    const std::string text(reinterpret_cast<const char*>(data + at), size - at);
    const std::string where = fen + ": \"" + zShow(text) + "\"";

    tagPlay byCoord{}, bySan{}, byDesc{};
    const int c = zRead(pos, notaconv::zCoordToXY, text.c_str(), byCoord, notaconv::Aerror, ORIGINSAN,
                        where + " coordinates", true);
    const int a = zRead(pos, notaconv::zSANToXY, text.c_str(), bySan, notaconv::Aerror, ORIGINSAN, where + " SAN");
    const int d = zRead(pos, notaconv::zDescriptiveToXY, text.c_str(), byDesc, notaconv::Derror, ORIGINDESCRIPTIVE,
                        where + " descriptive");

    // The translation: coordinates when the text has their shape, else the
    // algebraic reader, and the descriptive one after a character error.
    tagPlay plays[MAXGPLAYS];
    std::memcpy(plays, pos.plays, sizeof plays);
    int playi = 0;
    s.host.clear();
    const int ok = ZTRANSLATEPLAYTOXY(nullptr, &pos.board, pos.color, playi, pos.nplays, plays, text.c_str(), 1);
    const bool notCoordinates = c == MEBADCHAR;
    const bool descriptiveAsked = notCoordinates && (a == MEOTHERCHAR || a == MEBADCHAR);
    const bool want = c == 0 || (notCoordinates && a == 0) || (descriptiveAsked && d == 0);
    FUZZ_CHECK(ok == (want ? 1 : 0), where + ": translation " + std::to_string(ok));
    if (ok) {
        const tagPlay& expect = c == 0 ? byCoord : a == 0 ? bySan : byDesc;
        FUZZ_CHECK(std::memcmp(&plays[playi], &expect, sizeof expect) == 0, where + ": translated another play");
    }
    FUZZ_CHECK(s.host.eventsOf(platform::HostEvent::MessageBox).size() <= (ok ? 0u : 1u), where + ": boxes");

    zCheckWriters(pos, fen);
    return 0;
}
