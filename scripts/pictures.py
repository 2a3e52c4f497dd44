#!/usr/bin/env python3
"""Draws the program's small pictures as XPM files into resources/.

    scripts/pictures.py [OUTDIR]

focuson / focusoff: the focus marker of a pane (lit green / unlit grey);
rbutton: the hint that the right mouse button opens the game list controls;
tofile: the picture above the Add and Save buttons of the game text window
(the text goes into the file's list of games); corvane: the program's icon.
The pictures are committed; run this again only after changing a drawing.
"""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")


class Canvas:
    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):  # inclusive corners
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.put(x, y, c)

    def write(self, name):
        colours = []
        for row in self.px:
            for c in row:
                if c not in colours:
                    colours.append(c)
        keys = ".#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
        # the transparent colour, when used, is always "."
        colours.sort(key=lambda c: c is not None)
        code = {c: keys[i] for i, c in enumerate(colours)}
        lines = ['"%d %d %d 1",' % (self.w, self.h, len(colours))]
        for c in colours:
            lines.append('"%s c %s",' % (code[c], "None" if c is None else c))
        rows = ['"%s"' % "".join(code[c] for c in row) for row in self.px]
        lines += [r + "," for r in rows[:-1]] + [rows[-1]]
        with open(os.path.join(OUT, name + ".xpm"), "w") as f:
            f.write("/* XPM */\nstatic const char *%s[] = {\n%s\n};\n" % (name, "\n".join(lines)))


def led(name, rim, body, light, shine):
    """A round lamp of 12 pixels: dark rim, body, a lighter middle and a shine."""
    c = Canvas(12, 12)
    c.disc(6, 6, 5.8, rim)
    c.disc(6, 6, 4.8, body)
    c.disc(5.6, 5.6, 3.0, light)
    c.rect(3, 3, 4, 4, shine)
    c.write(name)


def rbutton():
    """A mouse seen from above, its right button dark blue."""
    c = Canvas(12, 16)
    black, white, grey, blue = "#000000", "#FFFFFF", "#9C9C9C", "#00007F"
    # body with rounded corners
    c.rect(1, 1, 10, 14, white)
    c.frame(1, 1, 10, 14, black)
    for x, y in ((1, 1), (10, 1), (1, 14), (10, 14)):
        c.put(x, y, None)
    for x, y in ((2, 2), (9, 2), (2, 13), (9, 13)):
        c.put(x, y, black)
    c.hline(2, 9, 6, black)                 # line under the buttons
    for y in range(2, 6):
        c.put(5, y, black)                  # between the buttons
        c.put(6, y, black)
    c.rect(7, 3, 8, 5, blue)                # right button pressed
    c.put(9, 4, blue)
    c.put(9, 5, blue)
    c.put(7, 2, blue)
    c.put(8, 2, blue)
    c.hline(3, 8, 12, grey)                 # a little shade at the bottom
    c.write("rbutton")


def tofile():
    """A page of text, an arrow, and the list of games it goes into."""
    c = Canvas(32, 16)
    black, white, grey, green, dkgreen, light, blue = (
        "#000000", "#FFFFFF", "#7F7F7F", "#00A000", "#007F00", "#D8D8D8", "#00007F")
    # page with a folded corner
    c.rect(0, 1, 8, 14, white)
    c.frame(0, 1, 8, 14, black)
    c.rect(6, 1, 8, 3, None)
    c.put(6, 1, black)
    c.put(6, 2, black)
    c.put(6, 3, black)
    c.put(7, 3, black)
    c.put(8, 3, black)
    c.put(7, 2, black)
    for y in (5, 7, 9, 11):
        c.hline(2, 6 if y != 11 else 4, y, grey)
    # arrow
    c.rect(10, 7, 16, 8, green)
    for i in range(4):
        for y in range(7 - i, 9 + i):
            c.put(17 + 3 - i, y, green)
    c.put(20, 7, dkgreen)
    c.put(20, 8, dkgreen)
    # the list: a framed box of lines, one of them selected
    c.rect(22, 1, 31, 14, light)
    c.frame(22, 1, 31, 14, black)
    for y in (4, 7, 10):
        c.hline(24, 29, y, grey)
    c.rect(23, 12, 30, 13, blue)
    c.hline(24, 29, 12, white)
    c.write("tofile")


def icon():
    """The program's icon: a pawn on two squares of a board."""
    c = Canvas(32, 32)
    light, dark, edge, piece, shine = "#E8D0A0", "#A06A3A", "#4A2A10", "#101010", "#5A5A5A"
    for y in range(32):
        for x in range(32):
            c.put(x, y, light if ((x // 16) + (y // 16)) % 2 == 0 else dark)
    c.frame(0, 0, 31, 31, edge)
    # pawn: head, neck, body flaring to a base
    c.disc(16, 9, 4.6, piece)
    c.rect(13, 13, 18, 14, piece)
    for y in range(15, 24):
        half = 3 + (y - 15) * 0.55
        c.hline(int(round(16 - half)), int(round(15 + half)), y, piece)
    c.rect(8, 24, 23, 26, piece)
    c.rect(7, 27, 24, 28, piece)
    c.rect(13, 6, 14, 7, shine)
    c.write("corvane")


if __name__ == "__main__":
    led("focuson", "#004000", "#00A000", "#30E030", "#D0FFD0")
    led("focusoff", "#404040", "#707070", "#8A8A8A", "#B0B0B0")
    rbutton()
    tofile()
    icon()
