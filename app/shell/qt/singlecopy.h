#pragma once
// One copy of the program per user: the first copy listens on a local socket
// named after the title and the user; a later copy asks it to come forward
// and ends.
#include <QLocalServer>
#include <QPointer>
#include <QWidget>

class SingleCopy : public QObject {
public:
    // The socket's name: by default made of the title and the user.
    explicit SingleCopy(const QString& name = QString());
    // True when another copy answered (and was asked to come forward).
    bool zAnotherRunning();
    // Starts listening; `window` comes forward when a later copy asks.
    void zListen(QWidget* window);

    // How often a later copy asked this one to come forward.
    int forwards() const { return forwards_; }

private:
    QString name_;
    int forwards_ = 0;
    QLocalServer server_;
    QPointer<QWidget> window_;
    void zComeForward();
};
