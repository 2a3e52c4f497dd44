// corvane: the desktop program.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStringList>
#include <filesystem>

#include "global.h"
#include "shell/mainwindow.h"
#include "shell/shell.h"
#include "qt/qthost.h"
#include "shell/qt/singlecopy.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::QtHost host;
    platform::setHost(&host);

    // The whole command line names the game file to open.
    QStringList args = QApplication::arguments();
    args.removeFirst();
    const std::string cmdfile = args.join(QLatin1Char(' ')).toStdString();

    // A second copy brings the first one forward and hands it its file, as a
    // file manager expects; the first copy's directory may not be ours.
    SingleCopy single;
    std::error_code ec;
    const std::filesystem::path passed = cmdfile.empty() ? std::filesystem::path() : std::filesystem::absolute(cmdfile, ec);
    if (single.zAnotherRunning(ec ? cmdfile : passed.string())) return 0;

    tagGlobalParams global;
    global.hInst = &app;
    global.mode = INIT;
    if (QScreen* s = QGuiApplication::primaryScreen()) global.crt = {s->size().width(), s->size().height()};

    int result = 0;
    {
        MainWindow w(global);
        host.setMainWindow(&w);
        // A small screen is covered, even where no window manager maximises
        // for us; on a large one the window shows itself where it was left.
        if (global.crt.x < LARGESCREEN) {
            if (QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
            w.showMaximized();
        }
        single.zListen(&w, [&w](const std::string& file) { w.zOpenPassed(file); });
        // The file by its full name: the recent files are shared by every start directory.
        if (w.zStartUp(QDir::currentPath().toStdString(), ec ? cmdfile : passed.string())) result = QApplication::exec();
        host.setMainWindow(nullptr);
    }
    platform::setHost(nullptr);
    return result;
}
