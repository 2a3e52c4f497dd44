#include "gtextview.h"

#include "textbuf.h"

namespace {
GtextView* current = nullptr;
}

GtextView::~GtextView() = default;

GtextView* zSetGtextView(GtextView* view) {
    GtextView* old = current;
    current = view;
    return old;
}

GtextView* zGtextView() { return current; }

void zGtextClear() {
    zClearBuffer();
    if (!current) return;
    current->zEdit().setText({});
    current->zSetStatusModified(0);
    current->zSetStatusFormat("");
    current->zClearGameTextFlags();
    current->zGtextSetSource(0);
}

void zGtextShowBuffer(int s) {
    if (!current) return;
    zBufferToEdit(current->zEdit());
    current->zGtextSetSource(s);
}

void zSetStatusModified(int mod) {
    if (current) current->zSetStatusModified(mod);
}

void zSetStatusFormat(const char* format) {
    if (current) current->zSetStatusFormat(format);
}
