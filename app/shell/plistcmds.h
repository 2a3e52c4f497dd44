#pragma once
// The main window's commands for the play list: moving the board to the ply
// the list asks for and telling the list where it is, the comment after a
// ply, the caption, notation and language, and the export layout.
#include <cstdint>

// 577, 578, 579 (lParam: the target ply, move high, colour low).
void zCmdPlistStep(int id, intptr_t lParam);
// 580 (lParam: MAKELONG(ply index, line)): the board to a ply of any line of
// the game, the main line or a variation.
void zCmdLinePly(int id, intptr_t lParam);
// After the shown game is played onto the board: plays its variations and
// gives them to the board and the play list (nothing for a game without notes).
void zShowGameLines();
// The board back on the main line where the variation it stands in leaves
// it; nothing when it stands on the main line.
void zLeaveVariation();
// 576 (lParam: a ply): scroll the game text to the comment after it.
void zCmdPlistComment(int id, intptr_t lParam);
// 581: the board animates the next play it shows.
void zCmdPlistAnimate(int id, intptr_t lParam);
// 585, 586: exported move text runs on in lines / stands one move a line.
void zCmdPlistLayout(int id, intptr_t lParam);
// 587: the game as PGN text, when the board holds a ply.
void zCmdPlistSave(int id, intptr_t lParam);
// 590-593: the notation SAN, EDN, XYA, XYN.
void zCmdPlistNotation(int id, intptr_t lParam);
// 598: the piece-letter language changed.
void zCmdPlistLang(int id, intptr_t lParam);
// 621 (lParam: the caption text): the play list's caption line.
void zCmdPlistCaption(int id, intptr_t lParam);

// Switches the play list's notation: into the settings, then the list and
// the board caption are drawn again.
void zChangeToNotation(const char* notn);
