// What the records of a metafile say, for the tests of pictures and of their copies.
#pragma once

#include "graphics/pictures/binary.h"
#include "graphics/pictures/wmf.h"

#include <string>
#include <string_view>
#include <vector>

namespace solvane::test {

// The numbers of the raster modes that the records set, in order.
inline std::vector<int> raster_codes_met(std::string_view bits) {
    std::vector<int> codes;
    for (const auto& [code, parameters] : wmf::records_of(bits)) {
        if (code == wmf::function::set_raster_mode)
            codes.push_back(binary_reader(parameters).u16());
    }
    return codes;
}

} // namespace solvane::test
