#pragma once
// The header record of the game read or verified last: fixed-width text
// fields named by NormalNames, and the counters the readers fill.
#include <cstddef>
#include <cstdint>

#include "chess.h"

class ExportBuffer;

enum NormalNames : int16_t {
    WHITE_PLAYER = 1, WHITE_RATING, WHITE_RATINGID, WHITE_AFFILIATION, WHITE_TITLE, WHITE_NA, WHITE_TYPE,
    BLACK_PLAYER, BLACK_RATING, BLACK_RATINGID, BLACK_AFFILIATION, BLACK_TITLE, BLACK_NA, BLACK_TYPE,
    EVENT_NAME, EVENT_SITE, EVENT_SPONSOR, EVENT_SECTION, EVENT_STAGE, EVENT_BOARD, EVENT_ROUND,
    EVENT_START_DATE, GAME_START_YEAR, GAME_START_MONTH, GAME_START_DAY, GAME_START_TIME,
    STRRESULT, ANNOTATOR, NORMAL_MODE, OPENING_NICCODE, OPENING_ECOCODE, OPENING_TEXT,
    TIME_CONTROL, NIC_SOURCE, NIC_INFO, START_FEN,
};
constexpr int NNORMALNAMES = 36;

class Normal {
public:
    char white_player[40];
    char white_rating[5];
    char white_ratingid[5];
    char white_affiliation[20];
    char white_title[20];
    char white_na[40];
    char white_type[20];
    char black_player[40];
    char black_rating[5];
    char black_ratingid[5];
    char black_affiliation[20];
    char black_title[20];
    char black_na[40];
    char black_type[20];
    char event_name[80];
    char event_site[80];
    char event_sponsor[80];
    char section[20];
    char stage[20];
    char board[20];
    char round[20];
    char event_start_date[20];
    char game_start_year[20];
    char game_start_month[3];
    char game_start_day[3];
    char game_start_time[10];
    char strresult[10];
    char annotator[40];
    char normal_mode[10];
    char opening_niccode[10];
    char opening_ecocode[10];
    char opening_text[80];
    char time_control[10];
    char nic_source[20];
    char nic_info[80];
    char start_fen[100];    // the position the game starts from (FEN), empty for the standard start

    int16_t ngerrors = 0;   // errors recorded by the last verification
    int16_t nglines = 0;    // lines of this game read so far
    int16_t mstart = 0;     // first line of the move section, 0 when none
    GameResult gameresult = GRUNK;
    int16_t nmoves = 0;     // full moves read from the move section
    int16_t lastcolor = -1; // side of the last move read
    GameFormat format = GFUNK;

    Normal() { zErase(); }

    // Header library (tagbook).
    void zAdd(NormalNames nid, const char* str);
    void zGet(NormalNames nid, char* strout) const;
    void zErase();

    // Export writers (game text formats): append the header lines of the
    // record to buf.
    void zNormalToPGN(ExportBuffer& buf) const;
    void zNormalToNIC(ExportBuffer& buf) const;
    void zNormalToNTR(ExportBuffer& buf) const;

    // Width in bytes of field nid, 0 for an identifier that names no field.
    static std::size_t zFieldWidth(int nid);
    // The field itself, or nullptr for an identifier that names no field.
    char* zField(int nid);
    const char* zField(int nid) const;
};
