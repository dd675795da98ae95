// The numbers in a command's text.
#pragma once

#include "core/base/text.h"
#include "core/documents/grid.h"

#include <algorithm>
#include <array>

namespace solvane {

// The first `Count` integers. One that cannot be read, and all after it, keep their defaults. All
// are cut to the range of a coordinate, so that arithmetic on them cannot overflow.
template <std::size_t Count>
[[nodiscard]] std::array<int, Count> integer_arguments(std::string_view text, std::array<int, Count> values = {}) {
    text_scanner fields(text);
    for (int& value : values) {
        const std::optional<int> number = fields.integer();
        if (!number)
            break;
        value = std::clamp(*number, -largest_coordinate, largest_coordinate);
    }
    return values;
}

[[nodiscard]] inline int integer_argument(std::string_view text, int fallback = 0) {
    return integer_arguments<1>(text, {fallback})[0];
}

// The argument of a `redraw` of part of a window.
struct redraw_area {
    int doc = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Empty unless all five numbers are there.
[[nodiscard]] inline std::optional<redraw_area> parse_redraw_area(std::string_view text) {
    constexpr int missing = largest_coordinate + 1;
    const auto [doc, left, top, right, bottom] = integer_arguments<5>(text, {0, 0, 0, 0, missing});
    if (bottom == missing)
        return std::nullopt;
    return redraw_area{doc, left, top, right, bottom};
}

} // namespace solvane
