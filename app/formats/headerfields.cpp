#include "formats/headerfields.h"

const tagHeaderField* zFieldByTag(std::string_view name) {
    for (const tagHeaderField& f : HeaderFields) {
        // The first letter rules out most names without a comparison.
        if (!name.empty() && name[0] == f.tag[0] && name == f.tag) return &f;
    }
    return nullptr;
}
