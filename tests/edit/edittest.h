#pragma once
// A store with memory windows, a file dialog that answers from a queue, and a
// main window that records what the store asks of it.
#include <deque>
#include <string>
#include <vector>

#include "../store/storetest.h"
#include "command.h"
#include "fopendlg.h"
#include "store/shellview.h"

// The file dialog: answers from a queue; with none left it is cancelled.
class QueueDialog : public FopenDialog {
public:
    struct Answer {
        std::string full;   // "" cancels
        int status = 0;     // StatusOut
    };
    struct Request {
        OCFUNCTION f;
        std::string spec, ext;
    };
    std::deque<Answer> answers;
    std::vector<Request> requests;

    int zRun(tagGlobalParams*, Config*, tagWhere, tagFileOpenSaveParams* fos) override {
        requests.push_back({fos->ocfunction, fos->FileSpecIn, fos->FileExtIn});
        if (answers.empty()) return 0;
        Answer a = answers.front();
        answers.pop_front();
        if (a.full.empty()) return 0;
        zCopyField(fos->FullNameOut, a.full);
        fos->StatusOut = static_cast<uint16_t>(a.status);
        return 1;
    }
};

class RecordingShell : public ShellView, public platform::CommandTarget {
public:
    std::vector<int> fileIO;     // zEnableFileIO arguments
    std::vector<int> commands;   // commands sent to the main window
    void zEnableFileIO(int on) override { fileIO.push_back(on); }
    intptr_t zCommand(int id, intptr_t) override {
        commands.push_back(id);
        return 0;
    }
};

class EditTest : public StoreTest {
protected:
    QueueDialog dialog;
    RecordingShell shell;
    tagGlobalParams global;
    Config config;
    FopenDialog* oldDialog = nullptr;
    ShellView* oldShell = nullptr;

    void SetUp() override {
        StoreTest::SetUp();
        global.hWmain = &shell;
        zSetStoreParams(&global, &config);
        oldDialog = zSetFopenDialog(&dialog);
        oldShell = zSetShellView(&shell);
    }
    void TearDown() override {
        zSetShellView(oldShell);
        zSetFopenDialog(oldDialog);
        StoreTest::TearDown();
    }

    // A small PGN game whose list line is "w - b".
    static std::string pgn(const std::string& w, const std::string& b, const std::string& moves = "1. e4 e5 1-0") {
        return "[White \"" + w + "\"]\n[Black \"" + b + "\"]\n\n" + moves + "\n";
    }
    // Games g1..gn, one empty line between them.
    static std::string games(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) text += (i > 1 ? "\n" : "") + pgn("g" + std::to_string(i), "x");
        return text;
    }
    // Scans a new file, as the program's open does once the old one is disposed of.
    std::string open(const std::string& name, const std::string& bytes) {
        std::string path = write(name, bytes);
        gfile.zDeAllocMemFile();
        EXPECT_EQ(gfile.zReadFile(path.c_str()), 0);
        return path;
    }
    // The White names of the entries in index order ("g3" for "g3 - x").
    static std::vector<std::string> order() {
        std::vector<std::string> out;
        for (int i = 1; i <= gfile.ngames; ++i) {
            std::string g = zInxEntry(i)->gline;
            out.push_back(g.substr(0, g.find(" - ")));
        }
        return out;
    }
    // Puts text into the game text window, as typing or pasting would.
    platform::EditControl* typed(const std::string& text) {
        views.gtext.edit.setText(text);
        return &views.gtext.edit;
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const auto& e : host.eventsOf(platform::HostEvent::MessageBox)) out.push_back(e.caption);
        return out;
    }
    bool exists(const std::string& path) const { return std::filesystem::exists(path); }
};
