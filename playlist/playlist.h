#pragma once
// The play list library (scoresheet): its one object, its module-wide state and
// the exports that store and render the plies of the game on the board.
#include <cstdint>

#include "chess.h"
#include "config.h"
#include "game.h"
#include "global.h"
#include "mly.h"
#include "notation.h"

// The framed ply of the list.
struct tagSelplay {
    int16_t selected = 0;     // a frame is drawn
    Mly pply;                 // the framed ply
    uint32_t framecolor = 0;  // RGB colour of that frame
};

class PlayList : public Notation {
public:
    int16_t vscroll = 0;  // rows the view is moved up from the end: 0 or negative
    tagSelplay sel;

    // Counters back to "no game", view at the end, no frame. Records and
    // comment markers stay.
    void zReset();
};

// Module-wide state lives in its own namespace: the libraries are shared
// objects, and a global of the same name in another one (FORCE, lpconfig)
// would otherwise be bound to this one at load time.
namespace scoresheet {

extern PlayList playlist;
extern tagGlobalParams* lpglobal;  // given at start-up, used for the whole run
extern Config* lpconfig;           // notation and piece-letter language
extern Mly lastnply;               // last ply at the previous redisplay
extern int16_t FORCE;              // the next redisplay must repaint

// Keeps the application's records; the list window's start-up passes them here.
void zKeepParams(tagGlobalParams* global, Config* config);

// The piece letters to render with: the configured ones, nullptr for English.
const char* zLang();

// Back to the state of a freshly loaded library.
void zModuleReset();

}  // namespace scoresheet

// Exports.
void ZPLISTRESET();
void ZPLISTADD(int move, int color, const char* san, const char* descriptive, int fx, int fy, int tx, int ty);
Playresult ZANNOTATE(int promotion, Playresult status, int move, int color);
void ZPLISTADDCOMMENT(int move, int color, int value);
int ZPLISTISCOMMENT(int move, int color);
// Clears the comment markers of every ply: the move-section reader calls it
// before it marks the comments of the next game.
void ZPLISTCLEARCOMMENTS();
// Write into out, which holds at least STRPLAYLEN (ZGETSTRPLAY) or
// MOVESTRINGLEN (ZGETMOVESTRING) bytes.
void ZGETSTRPLAY(GameFormat format, const char* notation, int move, int color, char* out);
void ZGETMOVESTRING(GameFormat format, const char* notation, int move, int color, char* out);
