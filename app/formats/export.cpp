// Writing the game on the viewing board in another notation.
#include "formats/export.h"

#include <cstring>
#include <new>
#include <optional>

#include "board.h"
#include "fixedstr.h"
#include "formats/hrecord.h"
#include "formats/setupfen.h"
#include "host.h"
#include "notation.h"
#include "playlist.h"

namespace {

// The most a header of any format can take: every optional PGN tag with a
// full field, plus line ends.
constexpr int MAXHEADERBYTES = 3000;
// The most one move pair takes in either layout, with its line end.
constexpr int MAXPAIRBYTES = 4 + 2 + 2 * STRPLAYLEN + 8 + 2;

// The text of one ply as the export writes it.
// NIC drops the capture mark and the "=" of a promotion, which algebraic
// text can do without; descriptive text cannot ("PxP", "P-R8=N"), so it keeps
// both and loses only its check marks.
std::string zExportPly(GameFormat format, const Config& config, int move, int color) {
    char strplay[STRPLAYLEN];
    if (format == GFNIC && std::strcmp(config.notation, "EDN") == 0) {
        ZGETSTRPLAY(GFPGN, config.notation, move, color, strplay);
        std::string text = strplay;
        while (!text.empty() && (text.back() == '+' || text.back() == '#')) text.pop_back();
        return text;
    }
    ZGETSTRPLAY(format, config.notation, move, color, strplay);
    if (format == GFNIC) zConvertToNIC(strplay);
    return strplay;
}

std::string zMovePiece(int move, const char* sep, const std::string& white, const std::string& black, int COL) {
    std::string piece = std::to_string(move) + "." + sep + white;
    piece += COL ? "    \t" : " ";
    piece += black + " ";
    return piece;
}

// The running layout: a piece goes on the line unless the line would grow
// past 79 characters; then the line is written and a new one begun.
void zFitPiece(ExportBuffer& buf, std::string& strline, const std::string& piece) {
    if (!strline.empty() && strline.size() + piece.size() > EXPORTLINE) {
        zAddToBuffer(buf, strline.c_str());
        strline.clear();
    }
    strline += piece;
}

}  // namespace

ExportBuffer::ExportBuffer(int bufsize) : bufsize_(bufsize) {
    text_.reserve(bufsize > 0 ? static_cast<std::size_t>(bufsize) : 0);
}

int zAddToBuffer(ExportBuffer& buf, const char* line) {
    if (!line) return 0;
    const long long len = static_cast<long long>(std::strlen(line));
    if (static_cast<long long>(buf.text_.size()) + len >= static_cast<long long>(buf.bufsize_) - 2) return 0;
    buf.text_ += line;
    buf.text_ += "\r\n";
    return 1;
}

void zConvertToNIC(char* strplay) {
    if (!strplay) return;
    char* out = strplay;
    for (const char* in = strplay; *in; ++in) {
        if (*in != 'x') *out++ = *in;
    }
    *out = '\0';
}

std::string zGetResultString(GameFormat format, GameResult result) {
    switch (format) {
    case GFPGN:
        return result == WHITEWIN ? "1-0" : result == BLACKWIN ? "0-1" : result == DRAW ? "1/2-1/2" : "*";
    case GFUSCF:
        return zResultText(result);
    case GFNTR:
    case GFNIC:
        return result == WHITEWIN ? "1-0" : result == BLACKWIN ? "0-1" : "1/2";
    default:
        return "";
    }
}

void zPutTagPair(ExportBuffer& buf, int mandatory, const char* tname, const char* tvalue) {
    if (!tvalue) tvalue = "";
    if (!mandatory && tvalue[0] == '\0') return;
    const std::string line = std::string("[") + (tname ? tname : "") + " \"" + tvalue + "\"]";
    zAddToBuffer(buf, line.c_str());
}

void zExportMoveSection(ExportBuffer& buf, const Board& board, const Normal& hdr, GameFormat format, int COL,
                        const Config& config) {
    const int N = board.nply.move < MAXVMOVES ? board.nply.move : MAXVMOVES - 1;
    const char* sep = (format == GFPGN || COL) ? " " : "";
    // A game from a set-up position begins at its first ply, "34... Qe8"
    // when Black has the first move.
    const Ply first = board.fply;
    const bool setup = first != Ply(1, 1);
    auto pair = [&](int k, const std::string& black) {
        if (k == first.move && first.color == -1) return std::to_string(k) + "..." + sep + black + " ";
        return zMovePiece(k, sep, zExportPly(format, config, k, 1), black, COL);
    };
    std::string strline;
    for (int k = first.move; k <= N - 1; ++k) {
        const std::string piece = pair(k, zExportPly(format, config, k, -1));
        if (COL) {
            zAddToBuffer(buf, piece.c_str());
        } else {
            zFitPiece(buf, strline, piece);
        }
    }
    // The last move, Black's half only when Black moved last, and the result.
    // A set-up position with no move after it has the result alone.
    std::string piece;
    if (!setup || board.nply >= first) {
        const std::string black = board.nply.color == -1 ? zExportPly(format, config, N, -1) : std::string();
        piece = pair(N, black);
    }
    if (format == GFPGN || format == GFNTR) {
        if (!piece.empty()) piece += ' ';
        piece += zGetResultString(format, hdr.gameresult);
    }
    if (COL) {
        zAddToBuffer(buf, piece.c_str());
    } else {
        zFitPiece(buf, strline, piece);
        zAddToBuffer(buf, strline.c_str());
    }
    if (format == GFNIC) zAddToBuffer(buf, (std::string(27, ' ') + zGetResultString(format, hdr.gameresult)).c_str());
}

void zExportGame(const Board& board, platform::EditControl& hwork, GameFormat format, const Config& config, int columnar) {
    zExportGame(board, normal, hwork, format, config, columnar);
}

void zExportGame(const Board& board, const Normal& hdr, platform::EditControl& hwork, GameFormat format,
                 const Config& config, int columnar) {
    // The window's text plus some slack, as much as this game can take at
    // most: a line that did not fit would be left out of the game.
    const int moves = board.nply.move > 0 ? board.nply.move : 0;
    int size = hwork.textLength() + EXPORTSLACK;
    const int need = MAXHEADERBYTES + (moves + 2) * MAXPAIRBYTES;
    if (size < need) size = need;
    std::optional<ExportBuffer> buf;
    try {
        buf.emplace(size);
    } catch (const std::bad_alloc&) {
        platform::host().messageBox("export buffer", "global alloc failed", 0);
        return;
    }
    switch (format) {
    case GFPGN: hdr.zNormalToPGN(*buf); break;
    case GFNTR: hdr.zNormalToNTR(*buf); break;
    case GFNIC: hdr.zNormalToNIC(*buf); break;
    default: break;  // USCF and bare moves have no header
    }
    // NTR and bare moves carry a set-up position in a comment before the moves.
    if ((format == GFNTR || format == GFMOV) && !zFieldView(hdr.start_fen).empty())
        zAddToBuffer(*buf, zSetupComment(zFieldView(hdr.start_fen)).c_str());
    zExportMoveSection(*buf, board, hdr, format, columnar, config);
    hwork.setText(buf->zText());
}
