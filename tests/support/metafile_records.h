// What the records of a metafile say, for the tests of pictures and of their copies.
#pragma once

#include "graphics/pictures/binary.h"
#include "graphics/pictures/wmf.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The bytes of each text that the records draw with their own advances, with the character set of the font made last
// before it.
inline std::vector<std::pair<int, std::string>> texts_with_character_sets(std::string_view bits) {
    // After five words, and the flags for italic, underline and strike-out.
    constexpr std::size_t character_set_at = 13;
    std::vector<std::pair<int, std::string>> texts;
    int character_set = -1;
    for (const auto& [code, parameters] : wmf::records_of(bits)) {
        if (code == wmf::function::create_font && parameters.size() > character_set_at)
            character_set = static_cast<unsigned char>(parameters[character_set_at]);
        if (code != wmf::function::spaced_text)
            continue;
        binary_reader in(parameters);
        in.take(2 * sizeof(std::int16_t));
        const std::size_t count = in.u16();
        in.take(in.u16() != 0 ? 4 * sizeof(std::int16_t) : 0);
        texts.emplace_back(character_set, std::string(in.take(count)));
    }
    return texts;
}

// For each restore that brings back another raster mode than the one in force before it, whether the record right
// after it states that mode. A metafile starts in the mode that copies; each restore is of the latest save.
inline std::vector<bool> raster_modes_stated_after_restores(std::string_view bits) {
    std::vector<bool> stated;
    std::vector<int> saved;
    int in_force = wmf::raster_code(platform::raster_mode::copy);
    std::optional<int> brought_back;
    for (const auto& [code, parameters] : wmf::records_of(bits)) {
        const std::optional<int> just_brought_back = std::exchange(brought_back, std::nullopt);
        if (code == wmf::function::set_raster_mode)
            in_force = binary_reader(parameters).u16();
        if (just_brought_back)
            stated.push_back(code == wmf::function::set_raster_mode && in_force == *just_brought_back);
        if (code == wmf::function::save_state)
            saved.push_back(in_force);
        if (code == wmf::function::restore_state && !saved.empty()) {
            if (saved.back() != in_force)
                brought_back = saved.back();
            in_force = saved.back();
            saved.pop_back();
        }
    }
    if (brought_back)
        stated.push_back(false);
    return stated;
}

} // namespace solvane::test
