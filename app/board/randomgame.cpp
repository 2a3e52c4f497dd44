/*
 * Plays random legal moves on the shared board vboard and returns the game as PGN text. The board
 * and the play list are reset first, then plays are drawn until the length is reached or no legal
 * play is left. Only then are the result, the tags and the moves written, with the moves read back
 * from the play list by move number and color. Every choice comes from the caller's generator, so
 * the order of the draws is part of the output: adding, dropping or swapping one changes what
 * follows for the same seed.
 */
#include "board/randomgame.h"

#include <vector>

#include "board/boardcore.h"
#include "chessrules.h"
#include "playlist.h"

namespace {

const char* const surnames[] = {
    "Andersen", "Bauer", "Castillo", "Dimitrov", "Eriksson", "Fernandez", "Gupta", "Horvath", "Ivanchuk",
    "Jansen", "Kowalski", "Lindqvist", "Moreau", "Nakamura", "Oliveira", "Petrov", "Quinn", "Rossi", "Schmidt",
    "Tanaka", "Urbanek", "Vasquez", "Wagner", "Xu", "Yilmaz", "Zielinski", "Novak", "Hoffmann", "Kuznetsov",
    "Van der Berg", "O'Brien", "Martinez", "Svensson", "Papadopoulos", "Kovacs", "Nielsen", "Fischer",
    "Romanov", "Lefebvre", "Mueller"};
const char* const firstnames[] = {
    "Anna", "Boris", "Carlos", "Daria", "Erik", "Fatima", "Gregor", "Hanna", "Igor", "Julia", "Karl", "Lena",
    "Mikhail", "Nora", "Oskar", "Pavel", "Rita", "Stefan", "Tomas", "Ursula", "Viktor", "Wei", "Yusuf", "Zofia",
    "Alexander", "Magnus", "Sofia", "Levon", "Judit", "Vladimir"};
const char* const events[] = {
    "Open Championship", "Club Championship", "Spring Open", "Rapid Cup", "Masters", "Team League",
    "Autumn Classic", "Invitational", "Junior Championship", "Senior Open", "Blitz Arena", "Memorial"};
const char* const sites[] = {
    "Amsterdam NED", "Berlin GER", "Budapest HUN", "Reykjavik ISL", "Linares ESP", "Wijk aan Zee NED",
    "Moscow RUS", "New York USA", "Prague CZE", "Oslo NOR", "Chennai IND", "Buenos Aires ARG", "Paris FRA",
    "Tbilisi GEO", "Krakow POL", "Zurich SUI"};

template <std::size_t N>
const char* zPick(std::mt19937& rng, const char* const (&names)[N]) {
    return names[rng() % N];
}

std::string zPlayer(std::mt19937& rng) {
    // Drawn in a statement of its own: C++ leaves the order of the operands of + open, so two
    // draws in one expression could swap between compilers.
    const std::string surname = zPick(rng, surnames);
    return surname + ", " + zPick(rng, firstnames);
}

std::string zTwo(unsigned v) {
    std::string s = std::to_string(v);
    if (s.size() < 2) s.insert(0, 1, '0');
    return s;
}

}  // namespace

