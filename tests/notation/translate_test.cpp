// The translation entry point: algebraic first, descriptive as the fallback,
// and exactly one message box with the move as its caption when both fail.
#include "notatest.h"

using namespace notatest;

namespace {

constexpr char KNIGHTS[] = "rnbqkb1r/ppp2ppp/5n2/3pp3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -";

struct tagTranslation {
    int ok = 0;
    int playi = 0;
    std::vector<platform::HostEvent> boxes;
};

tagTranslation zTranslate(tagPos& p, const char* text, int nmove) {
    tagHostScope scope;
    tagTranslation t;
    t.ok = ZTRANSLATEPLAYTOXY(nullptr, &p.board, p.color, t.playi, p.nplays, p.plays.data(), text, nmove);
    t.boxes = scope.zBoxes();
    return t;
}

TEST(Translate, EachErrorShowsItsMessageWithTheMoveAsCaption) {
    struct tagCase {
        const char* fen;
        const char* text;
        int nmove;
        const char* message;
        const char* caption;
    };
    const tagCase cases[] = {
        // 1: a character no move has, in both readers
        {START, "e4$", 1, "Algebraic: Unexpected char '$' at posn 3\r\nDescriptive: Unexpected char 'e' at posn 1",
         "1 e4$  ..."},
        // 2: zeros are digits to both readers
        {START, "0-0", 7, "Algebraic: Unexpected char '0' at posn 1\r\nDescriptive: Unexpected char '0' at posn 1",
         "7 0-0  ..."},
        {START, "O-O-", 7, "Algebraic: Unexpected char 'O' at posn 1\r\nDescriptive: Unexpected char 'O' at posn 1",
         "7 O-O-  ..."},
        {START, "", 3, "Algebraic: Unexpected char ' ' at posn 1\r\nDescriptive: Unexpected char ' ' at posn 1",
         "3   ..."},
        {START, "R/3-R4", 2, "Move which piece?", "2 R/3-R4  ..."},
        {START, "P-K7", 2, "Move it where?", "2 P-K7  ..."},
        {KNIGHTS, "Nd7", 12, "Ambiguity: b8 to d7, or f6 to d7", "12  ... Nd7"},
        {START, "N-B3", 1, "Ambiguity: b1 to c3, or g1 to f3", "1 N-B3  ..."},
        {START, "e5", 4, "Illegal move", "4 e5  ..."},
        {START, "Q-R5", 4, "Illegal move", "4 Q-R5  ..."},
        {KNIGHTS, "Nc5", 30, "Illegal move", "30  ... Nc5"},
    };
    for (const tagCase& c : cases) {
        auto p = zFen(c.fen);
        const tagTranslation t = zTranslate(*p, c.text, c.nmove);
        EXPECT_EQ(t.ok, 0) << c.text;
        ASSERT_EQ(t.boxes.size(), 1u) << c.text;
        EXPECT_EQ(t.boxes[0].text, c.message) << c.text;
        EXPECT_EQ(t.boxes[0].caption, c.caption) << c.text;
        EXPECT_EQ(t.boxes[0].flags, platform::MB_OK) << c.text;
    }
}

TEST(Translate, DescriptiveIsTriedOnlyWhenTheTextIsNotAlgebraic) {
    auto p = zFen(START);
    tagTranslation t = zTranslate(*p, "P-K4", 1);
    EXPECT_EQ(t.ok, 1);
    EXPECT_TRUE(t.boxes.empty());
    EXPECT_EQ(rulestest::zName(p->plays[t.playi]), "e2e4");

    t = zTranslate(*p, "Nf3", 1);
    EXPECT_EQ(t.ok, 1);
    EXPECT_EQ(rulestest::zName(p->plays[t.playi]), "g1f3");

    // Read as algebraic, a move that fits nothing is the algebraic reader's failure.
    notaconv::Derror = tagMove_Error{};
    t = zTranslate(*p, "Ke2", 1);
    EXPECT_EQ(t.ok, 0);
    ASSERT_EQ(t.boxes.size(), 1u);
    EXPECT_EQ(t.boxes[0].text, "Illegal move");
    EXPECT_EQ(notaconv::Derror.ecode, 0);
}

TEST(Translate, PromotionIsWrittenIntoTheList) {
    auto p = zFen("3n4/4P3/8/8/8/8/k7/4K3 w - -");
    const tagTranslation t = zTranslate(*p, "exd8=N+", 40);
    ASSERT_EQ(t.ok, 1);
    EXPECT_EQ(zPlayName(p->plays[t.playi]), "e7d8=N");
    EXPECT_EQ(p->plays[t.playi].promotion, -3);  // White's men are negative
}

TEST(Translate, MoveCaptionIsCutToItsBuffer) {
    char caption[8];
    notaconv::zMakeAMoveString(caption, sizeof caption, "Nf3", 112, 1);
    EXPECT_STREQ(caption, "112 Nf3");
    notaconv::zMakeAMoveString(caption, sizeof caption, nullptr, 5, -1);
    EXPECT_STREQ(caption, "5  ... ");
}

TEST(Translate, UnknownCodeShowsNothing) {
    tagHostScope scope;
    tagMove_Error e;
    e.ecode = 7;
    notaconv::zDisplayMoveError(nullptr, e, "e4", 1, 1);
    EXPECT_TRUE(scope.zBoxes().empty());
}

}  // namespace
