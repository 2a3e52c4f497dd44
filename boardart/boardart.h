#pragma once
// The board art: square pictures and piece cursors painted from the chess
// figures of DejaVu Sans on our own textures, at any size. The build paints
// the 32 and 48 pixel squares into boardart.rcc with it; the program paints
// every other size (a larger board, a screen of more pixels per point) when
// it needs them.
#include <QImage>
#include <QString>

namespace boardart {

// Loads the figures' font from file, or from the copy built into the library
// when file is empty. false when the font cannot be read or has no chess
// figures. The first painting loads the built-in font by itself.
bool zArtLoadFont(const QString& file = {});

// The square picture of side px (at least 8): piece is one of "KQRBNP", or
// 'S' for an empty square; dark squares are wood, light ones a gray stipple.
// Indexed8 on the 16-colour table of every square picture. A null image when
// the font cannot be had.
QImage zArtSquare(char piece, bool whitePiece, bool dark, int px);

// The cursor of a piece ("KQRBNP") px pixels square: black, white and clear only.
QImage zArtCursor(char piece, bool white, int px);

// Forgets the figures kept for the size painted last (the next picture is painted from the outlines).
void zArtForget();

// How many times larger the figures are drawn before they are scaled down to px.
int zArtSupersample(int px);

}  // namespace boardart