std::string zRandomGame(std::mt19937& rng, long round, bool realistic, bool variations) {
    Board& b = *vboard;
    b.zBoardReset(-1);
    ZPLISTRESET();
    std::vector<tagPlay> plays(MAXGPLAYS);
    // 15 to 60 moves when realistic, else 20 to 100; either way a single draw.
    const int length = realistic ? 15 + static_cast<int>(rng() % 46) : 20 + static_cast<int>(rng() % 81);
    // The limit is tested on the move number of the ply to come, so Black still answers White's
    // last move.
    while (b.iply.zNext().move <= length) {
        const int color = b.iply.zNext().color;
        int n = 0;
        ZFINDPLAYS(&b, color == b.progcolor ? PROGRAM : PLAYER, n, plays.data(), 0);
        if (n == 0) break;
        // The plays found stand at 1 to n, hence the 1 added to the remainder.
        b.zMakeAPlay(plays[1 + rng() % static_cast<unsigned>(n)], n, plays.data(), 0);
    }
    // A mate or stalemate decides the result; otherwise any of the four.
    static const char* const results[] = {"1-0", "0-1", "1/2-1/2", "*"};
    const Playresult status = b.zGetPlayerStatus();
    // iply is the last ply made, so its color is the side that gave mate. The generator is drawn
    // from only when neither mate nor stalemate decides.
    const char* result = status == CHECKMATE   ? (b.iply.color == 1 ? "1-0" : "0-1")
                         : status == STALEMATE ? "1/2-1/2"
                                               : results[rng() % 4];
    std::string text;
    if (realistic) {
        // One draw after another, in this order: the same games on every compiler.
        const unsigned year = 1990 + static_cast<unsigned>(rng() % 36);
        const std::string event = zPick(rng, events);
        const std::string site = zPick(rng, sites);
        const unsigned month = 1 + rng() % 12;
        // Stops at 28 so that the day exists in every month.
        const unsigned day = 1 + rng() % 28;
        const unsigned board = 1 + rng() % 40;
        const std::string white = zPlayer(rng);
        const std::string black = zPlayer(rng);
        // The round tag cycles through 1 to 11 and adds the board: round 25 on board 7 gives
        // "4.7".
        text = "[Event \"" + event + " " + std::to_string(year) + "\"]\n[Site \"" + site + "\"]\n[Date \"" +
               std::to_string(year) + "." + zTwo(month) + "." + zTwo(day) + "\"]\n[Round \"" +
               std::to_string(1 + round % 11) + "." + std::to_string(board) + "\"]\n[White \"" + white +
               "\"]\n[Black \"" + black + "\"]\n[Result \"" + result + "\"]\n\n";
    } else {
        text = "[Event \"Generated\"]\n[Site \"Corvane\"]\n[Date \"2001.02.03\"]\n[Round \"" +
               std::to_string(round) + "\"]\n[White \"Player, White\"]\n[Black \"Player, Black\"]\n" +
               "[Result \"" + result + "\"]\n\n";
    }
    std::string line;
    // Each piece carries its own trailing blank, which counts towards the 79, and is never split.
    auto put = [&](const std::string& piece) {
        if (line.size() + piece.size() > 79) {
            text += line + "\n";
            line.clear();
        }
        line += piece;
    };
    auto san = [](Ply p) {
        char strplay[STRPLAYLEN];
        ZGETSTRPLAY(GFPGN, "SAN", p.move, p.color, strplay);
        return std::string(strplay);
    };
    int ply = 0;
    bool numberNext = false;
    for (Ply p(1, 1); p <= b.iply; p.zSetNext()) {
        put((p.color == 1 ? std::to_string(p.move) + ". " : numberNext ? std::to_string(p.move) + "... " : "") + san(p) +
            " ");
        numberNext = false;
        if (variations && ++ply % 10 == 0) {
            // The tenth ply is Black's fifth move, so the first variation opens with "(5... " and
            // runs on to ply 13.
            Ply q = p, last = p;
            for (int k = 0; k < 3; ++k) last.zSetNext();
            // Without three more plies in the game there is nothing to copy, and the variation is
            // left out.
            if (last > b.iply) continue;
            put("(" + std::to_string(q.move) + (q.color == 1 ? ". " : "... ") + san(q) + " ");
            for (int k = 0; k < 3; ++k) {
                q.zSetNext();
                put((q.color == 1 ? std::to_string(q.move) + ". " : "") + san(q) + " ");
            }
            put("{a note}) ");
            numberNext = true;
        }
    }
    // The last line is still in line, as put writes a line out only when the next piece does not
    // fit.
    return text + line + result + "\n\n";
}
