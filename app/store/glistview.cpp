/*
 * Keeps one pointer to the installed list window and forwards the store's calls to it, doing
 * nothing while it is null. The pointer is not owned: zSetGlistView hands back the previous one,
 * so that a temporary view can restore it before going away.
 */
#include "store/glistview.h"

namespace {
GlistView* current = nullptr;
}

GlistView::~GlistView() = default;

GlistView* zSetGlistView(GlistView* view) {
    GlistView* old = current;
    current = view;
    return old;
}

GlistView* zGlistView() { return current; }

void zGlistPbarOn(long fsize) {
    if (current) current->zGlistPbarOn(fsize);
}
void zGlistPbarOff() {
    if (current) current->zGlistPbarOff();
}
void zGlistPbarPos(long pos) {
    if (current) current->zGlistPbarPos(pos);
}
void zGlistGoTop() {
    if (current) current->zGlistGoTop();
}
void zEraseLastFrame() {
    if (current) current->zEraseLastFrame();
}
void zGlistSetmsg1(const char* str) {
    if (current) current->zGlistSetmsg1(str);
}
void zGlistSetmsg2(const char* str) {
    if (current) current->zGlistSetmsg2(str);
}
void zGlistIndexRenewed() {
    if (current) current->zGlistIndexRenewed();
}
