#include "playlist.h"

#include "fixedstr.h"

namespace scoresheet {

PlayList playlist;
tagGlobalParams* lpglobal = nullptr;
Config* lpconfig = nullptr;
Mly lastnply;
int16_t FORCE = 0;

void zKeepParams(tagGlobalParams* global, Config* config) {
    lpglobal = global;
    lpconfig = config;
}

const char* zLang() { return lpconfig ? lpconfig->lang : nullptr; }

void zModuleReset() {
    playlist = PlayList();
    lpglobal = nullptr;
    lpconfig = nullptr;
    lastnply = Mly();
    FORCE = 0;
}

}  // namespace scoresheet

using scoresheet::playlist;

void PlayList::zReset() {
    zResetCounters();
    vscroll = 0;
    sel.selected = 0;
}

void ZPLISTRESET() {
    playlist.zReset();
    scoresheet::lastnply.zSet(0, -1);
    scoresheet::FORCE = 1;
}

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
    if (out) zCopyBounded(out, STRPLAYLEN, playlist.zGetStrplay(format, notation, move, color, scoresheet::zLang()));
}

void ZGETMOVESTRING(GameFormat format, const char* notation, int move, int color, char* out) {
    if (out)
        zCopyBounded(out, MOVESTRINGLEN, playlist.zGetMoveString(format, notation, move, color, scoresheet::zLang()));
}
