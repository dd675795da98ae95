// The lists of faces and sizes. Every face of the desktop is scalable, and prints as it shows.
#include "graphics/fonts/installed_fonts.h"

#include "core/base/text.h"
#include "core/documents/grid.h"
#include "graphics/draw/draw_state.h"
#include "graphics/print/printer_setup.h"
#include "platform/encoding.h"
#include "platform/font.h"
#include "platform/profile.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace solvane {

namespace {

constexpr int points_per_inch = 72;
constexpr std::array standard_sizes{8, 10, 12, 14, 16, 18, 20, 24, 36, 48, 72};

constexpr std::string_view substitutes_section = "FontSubstitutes";
constexpr std::string_view greek_section = "solvane";

struct font_substitute {
    std::string face;
    std::string substitute;
};

struct font_lists {
    int devices = 0; // those for which the lists were made; 0 before the first time
    std::vector<installed_font> faces;
    std::vector<font_size_entry> sizes; // the same for every face
    std::vector<font_substitute> substitutes;
    std::optional<std::string> greek_on_screen;
    std::optional<std::string> greek_on_printer;
    std::deque<std::string> face_names; // a deque, so that a name never moves
    // The faces asked for last, as they were spelled, and what was found for each: text is laid out by selecting
    // its font anew wherever its codes change, and a text of equations changes it at every part, between a few
    // faces, such as the text's own and Symbol for a root's sign.
    struct face_found {
        std::string asked;
        const installed_font* found = nullptr;
    };
    std::array<std::optional<face_found>, 4> recently_found;
    std::size_t next_found = 0;
};

font_lists lists;

// The user's own pairs come first, so that they win.
void read_font_substitutes() {
    const platform::profile settings = platform::system_profile();
    for (const std::string& face : settings.keys(substitutes_section))
        lists.substitutes.push_back({face, settings.text(substitutes_section, face)});
    lists.substitutes.insert(
        lists.substitutes.end(),
        {{"Helv", "MS Sans Serif"}, {"Tms Rmn", "MS Serif"}, {"Helvetica", "Arial"}, {"Times", "Times New Roman"}});
}

std::optional<std::string> read_greek_face(std::string_view key, int device) {
    std::string face = platform::system_profile().text(greek_section, key);
    const installed_font* font = find_installed_font(face);
    if (font == nullptr || (font->devices & device) == 0)
        return std::nullopt;
    return face;
}

void read_greek_fonts() {
    lists.greek_on_printer = read_greek_face("greek_on_printer", font_device::printer);
    lists.greek_on_screen = read_greek_face("greek_on_screen", font_device::screen);
}

void enumerate_fonts(int devices) {
    lists.faces.clear();
    lists.recently_found = {};
    for (const platform::font_face& face : platform::font_faces())
        lists.faces.push_back({face.name, devices});
    std::ranges::sort(lists.faces, {}, &installed_font::face);
}

void enumerate_font_sizes(int devices) {
    lists.sizes.clear();
    for (const int points : standard_sizes)
        lists.sizes.push_back({points_to_logical_height(points), points, devices});
}

int present_devices() {
    return font_device::screen | (printer_available() ? font_device::printer : 0);
}

const font_lists& loaded_lists() {
    if (lists.devices != present_devices())
        load_installed_fonts();
    return lists;
}

} // namespace

void load_installed_fonts() {
    if (lists.devices == 0)
        read_font_substitutes();
    else if (is_printing())
        return;
    lists.devices = present_devices();
    enumerate_fonts(lists.devices);
    enumerate_font_sizes(lists.devices);
    read_greek_fonts();
}

std::span<const installed_font> installed_fonts() {
    return loaded_lists().faces;
}

const installed_font* find_installed_font(std::string_view face) {
    const std::vector<installed_font>& faces = loaded_lists().faces;
    for (const std::optional<font_lists::face_found>& recent : lists.recently_found) {
        if (recent && recent->asked == face)
            return recent->found;
    }
    // The desktop and the settings may spell a face in UTF-8, and documents in Windows-1252.
    const auto found = std::ranges::find_if(
        faces, [&](const installed_font& font) { return platform::same_text_ignoring_case(font.face, face); });
    const installed_font* font = found != faces.end() ? &*found : nullptr;
    lists.recently_found[lists.next_found] = {std::string(face), font};
    lists.next_found = (lists.next_found + 1) % lists.recently_found.size();
    return font;
}

int installed_font_flags(std::string_view face) {
    const installed_font* font = find_installed_font(face);
    return font != nullptr && font->face == face ? font->devices : 0;
}

std::span<const font_size_entry> load_font_sizes(std::string_view face) {
    if (find_installed_font(face) == nullptr)
        return {};
    return lists.sizes;
}

int find_font_size(std::span<const font_size_entry> sizes, int points) {
    if (sizes.empty())
        return -1;
    const auto first_larger = std::ranges::upper_bound(sizes, points, {}, &font_size_entry::points);
    return std::max(static_cast<int>(first_larger - sizes.begin()) - 1, 0);
}

int font_size_flags(std::string_view face, int points) {
    const std::span<const font_size_entry> sizes = load_font_sizes(face);
    const auto found = std::ranges::find(sizes, points, &font_size_entry::points);
    return found != sizes.end() ? found->devices : 0;
}

int points_to_logical_height(int points) {
    const long long height = static_cast<long long>(points) * units_per_inch_y / points_per_inch;
    return static_cast<int>(-std::clamp<long long>(height, -largest_coordinate, largest_coordinate));
}

std::string substitute_face_name(std::string_view face) {
    if (find_installed_font(face) == nullptr) {
        for (const font_substitute& pair : lists.substitutes) {
            if (pair.face == face && find_installed_font(pair.substitute) != nullptr)
                return pair.substitute;
        }
    }
    return std::string(face);
}

std::optional<std::string> greek_face(int device) {
    return device == font_device::printer ? loaded_lists().greek_on_printer : loaded_lists().greek_on_screen;
}

int intern_face_name(std::string_view face) {
    const std::string name = substitute_face_name(face);
    const auto index = std::ranges::find(lists.face_names, name) - lists.face_names.begin();
    if (index == std::ssize(lists.face_names))
        lists.face_names.push_back(name);
    return static_cast<int>(index);
}

const std::string* face_name_by_index(int index) {
    return index >= 0 && index < std::ssize(lists.face_names) ? &lists.face_names[index] : nullptr;
}

} // namespace solvane
