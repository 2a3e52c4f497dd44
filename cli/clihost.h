#pragma once
// The host of corvane-cli: every message box goes to standard error as
// "Corvane: <text>" and is answered Yes (or OK) where the box offers it, as a
// user running a batch would answer; beeps are silent.
#include <cstdio>
#include <string>

#include "memory/memoryhost.h"

class CliHost : public platform::MemoryHost {
public:
    CliHost() { previous_ = platform::setHost(this); }
    ~CliHost() override { platform::setHost(previous_); }
    CliHost(const CliHost&) = delete;
    CliHost& operator=(const CliHost&) = delete;

    int messageBox(const std::string& text, const std::string& caption, unsigned flags) override {
        if (answers.empty()) answers.push_back(zBatchAnswer(flags));
        int r = MemoryHost::messageBox(text, caption, flags);
        // A box whose caption names the trouble (as "unable to open file" does,
        // with the file name as its text) prints the caption first.
        if (caption.empty() || caption == "Corvane") {
            std::fprintf(stderr, "Corvane: %s\n", text.c_str());
        } else {
            std::fprintf(stderr, "Corvane: %s: %s\n", caption.c_str(), text.c_str());
        }
        return r;
    }

    static int zBatchAnswer(unsigned flags) {
        for (int id : platform::zBoxButtons(flags)) {
            if (id == platform::IDYES || id == platform::IDOK) return id;
        }
        return platform::zDefaultButton(flags);
    }

private:
    platform::Host* previous_ = nullptr;
};
