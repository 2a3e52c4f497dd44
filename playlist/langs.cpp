/*
 * Lists the languages, each row with six letters for pawn, knight, bishop, rook, queen and king,
 * then its name.
 */
#include "notation.h"

const char langs[NLANGS][20] = {
    "PJSVDK Czech",     "BSLTDK Danish",     "OPLTDK Dutch",     "PNBRQK English",   "PROVLK Estonian",
    "PRLTDK Finnish",   "PCFTDR French",     "BSLTDK German",    "GHFBVK Hungarian", "PRBHDK Icelandic",
    "PCATDR Italian",   "BSLTDK Norwegian",  "PSGWHK Polish",    "PCBTDR Portuguese", "PCNTDR Romanian",
    "PCATDR Spanish",   "BSLTDK Swedish",
};
