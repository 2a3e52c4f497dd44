#pragma once
// Exports of the console library.
#include "config.h"
#include "mrumenu.h"

// Reads the settings file into the record (defaults for missing keys); returns 1.
int ZLOADCONFIG(Config* lpconfig, const char* inifile);
// Writes the record to the settings file; returns the result of the last write.
int ZSAVECONFIG(Config* lpconfig, const char* inifile);
// Puts a file at the head of the recent files and rebuilds the menu; returns 1
// if the list changed, 0 if the file already was first.
int ZADDFILETOMRULIST(Config* lpconfig, const char* filename, MruMenu* menu);
// Rebuilds the recent-file items of the File menu.
int ZUPDATEMRUMENU(Config* lpconfig, MruMenu* menu);
