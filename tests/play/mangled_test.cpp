// Damaged game files through the whole road a game takes: scan, read back,
// verify, play, step back and forth, and export in every format. Each file is
// a sample file mangled at random (fixed seed): bytes changed, cut, doubled,
// brackets, quotes, results, NULs and long runs put in. Nothing here may crash
// or write past a field; the sanitizers watch that.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "formats/export.h"
#include "playtest.h"

namespace {

using namespace playtest;
namespace fs = std::filesystem;

std::string zSlurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string zMangle(std::mt19937& rng, const std::vector<std::string>& sources) {
    static const char* const inserts[] = {"{", "}", "(", ")", "\"", "[", "]", "\r", "\n",
                                          "1-0", "%", "$", "O-O-O", "e8=N", "P-K8", "\xc3\xa9", "\xff", "0-1\n\n["};
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    std::string b = sources[pick(sources.size())] + sources[pick(sources.size())];
    const int edits = 1 + static_cast<int>(pick(40));
    for (int e = 0; e < edits && !b.empty(); ++e) {
        const std::size_t p = pick(b.size());
        switch (pick(6)) {
        case 0: b[p] = static_cast<char>(pick(256)); break;
        case 1: b.erase(p, 1 + pick(20)); break;
        case 2: b.insert(p, inserts[pick(std::size(inserts))]); break;
        case 3: b.insert(p, std::string(1 + pick(400), pick(2) ? ' ' : 'x')); break;
        case 4: b.insert(p, 1, '\0'); break;
        default: b.insert(p, b.substr(pick(b.size()), 1 + pick(200))); break;
        }
    }
    return b;
}

class Mangled : public PlayTest {};

TEST_F(Mangled, DamagedFilesGoTheWholeRoadWithoutHarm) {
    std::vector<std::string> sources;
    for (const auto& entry : fs::directory_iterator(CORVANE_SAMPLES)) sources.push_back(zSlurp(entry.path()));
    ASSERT_FALSE(sources.empty());
    const fs::path dir = fs::temp_directory_path() / ("corvane-mangled-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "games.txt";

    std::mt19937 rng(20261215);
    int played = 0;
    for (int round = 0; round < 300; ++round) {
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            const std::string text = zMangle(rng, sources);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        zResetStore();
        ASSERT_TRUE(zAllocGameIndex());
        gfile.zReadFile(file.c_str());
        for (int n = 1; n <= gfile.ngames; ++n) {
            SCOPED_TRACE("round " + std::to_string(round) + " game " + std::to_string(n));
            ZPLISTRESET();
            board.zBoardReset(-1);
            if (gfile.zReadGame(n) != 0 || normal.nmoves < 1) continue;
            ZPLISTRESET();
            played += zGameToBoard(&board, normal.nmoves, normal.lastcolor, normal.gameresult);
            board.zUpdateCaption();
            Ply last = board.iply;
            board.zPlayBackBeginView(Ply(1, 1));
            Ply reached;
            board.zPlayForwardView(last, reached);
            EXPECT_EQ(board.iply, last);
            for (GameFormat f : {GFPGN, GFNIC, GFNTR, GFMOV}) {
                for (int columnar : {0, 1}) {
                    platform::MemoryEdit out;
                    zExportGame(*vboard, out, f, config, columnar);
                }
            }
        }
    }
    EXPECT_GT(played, 0);  // some games survive their damage and play through
    fs::remove_all(dir);
}

}  // namespace
