/*
 * Forwards each call to the record it is given and answers 0 for a null record, so callers need no
 * check.
 */
#include "panelkit.h"

int ZLOADCONFIG(Config* lpconfig, const char* inifile) { return lpconfig ? lpconfig->zLoad(inifile) : 0; }

int ZSAVECONFIG(Config* lpconfig, const char* inifile) { return lpconfig ? lpconfig->zSave(inifile) : 0; }

int ZADDFILETOMRULIST(Config* lpconfig, const char* filename, MruMenu* menu) {
    return lpconfig ? lpconfig->zAddMRU(filename, menu) : 0;
}

int ZUPDATEMRUMENU(Config* lpconfig, MruMenu* menu) { return lpconfig ? lpconfig->zUpdateMRUMenu(menu) : 0; }
