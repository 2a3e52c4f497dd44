#pragma once
// The part of the File menu that holds the recent files. The main window
// implements it on its File popup; tests keep the items in memory.

// Entry i of the recent-file list is command CMD_MRUFIRST + i; the entries
// and their separator stand in front of the Exit item.
#include "commands.h"

class MruMenu {
public:
    virtual ~MruMenu() = default;
    // Removes the item with this command id; an absent item is skipped.
    virtual void zDeleteItem(int id) = 0;
    // Inserts an item in front of the item with command id `before`. The text
    // is a plain file name: a menu that treats '&' as a mnemonic must escape it.
    // Return 1 when inserted, 0 when `before` is not in the menu.
    virtual int zInsertItem(int before, int id, const char* text) = 0;
    virtual int zInsertSeparator(int before, int id) = 0;
};
