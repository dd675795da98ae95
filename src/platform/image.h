// A true-colour picture in memory.
#pragma once

#include "platform/geometry.h"

#include <cstddef>
#include <vector>

namespace solvane::platform {

struct image {
    int width = 0;
    int height = 0;
    std::vector<color> pixels; // Row by row from the top.

    image() = default;
    // `offset(0, height)` is width * height, the pixel count: 12 for 4 by 3. It reads `width`, so
    // `width` must stay declared before `pixels`.
    explicit image(extent size, color fill = white)
        : width(size.width), height(size.height), pixels(offset(0, size.height), fill) {}

    [[nodiscard]] bool empty() const { return pixels.empty(); }
    // Nothing checks the range: x equal to `width` reaches the next row's first pixel.
    [[nodiscard]] color& at(int x, int y) { return pixels[offset(x, y)]; }
    [[nodiscard]] color at(int x, int y) const { return pixels[offset(x, y)]; }

    bool operator==(const image&) const = default;

private:
    [[nodiscard]] std::size_t offset(int x, int y) const {
        // Widened before multiplying, since 50000 * 50000 overflows an int.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

} // namespace solvane::platform
