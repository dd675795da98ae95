// The thirteen numbered colours of the program, the four of them that the user chooses, and the current colour.
#pragma once

#include <cstdint>

namespace solvane {

// A colour as the settings and the commands spell it: 0x00BBGGRR.
using color_value = std::uint32_t;

[[nodiscard]] constexpr color_value make_color_value(int red, int green, int blue) {
    return static_cast<color_value>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

enum class color_index : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    olive = 6,
    white = 7,
    background = 8, // grey while the document shows its regions, though not in a copy of the window
    text = 9,
    equation = 10,
    annotation = 11,
    normal_background = 12, // the user's background, whatever the document shows
};

inline constexpr int color_count = 13;

// The user colours by slot number, as menus and commands name them.
namespace user_color_slot {
inline constexpr int background = 0;
inline constexpr int text = 1;
inline constexpr int equation = 2;
inline constexpr int annotation = 3;
inline constexpr int count = 4;
} // namespace user_color_slot

[[nodiscard]] color_value get_color(color_index index);
[[nodiscard]] color_value get_user_color(int slot);
[[nodiscard]] color_value background_color();
[[nodiscard]] color_value equation_color();

// Chooses the colour of what is drawn next and gives the previous one. Text and equations of the marked document take
// the annotation colour; a monochrome printer prints all but white in black.
color_index set_draw_color(color_index index);

// Reads the user colours from the settings; missing ones get defaults, which are written back. True on success.
bool load_colors();

// True when all four user colours were written.
bool save_colors();

// Changes and saves one user colour, to `value` or to the system's choice. The caller repaints.
void set_user_color(int slot, color_value value, bool use_system);

// The document (by slot) whose text and equations are drawn in the annotation colour.
void set_marked_document(int document);
void clear_marked_document();
[[nodiscard]] bool is_marked_document(int document);

// Switches color_index::background between the grey of "show regions" and the user's colour (not while printing).
void show_highlight_background();
void show_normal_background();
[[nodiscard]] bool highlight_active();

// A grey that differs from the user's background.
[[nodiscard]] color_value highlight_color();

} // namespace solvane
