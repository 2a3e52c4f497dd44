#pragma once
// The game list and game text window without windows: they keep what the
// store tells them, for tests and corvane-cli.
#include <string>
#include <vector>

#include "store/glistview.h"
#include "store/gtextview.h"
#include "memory/memoryedit.h"

class MemoryGlist : public GlistView {
public:
    std::string msg1, msg2;
    bool progress = false;        // in progress mode
    long pbarRange = 0;           // fsize given to progress mode
    long lastPos = -1;            // the progress position set last
    long posCount = 0;            // progress positions set (a list of them grew with the file)
    int goTops = 0;
    int frameErases = 0;

    void zGlistPbarOn(long fsize) override {
        progress = true;
        pbarRange = fsize;
    }
    void zGlistPbarOff() override { progress = false; }
    void zGlistPbarPos(long pos) override {
        lastPos = pos;
        ++posCount;
    }
    void zGlistGoTop() override { ++goTops; }
    void zEraseLastFrame() override { ++frameErases; }
    void zGlistSetmsg1(const char* str) override { msg1 = str; }
    void zGlistSetmsg2(const char* str) override { msg2 = str; }
};

class MemoryGtext : public GtextView {
public:
    platform::MemoryEdit edit;
    int source = 0;
    std::string format;
    bool modifiedShown = false;
    int markerClears = 0;

    platform::EditControl& zEdit() override { return edit; }
    void zGtextSetSource(int s) override { source = s; }
    void zSetStatusModified(int mod) override { modifiedShown = mod != 0; }
    void zSetStatusFormat(const char* f) override { format = f; }
    void zClearGameTextFlags() override { ++markerClears; }
};

// Installs memory views for its lifetime and puts the previous ones back.
class MemoryViews {
public:
    MemoryGlist glist;
    MemoryGtext gtext;
    MemoryViews() : oldGlist_(zSetGlistView(&glist)), oldGtext_(zSetGtextView(&gtext)) {}
    ~MemoryViews() {
        zSetGlistView(oldGlist_);
        zSetGtextView(oldGtext_);
    }
    MemoryViews(const MemoryViews&) = delete;
    MemoryViews& operator=(const MemoryViews&) = delete;

private:
    GlistView* oldGlist_;
    GtextView* oldGtext_;
};
