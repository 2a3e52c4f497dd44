/*
 * Installs a memory host and an active 800 by 600 main window before each test, with the screen
 * set to 1024 by 768. Commands sent to that window collect in order in its sent list, which tests
 * read, usually after settle(), and clear themselves between steps.
 */
#pragma once
// What the dialogs' tests share: a main window stand-in that records the
// commands it is sent, a fresh host per test, and pictures of the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <utility>
#include <vector>

#include "command.h"
#include "global.h"
#include "memory/memoryhost.h"

class SpyMain : public QWidget, public platform::CommandTarget {
public:
    std::vector<std::pair<int, intptr_t>> sent;
    intptr_t zCommand(int id, intptr_t lParam) override {
        sent.emplace_back(id, lParam);
        return 0;
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& s : sent) out.push_back(s.first);
        return out;
    }
};

class DialogsTest : public ::testing::Test {
protected:
    platform::MemoryHost host;
    platform::Host* oldHost = nullptr;
    SpyMain main;
    tagGlobalParams global;

    void SetUp() override {
        oldHost = platform::setHost(&host);
        global.hWmain = &main;
        global.crt = {1024, 768};
        main.resize(800, 600);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    // The host dies with the fixture, so the old one must be back before that.
    void TearDown() override { platform::setHost(oldHost); }

    static void settle() {
        QApplication::processEvents();
        // processEvents() alone does not carry out a pending deleteLater(), so those events are
        // sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void shot(QWidget* w, const char* name) {
        QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
        EXPECT_TRUE(w->grab().save(QStringLiteral(CORVANE_SHOTS "/%1.png").arg(QLatin1String(name))));
    }
};
