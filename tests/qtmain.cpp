// Window tests run on an offscreen QApplication with a host in memory.
#include <gtest/gtest.h>

#include <QApplication>

#include "memory/memoryhost.h"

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
