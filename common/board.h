#pragma once
// The one board of the program: the game on it plus the board window's state.
#include <cstdint>

#include "chess.h"
#include "game.h"
#include "ply.h"

namespace platform { class CommandTarget; }
struct tagMoveMessage;

// What zMakeStrPlay did with a move text.
enum MakePlayResult : int {
    PLAY_MADE = 0,
    PLAY_NONE_CHECK = 1,   // the side to move has no play and is in check
    PLAY_NONE = 2,         // the side to move has no play and is not in check
    PLAY_EMPTY = 3,        // no text, or no record slot left for the play
    PLAY_UNREADABLE = 6,   // the text names no legal play: the move-error message says why
    PLAY_NOSTART = 7,      // the set-up position is no legal one: nothing is played
};

class BoardView;  // the board window, or a stand-in where there is no window

class Board : public Game {
public:
    platform::CommandTarget* hWparent = nullptr;  // the main window: receives 621 and 630
    BoardView* hWnd = nullptr;                     // the board window; nullptr while none exists
    void* hWcaption = nullptr;                     // never created in this program
    void* hbit = nullptr;                          // held, unused
    int16_t INPUT_ENABLED = 0;
    int16_t ROTATE = 0;                            // nonzero: shown from Black's side
    tagPOINT from;                                 // square of the left-button press
    tagPOINT to;                                   // square of the release
    int16_t LDOWN = 0;
    int16_t setpiece = 0;
    int16_t SIZE = 32;                             // pixels per square: 32 or 48
    tagWhere Wboard;                               // top-left of the grid in the window
    tagWhere Wcaption;
    Ply toply;                                     // ply the play list last asked for
    int16_t STEP = 0;                              // animate the next displayed play

    Board() = default;

    // Playing a game through (board view core). A move-error message goes
    // into said when it is given, else into a message box.
    MakePlayResult zMakeStrPlay(int nmove, int color, const char* strplay, tagMoveMessage* said = nullptr);
    int zMakeMousePlay();
    Playresult zMakeAPlay(tagPlay& play, int nplays, tagPlay* plays, int askprom);
    void zAddStrplay(tagPlay& play, int nplays, tagPlay* plays);
    int zPlayForwardView(Ply toply, Ply& xply);
    void zPlayBackwardView(Ply toply);
    void zPlayBackBeginView(Ply toply);

    // The window side: reset, caption, and the redraws that go to hWnd.
    void zBoardReset(int color);
    void zUpdateCaption();
    void zDisplayBoard();
    void zDisplayPlay(tagPlay play);
    void zDisplayPlayCastle(tagPlay play);
    void zReDrawSquare(int x, int y);

    // Top-left pixel of square (x, y) with the grid's top-left corner at origin.
    tagPOINT zGetDisplayCoords(tagPOINT origin, int x, int y) const;

    // Mouse input, in client pixels of the board window. The point is taken
    // whole (no 16-bit packing), so a point far off is never wrapped onto the grid.
    int zWhichSquare(int px, int py, tagPOINT& square) const;
    int zLBUTTONDOWN(int px, int py);
    void zLBUTTONUP(int px, int py, int goodfrom);
};
