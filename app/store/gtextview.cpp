/*
 * Empties the text buffer even when there is no window, then resets or fills the installed window,
 * setting its text before its source number.
 */
#include "store/gtextview.h"

#include "store/textbuf.h"

void zGtextClear() {
    zClearBuffer();
    GtextView* current = zGtextView();
    if (!current) return;
    current->zEdit().setText({});
    current->zSetStatusModified(0);
    current->zSetStatusFormat("");
    current->zClearGameTextFlags();
    current->zGtextSetSource(0);
}

void zGtextShowBuffer(int s) {
    GtextView* current = zGtextView();
    if (!current) return;
    zBufferToEdit(current->zEdit());
    current->zGtextSetSource(s);
}
