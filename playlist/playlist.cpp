/*
 * Keeps the play list's single object with the state beside it, and turns the plain exports into
 * calls on that object. zKeepParams stores the application's records and zPlistConnect attaches a
 * window; plies arrive through ZPLISTADD and ZANNOTATE, and the rendering exports read them back
 * with the configured piece letters. Calls made here on the window test hWnd first, so plies can
 * be stored and rendered while none exists. Exports that need a full repaint set FORCE before they
 * call zReDisplayList.
 */
#include "playlist.h"

#include <utility>

#include "fixedstr.h"

PlistView::~PlistView() = default;
PlistPaint::~PlistPaint() = default;

namespace scoresheet {

PlayList playlist;
tagGlobalParams* lpglobal = nullptr;
Config* lpconfig = nullptr;
Mly lastnply;
int16_t FORCE = 0;
int16_t lastvscroll = 0;
int splaymax = 0, splaypos = 0;
int16_t FOCUSON = 0;
int16_t cur = 0;
int16_t COLUMNAR = 0;

// Both pointers are kept without copying, so the records must outlive their use here. A language
// changed in config therefore shows at the next rendering, through zLang.
void zKeepParams(tagGlobalParams* global, Config* config) {
    lpglobal = global;
    lpconfig = config;
    playlist.hWparent = global ? global->hWmain : nullptr;
}

// A null view only disconnects: the placements and plies stay. With a view, the layout comes first
// so that the redisplay inside ZPLISTRESET finds the new placements.
void zPlistConnect(PlistView* view, const tagWhere& where, tagPOINT metrics) {
    playlist.hWnd = view;
    if (!view) return;
    playlist.zLayout(where, metrics);
    playlist.sel = tagSelplay();
    ZPLISTRESET();
}

const char* zLang() { return lpconfig ? lpconfig->lang : nullptr; }

void zModuleReset() {
    playlist = PlayList();
    lpglobal = nullptr;
    lpconfig = nullptr;
    lastnply = Mly();
    FORCE = 0;
    lastvscroll = 0;
    splaymax = splaypos = 0;
    FOCUSON = 0;
    cur = 0;
    COLUMNAR = 0;
}

}  // namespace scoresheet

using scoresheet::playlist;

// White's move 12 gives 23 and Black's 24. Without the first test, a White ply at move 0 would
// give -1.
int zPlyIndex(Mly ply) {
    if (ply.move < 1) return 0;
    return ply.color == 1 ? 2 * ply.move - 1 : 2 * ply.move;
}

// The counters go back first, because the framed ply is then taken from the current ply they
// define.
void PlayList::zReset() {
    zResetCounters();
    vscroll = 0;
    sel.selected = 0;
    sel.pply = zCurrentPly();
    sel.line = 0;
    zSetLines({});
}

void ZPLISTRESET() {
    playlist.zReset();
    scoresheet::lastnply.zSet(0, -1);
    scoresheet::FORCE = 1;
    playlist.zUpdateControls();
    playlist.zEraseLastFrame();
    playlist.zReDisplayList();
}

void ZPLISTSTART(int move, int color) { playlist.zSetFirst(move, color); }

void ZPLISTADD(int move, int color, const char* san, const char* descriptive, int fx, int fy, int tx, int ty) {
    playlist.zPlistAdd(move, color, san, descriptive, fx, fy, tx, ty);
}

Playresult ZANNOTATE(int promotion, Playresult status, int move, int color) {
    return playlist.zAnnotate(promotion, status, move, color);
}

void ZPLISTADDCOMMENT(int move, int color, int value) { playlist.zPlistAddComment(move, color, value); }

int ZPLISTISCOMMENT(int move, int color) { return playlist.zPlistIsComment(move, color); }

void ZPLISTCLEARCOMMENTS() { playlist.zClearComments(); }

void ZGETSTRPLAY(GameFormat format, const char* notation, int move, int color, char* out) {
    if (!out) return;
    // The caller promises only STRPLAYLEN (20) bytes, but rendering may need STRPLAYMAX (24), so
    // the text is made here and copied with the smaller bound.
    char text[STRPLAYMAX];
    const std::size_t n = playlist.zGetStrplay(text, format, notation, move, color, scoresheet::zLang());
    zCopyBounded(out, STRPLAYLEN, std::string_view(text, n));
}

