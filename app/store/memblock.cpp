#include "store/memblock.h"

#include <memory>
#include <string>
#include <vector>

namespace {
// Slot h - 1 holds block h; freed slots are reused. The table outlives every
// static owner of a handle, so that their destructors may still free blocks.
struct BlockTable {
    std::vector<std::unique_ptr<std::string>> blocks;
    std::vector<HBLOCK> freed;

    std::string* slot(HBLOCK h) { return (h == 0 || h > blocks.size()) ? nullptr : blocks[h - 1].get(); }
};

BlockTable& zTable() {
    static BlockTable* table = new BlockTable;
    return *table;
}
}  // namespace

HBLOCK zBlockAlloc(std::string_view text) {
    BlockTable& t = zTable();
    auto b = std::make_unique<std::string>(text);
    if (!t.freed.empty()) {
        HBLOCK h = t.freed.back();
        t.freed.pop_back();
        t.blocks[h - 1] = std::move(b);
        return h;
    }
    t.blocks.push_back(std::move(b));
    return static_cast<HBLOCK>(t.blocks.size());
}

void zBlockFree(HBLOCK h) {
    BlockTable& t = zTable();
    if (!t.slot(h)) return;
    t.blocks[h - 1].reset();
    t.freed.push_back(h);
}

const char* zBlockText(HBLOCK h) {
    std::string* s = zTable().slot(h);
    return s ? s->c_str() : nullptr;
}

int zBlockLength(HBLOCK h) {
    std::string* s = zTable().slot(h);
    return s ? static_cast<int>(s->size()) : 0;
}

int zBlockCount() {
    BlockTable& t = zTable();
    return static_cast<int>(t.blocks.size() - t.freed.size());
}
