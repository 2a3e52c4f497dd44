#pragma once
// One copy of the program per user: the first copy listens on a local socket
// named after the title and the user; a later copy asks it to come forward
// and ends.
#include <QLocalServer>
#include <QPointer>
#include <QWidget>

class SingleCopy : public QObject {
public:
    SingleCopy();
    // True when another copy answered (and was asked to come forward).
    bool zAnotherRunning();
    // Starts listening; `window` comes forward when a later copy asks.
    void zListen(QWidget* window);

private:
    QString name_;
    QLocalServer server_;
    QPointer<QWidget> window_;
    void zComeForward();
};
