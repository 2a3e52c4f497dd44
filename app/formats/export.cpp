// Writing the game on the viewing board in another notation.
#include "formats/export.h"

#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "fixedstr.h"
#include "formats/movesection.h"
#include "formats/variations.h"
#include "formats/classify.h"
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
// texts: the plies' record (nullptr: the play list's).
std::string zExportPly(GameFormat format, const Config& config, int move, int color, const Notation* texts = nullptr) {
    char strplay[STRPLAYLEN];
    auto get = [&](GameFormat f) {
        if (texts) {
            zCopyBounded(strplay, STRPLAYLEN, texts->zGetStrplay(f, config.notation, move, color, scoresheet::zLang()));
        } else {
            ZGETSTRPLAY(f, config.notation, move, color, strplay);
        }
    };
    if (format == GFNIC && std::strcmp(config.notation, "EDN") == 0) {
        get(GFPGN);
        std::string text = strplay;
        while (!text.empty() && (text.back() == '+' || text.back() == '#')) text.pop_back();
        return text;
    }
    get(format);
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

// ---- a game with comments, glyphs and variations ----

// The words of a move section with notes, laid out afterwards: a move with
// its number, a glyph, a comment's word, a parenthesis. brk: a columnar
// layout begins a new line before this word; note: a comment goes on
// after this word.
struct tagWord {
    std::string text;
    bool brk = false;
    bool note = false;
};

// A comment's text as the readers take it back between braces. They nest
// braces, so a brace without its partner (a comment to the line's end may
// hold one) would end the comment too soon or never, and the moves after it
// would be read as comment: such a brace is written as a parenthesis.
std::string zBalancedBraces(const std::string& text) {
    std::string out = text;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '{') {
            open.push_back(i);
        } else if (out[i] == '}') {
            if (open.empty()) {
                out[i] = ')';
            } else {
                open.pop_back();
            }
        }
    }
    for (const std::size_t i : open) out[i] = '(';
    return out;
}

struct NotedWriter {
    GameFormat format;
    const Config& config;
    const char* sep;
    std::vector<tagWord> words;

    void zWord(std::string text, bool brk = false) { words.push_back({std::move(text), brk, false}); }

    std::string zNumber(Ply p) const { return std::to_string(p.move) + (p.color == 1 ? "." : "...") + sep; }

    // The glyphs and comment of ply ply of line, then its variations.
    void zNotes(const MoveLine& line, int ply, const std::vector<tagPlayedLine>& played, bool& numberNext) {
        if (auto n = line.nags.find(ply); n != line.nags.end()) {
            for (int nag : n->second) zWord("$" + std::to_string(nag));
            // After a note the readers take a number for a move number: Black's
            // move gets its own ("2... 2836" in numeric coordinates).
            numberNext = true;
        }
        if (auto c = line.comments.find(ply); c != line.comments.end()) {
            zComment(c->second);
            numberNext = true;
        }
        for (const tagPlayedLine& v : played) {
            if (std::max(v.ply, 1) != ply || !v.line) continue;
            zVariation(v);
            numberNext = true;
        }
    }

    // A comment's words, so that a long one runs on over lines; open puts a
    // parenthesis before it.
    void zComment(const std::string& text, bool open = false) {
        std::string w;
        std::vector<std::string> parts;
        // The blanks of a run but its last go with the word after it, so that
        // the run is written as it stands.
        for (char c : zBalancedBraces(text)) {
            if (c != ' ') {
                w += c;
            } else if (!w.empty() && w.back() != ' ') {
                parts.push_back(w);
                w.clear();
            } else {
                w += c;
            }
        }
        if (!w.empty()) parts.push_back(w);
        if (parts.empty()) {
            zWord(open ? "({}" : "{}");
            return;
        }
        // A comment that begins as a set-up position's does is written with a
        // blank first, which the readers drop: else move text and NTR would
        // take it for the position the game starts from.
        const bool likeSetup = text.starts_with(SETUPCOMMENT.substr(1));
        parts.front() = (open ? "({" : "{") + std::string(likeSetup ? " " : "") + parts.front();
        parts.back() += "}";
        for (std::string& p : parts) {
            zWord(std::move(p));
            words.back().note = true;
        }
        words.back().note = false;
    }

    // A variation in parentheses: its moves in the notation chosen (those
    // after a move that names no play as written), with their numbers.
    void zVariation(const tagPlayedLine& v) {
        const MoveLine& line = *v.line;
        const std::size_t n = line.moves.size();
        bool numberNext = true;
        const auto before = line.comments.find(0);
        if (before != line.comments.end()) zComment(before->second, true);
        Ply p = v.first;
        const bool open = before == line.comments.end();
        for (std::size_t i = 0; i < n; ++i) {
            const int ply = static_cast<int>(i) + 1;
            std::string text = static_cast<int>(i) < v.made && v.texts
                                   ? zExportPly(format, config, p.move, p.color, v.texts.get())
                                   : line.moves[i];
            if (p.color == 1 || numberNext) text = zNumber(p) + text;
            if (i == 0 && open) text = "(" + text;
            zWord(text);
            numberNext = false;
            zNotes(line, ply, v.variations, numberNext);
            p.zSetNext();
        }
        if (n == 0 && open) zWord("(");
        words.back().text += ")";
    }
};

