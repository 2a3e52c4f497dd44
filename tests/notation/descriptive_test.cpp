// The descriptive reader: descriptions of the moving man and of the target,
// from White's and from Black's side of the board.
#include "notatest.h"

using namespace notatest;
using notaconv::Derror;

namespace {

constexpr char AFTERE4[] = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3";
constexpr char ONEPXP[] = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6";
constexpr char TWOPXP[] = "rnbqkbnr/ppp1pppp/8/3p4/2P1P3/8/PP1P1PPP/RNBQKBNR w KQkq -";
constexpr char BLACKPXP[] = "rnbqkbnr/ppp1pppp/8/3p4/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -";
constexpr char PASSANT[] = "4k3/8/8/3pP3/8/8/8/4K3 w - d6";
constexpr char PASSANT2[] = "4k3/8/5p2/3pP3/8/8/8/4K3 w - d6";  // e5 also takes on f6
constexpr char BPASSANT[] = "4k3/8/8/8/3Pp3/8/8/4K3 b - d3";
constexpr char CASTLES[] = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -";
constexpr char BCASTLES[] = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq -";
constexpr char PROMOTE[] = "3n4/4P3/8/8/8/8/k7/4K3 w - -";
constexpr char BROOKS[] = "r3k2r/8/8/8/8/8/8/4K3 b kq -";
constexpr char KNIGHTS[] = "4k3/8/8/8/8/5N2/8/1N2K3 w - -";  // b1 and f3 both reach d2

struct tagCase {
    const char* fen;
    const char* text;
    const char* want;
};

TEST(Descriptive, FormsSelectThePlay) {
    const tagCase cases[] = {
        // White: ranks count from White's side
        {START, "P-K4", "e2e4"},
        {START, "P-Q4", "d2d4"},
        {START, "P-K3", "e2e3"},
        {START, "p-k4", "e2e4"},  // piece letters in either case
        {START, "N-KB3", "g1f3"},
        {START, "N-QB3", "b1c3"},
        {START, "QN-B3", "b1c3"},    // man by wing
        {START, "KP-K4", "e2e4"},    // man by column
        {START, "KNP-KN3", "g2g3"},  // man by wing and column
        {START, "QRP-R4", "a2a4"},
        {START, "N/1-KB3", "g1f3"},  // man by row
        {START, "N/KN1-B3", "g1f3"}, // man by square
        {START, "N-KB3+", "g1f3"},
        // Black: the same words name the mirrored squares
        {AFTERE4, "P-K4", "e7e5"},
        {AFTERE4, "P-Q4", "d7d5"},
        {AFTERE4, "N-KB3", "g8f6"},
        {AFTERE4, "N-QB3", "b8c6"},
        {AFTERE4, "KBP-B4", "f7f5"},
        {BROOKS, "QR-Q1", "a8d8"},
        {BROOKS, "KR-KB1", "h8f8"},
        {BROOKS, "R/R1-Q1", "a8d8"},
        // captures: the target named by the man taken
        {ONEPXP, "PxP", "e4d5"},
        {TWOPXP, "KPxP", "e4d5"},
        {TWOPXP, "BPxP", "c4d5"},
        {TWOPXP, "QBPxP", "c4d5"},
        {BLACKPXP, "PxP", "d5e4"},
        // en passant, when it is the only pawn capture that fits
        {PASSANT, "PxP", "e5d6"},
        {PASSANT, "PxQP", "e5d6"},
        {PASSANT, "PxQ6", "e5d6"},
        {PASSANT2, "PxKBP", "e5f6"},
        {BPASSANT, "PxP", "e4d3"},
        // castling, letters only
        {CASTLES, "O-O", "e1g1"},
        {CASTLES, "O-O-O", "e1c1"},
        {BCASTLES, "O-O", "e8g8"},
        {BCASTLES, "O-O-O", "e8c8"},
        // promotion: a queen, unless a piece letter follows the move after a
        // blank, "=" (as the move list writes it) or "("
        {PROMOTE, "P-K8", "e7e8=Q"},
        {PROMOTE, "PxN", "e7d8=Q"},
        {PROMOTE, "P-K8 N", "e7e8=N"},
        {PROMOTE, "P-K8=N", "e7e8=N"},
        {PROMOTE, "P-K8=R+", "e7e8=R"},
        {PROMOTE, "PxN(B)", "e7d8=B"},
        {KNIGHTS, "QN-Q2", "b1d2"},
        {KNIGHTS, "KN-Q2", "f3d2"},
    };
    for (const tagCase& c : cases) {
        auto p = zFen(c.fen);
        EXPECT_EQ(zRead(*p, notaconv::zDescriptiveToXY, c.text), c.want) << c.text << " in " << c.fen;
    }
}

TEST(Descriptive, FailuresGiveTheirCodes) {
    struct tagStop {
        const char* fen;
        const char* text;
        int code, charpos;
    };
    const tagStop cases[] = {
        {START, "N-B3", 5, 6},    // two knights reach a B3 square
        {TWOPXP, "PxP", 5, 5},
        {TWOPXP, "PxQP", 5, 6},   // both pawns take the same pawn
        {PASSANT2, "PxP", 5, 5},  // en passant and an ordinary capture both fit
        {START, "R/3-R4", 3, 8},  // no rook on the third row
        {START, "P-K7", 4, 6},    // the square is not empty
        {START, "P-K0", 4, 6},    // a row off the board names no square
        {START, "Q-R5", 6, 6},    // the queen cannot get there
        {START, "O-O", 6, 1},
        {START, "0-0", 2, 1},     // a digit cannot begin a move
        {START, "O-O-X", 1, 1},   // not castling, and O is no letter of the table
        {START, "P=K4", 1, 2},    // "=" only ends a target
        {START, "P-P-P", 2, 4},   // a move has two parts
        {START, "PxPx", 2, 4},
        {START, "P", 4, 3},       // no target
        {START, "", 2, 1},
        {START, "PK4", 2, 2},
    };
    for (const tagStop& c : cases) {
        auto p = zFen(c.fen);
        EXPECT_EQ(zRead(*p, notaconv::zDescriptiveToXY, c.text), "error " + std::to_string(c.code)) << c.text;
        EXPECT_EQ(Derror.ecode, c.code) << c.text;
        EXPECT_EQ(Derror.origin, ORIGINDESCRIPTIVE) << c.text;
        EXPECT_EQ(Derror.charpos, c.charpos) << c.text;
    }
}

TEST(Descriptive, AmbiguityNamesBothPlays) {
    auto p = zFen(START);
    EXPECT_EQ(zRead(*p, notaconv::zDescriptiveToXY, "N-B3"), "error 5");
    EXPECT_EQ((std::vector<int>{Derror.fx1, Derror.fy1, Derror.tx1, Derror.ty1}), (std::vector<int>{1, 0, 2, 2}));
    EXPECT_EQ((std::vector<int>{Derror.fx2, Derror.fy2, Derror.tx2, Derror.ty2}), (std::vector<int>{6, 0, 5, 2}));
}

// With the program playing White the board is turned: x runs from h to a,
// and the same words name the mirrored files, both ways.
TEST(Descriptive, TurnedBoardMirrorsTheFiles) {
    auto p = std::make_unique<tagPos>();
    p->board.zInit(1);
    p->board.iply.zSet(0, -1);
    p->zList();
    ASSERT_EQ(p->color, 1);
    std::vector<tagPlay> plays = p->plays;
    int playi = 0;
    ASSERT_EQ(notaconv::zDescriptiveToXY(&p->board, 1, playi, p->nplays, plays.data(), "N-KB3"), 0);
    EXPECT_EQ((std::vector<int>{plays[playi].fx, plays[playi].fy, plays[playi].tx, plays[playi].ty}),
              (std::vector<int>{1, 7, 2, 5}));
    EXPECT_STREQ(ZXYTODESCRIPTIVE(&p->board, plays[playi], p->nplays, plays.data()), "N-KB3");
    ASSERT_EQ(notaconv::zDescriptiveToXY(&p->board, 1, playi, p->nplays, plays.data(), "P-K4"), 0);
    EXPECT_EQ((std::vector<int>{plays[playi].fx, plays[playi].fy, plays[playi].tx, plays[playi].ty}),
              (std::vector<int>{3, 6, 3, 4}));
}

}  // namespace
