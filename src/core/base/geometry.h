// The points of a grid, and a matrix of bits in which to mark them.

#pragma once

#include <cstddef>
#include <vector>

namespace solvane {

struct long_point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(const long_point&, const long_point&) = default;
};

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
