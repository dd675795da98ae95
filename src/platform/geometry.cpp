// Operations on rectangles.
#include "platform/geometry.h"

#include <algorithm>

namespace solvane::platform {

rect normalized(const rect& area) {
    return {std::min(area.left, area.right), std::min(area.top, area.bottom), std::max(area.left, area.right),
            std::max(area.top, area.bottom)};
}

// An empty operand is dropped wherever it lies, or a default one would stretch the result to the
// origin. When both are empty, `b` comes back with its own coordinates, not zeroed.
rect united(const rect& a, const rect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

rect intersected(const rect& a, const rect& b) {
    const rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    // Spans 0..10 and 20..30 give left 20 and right 10, which counts as empty.
    return common.empty() ? rect{} : common;
}

} // namespace solvane::platform
