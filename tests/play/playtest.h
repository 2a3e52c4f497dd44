#pragma once
// The board, the play list and a game text window in memory: a game text is
// verified and played onto the one board as the Play command does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/boardcore.h"
#include "board/boardview.h"
#include "command.h"
#include "commands.h"
#include "fen.h"
#include "store/gfile.h"
#include "memory/memoryhost.h"
#include "store/memviews.h"
#include "formats/parse.h"
#include "playlist.h"

namespace playtest {

// The main window as the board sees it: records the commands it is sent.
class CommandLog : public platform::CommandTarget {
public:
    std::vector<std::pair<int, std::string>> commands;  // id and, for 621, the caption
    intptr_t zCommand(int id, intptr_t lParam) override {
        commands.emplace_back(id, id == CMD_BOARDCAPTION ? reinterpret_cast<const char*>(lParam) : "");
        return 0;
    }
};

inline const char* const START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

class PlayTest : public ::testing::Test {
protected:
    platform::MemoryHost host;
    platform::Host* oldHost = nullptr;
    MemoryViews views;
    MemoryBoardView view;
    CommandLog main;
    Config config;
    tagGlobalParams global;
    Board& board = *vboard;

    void SetUp() override {
        oldHost = platform::setHost(&host);
        zResetStore();
        scoresheet::zModuleReset();
        scoresheet::zKeepParams(&global, &config);
        zSetBoardConfig(&config);
        board.hWnd = nullptr;
        board.hWparent = nullptr;
        board.zBoardReset(-1);
        board.gameresult = GRUNK;
        board.hWnd = &view;
        board.hWparent = &main;
    }
    void TearDown() override {
        board.hWnd = nullptr;
        board.hWparent = nullptr;
        zSetBoardConfig(nullptr);
        scoresheet::zModuleReset();
        platform::setHost(oldHost);
    }

    // Verifies text in the game text window and plays it as command 543 does;
    // returns what zGameToBoard returned.
    int play(const std::string& text) {
        views.gtext.edit.setText(text);
        zVerifyGameSyntax(1);
        ZPLISTRESET();
        return zGameToBoard(&board, normal.nmoves, normal.lastcolor, normal.gameresult);
    }

    // The play list's texts of the plies recorded on the board.
    std::vector<std::string> plies(const char* notation = "SAN", GameFormat format = GFPGN) const {
        std::vector<std::string> out;
        for (Ply p(1, 1); p <= board.nply; p.zSetNext()) {
            char s[STRPLAYLEN];
            ZGETSTRPLAY(format, notation, p.move, p.color, s);
            out.emplace_back(s);
        }
        return out;
    }

    // The position a FEN describes, as the board would hold it.
    static std::string fenOf(const std::string& fen) {
        Game g;
        std::string why;
        EXPECT_EQ(zSetupFen(&g, fen, why), 0) << why;
        return zBoardToFen(g);
    }

    std::string fen() const { return zBoardToFen(board); }

    // Sets the board up from a FEN, as after a play.
    void setup(const std::string& fen) {
        std::string why;
        ASSERT_EQ(zSetupFen(&board, fen, why), 0) << why;
    }

    // The move text of the first n plies of moves, numbered as a game text.
    static std::string movetext(const std::vector<std::string>& moves, std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n && i < moves.size(); ++i) {
            if (i % 2 == 0) text += std::to_string(i / 2 + 1) + ". ";
            text += moves[i] + " ";
        }
        return text + "\n";
    }
};

}  // namespace playtest

inline std::ostream& operator<<(std::ostream& os, const Ply& p) { return os << "(" << p.move << ", " << p.color << ")"; }
