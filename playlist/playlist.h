#pragma once
// The play list library (scoresheet): its one object, its module-wide state and
// the exports that store and render the plies of the game on the board.
#include <cstdint>
#include <string>
#include <vector>

#include "chess.h"
#include "command.h"
#include "config.h"
#include "game.h"
#include "global.h"
#include "mly.h"
#include "notation.h"
#include "plistlines.h"
#include "plistview.h"

// The framed ply of the list.
struct tagSelplay {
    int16_t selected = 0;     // a frame is drawn
    Mly pply;                 // the framed ply
    int line = 0;             // of this line (0 the main line)
    uint32_t framecolor = 0;  // RGB colour of that frame
};

// A piece of a row of the move list: a ply of a line, or a number or
// parenthesis around them.
struct tagRowPiece {
    int x = 0;              // characters from the left
    std::string text;
    uint32_t rgb = 0;
    int line = -1;          // a ply's piece: its line and ply; -1 for the rest
    Mly ply;
};

// A row of the move list of a game with variations: a move of the main line,
// or a stretch of a variation's text.
struct tagListRow {
    int move = 0;           // a main-line row: its move number; 0 for a variation's
    std::vector<tagRowPiece> pieces;
};

class PlayList : public Notation {
public:
    // Window state; the windows themselves are behind hWnd.
    platform::CommandTarget* hWparent = nullptr;  // the main window: receives the commands
    PlistView* hWnd = nullptr;                     // nullptr while no window exists
    tagWhere Wmain, Wlist, Wcaption, Wfforward, Wforward, Wfrewind, Wrewind, Wplayto;
    tagPOINT font{5, 14};   // fixed font: average character width, line height
    tagPOINT pmouse;        // last left click in the list
    tagSelplay sel;
    int16_t maxmoves = 0;   // rows that fit
    int16_t vscroll = 0;    // rows the view is moved up from the end: 0 or negative
    // Text position of each move's plies, by move number up to nmove as the
    // rows were last laid out; y -1 when not shown.
    std::vector<tagPOINT> wxy;
    std::vector<tagPOINT> bxy;

    // The lines of the game: lines[0] the main line (its glyphs), then the
    // variations, each after the line it stands in; empty for a game without
    // notes. The board stands on a ply of line iline.
    std::vector<tagListLine> lines;
    int iline = 0;
    // With variations the rows are laid out as a list: a move row of the
    // main line, then the rows of the variations that replace its plies.
    std::vector<tagListRow> rows;
    bool rowsvalid = false;

    // Counters back to "no game", view at the end, no frame. Records and
    // comment markers stay.
    void zReset();

    // Placements of the windows inside where, for a font of the metrics
    // given, and the rows that fit.
    void zLayout(const tagWhere& where, tagPOINT metrics);

    // The lines shown from now on (see lines); the board is on the main line.
    void zSetLines(std::vector<tagListLine> shown);
    bool zHasVariations() const { return lines.size() > 1; }
    // The line of that index; nullptr for none.
    const tagListLine* zLine(int line) const;
    // Whether line holds ply: the main line from its start to its last ply,
    // a variation from its first ply to its last played.
    bool zLineHasPly(int line, Mly ply) const;
    // The glyphs shown after a ply of a line; empty for none.
    std::string zGlyphs(int line, Mly ply) const;

    // Navigation.
    void zUpdateControls();
    void zPlayTo(Mly target);
    void zNotify(int move, int color);
    void zFromBoard(int move, int color);
    // Asks the main window to put the board on ply of line (the main line's
    // start is (0, -1) or the set-up's ply before the first).
    void zPlayToLine(int line, Mly target);
    // The board stands on ply (move, color) of line.
    void zNotifyLine(int line, int move, int color);
    // Up (dir -1) or Down (1): the board to the previous or next line that
    // has the current ply's place (the ply itself, or a variation replacing
    // it); 0 when there is none that way.
    int zSwitchLine(int dir);
    // The plies of the route to the current ply of line iline, up to upto,
    // become the main line's (see ZPLISTADOPTLINE).
    void zAdoptLine(Mly upto);

    // The rows.
    void zReDisplayList();
    void zSetFirstLast(int move, int last);
    void zVScroll(int code, int pos = 0);
    // First and last move number of the rows shown.
    void zShownRange(int& first, int& end) const;
    // First and last row shown (from 0) of a game with variations.
    void zShownRows(int& first, int& end);
    // The same of the rows as they were last laid out.
    void zRowWindow(int& first, int& end) const;
    // Draws the rows and records where each ply stands (paint may be nullptr
    // to record only), then the frame.
    void zDisplayList(PlistPaint* paint);
    // The ply under point p of the list; 0 when there is none.
    int zPlayFromPointH(tagPOINT p, Mly& ply) const;
    // The ply of any line under p: 1 with its line and ply, 0 for none.
    int zLinePlyFromPoint(tagPOINT p, int& line, Mly& ply) const;
    // Rows: how many, and which row shows a main-line move or a line's ply
    // (-1 for none). Without variations a row is a move.
    int zRowCount();
    int zRowOfMove(int move);
    int zRowOfPly(int line, Mly ply);
    void zLayRows();
    // Scrolls the list so that row (from 1) is its first or (last) its last shown.
    void zSetRowFirstLast(int row, int last);

    // The frame.
    int zGetFrameCoords(Mly ply, tagRECT& r, int line = 0) const;
    void zFramePlay(Mly ply, uint32_t color, int line = 0);
    void zEraseLastFrame();
    void zRePaintFrame(PlistPaint& paint) const;

