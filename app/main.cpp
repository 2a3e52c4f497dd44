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
        // Cover the screen even where no window manager maximises for us.
        if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
        w.showMaximized();
        result = QApplication::exec();
    }
    platform::setHost(nullptr);
    return result;
}
