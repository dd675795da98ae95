// The type faces and sizes that the screen and the printer offer, stand-ins for missing faces, and face numbers.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace solvane {

// Bits that say where a face or a size is available.
namespace font_device {
inline constexpr int screen = 1;
inline constexpr int printer = 2;
} // namespace font_device

struct installed_font {
    std::string face;
    int devices = 0; // font_device bits
};

struct font_size_entry {
    int height = 0; // negative: the character height in document units
    int points = 0;
    int devices = 0; // font_device bits
};

// Rebuilds the list of faces (not while printing). Called at start-up and when the settings or the printer change.
void load_installed_fonts();

// Every face, sorted by name. Valid until the next load_installed_fonts.
[[nodiscard]] std::span<const installed_font> installed_fonts();

// The entry of a face, whatever its letter case; null when it is not installed.
[[nodiscard]] const installed_font* find_installed_font(std::string_view face);

// The font_device bits of a face spelt exactly so; 0 when it is not installed.
[[nodiscard]] int installed_font_flags(std::string_view face);

// The sizes of a face, smallest first; empty for a face that no device knows. Valid until the next call.
[[nodiscard]] std::span<const font_size_entry> load_font_sizes(std::string_view face);

// The index of that size, else of the next smaller one, else 0; -1 for an empty list.
[[nodiscard]] int find_font_size(std::span<const font_size_entry> sizes, int points);

// The font_device bits of exactly that size of the face; 0 when it is not offered.
[[nodiscard]] int font_size_flags(std::string_view face, int points);

// Points to a (negative) character height in document units.
[[nodiscard]] int points_to_logical_height(int points);

// The installed stand-in of a face that is missing; otherwise the face itself.
[[nodiscard]] std::string substitute_face_name(std::string_view face);

// The face that the settings name for Greek letters on one font_device, when it is installed there.
[[nodiscard]] std::optional<std::string> greek_face(int device);

// The number by which text regions refer to a face (after substitution). Numbers last for the whole run.
int intern_face_name(std::string_view face);

// The face with that number; null when there is none. The name stays valid for the whole run.
[[nodiscard]] const std::string* face_name_by_index(int index);

} // namespace solvane
