/*
 * Halves the spare space to find the corner; a dialog 800 wide on a 640 screen lands at x = -80.
 */
#include "uicenter.h"

tagPOINT zUICenterPos(const tagRECT* owner, tagPOINT crt, int dw, int dh) {
    if (owner) {
        const int pw = owner->right - owner->left, ph = owner->bottom - owner->top;
        const int x = owner->left + (pw - dw) / 2, y = owner->top + (ph - dh) / 2;
        if (x >= 0 && y >= 0 && x + dw <= crt.x && y + dh <= crt.y) return {x, y};
    }
    return {(crt.x - dw) / 2, (crt.y - dh) / 2};
}
