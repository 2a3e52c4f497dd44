#pragma once
// The main window's title: the open file's name before the program's title,
// as desktop programs show it ("games.pgn - Chess Corvane for Windows, 2.0");
// the program's title alone while no file is open.
#include <string>

std::string zMainTitle();
