#pragma once
// Long physical lines are read as consecutive pieces that fit the readers'
// 255-byte line buffer. A piece never cuts a token: it ends at the last blank
// within its room, and only a run without any blank is cut at the room's end.
// Piece numbers are the line numbers the readers count and errors carry, so
// whoever shows a line must split it with this same function.

// Length of the first piece of the n characters at s, for pieces of at most
// maxpiece characters. Pieces of one line, concatenated, give the line back.
// For n <= maxpiece the piece is the whole rest; only s[0..maxpiece-1] is
// looked at otherwise, so a caller that does not know the full length may pass
// any n above maxpiece.
int zPieceLength(const char* s, int n, int maxpiece);

// Number of pieces of a physical line of n characters (an empty line is one piece).
int zPieceCount(const char* s, int n, int maxpiece);

// The comments of a PGN move text, followed piece by piece: a result word at
// the end of a line ends a game only outside them. Braces nest, as the
// move-text readers take them; a ";" outside braces makes the rest of its
// physical line a comment; a "%" escape line, which the readers skip, opens
// and closes nothing (it ends a game as any line does).
struct tagCommentScan {
    int depth = 0;         // "{" comments open
    bool rest = false;     // the rest of the physical line is a ";" comment
    bool escape = false;   // the physical line is a "%" escape line

    // Takes the n bytes of the next piece; startsLine: it begins its physical line.
    void zTake(const char* s, int n, bool startsLine);
    // Whether the piece taken last ends inside a comment.
    bool zInComment() const { return depth > 0 || rest; }
};

// Whether the n bytes at s begin with a tag pair ("[Name "...) on a line that
// starts a PGN game: where a game whose brace was never closed ends.
bool zStartsTagPair(const char* s, int n);
