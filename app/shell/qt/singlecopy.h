#pragma once
// One copy of the program per user: the first copy listens on a local socket
// named after the title and the user (only that user may connect); a later
// copy asks it to come forward, hands it the file it was started with, and
// ends.
#include <QLocalServer>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

class SingleCopy : public QObject {
public:
    // The socket's name: by default made of the title and the user.
    explicit SingleCopy(const QString& name = QString());
    // True when another copy answered: it was asked to come forward and, when
    // file is not empty, to open that file (give it an absolute path).
    bool zAnotherRunning(const std::string& file = {});
    // Starts listening; `window` comes forward when a later copy asks, and
    // `open` gets the file a later copy was started with.
    void zListen(QWidget* window, std::function<void(const std::string&)> open = {});

    // How often a later copy asked this one to come forward.
    int forwards() const { return forwards_; }

private:
    QString name_;
    int forwards_ = 0;
    QLocalServer server_;
    QPointer<QWidget> window_;
    std::function<void(const std::string&)> open_;
    void zComeForward();
    void zRequest(QByteArray line);
};