    // Input on the move list and the main window.
    void zListLButtonDown(tagPOINT p);
    void zListRButtonDown();
    void zListSetFocus();
    int zListMouseMove(tagPOINT p);
    void zListKey(int vk);
    void zMainButton(int id);
    // The steps of the buttons and keys while the board is in a variation;
    // false for those that do not depend on the line.
    bool zLineButton(int id);
    void zPlyScroll(int code, int pos = 0);

    // The control strip (opens when closed, closes when open); 0 only when it
    // could not be made.
    int zPlistConOn();
};

// Ply index of a ply: 2m - 1 for White's move m, 2m for Black's, 0 for the
// standard start position. The ply scroll bar counts from the game's start.
int zPlyIndex(Mly ply);

// Module-wide state lives in its own namespace: the libraries are shared
// objects, and a global of the same name in another one (FORCE, lpconfig)
// would otherwise be bound to this one at load time.
namespace scoresheet {

extern PlayList playlist;
extern tagGlobalParams* lpglobal;  // given at start-up, used for the whole run
extern Config* lpconfig;           // notation and piece-letter language
extern Mly lastnply;               // last ply at the previous redisplay
extern int16_t FORCE;              // the next redisplay must repaint
extern int16_t lastvscroll;        // vscroll at the previous redisplay
extern int splaymax, splaypos;     // range and position of the ply scroll bar
extern int16_t FOCUSON;            // the play list is the active pane
extern int16_t cur;                // 1 while the mouse is over a move
extern int16_t COLUMNAR;           // "Columnar" chosen in the control strip

// The control strip's list contents and the entries selected when it opens.
extern const char* const notations[4];        // as shown
extern const char* const notationIds[4];      // as kept in the settings
extern const char* const formats[5];
int zConNotationIndex(const Config* config);
int zConLangIndex(const Config* config);       // -1: none matches
// A choice in the strip: sends its command to the main window.
void zConNotation(int index);
void zConFormat(int index);
void zConLang(int index);
void zConLayout(int columnar);

// Keeps the application's records; the list window's start-up passes them here.
void zKeepParams(tagGlobalParams* global, Config* config);
// Connects the windows (nullptr disconnects them), laid out at where for a
// fixed font of the metrics given; the main window is that of global.
void zPlistConnect(PlistView* view, const tagWhere& where, tagPOINT metrics);

// The piece letters to render with: the configured ones, nullptr for English.
const char* zLang();

// Back to the state of a freshly loaded library.
void zModuleReset();

}  // namespace scoresheet

// Exports. ZPLISTON and ZPLISTOFF, which make and destroy the windows, are
// in plistwindow.h.
// Empties the list of plies (the comment marks stay) and redraws it.
void ZPLISTRESET();
// The game on the board starts from a set-up position whose first ply is
// (move, color): the list numbers its rows from there. After ZPLISTRESET.
void ZPLISTSTART(int move, int color);
// Records a ply: its texts in algebraic and descriptive notation and its squares.
void ZPLISTADD(int move, int color, const char* san, const char* descriptive, int fx, int fy, int tx, int ty);
// Keeps the ply's promotion and the state it leaves; returns the state to show.
Playresult ZANNOTATE(int promotion, Playresult status, int move, int color);
// Marks a comment after the ply: value is the physical line of the comment, 0 none.
void ZPLISTADDCOMMENT(int move, int color, int value);
// The comment mark of the ply, 0 for none.
int ZPLISTISCOMMENT(int move, int color);
// Clears the comment markers of every ply: the move-section reader calls it
// before it marks the comments of the next game.
void ZPLISTCLEARCOMMENTS();
// Write into out, which holds at least STRPLAYLEN (ZGETSTRPLAY) or
// MOVESTRINGLEN (ZGETMOVESTRING) bytes.
void ZGETSTRPLAY(GameFormat format, const char* notation, int move, int color, char* out);
void ZGETMOVESTRING(GameFormat format, const char* notation, int move, int color, char* out);
// The board shows ply (move, color): the list selects it.
void ZPLISTNOTIFY(int move, int color);
// The lines the list shows beside the main line (see PlayList::lines); after
// the game is played onto the board.
void ZPLISTSETLINES(std::vector<tagListLine> lines);
// The board shows ply (move, color) of line: the list selects it.
void ZPLISTNOTIFYLINE(int line, int move, int color);
// The line the board stands on: 0 the main line.
int ZPLISTLINE();
// A move made by hand in a variation: the plies of the route the board took
// up to (move, color) become the main line's, which goes on from there.
void ZPLISTADOPTLINE(int move, int color);
// The ply with its number as ZGETMOVESTRING writes it, of a line.
void ZGETLINEMOVESTRING(int line, GameFormat format, const char* notation, int move, int color, char* out);
// The board made ply (move, color): the list selects it and scrolls to its end.
void ZPLISTFROMBOARD(int move, int color);
// Redraws the whole list.
void ZREDISPLAYLIST();
// Scrolls the list so that move is its first (ZLISTSETFIRST) or last shown row.
void ZLISTSETFIRST(int move);
void ZLISTSETLAST(int move);
// The list window's caption.
void ZLISTSETCAPTION(const char* text);
// Shows (non-zero) or hides the list window.
void ZLISTSHOW(int flag);
// Gives the keyboard focus to the list.
void ZPLISTSETFOCUS();
// Draws the list's focus marker as active (non-zero) or not.
void ZPLISTSETACTIVE(int flag);
// Resets the control strip's format choice, when the strip is shown.
void ZPLCONBUTTONSENABLE(int);
// The control strip, when shown, selects format index (0 Input, 1 PGN, 2 NTR,
// 3 NIC, 4 MOV): the view the game text window shows now.
void ZPLCONSHOWFORMAT(int index);
// The control strip, when shown, selects the notation, language and layout
// chosen now.
void ZPLCONFOLLOW();
// Whether the play list windows exist.
int ZPLISTEXISTS();
