#pragma once
// The program's main window, offscreen, on a fresh start directory; message
// boxes, beeps and the clipboard go through a MemoryHost that the test reads
// and answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fixedstr.h"
#include "fopendlg.h"
#include "store/gfile.h"
#include "shell/glist.h"
#include "shell/glistwindow.h"
#include "shell/gtextwindow.h"
#include "shell/mainwindow.h"
#include "memory/memoryhost.h"
#include "shell/shell.h"

// The file dialog, answered for the user: the next name of the queue, or Cancel.
class AnswerDialog : public FopenDialog {
public:
    std::deque<std::string> names;
    std::vector<OCFUNCTION> asked;
    int zRun(tagGlobalParams*, Config*, tagWhere, tagFileOpenSaveParams* fos) override {
        asked.push_back(fos->ocfunction);
        if (names.empty()) return 0;
        zCopyField(fos->FullNameOut, names.front());
        fos->StatusOut = std::filesystem::exists(names.front()) ? 1 : 0;
        names.pop_front();
        return 1;
    }
};

class ShellTest : public ::testing::Test {
protected:
    platform::MemoryHost host;
    platform::Host* oldHost = nullptr;
    tagGlobalParams global;
    std::unique_ptr<MainWindow> w;
    AnswerDialog dialog;             // the file dialog of the program under test
    FopenDialog* oldDialog = nullptr;
    std::filesystem::path dir;

    void SetUp() override {
        oldHost = platform::setHost(&host);
        zResetStore();
        dir = std::filesystem::temp_directory_path() /
              ("corvane-shell-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        global.crt = {1024, 768};
        // Settings go to a configuration directory of the test's own, never the user's.
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    }

    void TearDown() override {
        host.runPosted();
        if (w) zSetFopenDialog(oldDialog);
        w.reset();
        host.runPosted();
        zResetStore();
        platform::setHost(oldHost);
        std::filesystem::remove_all(dir);
    }

    // Starts the program on file (none when empty) and shows it.
    void start(const std::string& file = {}) {
        w = std::make_unique<MainWindow>(global);
        w->resize(global.crt.x, global.crt.y - 40);
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        oldDialog = zSetFopenDialog(&dialog);
        ASSERT_EQ(w->zStartUp(dir.string(), file), 1);
        settle();
    }

    void settle() {
        host.runPosted();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.runPosted();
    }

    std::string write(const std::string& name, const std::string& bytes) {
        std::filesystem::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    // The settings file the program writes.
    std::filesystem::path settingsFile() const { return dir / "config" / "corvane" / "corvane.ini"; }

    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A copy of a sample file of its own: the program locks the file it opens,
    // and tests run side by side.
    std::string sample(const char* name) {
        const std::filesystem::path copy = dir / name;
        std::filesystem::copy_file(std::string(CORVANE_SAMPLES) + "/" + name, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        return copy.string();
    }

    // n small PGN games, game i with White "White i".
    static std::string games(int n) {
        std::string out;
        for (int i = 1; i <= n; ++i) {
            out += "[White \"White " + std::to_string(i) + "\"]\n[Black \"Black\"]\n[Result \"1-0\"]\n\n"
                   "1. e4 e5 2. Nf3 Nc6 1-0\n\n";
        }
        return out;
    }

    // The display lines of the list, game by game.
    std::vector<std::string> glines() const {
        std::vector<std::string> out;
        for (int i = 1; i <= gfile.ngames; ++i) {
            tagGlistLine line;
            zGlistLine(i, line);
            out.push_back(line.gline);
        }
        return out;
    }

    GlistWindow* list() const { return zGlistWindow(); }
    GtextWindow* text() const { return zGtextWindow(); }
    platform::EditControl& edit() const { return text()->zEdit(); }

    // A left click on line `line` (1-based, counted from the top line shown) of the list.
    void clickLine(int line, bool twice = false) {
        QWidget* area = list()->area();
        const QPoint at(40, (line - 1) * glist.lineh + glist.lineh / 2);
        if (twice) {
            QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);
        }
        settle();
    }

    void key(QWidget* target, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(target, k, mods);
        settle();
    }

    void press(QPushButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }

    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& e : host.eventsOf(platform::HostEvent::MessageBox)) out.push_back(e.text);
        return out;
    }

    // Runs f on the modal dialog of type T that the next command opens; the
    // dialog must be closed by f.
    template <class T>
    void onModal(std::function<void(T*)> f) {
        auto* timer = new QTimer(w.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, f] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                T* t = dynamic_cast<T*>(d);
                if (t) {
                    f(t);
                } else {
                    ADD_FAILURE() << "another dialog is open";
                }
                if (d->isVisible()) d->reject();
            }
        });
        timer->start();
    }
    void shot(const char* name) {
        QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
        EXPECT_TRUE(w->grab().save(QStringLiteral(CORVANE_SHOTS "/%1.png").arg(QLatin1String(name))));
    }
};

// Records the commands sent to the main window instead of carrying them out.
class CommandSpy : public platform::CommandTarget {
public:
    std::vector<std::pair<int, intptr_t>> sent;
    intptr_t zCommand(int id, intptr_t lParam) override {
        sent.emplace_back(id, lParam);
        return 0;
    }
};