void ZGETMOVESTRING(GameFormat format, const char* notation, int move, int color, char* out) {
    if (out)
        zCopyBounded(out, MOVESTRINGLEN, playlist.zGetMoveString(format, notation, move, color, scoresheet::zLang()));
}

void ZPLISTNOTIFY(int move, int color) { playlist.zNotify(move, color); }

void ZPLISTSETLINES(std::vector<tagListLine> lines) {
    playlist.zSetLines(std::move(lines));
    scoresheet::FORCE = 1;
    playlist.zReDisplayList();
}

void ZPLISTNOTIFYLINE(int line, int move, int color) { playlist.zNotifyLine(line, move, color); }

int ZPLISTLINE() { return playlist.iline; }

void ZPLISTADOPTLINE(int move, int color) { playlist.zAdoptLine(Mly(move, color)); }

// Climbs from line iline through the parents, so chain holds the innermost variation first and the
// second loop reads it backwards. On the main line the chain is empty and nothing is copied.
void PlayList::zAdoptLine(Mly upto) {
    std::vector<int> chain;
    for (int l = iline; l > 0 && zLine(l); l = lines[static_cast<std::size_t>(l)].parent) chain.push_back(l);
    // From the variation of the main line down: each one's plies up to where the next leaves it.
    for (std::size_t i = chain.size(); i-- > 0;) {
        const tagListLine& l = lines[static_cast<std::size_t>(chain[i])];
        const Mly exit = i > 0 ? lines[static_cast<std::size_t>(chain[i - 1])].first.zPrev() : upto;
        for (Mly p = l.first; p <= exit && p <= l.texts.zLastPly(); p.zSetNext()) zCopyPly(l.texts, p);
    }
    iline = 0;
}

void ZGETLINEMOVESTRING(int line, GameFormat format, const char* notation, int move, int color, char* out) {
    if (!out) return;
    const tagListLine* l = line == 0 ? nullptr : playlist.zLine(line);
    const Notation& texts = l ? l->texts : static_cast<const Notation&>(playlist);
    zCopyBounded(out, MOVESTRINGLEN, texts.zGetMoveString(format, notation, move, color, scoresheet::zLang()));
}

void ZPLISTFROMBOARD(int move, int color) { playlist.zFromBoard(move, color); }

void ZREDISPLAYLIST() {
    scoresheet::FORCE = 1;
    playlist.zReDisplayList();
}

void ZLISTSETFIRST(int move) { playlist.zSetFirstLast(move, 0); }

void ZLISTSETLAST(int move) { playlist.zSetFirstLast(move, 1); }

void ZLISTSETCAPTION(const char* text) {
    if (playlist.hWnd) playlist.hWnd->zSetCaption(text ? text : "");
}

void ZLISTSHOW(int flag) {
    if (playlist.hWnd) playlist.hWnd->zShow(flag);
}

void ZPLISTSETFOCUS() {
    if (playlist.hWnd) playlist.hWnd->zFocusList();
}

void ZPLISTSETACTIVE(int flag) {
    // Kept even while no window exists.
    scoresheet::FOCUSON = static_cast<int16_t>(flag ? 1 : 0);
    if (playlist.hWnd) playlist.hWnd->zShowFocus();
}

// The argument is ignored: the choice goes back to 0, Input.
void ZPLCONBUTTONSENABLE(int) { ZPLCONSHOWFORMAT(0); }

void ZPLCONSHOWFORMAT(int index) {
    if (playlist.hWnd && playlist.hWnd->zConIsOn()) playlist.hWnd->zConSelectFormat(index);
}

void ZPLCONFOLLOW() {
    if (playlist.hWnd && playlist.hWnd->zConIsOn()) playlist.hWnd->zConShowSettings();
}

int ZPLISTEXISTS() { return playlist.hWnd ? 1 : 0; }
