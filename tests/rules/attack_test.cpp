// Attacked squares and check.
#include "rulestest.h"

using namespace rulestest;

namespace {

// Diagrams run from the eighth rank down to the first, with White's men in capitals. EXPECT_EQ
// wants exactly 0 or 1, so an answer that is merely nonzero fails. The last row covers a side
// without a king: White must get 0, and Black's queen on a1, looking up the open file at its own
// king on a8, must not count as check.
TEST(Attack, KingInCheck) {
    struct Case {
        const char* what;
        std::vector<std::string> diagram;
        int whiteInCheck, blackInCheck;
    } cases[] = {
        {"pawn on d5 takes towards e4",
         {"k.......", "........", "........", "...p....", "....K...", "........", "........", "........"}, 1, 0},
        {"pawn straight ahead does not",
         {"k.......", "........", "........", "....p...", "....K...", "........", "........", "........"}, 0, 0},
        {"queen down an open file",
         {"k...q...", "........", "........", "........", "........", "........", "........", "....K..."}, 1, 0},
        {"queen blocked by any man",
         {"k...q...", "........", "....n...", "........", "........", "........", "........", "....K..."}, 0, 0},
        {"kings side by side", {"........", "........", "........", "........", "........", "....k...", "....K...", "........"},
         1, 1},
        {"knight", {"k.......", "........", "........", "........", "........", ".....n..", "........", "....K..."}, 1, 0},
        {"bishop on the long diagonal",
         {".......k", "........", "........", "........", "........", "........", "........", "B......."}, 0, 1},
        {"white pawn attacks upwards",
         {"........", "........", "........", "........", "...k....", "..P.....", "........", "K......."}, 0, 1},
        {"no king of that colour", {"k.......", "........", "........", "........", "........", "........", "........", "q......."},
         0, 0},
    };
    for (const Case& c : cases) {
        Game g;
        zPlace(g, c.diagram, true);
        EXPECT_EQ(ZKINGINCHECK(&g, 1), c.whiteInCheck) << c.what;
        EXPECT_EQ(ZKINGINCHECK(&g, -1), c.blackInCheck) << c.what;
    }

    // In the opening position both answers are added, so one comparison covers White and Black.
    Game start;
    start.zInit(-1);
    EXPECT_EQ(ZKINGINCHECK(&start, 1) + ZKINGINCHECK(&start, -1), 0);
}

// The third argument is the colour of the man imagined on the square, not of the attacker. Files
// and ranks count from 0, so (5, 0) is f1, reached by the rook from d1 across the empty e1.
TEST(Attack, EmptySquareAnswersAsIfAManOfThatColourStoodThere) {
    Game g;
    zPlace(g, {"....k...", "........", "........", "........", "........", "........", "........", "...r...."}, true);
    EXPECT_EQ(g.zAttacked(5, 0, 1), 1) << "f1 along the first rank";
    EXPECT_EQ(g.zAttacked(5, 0, -1), 0) << "Black's own rook does not attack for Black";
    EXPECT_EQ(g.zAttacked(3, 5, 1), 1) << "d6 up the file";
    EXPECT_EQ(g.zAttacked(4, 6, 1), 1) << "e7 next to Black's king";
    // c3 is the counter-case: it is off the d-file and the first rank, and not next to the king on
    // e8.
    EXPECT_EQ(g.zAttacked(2, 2, 1), 0);
}

}  // namespace
