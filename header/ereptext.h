#pragma once
// What the diagnostic report says about a recorded error, and which error it
// shows. The texts are made here from the raw state of the reader that
// recorded the error; the report window only displays them.
#include <string>

#include "ereport.h"

namespace platform { class CommandTarget; }

// The report's caption line and its three message lines for one error.
struct tagErrorText {
    std::string caption;
    std::string line1;   // previous action, or empty
    std::string line2;   // where, what the reader looked for, what it found
    std::string line3;   // what the reader did
};

// The texts of record e shown as error i of nerrors; words: what an error
// told in words says (ZGETERRORWORDS).
tagErrorText zErrorText(const tagError_Record& e, int i, int nerrors, const std::string& words = {});
// Error i (1..ZGETERRORCOUNT()) of the current list; empty texts for any other i.
tagErrorText zErrorText(int i);

// The texts of warning w shown as warning i of n: caption, where, and what
// was found and done (line1 stays empty).
tagErrorText zWarningText(const tagWarning& w, int i, int n);

// A reader's text for its state or recovery action n ("" past the table).
const char* zActionText(int origin, int n);

// Stepping through the list. ierror is the error on display, 1..nerrors, or
// 0 when the list is empty. Each change of it tells hWmain the error's line
// (CMD_ERRORLINE); hWmain may be nullptr.
int zEreportIerror();
// Back to error 1 (after every refresh); returns ZGETERRORCOUNT().
int zEreportFirst(platform::CommandTarget* hWmain);
// Next and Prev: 1 when the error on display changed, 0 at the end of the list.
int zEreportNext(platform::CommandTarget* hWmain);
int zEreportPrev(platform::CommandTarget* hWmain);
// Whether Next and Prev have somewhere to go.
bool zEreportCanNext();
bool zEreportCanPrev();
