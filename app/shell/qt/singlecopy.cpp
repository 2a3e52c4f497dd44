#include "qt/singlecopy.h"

#include <QApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <unistd.h>

#include "global.h"

SingleCopy::SingleCopy(const QString& name) : name_(name) {
    if (!name_.isEmpty()) return;
    // Socket names are file names: keep to letters and digits.
    QString title = QString::fromLatin1(TITLE);
    title.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    name_ = QStringLiteral("%1-%2").arg(title).arg(static_cast<qulonglong>(::getuid()));
}

bool SingleCopy::zAnotherRunning() {
    QLocalSocket s;
    s.connectToServer(name_);
    if (!s.waitForConnected(500)) return false;
    s.write("forward\n");
    s.waitForBytesWritten(500);
    s.disconnectFromServer();
    return true;
}

void SingleCopy::zListen(QWidget* window) {
    window_ = window;
    QLocalServer::removeServer(name_);   // a socket left by a copy that crashed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name_)) return;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* c = server_.nextPendingConnection()) {
            connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
            zComeForward();
        }
    });
}

void SingleCopy::zComeForward() {
    ++forwards_;
    if (!window_) return;
    // The last active popup (a message box, a dialog) comes forward with it.
    QWidget* top = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window_.data();
    if (window_->isMinimized()) window_->showMaximized();
    window_->raise();
    top->raise();
    top->activateWindow();
}
