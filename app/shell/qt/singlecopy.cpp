#include "shell/qt/singlecopy.h"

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

namespace {
// The requests, one a line: "forward", or "open " and a file name.
constexpr char kOpen[] = "open ";
constexpr int kMaxRequest = 64 * 1024;   // a file name is far shorter
}  // namespace

bool SingleCopy::zAnotherRunning(const std::string& file) {
    QLocalSocket s;
    s.connectToServer(name_);
    if (!s.waitForConnected(500)) return false;
    // A name with a line end in it cannot be passed on; the first copy still comes forward.
    const bool passable = !file.empty() && file.find_first_of("\r\n") == std::string::npos;
    const QByteArray line = passable ? QByteArray(kOpen) + QByteArray::fromStdString(file) + '\n' : QByteArray("forward\n");
    s.write(line);
    s.waitForBytesWritten(1000);
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(1000);
    return true;
}

void SingleCopy::zListen(QWidget* window, std::function<void(const std::string&)> open) {
    window_ = window;
    open_ = std::move(open);
    QLocalServer::removeServer(name_);   // a socket left by a copy that crashed
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name_)) return;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* c = server_.nextPendingConnection()) {
            auto take = [this, c] {
                while (c->canReadLine()) zRequest(c->readLine(kMaxRequest));
                // A request that never ends is not one.
                if (c->bytesAvailable() > kMaxRequest) c->abort();
            };
            connect(c, &QLocalSocket::readyRead, this, take);
            connect(c, &QLocalSocket::disconnected, this, [this, c, take] {
                take();
                if (c->bytesAvailable() > 0) zRequest(c->readAll());
                c->deleteLater();
            });
            take();
        }
    });
}

void SingleCopy::zRequest(QByteArray line) {
    // Only the line end goes: a file name may begin or end with a blank.
    if (line.endsWith('\n')) line.chop(1);
    if (line.isEmpty()) return;
    zComeForward();
    if (line.startsWith(kOpen) && open_) {
        const std::string file = line.mid(static_cast<qsizetype>(sizeof kOpen - 1)).toStdString();
        if (!file.empty()) open_(file);
    }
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
