/*
 * Anchors the abstract edit control's virtual destructor in one source file.
 */
#include "editcontrol.h"

namespace platform {
EditControl::~EditControl() = default;
}
