/*
 * Carries a FEN into and out of a move-text comment, and reads the header record's FEN for play,
 * checking and export. Both start readers take a field of only spaces and tabs as no FEN and
 * return FEN_OK without parsing.
 */
#include "formats/setupfen.h"

#include "ereport.h"
#include "fixedstr.h"
#include "formats/classify.h"

// fen must hold no "}", because zFindSetupComment ends the FEN at the first one.
std::string zSetupComment(std::string_view fen) {
    std::string c(SETUPCOMMENT);
    c += fen;
    c += '}';
    return c;
}

bool zFindSetupComment(const char* line, int len, std::string& fen, int& col) {
    int i = 0;
    while (i < len && zIsBlank(line[i])) ++i;
    const std::string_view rest(line + i, static_cast<std::size_t>(len - i));
    // substr stops at the end of rest, so a line shorter than the opening simply fails to match.
    if (rest.substr(0, SETUPCOMMENT.size()) != SETUPCOMMENT) return false;
    const std::size_t close = rest.find('}');
    if (close == std::string_view::npos) return false;
    // For "{FEN: 8/8 w}" after two blanks, close is 11 and the opening takes 6, so fen gets 5
    // characters and col is 2.
    fen.assign(rest.substr(SETUPCOMMENT.size(), close - SETUPCOMMENT.size()));
    col = i;
    return true;
}

FenFault zGameStart(const Normal& hdr, tagStartPos& start, std::string& why) {
    start = tagStartPos{};
    const std::string_view fen = zFieldView(hdr.start_fen);
    if (fen.find_first_not_of(" \t") == std::string_view::npos) return FEN_OK;
    return zReadFen(std::string(fen), start, why);
}

FenFault zCheckGameStart(const Normal& hdr, tagErrorSink& errs, int line, int col) {
    tagStartPos start;
    std::string why;
    tagFenDrops drops;
    const std::string_view fen = zFieldView(hdr.start_fen);
    if (fen.find_first_not_of(" \t") == std::string_view::npos) return FEN_OK;
    const FenFault fault = zReadFen(std::string(fen), start, why, &drops);
    if (fault != FEN_OK) errs.zRecord(ORIGIN_SETUP, 0, 0, ' ', line, col, SETUPCODE0 + fault, 0);
    // Dropped parts only warn; the returned fault stays as zReadFen gave it.
    if (!drops.rights.empty()) errs.zWarn(ORIGIN_SETUP, SW_CASTLING, line, col, drops.rightsWhy);
    if (!drops.square.empty()) errs.zWarn(ORIGIN_SETUP, SW_ENPASSANT, line, col, drops.squareWhy);
    return fault;
}

std::string zExportFen(const Normal& hdr) { return zCleanFen(std::string(zFieldView(hdr.start_fen))); }
