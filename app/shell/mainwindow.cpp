#include "mainwindow.h"

#include <QBrush>
#include <QPalette>
#include <QPixmap>

MainWindow::MainWindow(tagGlobalParams& global, QWidget* parent) : QMainWindow(parent), global_(global) {
    setWindowTitle(QString::fromLatin1(TITLE));
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/brushgray2.xpm"))));
    setPalette(pal);
    setAutoFillBackground(true);
    global_.hWmain = this;
}

intptr_t MainWindow::zCommand(int, intptr_t) {
    // Identifiers not handled are ignored.
    return 0;
}
