#include "shell/progbar.h"

#include <cstdio>

tagProgress zProgressSplit(int right, unsigned long pos, unsigned long range) {
    if (range == 0) range = 1;
    if (pos > range) pos = range;
    if (right < 0) right = 0;
    tagProgress p{};
    // 64-bit products: a large file must not wrap the arithmetic.
    p.split = static_cast<int>(static_cast<unsigned long long>(right) * pos / range) + 1;
    p.percent = static_cast<int>(static_cast<unsigned long long>(pos) * 100 / range);
    std::snprintf(p.text, sizeof p.text, "%3d%%", p.percent);
    return p;
}
