// What an export writes reads back as it was: players whose names hold a NIC
// keyword and its colon, players NTR's first line cannot start with as they
// are, and every result, through NIC and NTR.
#include <regex>
#include <string>

#include "clitest.h"

namespace {

using namespace clitest;

// Writes a small PGN game for each pair of names and result, exports it to NIC or NTR, and reads
// the export back. The names are compared with what the table says the format can hold, the result
// and the played game with what the program reads from the PGN. For this zPick takes one value
// from a JSON line and zEach joins the chosen values of every line into one string.
class CliRoundTrip : public CliTest {};


// Returns the first match in the line, with strings still in their quotes, so a missing key's bare
// "-" differs from a player named "-". The key goes into the pattern as it is and must hold no
// regex characters.
std::string zPick(const std::string& line, const std::string& key) {
    const std::regex value("\"" + key + "\": (\"[^\"]*\"|-?\\d+|true|false)");
    std::smatch m;
    return std::regex_search(line, m, value) ? m[1].str() : "-";
}

// Gives one output line per input line, even if no key is found, so an extra game read back shows
// up as a difference. Text after the last line break is ignored, and n must not exceed the length
// of keys.
std::string zEach(const std::string& out, const char* const keys[], int n) {
    std::string games;
    std::size_t from = 0;
    for (std::size_t at; (at = out.find('\n', from)) != std::string::npos; from = at + 1) {
        const std::string line = out.substr(from, at - from);
        for (int k = 0; k < n; ++k) games += (k ? " " : "") + zPick(line, keys[k]);
        games += "\n";
    }
    return games;
}

TEST_F(CliRoundTrip, NamesAndResultsComeBackFromNicAndNtr) {
    // NIC rows expect the names unchanged. In NTR a one-letter White gains a full stop but a
    // one-letter Black does not, and both "?" and an empty name come back as "N.N.".
    const struct {
        const char* white;
        const char* black;
        const char* result;
        const char* format;
        const char* backWhite;   // as the format can hold it
        const char* backBlack;
    } cases[] = {
        {"FEN:Rubinstein", "Lasker, Emanuel", "1-0", "nic", "FEN:Rubinstein", "Lasker, Emanuel"},
        {"Tal  FEN: 8/8/8/8/8/8/8/8 w - -", "FEN: x", "1-0", "nic", "Tal  FEN: 8/8/8/8/8/8/8/8 w - -", "FEN: x"},
        {"Smith Elo: 2700", "Jones Title:GM", "0-1", "nic", "Smith Elo: 2700", "Jones Title:GM"},
        {"A", "Place: Round:", "1/2-1/2", "nic", "A", "Place: Round:"},
        {"Tal", "Botvinnik", "*", "nic", "Tal", "Botvinnik"},
        {"Tal", "Botvinnik", "*", "ntr", "Tal", "Botvinnik"},
        {"?", "?", "1-0", "ntr", "N.N.", "N.N."},
        {"", "", "0-1", "ntr", "N.N.", "N.N."},
        {"A", "B", "1/2-1/2", "ntr", "A.", "B"},
        {"A", "?", "*", "ntr", "A.", "N.N."},
    };
    static const char* const verifyKeys[] = {"white", "black", "result"};
    static const char* const playKeys[] = {"ok", "plies", "fen"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + ": " + c.white + " - " + c.black + " " + c.result);
        const std::string pgn = write("game.pgn", std::string("[Event \"Match\"]\n[White \"") + c.white +
                                                      "\"]\n[Black \"" + c.black + "\"]\n[Result \"" + c.result +
                                                      "\"]\n\n1. e4 e5 2. Nf3 Nc6 " + c.result + "\n");
        const Ran e = run("export " + pgn + " --format " + c.format);
        EXPECT_EQ(e.code, 0) << e.err;
        const std::string back = write(std::string("back.") + c.format, e.out);
        // Taking the result from verify on the PGN, not from the table, compares two readings
        // without fixing how the JSON spells a result.
        const std::string result = run("verify " + pgn + " --json").out;
        EXPECT_EQ(zEach(run("verify " + back + " --json").out, verifyKeys, 3),
                  "\"" + std::string(c.backWhite) + "\" \"" + c.backBlack + "\" " + zPick(result, "result") + "\n")
            << e.out;
        // Equal plies and final position show that no part of a name or result was taken for a
        // move or a set-up position.
        EXPECT_EQ(zEach(run("play " + back + " --json").out, playKeys, 3),
                  zEach(run("play " + pgn + " --json").out, playKeys, 3))
            << e.out;
    }
}

}  // namespace
