#pragma once
// Where a dialog goes: centred over its owner, or centred on the screen when
// that would put any part of it off the screen or there is no owner.
#include "chess.h"

// owner: the owner window's rectangle, nullptr for none; crt: screen width and
// height; dw, dh: the dialog's size. Returns the dialog's top-left corner.
tagPOINT zUICenterPos(const tagRECT* owner, tagPOINT crt, int dw, int dh);
