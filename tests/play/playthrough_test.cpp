// Playing a game onto the board, stepping through it, and plays by mouse.
#include "chessrules.h"
#include "fixedstr.h"
#include "playtest.h"

using namespace playtest;

namespace {

// Giuoco Piano, Moeller attack: castling, checks and captures in ten moves.
const std::vector<std::string> GIUOCO = {"e4",  "e5",   "Nf3", "Nc6",  "Bc4", "Bc5", "c3", "Nf6",  "d4", "exd4",
                                         "cxd4", "Bb4+", "Nc3", "Nxe4", "O-O", "Bxc3", "d5", "Bf6", "Re1", "Ne7"};

// Compares only the from and to squares. Two plays that differ in any other field still count as
// the same, so the tests check which man went where and nothing more.
bool zSameSquares(const tagPlay& a, const tagPlay& b) {
    return a.fx == b.fx && a.fy == b.fy && a.tx == b.tx && a.ty == b.ty;
}

// Fixture for stepping tests. playGiuoco leaves the whole game on the board together with a
// reference position for each ply count, so a position reached by stepping can be compared with
// one reached by playing a shorter text.
class PlayThrough : public PlayTest {
protected:
    // Indexed by the number of plies made, with the start position at 0. White's move m is fens[2m
    // - 1] and Black's is fens[2m]: Ply(3, 1) belongs to fens[5] and Ply(5, -1) to fens[10].
    std::vector<std::string> fens;  // position after each ply of GIUOCO, from its own text

