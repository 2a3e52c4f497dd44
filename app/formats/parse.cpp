#include "formats/parse.h"

#include "formats/classify.h"
#include "ereport.h"
#include "formats/hrecord.h"
#include "formats/nicheader.h"
#include "formats/ntrreader.h"
#include "formats/pgnheader.h"
#include "formats/readline.h"
#include "formats/setupfen.h"
#include "tagbook.h"

namespace {

// A move text that begins with the start position's comment starts there.
void zTakeSetupComment(const LineSource& src, Normal& hdr, tagErrorSink& errs, const char* line, int len) {
    std::string fen;
    int col = 0;
    if (!zFindSetupComment(line, len, fen, col)) return;
    ZNORMALBUILD(&hdr, START_FEN, fen.c_str());
    zCheckGameStart(hdr, errs, src.physline, src.pieceCol + col + 1);
}

void zTakeResult(Normal& hdr, GameResult r) {
    hdr.gameresult = r;
    ZNORMALBUILD(&hdr, STRRESULT, zResultText(r));
}

}  // namespace

void zFindEndofPGNGame(LineSource& src, Normal& hdr, char* line, int& len) {
    hdr.mstart = 0;
    GameResult r;
    int istop;
    // A comment may end a line with any word; one whose brace is never
    // closed runs on only as far as the next game's tags.
    src.zFollowComments(true);
    while (!src.zOpenBraceMeetsTags() && zReadLine(src, line, len)) {
        if (len == 0) continue;
        if (hdr.mstart == 0) hdr.mstart = static_cast<int16_t>(src.nglines);
        if (zEndsWithResultAtEol(src, line, r, istop)) {
            zTakeResult(hdr, r);
            break;
        }
    }
    src.zFollowComments(false);
}

void zFindEndofNICGame(LineSource& src, Normal& hdr, char* line, int& len) {
    hdr.mstart = static_cast<int16_t>(src.nglines);
    GameResult r;
    int istop;
    bool found = false;
    // The header stopped at the first move line: a short game has its result there.
    if (len > 0 && zEndsWithResultAtEol(src, line, r, istop)) {
        zTakeResult(hdr, r);
        found = true;
    }
    while (zReadLine(src, line, len)) {
        if (len == 0) {
            if (found) return;
            continue;
        }
        if (zEndsWithResultAtEol(src, line, r, istop)) {
            zTakeResult(hdr, r);
            found = true;
        }
    }
}

void zParseGame(LineSource& src, Normal& hdr, tagErrorSink& errs, char* line, int& len, int record_errors,
                GameFormat format) {
    ZNORMALERASE(&hdr);
    hdr.format = format;
    src.nglines = 1;
    switch (format) {
    case GFPGN:
        zReadPGN_Header(src, hdr, errs, line, len, record_errors);
        zFindEndofPGNGame(src, hdr, line, len);
        break;
    case GFNIC:
        zReadNIC_Header(src, hdr, errs, line, len, record_errors);
        zFindEndofNICGame(src, hdr, line, len);
        break;
    case GFNTR:
        zReadNTRgame(src, hdr, errs, line, len, record_errors);
        break;
    default: {
        // Unidentified text runs to an empty line or a line that ends with a
        // result. The first line does not end it, however long it is; but a
        // bare-move game keeps the result it ends with, on that line or later.
        GameResult r;
        int istop;
        if (src.zStartsLine()) zTakeSetupComment(src, hdr, errs, line, len);
        src.zSkipRestOfLine(line, len);
        const bool moves = format == GFMOV;
        if (moves && len > 0 && zEndsWithResultAtEol(src, line, r, istop)) zTakeResult(hdr, r);
        while (zReadLine(src, line, len)) {
            if (len == 0) break;
            if (zEndsWithResultAtEol(src, line, r, istop)) {
                if (moves) zTakeResult(hdr, r);
                break;
            }
        }
        hdr.mstart = 1;
        ZNORMALBUILD(&hdr, WHITE_PLAYER, "Unidentified text block");
        break;
    }
    }
    hdr.nglines = static_cast<int16_t>(src.nglines);
}

void zParseGame(LineSource& src, int record_errors, GameFormat format) {
    zParseGame(src, normal, zShownErrors(), scandata.line, scandata.len, record_errors, format);
}