// Writes the main line on board with the notes of moves, in the running or
// the columnar layout.
void zExportNoted(ExportBuffer& buf, const Board& board, const Normal& hdr, GameFormat format, int COL,
                  const Config& config, const MoveText& moves) {
    NotedWriter w{format, config, (format == GFPGN || COL) ? " " : "", {}};
    const MoveLine& notes = moves.notes;
    const std::vector<tagPlayedLine> played = zPlayVariations(zVariationStart(hdr), moves, hdr.nmoves, hdr.lastcolor,
                        std::strcmp(config.notation, "EDN") == 0 ? WRITE_DESCRIPTIVE : WRITE_ALGEBRAIC);
    bool numberNext = true;
    if (auto c = notes.comments.find(0); c != notes.comments.end()) w.zComment(c->second);
    int ply = 0;
    // From the first ply: a set-up position's own ("34... Qe8").
    for (Ply p = board.fply; p <= board.nply; p.zSetNext()) {
        ++ply;
        std::string text = zExportPly(format, config, p.move, p.color);
        const bool numbered = p.color == 1 || numberNext;
        if (numbered) text = w.zNumber(p) + text;
        // Columnar: a line for each move pair, and a new one wherever a note
        // parts a pair; a comment before the first move begins its line (the
        // readers know the move text by a line that begins with a number or
        // with such a comment).
        w.zWord(text, ply > 1 && (p.color == 1 || numberNext));
        numberNext = false;
        w.zNotes(notes, ply, played, numberNext);
    }
    if (format == GFPGN || format == GFNTR) w.zWord(zGetResultString(format, hdr.gameresult));
    // Every line ends with a blank, as the plain layout's do (the reader of
    // bare move text knows a move by the blank after it), but the line that
    // ends with the result and a line that ends inside a comment: there the
    // line end is the blank between two of its words, which the readers take
    // back as one. The readers end a game at a line that ends with a result
    // and skip a line that begins with "%", so a line of the running layout
    // that would end with a comment's word such as "1-0", or be followed by
    // one such as "%", runs on to the next word.
    std::string strline;
    bool inNote = false;
    GameResult r;
    int istop;
    for (const tagWord& word : w.words) {
        if (COL ? word.brk
                : strline.size() + 1 + word.text.size() > EXPORTLINE - 1 && !word.text.starts_with('%') &&
                      !zEndsWithResult(strline.c_str(), static_cast<int>(strline.size()), r, istop)) {
            if (!strline.empty()) zAddToBuffer(buf, (inNote ? strline : strline + ' ').c_str());
            strline.clear();
        }
        if (!strline.empty()) strline += ' ';
        strline += word.text;
        inNote = word.note;
    }
    if (!strline.empty()) {
        if (format != GFPGN && format != GFNTR) strline += ' ';
        zAddToBuffer(buf, strline.c_str());
    }
    if (format == GFNIC) zAddToBuffer(buf, (std::string(27, ' ') + zGetResultString(format, hdr.gameresult)).c_str());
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
        // Every result as the readers take it back: an unfinished game's "*"
        // (and an adjourned or abandoned one's word) is no draw.
        return result == WHITEWIN ? "1-0" : result == BLACKWIN ? "0-1" : result == DRAW ? "1/2"
               : result == PRG    ? "*"
                                  : zResultText(result);
    default:
        return "";
    }
}

std::string zPgnEscape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

void zPutTagPair(ExportBuffer& buf, int mandatory, const char* tname, const char* tvalue) {
    if (!tvalue) tvalue = "";
    if (!mandatory && tvalue[0] == '\0') return;
    const std::string line = std::string("[") + (tname ? tname : "") + " \"" + zPgnEscape(tvalue) + "\"]";
    zAddToBuffer(buf, line.c_str());
}

void zExportMoveSection(ExportBuffer& buf, const Board& board, const Normal& hdr, GameFormat format, int COL,
                        const Config& config, const MoveText* moves) {
    if (moves && !moves->notes.zEmpty()) {
        zExportNoted(buf, board, hdr, format, COL, config, *moves);
        return;
    }
    const int N = board.nply.move;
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
    zExportGame(board, normal, hwork, format, config, columnar, &movetext);
}

void zExportGame(const Board& board, const Normal& hdr, platform::EditControl& hwork, GameFormat format,
                 const Config& config, int columnar, const MoveText* moves) {
    // The window's text plus some slack, as much as this game can take at
    // most: a line that did not fit would be left out of the game.
    const int nmoves = board.nply.move > 0 ? board.nply.move : 0;
    int size = hwork.textLength() + EXPORTSLACK;
    const int need = MAXHEADERBYTES + (nmoves + 2) * MAXPAIRBYTES;
    if (size < need) size = need;
    // Notes in another notation may outgrow the window's text: room for them twice over.
    if (moves && !moves->notes.zEmpty()) size += hwork.textLength() + EXPORTSLACK;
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
        zAddToBuffer(*buf, zSetupComment(zExportFen(hdr)).c_str());
    zExportMoveSection(*buf, board, hdr, format, columnar, config, moves);
    hwork.setText(buf->zText());
}
