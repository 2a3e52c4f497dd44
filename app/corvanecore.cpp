// The program's core: the game file store, the text formats and the board.
