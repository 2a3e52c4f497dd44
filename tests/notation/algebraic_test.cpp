// The algebraic reader: which play each written form selects, and where and
// why it stops on texts that are not algebraic moves.
#include "notatest.h"

using namespace notatest;
using notaconv::Aerror;

namespace {

constexpr char KNIGHTS[] = "rnbqkb1r/ppp2ppp/5n2/3pp3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -";  // b8 and f6 reach d7
constexpr char QUEENS[] = "8/8/k7/8/4Q2Q/8/8/K6Q w - -";   // h4, e4 and h1 all reach e1
constexpr char ROOKS[] = "4k3/8/8/R7/8/8/8/R3K3 w - -";    // a1 and a5 both reach a3
constexpr char EXD5[] = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6";
constexpr char PASSANT[] = "4k3/8/8/3pP3/8/8/8/4K3 w - d6";
constexpr char PROMOTE[] = "3n4/4P3/8/8/8/8/k7/4K3 w - -";  // e7 pushes to e8 or takes on d8
constexpr char BPROMOTE[] = "4k3/8/8/8/8/8/p7/4K3 b - -";
constexpr char CASTLES[] = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -";
constexpr char BCASTLES[] = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -";

struct tagCase {
    const char* fen;
    const char* text;
    const char* want;
};

TEST(Algebraic, FormsSelectThePlay) {
    const tagCase cases[] = {
        // pawn moves and captures, with and without the x
        {START, "e4", "e2e4"},
        {START, "e3", "e2e3"},
        {EXD5, "exd5", "e4d5"},
        {EXD5, "ed5", "e4d5"},
        {EXD5, "e5", "e4e5"},
        {PASSANT, "exd6", "e5d6"},
        {PASSANT, "ed6", "e5d6"},
        {PASSANT, "e6", "e5e6"},
        // pieces; the capture mark is not compared with the board
        {START, "Nf3", "g1f3"},
        {START, "Nxf3", "g1f3"},
        {CASTLES, "Kd1", "e1d1"},
        {CASTLES, "Kxd1", "e1d1"},
        // disambiguation by file, rank and square
        {KNIGHTS, "Nbd7", "b8d7"},
        {KNIGHTS, "Nfd7", "f6d7"},
        {KNIGHTS, "Nbxd7", "b8d7"},
        {ROOKS, "R1a3", "a1a3"},
        {ROOKS, "R5xa3", "a5a3"},
        {QUEENS, "Qh4e1", "h4e1"},
        {QUEENS, "Qh4xe1", "h4e1"},
        {QUEENS, "Qee1", "e4e1"},
        {QUEENS, "Q1e1", "h1e1"},
        // promotion: a queen unless a piece follows, with or without =
        {PROMOTE, "e8", "e7e8=Q"},
        {PROMOTE, "e8Q", "e7e8=Q"},
        {PROMOTE, "e8=N", "e7e8=N"},
        {PROMOTE, "e8N", "e7e8=N"},
        {PROMOTE, "e8=R+", "e7e8=R"},
        {PROMOTE, "e8=", "e7e8=Q"},
        {PROMOTE, "e8=K", "e7e8=Q"},
        {PROMOTE, "exd8N", "e7d8=N"},
        {PROMOTE, "ed8=B#", "e7d8=B"},
        {BPROMOTE, "a1=N", "a2a1=N"},
        // castling with letters; a zero after the first letter still counts
        {CASTLES, "O-O", "e1g1"},
        {CASTLES, "O-O-O", "e1c1"},
        {CASTLES, "O-O+", "e1g1"},
        {CASTLES, "O-O-O#", "e1c1"},
        {CASTLES, "O-0", "e1g1"},
        {BCASTLES, "O-O", "e8g8"},
        {BCASTLES, "O-O-O", "e8c8"},
        // marks after the move, and anything after the character that ends it
        {START, "e4!", "e2e4"},
        {START, "e4+", "e2e4"},
        {START, "e4#", "e2e4"},
        {START, "e4?!", "e2e4"},
        {START, "e4 ", "e2e4"},
        {START, "e4 zz", "e2e4"},
        {START, "Nf3!?", "g1f3"},
    };
    for (const tagCase& c : cases) {
        auto p = zFen(c.fen);
        EXPECT_EQ(zRead(*p, notaconv::zSANToXY, c.text), c.want) << c.text << " in " << c.fen;
    }
}

TEST(Algebraic, StopsWithCodePositionAndCharacter) {
    struct tagStop {
        const char* fen;
        const char* text;
        int code, charpos, state;
        char inchar;
    };
    const tagStop cases[] = {
        {START, "Pe4", 2, 1, 0, 'P'},     // P is no piece letter here, and not castling
        {START, "nf3", 2, 1, 0, 'n'},     // letters are case-sensitive
        {START, "0-0", 2, 1, 0, '0'},     // a digit cannot begin a move
        {CASTLES, "O-O-", 2, 1, 0, 'O'},  // starts like castling but is not
        {PASSANT, "e5xd6", 2, 3, 2, 'x'}, // a finished pawn move takes no capture
        {START, "K1e2", 2, 2, 13, '1'},   // kings take no disambiguation
        {START, "e4$", 1, 3, 2, '$'},     // a character no move has
        {START, "e$", 1, 2, 1, '$'},
        {START, "", 2, 1, 0, ' '},        // the end reads as a blank
        {START, "N", 2, 2, 3, ' '},
        {START, "e9", 6, 3, 2, ' '},      // rank 9 matches nothing
        {START, "e5", 6, 3, 2, ' '},
        {START, "O-O", 6, 1, 0, 'O'},     // castling not allowed
    };
    for (const tagStop& c : cases) {
        auto p = zFen(c.fen);
        EXPECT_EQ(zRead(*p, notaconv::zSANToXY, c.text), "error " + std::to_string(c.code)) << c.text;
        EXPECT_EQ(Aerror.ecode, c.code) << c.text;
        EXPECT_EQ(Aerror.origin, ORIGINSAN) << c.text;
        EXPECT_EQ(Aerror.charpos, c.charpos) << c.text;
        EXPECT_EQ(Aerror.left, c.state) << c.text;
        EXPECT_EQ(Aerror.inchar, c.inchar) << c.text;
    }
}

TEST(Algebraic, AmbiguityNamesBothPlaysInListOrder) {
    auto p = zFen(KNIGHTS);
    EXPECT_EQ(zRead(*p, notaconv::zSANToXY, "Nd7"), "error 5");
    EXPECT_EQ(Aerror.charpos, 3);  // counted from 0: where the move ended
    EXPECT_EQ((std::vector<int>{Aerror.fx1, Aerror.fy1, Aerror.tx1, Aerror.ty1}), (std::vector<int>{1, 7, 3, 6}));
    EXPECT_EQ((std::vector<int>{Aerror.fx2, Aerror.fy2, Aerror.tx2, Aerror.ty2}), (std::vector<int>{5, 5, 3, 6}));

    auto q = zFen(QUEENS);
    for (const char* text : {"Qe1", "Q4e1", "Qhe1"}) EXPECT_EQ(zRead(*q, notaconv::zSANToXY, text), "error 5") << text;
}

TEST(Algebraic, SuccessLeavesTheRecordOfTheLastFailure) {
    auto p = zFen(START);
    EXPECT_EQ(zRead(*p, notaconv::zSANToXY, "e5"), "error 6");
    EXPECT_EQ(zRead(*p, notaconv::zSANToXY, "e4"), "e2e4");
    EXPECT_EQ(Aerror.ecode, 6);
}

TEST(Algebraic, CastleTextsGiveTheKingsSquaresByColour) {
    struct tagCastle {
        const char* text;
        int color, ok, x1, y1, x2, y2;
    };
    const tagCastle cases[] = {
        {"O-O", 1, 1, 4, 0, 6, 0},   {"O-O-O", -1, 1, 4, 7, 2, 7}, {"0-0-0", 1, 1, 4, 0, 2, 0},
        {"O-O+", -1, 1, 4, 7, 6, 7}, {"O-O-", 1, 0, 0, 0, 0, 0},   {"O-", 1, 0, 0, 0, 0, 0},
        {"O-X", 1, 0, 0, 0, 0, 0},   {"", 1, 0, 0, 0, 0, 0},
    };
    for (const tagCastle& c : cases) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_EQ(notaconv::zCheckForCastle(c.text, c.color, x1, y1, x2, y2), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{c.x1, c.y1, c.x2, c.y2})) << c.text;
        }
    }
}

}  // namespace
