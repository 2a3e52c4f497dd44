#pragma once
// What the user typed into the game text window is never thrown away without
// a question, and a text that did not come from the selected game never
// replaces that game unasked.
#include <string>

#include "chess.h"

// Puts the text window's text into the list: 546 replaces the selected game,
// 545 adds it as a new one. 1 when the list took it; the text then counts as
// unchanged. The list and the file commands are brought up to date.
int zGtextToList(int id);

// Called before something replaces the text window's text. When the text was
// changed by the user, asks whether to put the changes into the list (Yes),
// discard them (No) or stay (Cancel). 1: the caller may go on; 0: it must not.
int zGtextKeepChanges();
// Called before the file is saved (Save, Save As): the same question, where
// No saves without the typed text and leaves it in the window. 1: save; 0: do not.
int zGtextKeepChangesBeforeSave();

// The text window got a text that is not the selected game's (imported,
// erased, typed into an empty window): no game is selected any more, so that
// Save game changes cannot put it over an unrelated game.
void zGtextFromElsewhere();

// ---- the game's own text and its views ----
// A view (the game in PGN, NTR, NIC or bare moves, made from the board) is a
// picture of the game: the window's own text is kept aside while one is
// shown, the view cannot be typed into, and whatever goes into the list or
// is asked about is the own text.

// The own text: the window's text, or the copy kept while a view is shown.
std::string zOwnText();
// Whether the own text holds changes not put into the list.
bool zOwnTextModified();
// Replaces the own text (in the window, or the kept copy behind a view) and marks it changed.
void zSetOwnText(const std::string& bytes);

// A view of format replaces the window's text: the own text is kept aside
// first (0 when it cannot be kept). zViewEnded: the window shows its own
// text again, or another text replaced the view (a game, Import, Erase).
int zViewBegin();
void zViewShown(GameFormat format);
void zViewEnded();

// The board holds the game of the own text as it is now (played from it).
// Play records it; a text changed since then no longer matches.
void zOwnTextPlayed();
int zBoardHoldsOwnText();
