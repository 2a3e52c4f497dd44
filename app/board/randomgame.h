#pragma once
// Random legal games, written by the program's own play list: the input of
// the benchmarks, of the golden output checks and of bench/compare.sh. The
// same seed gives the same games on every machine.
#include <cstdint>
#include <random>
#include <string>

// One game of 20 to 100 moves, each play picked at random from the legal
// plays, as a PGN game (seven tags, SAN moves in lines of at most 79
// characters, the result), followed by an empty line. Plays it on vboard.
// realistic: a game of 15 to 60 moves whose seven tags vary as a real
// collection's do (events, sites, dates, rounds, players' names), as the
// per-game costs of a scan are measured on. variations: after every tenth
// ply, a variation that replaces it with the same move and the next three
// (what reading and verifying variations cost is measured on; the main line
// and the random draws stay those of the game without them).
std::string zRandomGame(std::mt19937& rng, long round, bool realistic = false, bool variations = false);
