/*
 * Keeps the toolbar's button table and its current states, and tells the one registered view what
 * to change. State is held at file level, so it outlives the view. The view in turn asks here, by
 * button id, for places, pictures and commands.
 */
#include "console.h"

#include "commands.h"

namespace {

ConsoleView* hWnd1 = nullptr;
int enew = 1, eopen = 1, esave = 0;
int ECOREFON = 0;

// y of each button on small and large screens; every button is at x 4, 34 by 32.
struct tagConPlace {
    int id;
    int ysmall, ylarge;
};
// The large column applies from a width of 800 up: Rotate sits at y 162 on a 640 screen and at 248
// on a 1024 one.
constexpr tagConPlace conPlaces[NCONBUTTONS] = {
    {CON_NEW, 2, 10}, {CON_OPEN, 34, 48}, {CON_SAVE, 66, 86}, {CON_ROTATE, 162, 248}, {CON_ECO, 226, 316},
};
constexpr int CONBUTTONW = 34, CONBUTTONH = 32, CONLARGE = 800;

const tagConButton* zFind(int id) {
    for (const tagConButton& b : conButtons) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

// Without a view the flag stays as it was, so a call made before the console exists is not
// remembered.
void zApply(int id, int& flag, int enable) {
    const int on = enable ? 1 : 0;
    if (!hWnd1 || flag == on) return;
    flag = on;
    hWnd1->zEnableButton(id, on);
}

}  // namespace

const tagConButton conButtons[NCONBUTTONS] = {
    {CON_NEW, "New", "new", "newhi", "newdis", CMD_NEW, "New file"},
    {CON_OPEN, "", "open", "openhi", "opendis", CMD_OPEN, "Open a file"},
    {CON_SAVE, "Save", "save", "savehi", "savedis", CMD_SAVE, "Save the file"},
    {CON_ROTATE, "", "rotate", "rotatehi", nullptr, CMD_ROTATE, "Rotate the board"},
    {CON_ECO, "", nullptr, "ecorefhi", nullptr, CMD_ECOREF, "ECO code reference"},
};

ConsoleView::~ConsoleView() = default;

tagWhere zConButtonWhere(int id, int width) {
    for (const tagConPlace& p : conPlaces) {
        if (p.id == id) return {4, static_cast<int16_t>(width < CONLARGE ? p.ysmall : p.ylarge), CONBUTTONW, CONBUTTONH};
    }
    return {};
}

const char* zConPicture(int id, int bcase) {
    const tagConButton* b = zFind(id);
    if (!b) return nullptr;
    // ECOREFON is read at each call, so a view must ask again after it changes.
    const char* normal = b->normal ? b->normal : (ECOREFON ? "ecorefon" : "ecorefoff");
    switch (bcase) {
    case BN_PAINT:
    case BN_UNHILITE: return normal;
    case BN_HILITE: return b->pressed;
    case BN_DISABLE: return b->disabled ? b->disabled : normal;
    default: return nullptr;
    }
}

int zConCommand(int id) {
    const tagConButton* b = zFind(id);
    return b ? b->command : 0;
}

void zConsoleSetView(ConsoleView* view) {
    hWnd1 = view;
    if (!view) return;
    enew = eopen = 1;
    esave = 0;
    // Called directly because zApply would see esave already 0 and skip it. The view's buttons
    // must exist before it registers.
    view->zEnableButton(CON_SAVE, 0);
}

ConsoleView* zConsoleView() { return hWnd1; }

void ZCONENABLENEW(int enable) { zApply(CON_NEW, enew, enable); }
void ZCONENABLEOPEN(int enable) { zApply(CON_OPEN, eopen, enable); }
void ZCONENABLESAVE(int enable) { zApply(CON_SAVE, esave, enable); }

void ZCONSETECOREF(int on) {
    // Stored even without a view, and set before the redraw, which fetches the picture by this
    // value.
    ECOREFON = on ? 1 : 0;
    if (hWnd1) hWnd1->zRedrawEco();
}

int zConEcoRefOn() { return ECOREFON; }

int zConEnabled(int id) {
    switch (id) {
    case CON_NEW: return enew;
    case CON_OPEN: return eopen;
    case CON_SAVE: return esave;
    default: return 1;
    }
}
