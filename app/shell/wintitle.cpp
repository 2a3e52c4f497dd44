/*
 * Derives the title from gfile anew at each call; a path ending in a slash stays whole.
 */
#include "shell/wintitle.h"

#include <cstring>

#include "store/gfile.h"
#include "global.h"

std::string zMainTitle() {
    if (gfile.state == CLOSED || !gfile.filename[0]) return TITLE;
    const char* name = gfile.filename;
    if (const char* slash = std::strrchr(name, '/'); slash && slash[1]) name = slash + 1;
    return std::string(name) + " - " + TITLE;
}
