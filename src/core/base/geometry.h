// Points and rectangles in which plots and tables are laid out, and a matrix of bits.

#pragma once

#include <cstddef>
#include <vector>

namespace solvane {

struct long_point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const long_point&, const long_point&) = default;
};

// All edges are inclusive, so a rectangle whose corners coincide is 1 by 1.
struct long_rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int width() const { return right - left + 1; }
    [[nodiscard]] constexpr int height() const { return bottom - top + 1; }
    [[nodiscard]] constexpr long_point top_left() const { return {left, top}; }
    [[nodiscard]] constexpr long_point bottom_right() const { return {right, bottom}; }

    friend constexpr bool operator==(const long_rect&, const long_rect&) = default;
};

[[nodiscard]] constexpr bool rect_contains(const long_rect& rect, long_point point) {
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

class bit_matrix {
public:
    bit_matrix(int width, int height) : width_(width), bits_(static_cast<std::size_t>(width) * height) {}

    void set(int x, int y) { bits_[index(x, y)] = true; }
    [[nodiscard]] bool test(int x, int y) const { return bits_[index(x, y)]; }
    void clear() { bits_.assign(bits_.size(), false); }

private:
    [[nodiscard]] std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    std::vector<bool> bits_;
};

} // namespace solvane
