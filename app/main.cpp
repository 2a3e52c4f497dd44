// corvane: the desktop program.
#include <QApplication>
#include <QScreen>

#include "global.h"
#include "mainwindow.h"
#include "qt/qthost.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtHost host;
    platform::setHost(&host);

    tagGlobalParams global;
    global.hInst = &app;
    global.mode = INIT;
    if (QScreen* s = QGuiApplication::primaryScreen()) global.crt = {s->size().width(), s->size().height()};

    int result = 0;
    {
        MainWindow w(global);
        host.setMainWindow(&w);
        w.showMaximized();
        result = QApplication::exec();
    }
    platform::setHost(nullptr);
    return result;
}
