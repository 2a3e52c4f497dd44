#pragma once
// Application-wide handles and settings, one instance owned by the main
// program and handed to every library that opens a window.
#include <cstdint>

#include "chess.h"
#include "corvaneversion.h"

namespace platform { class CommandTarget; }

struct tagGlobalParams {
    void* hInst = nullptr;                        // the application object
    platform::CommandTarget* hWmain = nullptr;    // every pane and library sends its commands here
    Mode mode = INIT;
    tagPOINT crt;                                 // screen width and height
    const void* hBrushGRAY2 = nullptr;            // background pattern brush (a QBrush in the program)
    const void* hBrushBLUE1 = nullptr;
    const void* hFont12 = nullptr;                // the label font (a QFont in the program)
    tagPOINT font12;                              // average character width, line height
    int16_t BETA = 0;
    int16_t TESTMODE = 0;
    char szappname[10] = "Corvane";               // caption of every message box
    char szversion[5] = CORVANE_VERSION;
};

inline constexpr char TITLE[32] = "Chess Corvane for Windows, " CORVANE_VERSION;
