#pragma once
// The main window: the hub that holds every pane and carries out the commands
// the panes and libraries send it.
#include <QMainWindow>

#include "command.h"
#include "global.h"

class MainWindow : public QMainWindow, public platform::CommandTarget {
    Q_OBJECT
public:
    explicit MainWindow(tagGlobalParams& global, QWidget* parent = nullptr);
    intptr_t zCommand(int id, intptr_t lParam) override;

private:
    tagGlobalParams& global_;
};
