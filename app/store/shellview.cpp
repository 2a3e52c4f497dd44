#include "shellview.h"

namespace {
ShellView* current = nullptr;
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
