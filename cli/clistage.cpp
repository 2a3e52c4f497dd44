#include "clistage.h"

#include <cerrno>
#include <cstdio>

#include "playrun.h"
#include "store/gfile.h"
#include "store/openreason.h"

CliStage::CliStage(const CliArgs& a, bool play) : config(a.config) {
    zSetStoreParams(&global, &config);
    if (play) zCliPlaySetup(config);
}

CliStage::~CliStage() { zSetStoreParams(nullptr, nullptr); }

int CliStage::zOpenIndex(const std::string& fname, OpenFor why, int& result) {
    if (!zAllocGameIndex()) return CLI_FAILED;
    result = gfile.zReadFile(fname.c_str(), why);
    return result == 1 ? CLI_FAILED : CLI_OK;
}

int CliStage::zEachGame(const char* command, const std::string& fname, long game,
                        const std::function<void(long n, GameStream& games)>& each,
                        const std::function<void(GameStream& games)>& done) {
    GameStream games;
    if (!games.zOpen(fname.c_str())) {
        // As the scan says it.
        host.messageBox(zWithReason(fname, zSystemReason(errno)), "unable to open file",
                        platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return CLI_FAILED;
    }
    // A game longer than the stream keeps is read only in part: said, and the
    // command does not end clean.
    bool cut = false;
    const auto zSayCut = [&] {
        if (!games.zCut()) return;
        std::fprintf(stderr, "corvane-cli %s: game %ld is longer than %ld bytes; only its first %ld bytes were read\n",
                     command, games.zNumber(), static_cast<long>(kMostIndexed), static_cast<long>(kMostIndexed));
        cut = true;
    };
    while (games.zNextGame()) {
        if (game && games.zNumber() < game) continue;
        // What the host recorded of the games before is of no more use.
        host.events.clear();
        zSayCut();
        each(games.zNumber(), games);
        if (game) return cut ? CLI_NOTCLEAN : CLI_OK;
    }
    if (game) {
        std::fprintf(stderr, "corvane-cli %s: %s has %ld games, no game %ld\n", command, fname.c_str(),
                     games.zNumber(), game);
        return CLI_FAILED;
    }
    if (done) done(games);
    return cut ? CLI_NOTCLEAN : CLI_OK;
}
