// Points, sizes, rectangles and colours as the desktop sees them. One unit is 1/96 inch; y grows downwards.
#pragma once

#include <cstdint>

namespace solvane::platform {

constexpr int units_per_inch = 96;

struct point {
    int x = 0;
    int y = 0;

    bool operator==(const point&) const = default;
};

struct extent {
    int width = 0;
    int height = 0;

    bool operator==(const extent&) const = default;
};

// The right column and the bottom row lie outside the rectangle.
struct rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int width() const { return right - left; }
    [[nodiscard]] constexpr int height() const { return bottom - top; }
    [[nodiscard]] constexpr extent size() const { return {width(), height()}; }
    [[nodiscard]] constexpr bool empty() const { return right <= left || bottom <= top; }
    [[nodiscard]] constexpr bool contains(point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    bool operator==(const rect&) const = default;
};

[[nodiscard]] constexpr rect rect_at(point corner, extent size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

// The same area with left <= right and top <= bottom.
[[nodiscard]] rect normalized(const rect& area);

// The smallest rectangle round both; an empty one adds nothing.
[[nodiscard]] rect united(const rect& a, const rect& b);

// What the two have in common; all zero when that is nothing.
[[nodiscard]] rect intersected(const rect& a, const rect& b);

enum class orientation { horizontal, vertical };

struct color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // Files and settings store a colour as the number 0x00BBGGRR.
    [[nodiscard]] static constexpr color from_packed(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16)};
    }
    [[nodiscard]] constexpr std::uint32_t packed() const {
        return std::uint32_t{red} | std::uint32_t{green} << 8 | std::uint32_t{blue} << 16;
    }

    bool operator==(const color&) const = default;
};

constexpr color black{0, 0, 0};
constexpr color white{255, 255, 255};

} // namespace solvane::platform
