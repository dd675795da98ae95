// The run-length coded bits of BMP files, at 8 or 4 bits a pixel.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct decoded_runs {
    std::string rows;     // bottom row first, each of dib_row_size bytes
    std::size_t used = 0; // the bytes that the runs took, up to and with their end
};

// Pixels that the runs pass over are colour 0, and those that would fall outside the bitmap are dropped. Nothing when
// the bytes end while pixels are still to come.
[[nodiscard]] std::optional<decoded_runs> decode_bmp_runs(std::string_view bytes, int width, int height, int depth);

} // namespace solvane
