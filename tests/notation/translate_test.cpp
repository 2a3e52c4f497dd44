// The translation entry point: algebraic first, descriptive as the fallback,
// and exactly one message box with the move as its caption when both fail.
#include <random>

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

namespace {

// The translator's source of plays in a test: the rules library's part of
// the list, as the play-through hands it over.
struct tagSource {
    Game* game;
    Player side;
};

int zSomePlays(void* context, uint64_t from, uint64_t to, tagPlay* plays) {
    auto* s = static_cast<tagSource*>(context);
    int n = 0;
    return ZFINDSOMEPLAYS(s->game, s->side, from, to, n, plays);
}

// One text both ways: the play chosen (with the promotion written into it)
// or the message box, as a line of text. The part of the list gives the play
// without any message, or fails silently where the whole list fails.
std::string zBothWays(tagPos& p, const std::string& text, int nmove, std::string& named) {
    std::string whole;
    {
        tagHostScope scope;
        std::vector<tagPlay> plays = p.plays;
        int playi = 0;
        const int ok = ZTRANSLATEPLAYTOXY(nullptr, &p.board, p.color, playi, p.nplays, plays.data(), text.c_str(),
                                          nmove);
        whole = ok ? zPlayName(plays[static_cast<std::size_t>(playi)]) : "failed";
        for (const platform::HostEvent& b : scope.zBoxes()) whole += " | " + b.caption + " | " + b.text;
    }
    {
        tagHostScope scope;
        tagSource source{&p.board, rulestest::zToMove(p.board)};
        tagPlay play;
        const int ok = ZTRANSLATEMOVE(&p.board, p.color, play, zSomePlays, &source, text.c_str());
        named = ok ? zPlayName(play) : "failed";
        if (!scope.zBoxes().empty()) named += " with a message";
    }
    return whole.substr(0, whole.find(" | "));
}

}  // namespace

// Translating against only the plays a text names gives what the whole list
// gives: the same play and promotion, and a silent failure where the whole
// list fails (the caller then asks the whole list for its message), for the
// texts the writers make of every legal play, the same texts cut short
// (ambiguities, wrong squares) and broken ones, in random games' positions.
TEST(Translate, MoveAgainstItsPartOfTheListIsTheWholeListsAnswer) {
    std::mt19937 rng(1851);
    const std::vector<std::string> extra = {"O-O", "O-O-O", "0-0", "O-O-", "Kg1", "exd6", "PxP", "P-K4", "N-B3",
                                            "Q-R5", "R/1-Q1", "e8=N", "bxa8=R+", "K1e2", "e9", "Pe4", "nf3", "x",
                                            "", "N", "QxP", "KR-K1", "P-R8=N", "h1=Q"};
    long texts = 0;
    for (int game = 0; game < 10; ++game) {
        auto p = zFen(START);
        for (int ply = 0; ply < 120 && p->nplays > 0; ++ply) {
            const int nmove = ply / 2 + 1;
            std::vector<std::string> candidates = extra;
            for (int i = 1; i <= p->nplays; ++i) {
                const tagPlay& play = p->plays[static_cast<std::size_t>(i)];
                const std::string alg = ZXYTOALGEBRAIC(play, p->nplays, p->plays.data());
                const std::string desc = ZXYTODESCRIPTIVE(&p->board, play, p->nplays, p->plays.data());
                candidates.push_back(alg);
                candidates.push_back(desc);
                candidates.push_back(alg.substr(0, alg.size() - 1) + "8=B");
                if (alg.size() > 3) candidates.push_back(alg.substr(0, 1) + alg.substr(alg.size() - 2));
                if (desc.size() > 3) candidates.push_back(desc.substr(desc.find_first_of("-x") - 1));
            }
            for (const std::string& text : candidates) {
                std::string named;
                const std::string whole = zBothWays(*p, text, nmove, named);
                ASSERT_EQ(named, whole) << "text \"" << text << "\" at move " << nmove;
                ++texts;
            }
            ZDOPLAY(&p->board, p->plays[1 + rng() % static_cast<unsigned>(p->nplays)], 0);
            p->zList();
        }
    }
    EXPECT_GT(texts, 50000);
}
