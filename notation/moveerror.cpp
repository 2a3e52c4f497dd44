/*
 * Keeps the last failure of each move reader and turns such a record into the words shown to the
 * user. A failure is filed in Aerror or Derror, replacing the one before it from the same reader.
 * Later the display function builds the message and a caption naming the move, and gives both to
 * the caller's tagMoveMessage or to a message box. The two records and QUIET are shared by the
 * whole module.
 */
#include "erepmove.h"

#include <string>

#include "fixedstr.h"
#include "host.h"
#include "notaconv.h"

namespace notaconv {

tagMove_Error Aerror;
tagMove_Error Derror;
int QUIET = 0;

namespace {

// The casts are needed because braces refuse to narrow an int to int16_t.
inline int16_t zI16(int v) { return static_cast<int16_t>(v); }

// A square as file letter and rank digit; a coordinate off the board shows
// as '?' rather than as a byte from beyond the tables.
void zAddSquare(std::string& s, int x, int y) {
    static constexpr char files[] = "abcdefgh";
    static constexpr char ranks[] = "12345678";
    // Indexes count from 0: x 4 and y 3 append "e4".
    s += (x >= 0 && x < 8) ? files[x] : '?';
    s += (y >= 0 && y < 8) ? ranks[y] : '?';
}

}  // namespace

void zRecordMoveError(int ecode, int origin, int left, int inpt, int entry, int charpos, char inchar, int fx1,
                      int fy1, int tx1, int ty1, int fx2, int fy2, int tx2, int ty2) {
    tagMove_Error* e = origin == ORIGINSAN ? &Aerror : origin == ORIGINDESCRIPTIVE ? &Derror : nullptr;
    if (!e) return;
    *e = tagMove_Error{zI16(ecode), zI16(origin), zI16(left), zI16(inpt), zI16(entry), zI16(charpos), inchar,
                       zI16(fx1), zI16(fy1), zI16(tx1), zI16(ty1), zI16(fx2), zI16(fy2), zI16(tx2), zI16(ty2)};
}

// Codes 1 and 2 take character and position from the two module records, not from merror; the
// ambiguity text uses the squares in merror itself.
std::string zMoveErrorText(const tagMove_Error& merror) {
    std::string s;
    switch (merror.ecode) {
    case MEOTHERCHAR:
    case MEBADCHAR:
        // Shown only after both readers failed on the move, so both records are fresh.
        s = "Algebraic: Unexpected char '";
        s += Aerror.inchar;
        s += "' at posn " + std::to_string(Aerror.charpos) + "\r\nDescriptive: Unexpected char '";
        s += Derror.inchar;
        s += "' at posn " + std::to_string(Derror.charpos);
        break;
    case MENOPIECE:
        s = "Move which piece?";
        break;
    case MENOTARGET:
        s = "Move it where?";
        break;
    case MEAMBIGUOUS:
        s = "Ambiguity: ";
        zAddSquare(s, merror.fx1, merror.fy1);
        s += " to ";
        zAddSquare(s, merror.tx1, merror.ty1);
        s += ", or ";
        zAddSquare(s, merror.fx2, merror.fy2);
        s += " to ";
        zAddSquare(s, merror.tx2, merror.ty2);
        break;
    case MEILLEGAL:
        s = "Illegal move";
        break;
    default:
        break;
    }
    return s;
}

void zDisplayMoveError(platform::CommandTarget* /*hWmain: the host's boxes are owned by the main window*/,
                       const tagMove_Error& merror, const char* strplay, int nmove, int color,
                       tagMoveMessage* said) {
    // This return, like the one for an empty text, leaves said untouched, so it still holds
    // whatever the caller had put there.
    if (QUIET) return;
    char strmove[MOVESTRLEN];
    zMakeAMoveString(strmove, sizeof strmove, strplay, nmove, color);
    const std::string text = zMoveErrorText(merror);
    if (text.empty()) return;
    if (said) {
        said->text = text;
        said->caption = strmove;
        return;
    }
    platform::host().messageBox(text, strmove, platform::MB_OK);
}

void zMakeAMoveString(char* strmove, std::size_t size, const char* strplay, int nmove, int color) {
    // The scan stops after MOVESTRLEN bytes, since no more than that could fit a caption.
    const std::string play = strplay ? std::string(strplay, strnlen(strplay, MOVESTRLEN)) : std::string();
    std::string s = std::to_string(nmove) + ' ';
    // The number already ends in a blank, so move 12 with "Nf6" for the other colour gives "12
    // ... Nf6", with two blanks. When the text is too long for the buffer its end is lost, which
    // for colour 1 means the dots go first.
    if (color == 1)
        s += play + "  ...";
    else
        s += " ... " + play;
    zCopyBounded(strmove, size, s);
}

}  // namespace notaconv
