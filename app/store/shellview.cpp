/*
 * Forwards the switch to the installed window; FileIOOff counts its open scopes, so the first one
 * sends 0 and the last sends 1.
 */
#include "store/shellview.h"

namespace {
ShellView* current = nullptr;
int offDepth = 0;   // FileIOOff scopes open now
}

ShellView::~ShellView() = default;

ShellView* zSetShellView(ShellView* view) {
    ShellView* old = current;
    current = view;
    return old;
}

void zEnableFileIO(int on) {
    if (current) current->zEnableFileIO(on);
}

FileIOOff::FileIOOff() {
    if (offDepth++ == 0) zEnableFileIO(0);
}

FileIOOff::~FileIOOff() {
    if (--offDepth == 0) zEnableFileIO(1);
}
