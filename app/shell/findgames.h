#pragma once
// GameList > Find: the dialog's request, the search over the index with the
// progress bar and Cancel, and the filter it leaves on the game list.
#include <cstdint>
#include <string>
#include <vector>

#include "board/positionwalk.h"
#include "store/findcriteria.h"

// What the Find dialog asks, as typed (UTF-8).
struct tagFindRequest {
    enum Field { WHITE, BLACK, PLAYER, EVENT, SITE, ROUND, DATEFROM, DATETO, ECOFROM, ECOTO, NFIELDS };
    std::string text[NFIELDS];
    int result = 0;         // an entry of zFindResultNames
    bool position = false;  // the game reaches the position on the board
};

// The result choices of the dialog, in order: "any" first.
const std::vector<std::string>& zFindResultNames();
// The dialog's labels of the fields, in order.
const char* zFindFieldLabel(int field);

// The request's criteria: "" when taken, else why not, with the field to
// correct in field.
std::string zFindCriteria(const tagFindRequest& r, FindCriteria& f, int& field);

struct tagFindOutcome {
    std::vector<int32_t> games;  // the matches, in index order
    bool cancelled = false;      // the search stopped at Cancel: games holds what it found so far
    bool refused = false;        // nothing was searched (busy, no games, the file changed)
};

// Searches every game of the index (deleted ones too; they stay grey in the
// list) for those that meet f and, when sought is given, reach that position.
// The game list shows the progress bar and takes Cancel; the shown game's
// records are never touched: each game is read into records of the search.
tagFindOutcome zFindInIndex(const FindCriteria& f, const tagSought* sought);

// What the edits that place games say while a filter is on.
extern const char* const FINDPLACINGOFF;

// The commands: Find... (566) asks the dialog and shows the matches, Show
// all games (567) ends the filter, 568 and 569 select the next and the
// previous match.
void zCmdFind(int id, intptr_t lParam);
void zCmdShowAll(int id, intptr_t lParam);
void zCmdFindStep(int id, intptr_t lParam);
