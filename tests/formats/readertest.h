#pragma once
// Runs the readers on a game held in the game text window, as a verification does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/classify.h"
#include "ereport.h"
#include "store/gfile.h"
#include "formats/gtextlines.h"
#include "memory/memoryhost.h"
#include "store/memviews.h"
#include "formats/parse.h"
#include "formats/readline.h"

struct ErrorAt {
    int code, line, col;
    bool operator==(const ErrorAt&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const ErrorAt& e) {
    return os << "E" << e.code << "@" << e.line << ":" << e.col;
}

class ReaderTest : public ::testing::Test {
protected:
    platform::MemoryHost host;
    platform::Host* oldHost = nullptr;
    MemoryViews views;
    Normal hdr;          // what the readers fill
    tagErrorSink errs;   // and where they record their errors

    void SetUp() override { oldHost = platform::setHost(&host); }
    void TearDown() override { platform::setHost(oldHost); }

    // Classifies the first line of text, held in the game text window, and
    // parses the game into hdr; returns its format.
    GameFormat parse(const std::string& text, int record_errors = 1) {
        views.gtext.edit.setText(text);
        zGtextReset();
        GameFormat format = GFUNK;
        char line[MAXLINE];
        int len = 0;
        if (!zReadLine(zGtextLines(), line, len)) return format;
        zIsStartOfGame(line, format);
        zParseGame(zGtextLines(), hdr, errs, line, len, record_errors, format);
        return format;
    }

    std::vector<ErrorAt> errors() const {
        std::vector<ErrorAt> out;
        for (int i = 1; i <= errs.zCount(); ++i) {
            const tagError_Record* e = errs.zAt(i);
            out.push_back({e->entry, e->lineno, e->colno});
        }
        return out;
    }
};
