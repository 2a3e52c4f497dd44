// corvane: the desktop program.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStringList>

#include "global.h"
#include "mainwindow.h"
#include "qt/qthost.h"
#include "qt/singlecopy.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtHost host;
    platform::setHost(&host);

    // A second copy only brings the first one forward.
    SingleCopy single;
    if (single.zAnotherRunning()) return 0;

    tagGlobalParams global;
    global.hInst = &app;
    global.mode = INIT;
    if (QScreen* s = QGuiApplication::primaryScreen()) global.crt = {s->size().width(), s->size().height()};

    // The whole command line names the game file to open.
    QStringList args = QApplication::arguments();
    args.removeFirst();
    const std::string cmdfile = args.join(QLatin1Char(' ')).toStdString();

    int result = 0;
    {
        MainWindow w(global);
        host.setMainWindow(&w);
        // Cover the screen even where no window manager maximises for us.
        if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
        w.showMaximized();
        single.zListen(&w);
        if (w.zStartUp(QDir::currentPath().toStdString(), cmdfile)) result = QApplication::exec();
        host.setMainWindow(nullptr);
    }
    platform::setHost(nullptr);
    return result;
}
