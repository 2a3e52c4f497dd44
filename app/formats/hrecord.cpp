/*
 * Gives the shared header record its single definition and static lifetime.
 */
#include "formats/hrecord.h"

Normal normal;
