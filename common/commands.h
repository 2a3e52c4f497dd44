#pragma once
// The commands of the main window. Every action that is not local to one
// pane, whether it comes from the menu, a key, a pane or a library, reaches
// the main window as one of these numbers (zCommand, zSendCommand,
// zPostCommand) with its argument in lParam. Numbers not listed are ignored.

// Panes and focus.
constexpr int CMD_FOCUS = 500;         // focus to the active pane
constexpr int CMD_NEXTPANE = 501;      // F6
constexpr int CMD_PREVPANE = 502;      // Shift+F6
constexpr int CMD_ACTIVE = 503;        // lParam: the pane that becomes active
// File.
constexpr int CMD_NEW = 510;
constexpr int CMD_OPEN = 511;
constexpr int CMD_SAVE = 512;
constexpr int CMD_SAVEAS = 513;
constexpr int CMD_MRUSEPARATOR = 517;  // the separator above the recent files
constexpr int CMD_MRUFIRST = 518;      // recent file 1; 519 to 521 the others
constexpr int CMD_ADDMRU = 523;        // put the open file's name at the top of the recent files
constexpr int CMD_EXIT = 524;
// Edit: the game text window's own buttons carry the same numbers.
constexpr int CMD_UNDO = 530;
constexpr int CMD_CUT = 531;
constexpr int CMD_COPY = 532;
constexpr int CMD_PASTE = 533;
constexpr int CMD_ERASE = 534;
constexpr int CMD_IMPORT = 540;        // lParam of 540 to 546: the text's source
constexpr int CMD_EXPORT = 541;
constexpr int CMD_VERIFY = 542;
constexpr int CMD_PLAY = 543;
constexpr int CMD_HEADER = 544;
constexpr int CMD_ADDGAME = 545;
constexpr int CMD_SAVEGAME = 546;
constexpr int CMD_ERRORLINE = 550;     // lParam: the game text line of the error shown
// The game list's control strip.
constexpr int CMD_GLISTUNDO = 560;
constexpr int CMD_GLISTCUT = 561;
constexpr int CMD_GLISTBEFORE = 562;
constexpr int CMD_GLISTAFTER = 563;
constexpr int CMD_CANCELIO = 564;
constexpr int CMD_GOTOGAME = 565;      // lParam: game number, 0 to ask for one
// Find: the dialog, the end of the filter, the next and the previous match.
constexpr int CMD_FIND = 566;
constexpr int CMD_SHOWALL = 567;
constexpr int CMD_FINDNEXT = 568;
constexpr int CMD_FINDPREV = 569;
constexpr int CMD_LOADGAME = 570;      // lParam: game number
// The board and the play list; lParam of 576 to 579: the ply (MAKELONG).
constexpr int CMD_CAPTION = 575;
constexpr int CMD_COMMENT = 576;
constexpr int CMD_BACK = 577;
constexpr int CMD_BEGIN = 578;
constexpr int CMD_FORWARD = 579;
// The board to a ply of any line of the game: lParam MAKELONG(the ply's index
// 2m - 1 or 2m (0 the start), the line: 0 the main line, else a variation).
constexpr int CMD_LINEPLY = 580;
constexpr int CMD_ANIMATE = 581;
constexpr int CMD_HORZ = 585;
constexpr int CMD_COL = 586;
constexpr int CMD_PLISTSAVE = 587;
constexpr int CMD_NOTATION = 590;      // SAN; 591 EDN, 592 XYA, 593 XYN
constexpr int CMD_SLIDE = 596;
constexpr int CMD_FLASH = 597;
constexpr int CMD_LANG = 598;
constexpr int CMD_VIEW = 599;          // lParam: the view (0 the game's own text)
// Options and help.
constexpr int CMD_ROTATE = 600;
constexpr int CMD_ECOREF = 601;
constexpr int CMD_BOARDCLIP = 602;
constexpr int CMD_LARGEBOARD = 603;
constexpr int CMD_SMALLBOARD = 604;
constexpr int CMD_README = 610;
constexpr int CMD_ABOUT = 612;
constexpr int CMD_GUIDE = 613;
// From the board window.
constexpr int CMD_BOARDCAPTION = 621;  // lParam: pointer to the caption text
constexpr int CMD_BOARDPLAY = 630;     // a mouse play from `from` to `to` is asked for
