#pragma once
// What the user typed into the game text window is never thrown away without
// a question, and a text that did not come from the selected game never
// replaces that game unasked.

// Puts the text window's text into the list: 546 replaces the selected game,
// 545 adds it as a new one. 1 when the list took it; the text then counts as
// unchanged. The list and the file commands are brought up to date.
int zGtextToList(int id);

// Called before something replaces the text window's text. When the text was
// changed by the user, asks whether to put the changes into the list (Yes),
// discard them (No) or stay (Cancel). 1: the caller may go on; 0: it must not.
int zGtextKeepChanges();

// The text window got a text that is not the selected game's (imported,
// erased, typed into an empty window): no game is selected any more, so that
// Save game changes cannot put it over an unrelated game.
void zGtextFromElsewhere();
