#pragma once
// A game text window in memory, and the move-section reader or the whole
// verification run on its text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ereport.h"
#include "store/gfile.h"
#include "formats/gtextlines.h"
#include "memory/memoryhost.h"
#include "store/memviews.h"
#include "formats/movesection.h"
#include "formats/parse.h"
#include "formats/readline.h"

struct ErrorAt {
    int origin, code, line, col;
    bool operator==(const ErrorAt&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ErrorAt& e) {
    return os << (e.origin == ORIGIN_MOVES ? "M" : "E") << e.code << "@" << e.line << ":" << e.col;
}

class VerifyTest : public ::testing::Test {
protected:
    platform::MemoryHost host;
    platform::Host* oldHost = nullptr;
    MemoryViews views;

    void SetUp() override {
        oldHost = platform::setHost(&host);
        zResetStore();
    }
    void TearDown() override { platform::setHost(oldHost); }

    // Runs the move-section reader on text as a move section that begins at
    // window line mstart, as the verifier hands it over.
    void readMoves(const std::string& text, int mstart = 1) {
        views.gtext.edit.setText(text);
        ZRESETERRORCOUNT();
        normal.mstart = static_cast<int16_t>(mstart);
        char line[MAXLINE];
        zGtextReset();
        if (!zGtextGoGetLine(mstart, line, MAXLINE)) line[0] = '\0';
        zReadMoveSection(zGtextLines(), line, 1);
    }

    int verify(const std::string& text) {
        views.gtext.edit.setText(text);
        return zVerifyGameSyntax(1);
    }

    static std::vector<ErrorAt> errors() {
        std::vector<ErrorAt> out;
        for (int i = 1; i <= ZGETERRORCOUNT(); ++i) {
            const tagError_Record* e = ZGETERRORRECORD(i);
            out.push_back({e->origin, e->entry, e->lineno, e->colno});
        }
        return out;
    }

    static std::vector<std::string> whites() {
        std::vector<std::string> out;
        for (int k = 1; k <= normal.nmoves; ++k) out.emplace_back(nwhite[k]);
        return out;
    }

    // Black's moves 1..nmoves; a Black move in slot 0 comes first, marked "0:".
    static std::vector<std::string> blacks() {
        std::vector<std::string> out;
        if (nblack[0][0]) out.push_back(std::string("0:") + nblack[0]);
        for (int k = 1; k <= normal.nmoves; ++k) out.emplace_back(nblack[k]);
        return out;
    }
};
