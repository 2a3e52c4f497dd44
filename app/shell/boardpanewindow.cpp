#include "shell/boardpanewindow.h"

#include <QWidget>
#include <QPointer>

#include "shell/boardcmds.h"
#include "shell/glistwindow.h"
#include "plistwindow.h"
#include "board/boardcore.h"
#include "board/boardwindow.h"
#include "host.h"
#include "board/qt/boardpictures.h"
#include "shell/shell.h"

namespace {

class BoardPaneWindow : public BoardPane {
public:
    tagGlobalParams* global = nullptr;
    QPointer<QWidget> client;

    void zBoardToClip() override { ::zBoardToClip(vboard); }

    void zRebuildBoard(int size) override {
        // A failed load has said so; the board then stays without pictures.
        zFreeBoardBitmaps();
        zGetBoardBitmaps(size, 2, client ? client->devicePixelRatioF() : 1.0);
        zBoardOff(*vboard);
        if (client && global) zBoardOn(*vboard, Wboard, *global, client);
        // The new board is the newest child: an open control strip stays above it.
        if (PlistWindow* pl = zPlistWindow(); pl && pl->strip()) pl->strip()->raise();
        if (GlistWindow* gl = zGlistWindow(); gl && gl->strip()) gl->strip()->raise();
    }
} pane;

}  // namespace

int zBoardPaneOn(tagGlobalParams& global, QWidget* client) {
    platform::host().setCursor(platform::CursorShape::Wait);
    // The picture file must be there at every screen scale, as the program starts.
    const int loaded = zLoadCursors() && zOpenBoardArt() && zGetBoardBitmaps(BOARDSIZE, 2, client->devicePixelRatioF());
    platform::host().setCursor(platform::CursorShape::Arrow);
    if (!loaded) {
        platform::host().messageBox("Make sure all components are\r\n in the same directory", "Cannot continue",
                                    platform::MB_OK | platform::MB_ICONSTOP);
        zFreeBoardBitmaps();
        zDeleteCursors();
        return 0;
    }
    pane.global = &global;
    pane.client = client;
    zSetBoardPane(&pane);
    zBoardOn(*vboard, Wboard, global, client);
    return 1;
}

void zBoardPaneOff() {
    zSetBoardPane(nullptr);
    zBoardOff(*vboard);
    zFreeBoardBitmaps();
    zDeleteCursors();
    pane.client = nullptr;
    pane.global = nullptr;
}
