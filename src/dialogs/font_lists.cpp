// The lists of tags, faces and sizes.

#include "dialogs/font_lists.h"

#include "core/base/text.h"
#include "graphics/fonts/font_styles.h"
#include "graphics/fonts/installed_fonts.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr std::string_view screen_only_mark = "  *S";
constexpr std::string_view printer_only_mark = "  *P";

std::string marked(std::string text, int devices) {
    if (devices == font_device::screen)
        text += screen_only_mark;
    else if (devices == font_device::printer)
        text += printer_only_mark;
    return text;
}

std::span<const font_size_entry> sizes_of(std::string_view face) {
    return face == font_info_record::no_change ? std::span<const font_size_entry>{} : load_font_sizes(face);
}

} // namespace

std::vector<std::string> math_tag_names() {
    std::vector<std::string> names;
    names.reserve(std::size(math_tags));
    for (const font_tag tag : math_tags)
        names.push_back(get_font_face_name(font_tag_number(tag)));
    return names;
}

std::string face_entry(std::string_view face) {
    return marked(std::string(face), installed_font_flags(face));
}

std::string size_entry(std::string_view face, int points) {
    return marked(std::to_string(points), font_size_flags(face, points));
}

std::vector<std::string> face_entries() {
    std::vector<std::string> entries;
    for (const installed_font& font : installed_fonts())
        entries.push_back(marked(font.face, font.devices));
    return entries;
}

std::vector<std::string> size_entries(std::string_view face) {
    std::vector<std::string> entries;
    for (const font_size_entry& size : sizes_of(face))
        entries.push_back(marked(std::to_string(size.points), size.devices));
    return entries;
}

std::string face_of_entry(std::string_view entry) {
    if (entry.ends_with(screen_only_mark) || entry.ends_with(printer_only_mark))
        entry.remove_suffix(screen_only_mark.size());
    return std::string(entry.empty() ? font_info_record::no_change : entry);
}

int size_of_entry(std::string_view entry) {
    return text_scanner(entry).integer().value_or(keep_points);
}

int math_tag_index(int tag) {
    const auto found = std::ranges::find(math_tags, tag, font_tag_number);
    return found == math_tags.end() ? -1 : static_cast<int>(found - math_tags.begin());
}

int face_index(std::string_view face) {
    const installed_font* font = find_installed_font(face);
    return font == nullptr ? -1 : static_cast<int>(font - installed_fonts().data());
}

int nearest_size_index(std::string_view face, int points) {
    const auto sizes = sizes_of(face);
    if (sizes.empty() || points == keep_points)
        return -1;
    const auto found = std::ranges::lower_bound(sizes, points, {}, &font_size_entry::points);
    return static_cast<int>(std::min(found, sizes.end() - 1) - sizes.begin());
}

int nearest_size(std::string_view face, int points) {
    const int index = nearest_size_index(face, points);
    return index < 0 ? points : sizes_of(face)[index].points;
}

vertical_position vertical_position_of(int baseline_offset) {
    if (baseline_offset == font_info_record::no_position)
        return vertical_position::keep;
    if (baseline_offset == 0)
        return vertical_position::normal;
    return baseline_offset > 0 ? vertical_position::subscript : vertical_position::superscript;
}

font_style_record unchanged_font() {
    return {static_cast<int>(vertical_position::keep),
            std::string(font_info_record::no_change),
            keep_points,
            keep_attribute,
            keep_attribute,
            keep_attribute};
}

} // namespace solvane
