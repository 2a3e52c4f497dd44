/*
 * Keeps the bounded list of errors and warnings of one reading, and one file-wide list for the
 * shown game behind the free functions. Errors are numbered from 1, and nerrors is both their
 * count and the slot of the newest. Since characters arrive byte by byte, zRecord first tries to
 * join a byte to the newest error and only then opens a new slot.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include "ereport.h"
#include "textcode.h"

namespace {
tagErrorSink shown;

// Whether byte c at (lineno, colno) is the next byte of the character that error e found.
bool zContinues(const tagError_Record& e, int origin, char c, int lineno, int colno) {
    // For the bytes C3 A9, C3 at column 7 starts inseq with length 1; A9 at column 8 then joins
    // it, as 7 + 1 = 8 and 1 is below the sequence length 2.
    const std::size_t n = std::strlen(e.inseq);
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80 && n >= 1 && e.origin == origin && e.lineno == lineno &&
           e.colno + static_cast<int>(n) == colno && static_cast<int>(n) < zUtf8Length(static_cast<unsigned char>(e.inseq[0]));
}
}  // namespace

void tagErrorSink::zRecord(int origin, int left, int inpt, char inchar, int lineno, int colno, int entry,
                           int recover_entry) {
    // The readers go byte by byte: the rest of a UTF-8 character joins the
    // error of its first byte instead of being a new error.
    if (nerrors > 0 && zContinues(errors[nerrors], origin, inchar, lineno, colno)) {
        // This comes before the test for a full list, so even the 19th error still gets the rest
        // of its character.
        char* seq = errors[nerrors].inseq;
        const std::size_t n = std::strlen(seq);
        seq[n] = inchar;
        seq[n + 1] = '\0';
        return;
    }
    // A verification keeps its first 19 errors; later ones are dropped.
    if (nerrors >= MAXERRORS - 1) return;
    tagError_Record& e = errors[++nerrors];
    // zReset leaves the old words in place, so a reused slot must drop them here.
    words[nerrors].clear();
    e.origin = static_cast<int16_t>(origin);
    e.left = static_cast<int16_t>(left);
    e.inpt = static_cast<int16_t>(inpt);
    e.inchar = inchar;
    e.lineno = lineno;
    e.colno = colno;
    e.entry = static_cast<int16_t>(entry);
    e.recover_entry = static_cast<int16_t>(recover_entry);
    e.inseq[0] = zUtf8Length(static_cast<unsigned char>(inchar)) > 1 ? inchar : '\0';
    e.inseq[1] = '\0';
}

void tagErrorSink::zRecordText(int origin, int code, int lineno, int colno, const std::string& text) {
    // Tested here too, because zRecord drops an error silently when full and the line after it
    // would then overwrite the words of error 19.
    if (nerrors >= MAXERRORS - 1) return;
    zRecord(origin, 0, 0, '\0', lineno, colno, code, 0);
    words[nerrors] = text;
}

void tagErrorSink::zWarn(int origin, int code, int lineno, int colno, const std::string& text) {
    if (static_cast<int>(warnings.size()) >= MAXERRORS - 1) return;
    warnings.push_back({origin, code, lineno, colno, text});
}

const std::string& tagErrorSink::zWords(int i) const {
    static const std::string none;
    return (i >= 1 && i <= nerrors) ? words[i] : none;
}

const tagError_Record* tagErrorSink::zAt(int i) const { return (i >= 1 && i <= nerrors) ? &errors[i] : nullptr; }

tagErrorSink& zShownErrors() { return shown; }

void ZRESETERRORCOUNT() { shown.zReset(); }

int ZGETERRORCOUNT() { return shown.zCount(); }

void ZRECORDERROR(int origin, int left, int inpt, char inchar, int lineno, int colno, int entry, int recover_entry) {
    shown.zRecord(origin, left, inpt, inchar, lineno, colno, entry, recover_entry);
}

void ZRECORDTEXTERROR(int origin, int code, int lineno, int colno, const std::string& text) {
    shown.zRecordText(origin, code, lineno, colno, text);
}

const std::string& ZGETERRORWORDS(int i) { return shown.zWords(i); }

const tagError_Record* ZGETERRORRECORD(int i) { return shown.zAt(i); }
