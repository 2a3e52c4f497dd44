#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "global.h"
#include "mainwindow.h"
#include "memory/memoryhost.h"

namespace {

TEST(MainWindow, OpensWithItsTitleAndRegistersAsTheCommandTarget) {
    tagGlobalParams global;
    MainWindow w(global);
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Chess Corvane for Windows, 2.0"));
    EXPECT_EQ(global.hWmain, &w);
    EXPECT_EQ(w.zCommand(9999, 0), 0);  // unknown identifiers are ignored
    QDir().mkpath(QStringLiteral(CORVANE_SHOTS));
    EXPECT_TRUE(w.grab().save(QStringLiteral(CORVANE_SHOTS "/mainwindow-empty.png")));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MemoryHost host;
    platform::setHost(&host);
    ::testing::InitGoogleTest(&argc, argv);
    int r = RUN_ALL_TESTS();
    platform::setHost(nullptr);
    return r;
}
