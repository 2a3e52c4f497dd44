/*
 * Carries out edit commands on the one registered pane and keeps its verification status and line
 * marker in step with the text. zSetGtextPane has to run first: until then there is no pane to act
 * on and zGtextRoomFor answers 0. The paste command asks zGtextRoomFor before the edit control
 * changes, and the change and scroll notifications then clear what may no longer match the text.
 */
#include "shell/gtext.h"

#include <algorithm>
#include <string>

#include "commands.h"
#include "formats/gtextlines.h"
#include "store/gfile.h"
#include "host.h"
#include "shell/shell.h"
#include "shell/textguard.h"

namespace {

GtextPane* pane = nullptr;

// Characters of UTF-8 or single-byte text: every byte that does not continue a sequence.
int zCharCount(const std::string& bytes) {
    return static_cast<int>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void zSetGtextPane(GtextPane* p) {
    // Must come before pane is overwritten, as it compares with the outgoing pane; a view
    // registered by other code stays.
    if (!p && zGtextView() == pane) zSetGtextView(nullptr);
    pane = p;
    if (p) zSetGtextView(p);
}

GtextPane* zGtextPane() { return pane; }

int zGtextRoomFor(int adding) {
    if (!pane) return 0;
    const platform::EditControl& e = pane->zEdit();
    const int selected = std::abs(e.selectionEnd() - e.selectionStart());
    // The selection will be replaced, so its characters count as free: with a limit of 100, 95
    // characters of text and 10 selected, room is 15.
    const int room = GTEXT_MAXTEXT - (e.textLength() - selected);
    if (adding <= room) return 1;
    const std::string most = "at most " + std::to_string(GTEXT_MAXTEXT) + " characters.";
    const std::string msg = room <= 0 ? "The game text window is full: it holds " + most
                                      : "The text to be added has " + std::to_string(adding) + " characters, but only " +
                                            std::to_string(room) + " more fit: the game text window holds " + most +
                                            "\r\nNothing was added.";
    platform::host().messageBox(msg, zAppName(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return 0;
}

void zGtextCommand(int id, platform::CommandTarget* main) {
    if (!pane) return;
    platform::EditControl& e = pane->zEdit();
    // A view is a picture of the game: it is not edited.
    if (VIEW_FORMAT != GFUNK && (id == CMD_UNDO || id == CMD_CUT || id == CMD_PASTE)) {
        platform::host().beep();
        pane->zGtextSetFocus();
        return;
    }
    switch (id) {
    case CMD_UNDO: e.undo(); break;
    case CMD_CUT: e.cut(); break;
    case CMD_COPY: e.copy(); break;
    case CMD_PASTE:
        if (auto clip = platform::host().clipboardText(); clip && zGtextRoomFor(zCharCount(*clip))) e.paste();
        break;
    case CMD_ERASE:
        // When zGtextKeepChanges returns 0 the text stays, but the focus still goes back to it.
        if (zGtextKeepChanges()) {
            zGtextClear();
            zGtextFromElsewhere();
        }
        break;
    default:
        if (id >= CMD_IMPORT && id <= CMD_SAVEGAME) platform::zSendCommand(main, id, pane->zGetSource());
        break;
    }
    pane->zGtextSetFocus();
}

void zGtextChanged() {
    if (!pane) return;
    // A change that leaves the control unmodified keeps both statuses; the marker goes either way.
    if (pane->zEdit().isModified()) {
        pane->zSetStatusModified(1);
        pane->zSetStatusVerified("");
    }
    pane->zClearGameTextFlags();
}

void zGtextReplaced() {
    // Any other text that replaces a view (a game, Import, Erase) ends it.
    zViewEnded();
    if (pane) pane->zSetStatusVerified("");
}

std::string zVerifiedText(int nerrors) {
    if (nerrors <= 0) return "no errors";
    return std::to_string(nerrors) + (nerrors == 1 ? " error" : " errors");
}

void zGtextVerified(int nerrors) {
    if (pane) pane->zSetStatusVerified(zVerifiedText(nerrors).c_str());
}

void zGtextScrolled() {
    if (pane) pane->zClearGameTextFlags();
}

void zScrollToLine(int k, unsigned long colour) {
    if (!pane) return;
    platform::EditControl& e = pane->zEdit();
    // A k outside the text is clamped to its first or last line. For k = 10, phys is 9, the top
    // line becomes 7 and the marker row 2; for k = 2 the top stays 0 and the row is 1.
    const int phys = std::clamp(k - 1, 0, std::max(0, e.lineCount() - 1));
    const int L = phys + 1;
    e.scrollToLine(0);
    e.scrollToLine(std::max(0, L - 3));
    // Clearing hides the marker, so zShowMarker has to come last.
    pane->zClearGameTextFlags();
    pane->zShowMarker(L <= 2 ? L - 1 : 2, phys, colour);
}
