#pragma once
// The progress bar: a filled bar with the percentage in its middle, shown in
// place of the game list during a scan or a save. One exists at a time.
#include <QWidget>

#include "global.h"

class ProgressBarWindow : public QWidget {
public:
    ProgressBarWindow(const tagGlobalParams& g, QWidget* parent);
    // PBM_SETRANGE, PBM_SETPOS or PBM_SETCOLOR; the bar repaints at once.
    void zSend(int msg, unsigned long value);
    unsigned long range() const { return range_; }
    unsigned long pos() const { return pos_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const tagGlobalParams& global_;
    unsigned long range_ = 0;
    unsigned long pos_ = 0;
    unsigned long rgbcolor_ = 0;
};

// Creates the bar as a child of parent at the placement, unless one exists.
void zProgressBarOn(const tagGlobalParams& g, QWidget* parent, int x, int y, int w, int h);
void zProgressBarOff();
// The bar, or nullptr when there is none.
ProgressBarWindow* zProgressBar();