    // Plays the game again from the start for each length from 1 to 20, so no reference position
    // depends on the stepping code under test. The last round leaves the board at Ply(10, -1). It
    // appends to fens, so a second call adds another 21 entries behind the first ones.
    void playGiuoco() {
        for (std::size_t n = 0; n <= GIUOCO.size(); ++n) {
            if (n == 0) {
                fens.push_back(fenOf(START));
                continue;
            }
            // A failed ASSERT returns from this helper only. The calling test goes on with a
            // shorter fens.
            ASSERT_EQ(play(movetext(GIUOCO, n)), 1);
            fens.push_back(fen());
        }
        // Drops what the twenty plays above sent to the view and the main window, so a test counts
        // only its own steps.
        view.clear();
        main.commands.clear();
    }
    // The ply after n plies.
    static Ply plyAt(int n) { return n == 0 ? Ply(0, -1) : Ply((n + 1) / 2, n % 2 ? 1 : -1); }
    // White's and Black's plays are in separate tables, both indexed by move number. The reference
    // is to the live record, so after a cut it gives the new play.
    const tagPlay& record(Ply p) const { return (p.color == 1 ? board.white : board.black)[p.move]; }
};

TEST_F(PlayThrough, ThreePliesAreMadeAndListed) {
    EXPECT_EQ(play("1. e4 e5 2. Nf3\n"), 1);
    EXPECT_EQ(normal.nmoves, 2);
    EXPECT_EQ(normal.lastcolor, 1);
    EXPECT_EQ(board.iply, Ply(2, 1));
    EXPECT_EQ(board.nply, Ply(2, 1));
    EXPECT_EQ(plies(), (std::vector<std::string>{"e4", "e5", "Nf3"}));
    EXPECT_EQ(plies("EDN"), (std::vector<std::string>{"P-K4", "P-K4", "N-KB3"}));
    EXPECT_EQ(scoresheet::playlist.zLastPly(), Ply(2, 1));
    EXPECT_EQ(fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -");
    // Only the reset draws; the plays themselves are not shown one by one.
    EXPECT_EQ(view.boards, 1);
    EXPECT_TRUE(view.plays.empty());
    EXPECT_TRUE(host.eventsOf(platform::HostEvent::MessageBox).empty());
    EXPECT_EQ(board.gameresult, GRUNK);
}

// The king on e1 cannot reach e3 in one step, so 5. Ke3 ends the play-through. The moves after it
// are not tried, and the board, the play list and the recorded length all stay at Black's fourth.
TEST_F(PlayThrough, IllegalFifthMoveStopsAfterBlacksFourth) {
    EXPECT_EQ(play("[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n"
                   "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. c3 Nf6 5. Ke3 d6 6. d4 1-0\n"),
              0);
    const auto boxes = host.eventsOf(platform::HostEvent::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Illegal move");
    EXPECT_EQ(boxes[0].caption, "5 Ke3  ...");
    EXPECT_EQ(board.iply, Ply(4, -1));
    EXPECT_EQ(board.nply, Ply(4, -1));
    EXPECT_EQ(scoresheet::playlist.zLastPly(), Ply(4, -1));
    EXPECT_EQ(fen(), "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2P2N2/PP1P1PPP/RNBQK2R w KQkq -");
    // The result comes from the game text and is kept even though the moves were not played to
    // their end.
    EXPECT_EQ(board.gameresult, WHITEWIN);
}

TEST_F(PlayThrough, AGameGoingOnAfterMateOrStalemateStopsWithoutAMessage) {
    struct Case {
        const char* text;
        Ply last;
        Playresult status;
    } cases[] = {
        {"1. f3 e5 2. g4 Qh4 3. a3 a6\n", {2, -1}, CHECKMATE},
        // Loyd's stalemate in ten moves.
        {"1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ Kf7 7. Qxb7 Qd3 8. Qxb8 Qh7\n"
         "9. Qxc8 Kg6 10. Qe6 Kg7\n",
         {10, 1}, STALEMATE},
    };
    for (const Case& c : cases) {
        // Clears the recorded events, so the check for no message box concerns this case alone.
        host.clear();
        EXPECT_EQ(play(c.text), 0) << c.text;
        EXPECT_EQ(board.iply, c.last) << c.text;
        EXPECT_EQ(board.nply, c.last) << c.text;
        EXPECT_EQ(board.zGetPlayerStatus(), c.status) << c.text;
        EXPECT_TRUE(host.eventsOf(platform::HostEvent::MessageBox).empty()) << c.text;
    }
    // The board still holds the last case. A stalemating ply gets no sign of its own, unlike a
    // check or a mate.
    EXPECT_EQ(plies().back(), "Qe6");
}

// A check is told from a mate whether the game goes on after it, stops at
// an illegal reply, or ends there.
TEST_F(PlayThrough, ChecksAndMatesAreMarkedWhereverTheGameStops) {
    struct Case {
        const char* text;
        const char* last;  // the last ply made, as the play list shows it
        int whole;         // what zGameToBoard returns
    } cases[] = {
        {"1. e4 f6 2. Qh5+ g6\n", "g6", 1},
        {"1. e4 f6 2. Qh5+\n", "Qh5+", 1},
        {"1. e4 f6 2. Qh5+ a5\n", "Qh5+", 0},
        {"1. f3 e5 2. g4 Qh4\n", "Qh4#", 1},
        {"1. f3 e5 2. g4 Qh4 3. a3 a6\n", "Qh4#", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play(c.text), c.whole) << c.text;
        EXPECT_EQ(plies().back(), c.last) << c.text;
    }
    // plies() starts at index 0 with White's first move, so index 2 is White's second. The check
    // sign must be there although another ply was made after it.
    EXPECT_EQ(play("1. e4 f6 2. Qh5+ g6\n"), 1);
    EXPECT_EQ(plies()[2], "Qh5+");
}

// The codes seen here are 0 for a play made, 3 for an empty text or a move number past the last,
// and 6 for a text that fits no legal play. A refused play leaves iply where it was.
TEST_F(PlayThrough, MakeStrPlayCodes) {
    EXPECT_EQ(board.zMakeStrPlay(1, 1, ""), 3);
    EXPECT_EQ(board.iply, Ply(0, -1));
    // No white pawn can reach e5 on the first move. The same ply is then played as e4, so the
    // failed try has not used up the turn.
    EXPECT_EQ(board.zMakeStrPlay(1, 1, "e5"), 6);
    EXPECT_EQ(board.zMakeStrPlay(1, 1, "e4"), 0);
    EXPECT_EQ(board.iply, Ply(1, 1));
    // Plays go on past move 129; a play beyond the last move number is not made.
    board.iply.zSet(129, -1);
    // Only the counter was moved by hand. The men still stand as after 1. e4, and White's d4 is
    // made in that position as move 130.
    EXPECT_EQ(board.zMakeStrPlay(130, 1, "d4"), 0);
    EXPECT_EQ(board.iply, Ply(130, 1));
    board.iply.zSet(MAXMOVENO, -1);
    EXPECT_EQ(board.zMakeStrPlay(MAXMOVENO + 1, 1, "c4"), 3);
    EXPECT_EQ(board.iply, Ply(MAXMOVENO, -1));
}

// The play-through of a move text it is given says where and why it stopped,
// and shows nothing itself; the shown game's wrapper puts the message in a box.
TEST_F(PlayThrough, TheStopRecordSaysWhereAndWhy) {
    // An empty string in moves is a ply without text. lastcolor 1 means the last move has only
    // White's ply, so the empty Black text beside it is not a gap; the empty text in the third
    // case lies inside the game and stops it at Ply(1, -1).
    struct Case {
        std::vector<std::pair<const char*, const char*>> moves;
        int lastcolor;
        MakePlayResult code;
        Ply ply;
        const char *text, *caption;
    } cases[] = {
        {{{"e4", "e5"}, {"Nf3", "Nc6"}}, -1, PLAY_MADE, Ply(), "", ""},
        {{{"e4", "e5"}, {"Ke3", ""}}, 1, PLAY_UNREADABLE, Ply(2, 1), "Illegal move", "2 Ke3  ..."},
        {{{"e4", ""}, {"d4", "d5"}}, -1, PLAY_EMPTY, Ply(1, -1), "", ""},
        {{{"f3", "e5"}, {"g4", "Qh4"}, {"a3", ""}}, 1, PLAY_NONE_CHECK, Ply(3, 1), "", ""},
    };
    for (const Case& c : cases) {
        // The move texts are stored from index 1, so k is raised before it is used and ends as the
        // number of the last move.
        MoveText moves;
        int k = 0;
        for (const auto& [w, b] : c.moves) {
            ++k;
            zCopyField(moves.white[k], w);
            zCopyField(moves.black[k], b);
        }
        // The events are not cleared between cases, so the test compares the number of boxes
        // before and after the call.
        const std::size_t boxes = host.eventsOf(platform::HostEvent::MessageBox).size();
        // The board is not reset here between cases. Each call starts again from the initial
        // position, or e4 could not be played in case after case.
        const tagPlayStop stop = zGameToBoard(&board, tagStartPos{}, moves, k, c.lastcolor, GRUNK);
        EXPECT_EQ(stop.code, c.code) << c.caption;
        // When all moves were made there is no stopping ply to compare, and the Ply() in the table
        // is not looked at.
        if (c.code != PLAY_MADE) EXPECT_EQ(stop.ply, c.ply) << c.caption;
        EXPECT_EQ(stop.text, c.text);
        EXPECT_EQ(stop.caption, c.caption);
        EXPECT_EQ(host.eventsOf(platform::HostEvent::MessageBox).size(), boxes);
    }
    // The wrapper shows the message.
    EXPECT_EQ(play("1. e4 e5 2. Ke3\n"), 0);
    const auto shown = host.eventsOf(platform::HostEvent::MessageBox);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Illegal move");
    EXPECT_EQ(shown.back().caption, "2 Ke3  ...");
}

// zPlayBackBeginView jumps to a ply without showing plays, while zPlayForwardView shows each one
// it makes. Neither shortens the record: nply stays at the end of the game.
TEST_F(PlayThrough, ForwardMakesTheRecordedPliesInOrder) {
    playGiuoco();
    board.zPlayBackBeginView(Ply(3, 1));
    EXPECT_EQ(board.iply, Ply(3, 1));
    EXPECT_TRUE(view.plays.empty());
    EXPECT_TRUE(main.commands.empty());  // the main window updates the caption itself

    Ply xply;
    EXPECT_EQ(board.zPlayForwardView(Ply(5, -1), xply), 0);
    // Ply(3, 1) is already on the board, so the first play made is Black's third. The target ply
    // itself is included.
    const Ply order[] = {{3, -1}, {4, 1}, {4, -1}, {5, 1}, {5, -1}};
    ASSERT_EQ(view.plays.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_TRUE(zSameSquares(view.plays[i], record(order[i]))) << i;
    EXPECT_EQ(xply, Ply(5, -1));
    EXPECT_EQ(board.iply, Ply(5, -1));
    EXPECT_EQ(board.nply, Ply(10, -1));
    EXPECT_EQ(fen(), fens[10]);
    // Five plies were made, but the caption command is sent once for the whole run.
    ASSERT_EQ(main.commands.size(), 1u);
    EXPECT_EQ(main.commands[0].first, CMD_BOARDCAPTION);

    // A target past the last ply stops there.
    board.zPlayForwardView(Ply(40, 1), xply);
    EXPECT_EQ(board.iply, Ply(10, -1));
    EXPECT_EQ(xply, Ply(10, -1));
    EXPECT_EQ(fen(), fens[20]);
}

TEST_F(PlayThrough, ForwardToTheCurrentPlyChangesNothing) {
    playGiuoco();
    board.zPlayBackBeginView(Ply(3, 1));
    // A ply has colour 1 or -1, so (0, 0) cannot come from a step. If it is still there
    // afterwards, the call did not write to xply.
    Ply xply(0, 0);
    board.zPlayForwardView(Ply(3, 1), xply);
    board.zPlayForwardView(Ply(2, -1), xply);
    EXPECT_EQ(board.iply, Ply(3, 1));
    EXPECT_EQ(fen(), fens[5]);
    EXPECT_TRUE(view.plays.empty());
    EXPECT_EQ(xply, Ply(0, 0));
    // At the end, the target is clipped to the current ply.
    board.zPlayForwardView(Ply(10, -1), xply);
    // The step to the end has recorded its plays. They are cleared so that only the call with the
    // target past the end is judged.
    view.clear();
    board.zPlayForwardView(Ply(11, 1), xply);
    EXPECT_EQ(board.iply, Ply(10, -1));
    EXPECT_TRUE(view.plays.empty());
}

TEST_F(PlayThrough, BackwardUnmakesInReverseOrder) {
    playGiuoco();
    board.zPlayBackBeginView(Ply(5, -1));
    view.clear();
    board.zPlayBackwardView(Ply(3, 1));
    // The target ply stays made, so unmaking stops after taking back Black's third move.
    const Ply order[] = {{5, -1}, {5, 1}, {4, -1}, {4, 1}, {3, -1}};
    ASSERT_EQ(view.plays.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_TRUE(zSameSquares(view.plays[i], record(order[i]))) << i;
    EXPECT_EQ(board.iply, Ply(3, 1));
    EXPECT_EQ(board.nply, Ply(10, -1));
    EXPECT_EQ(fen(), fens[5]);
    // view.clear() does not touch this list. The jump back sends no command, so the single one
    // comes from the backward run.
    EXPECT_EQ(main.commands.size(), 1u);

    // Every ply and back again gives the position of the game text.
    Ply xply;
    // Reaches each position from both sides: forward from the start, then backward from the end.
    // At n = 0 the forward step has nothing to make, and at n = 20 the backward step has nothing
    // to take back.
    for (int n = 0; n <= 20; ++n) {
        board.zPlayBackBeginView(Ply(0, -1));
        board.zPlayForwardView(plyAt(n), xply);
        EXPECT_EQ(fen(), fens[n]) << n;
        board.zPlayForwardView(Ply(10, -1), xply);
        board.zPlayBackwardView(plyAt(n));
        EXPECT_EQ(fen(), fens[n]) << n;
        EXPECT_EQ(board.iply, plyAt(n));
    }
}

TEST_F(PlayThrough, BackToTheBeginning) {
    // A target before the first ply is brought to Ply(0, -1), whatever its colour and even if its
    // move number is negative.
    for (Ply target : {Ply(0, -1), Ply(0, 1), Ply(-3, 1)}) {
        playGiuoco();
        board.zPlayBackBeginView(target);
        EXPECT_EQ(board.iply, Ply(0, -1));
        EXPECT_EQ(fen(), fens[0]);
        EXPECT_TRUE(view.plays.empty());
        // The jump has left the board at the start, so the game is played again to give the
        // backward run its twenty plies. fens[0] is still the start position, as new entries go to
        // the end.
        playGiuoco();
        board.zPlayBackwardView(target);
        EXPECT_EQ(board.iply, Ply(0, -1));
        EXPECT_EQ(fen(), fens[0]);
        EXPECT_EQ(view.plays.size(), 20u);
        fens.clear();
    }
}

TEST_F(PlayThrough, MousePlaysRefused) {
    playGiuoco();
    board.zPlayBackBeginView(Ply(3, -1));
    const std::string before = fen();
    struct Case {
        tagPOINT from, to;
    } cases[] = {
        {{4, 6}, {4, 5}},   // a Black man while White is to move
        {{0, 0}, {0, 4}},   // the a1 rook cannot reach a5
        {{6, 0}, {6, 0}},   // nowhere
        {{4, 4}, {4, 5}},   // e5 holds a Black pawn; e4 is empty
        {{3, 3}, {3, 4}},   // an empty square
        {{-1, 0}, {0, 0}},  // off the board
    };
    for (const Case& c : cases) {
        // Also sets the beep count back, so each refused play must beep exactly once.
        host.clear();
        board.from = c.from;
        board.to = c.to;
        // The squares are read from board.from and board.to as file and rank counted from 0, so
        // {4, 6} is e7. A refused play must leave the recorded line uncut, which the check of nply
        // below covers.
        EXPECT_EQ(board.zMakeMousePlay(), 3) << c.from.x << c.from.y;
        EXPECT_EQ(host.beepCount(), 1);
        EXPECT_EQ(fen(), before);
        EXPECT_EQ(board.nply, Ply(10, -1));
    }
    EXPECT_TRUE(view.plays.empty());
}

TEST_F(PlayThrough, MousePlayCutsTheRecordedLine) {
    playGiuoco();
    board.zPlayBackBeginView(Ply(3, -1));
    board.from = {3, 1};  // d2 to d4
    board.to = {3, 3};
    EXPECT_EQ(board.zMakeMousePlay(), 0);
    EXPECT_EQ(host.beepCount(), 0);
    // White's recorded fourth move was c3. Playing d4 in its place drops c3 and all that followed,
    // so the record now ends at Ply(4, 1) instead of Ply(10, -1).
    EXPECT_EQ(board.iply, Ply(4, 1));
    EXPECT_EQ(board.nply, Ply(4, 1));
    EXPECT_EQ(scoresheet::playlist.zLastPly(), Ply(4, 1));
    EXPECT_EQ(plies().back(), "d4");
    ASSERT_EQ(view.plays.size(), 1u);
    EXPECT_TRUE(zSameSquares(view.plays[0], record(Ply(4, 1))));
    // The en passant square d3 is written after the double step although no black pawn stands on
    // c4 or e4 to use it.
    EXPECT_EQ(fen(), "r1bqk1nr/pppp1ppp/2n5/2b1p3/2BPP3/5N2/PPP2PPP/RNBQK2R b KQkq d3");
    // Forward from here finds nothing more.
    Ply xply;
    board.zPlayForwardView(Ply(10, -1), xply);
    EXPECT_EQ(board.iply, Ply(4, 1));
}

TEST_F(PlayThrough, MousePromotionMakesAQueen) {
    setup("7k/P7/8/8/8/8/8/K7 w - -");
    board.from = {0, 6};
    board.to = {0, 7};
    EXPECT_EQ(board.zMakeMousePlay(), 0);
    // B is indexed by file, then rank. White's men are negative: a pawn is -1 and the queen -5.
    EXPECT_EQ(board.B[0][7], -5);
    EXPECT_EQ(plies().back(), "a8=Q+");
}

TEST_F(PlayThrough, MousePlaysGoPastMove129AndStopAtTheLastMoveNumber) {
    board.from = {4, 1};
    board.to = {4, 3};
    // Only the counters are set; the men stand in the initial position. The refused play must come
    // first, because it leaves the pawn on e2 for the same from and to squares to be used again at
    // move 129.
    board.iply.zSet(MAXMOVENO, -1);
    board.nply = board.iply;
    EXPECT_EQ(board.zMakeMousePlay(), 3);
    EXPECT_EQ(host.beepCount(), 1);
    EXPECT_EQ(board.B[4][1], -1);
    EXPECT_EQ(board.iply, Ply(MAXMOVENO, -1));

    board.iply.zSet(129, -1);
    board.nply = board.iply;
    EXPECT_EQ(board.zMakeMousePlay(), 0);
    EXPECT_EQ(board.B[4][3], -1);
    EXPECT_EQ(board.iply, Ply(130, 1));
    EXPECT_EQ(plies().back(), "e4");
}

// With no legal play left, the return value names the reason: 2 for stalemate and 1 for checkmate,
// in place of the 3 given for a bad move.
TEST_F(PlayThrough, MousePlayWhenNoPlayIsLeft) {
    setup("7k/5Q2/6K1/8/8/8/8/8 b - -");
    board.from = {7, 7};
    board.to = {7, 6};
    EXPECT_EQ(board.zMakeMousePlay(), 2);
    setup("7k/6Q1/6K1/8/8/8/8/8 b - -");
    EXPECT_EQ(board.zMakeMousePlay(), 1);
}

// The score is Black's material minus White's, whoever is to move: a white rook more gives -5, and
// a white knight less gives 3. Check and mate do not change it, so the mated position with equal
// material scores 0.
TEST_F(PlayThrough, StatusAndScore) {
    struct Case {
        const char* fen;
        Playresult status;
        int score;
    } cases[] = {
        {START, NORMAL, 0},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq -", CHECKMATE, 0},
        {"4k3/8/8/8/8/8/8/4R1K1 b - -", CHECK, -5},
        {"7k/5Q2/6K1/8/8/8/8/8 b - -", STALEMATE, -9},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR w KQkq -", NORMAL, 3},
        {"rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -", NORMAL, -9},
    };
    for (const Case& c : cases) {
        setup(c.fen);
        EXPECT_EQ(board.zGetPlayerStatus(), c.status) << c.fen;
        EXPECT_EQ(board.zGetScore(), c.score) << c.fen;
    }
    EXPECT_EQ(play("1. f3 e5 2. g4 Qh4\n"), 1);
    EXPECT_EQ(board.zGetPlayerStatus(), CHECKMATE);
    EXPECT_EQ(plies().back(), "Qh4#");
}

}  // namespace
