// The program's icon, and those of the bars' buttons: outlines on a grid of 24, with one accent each.

#include "resources/icons.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::box_path;
using platform::circle_path;
using platform::icon;
using platform::ink;

// Draws the program's icon and the button icons from paths and letters. command_icon looks an id
// up in the icons table and calls the drawing function of its row, which builds a new icon on
// every call. Small helpers such as page, magnifier and letter give related buttons a common base,
// to which the row adds its own strokes. The paths use SVG commands with absolute coordinates, and
// y grows downwards.
constexpr double heavy = 2.25;

icon page() {
    return icon().stroke("M5 3 H14 L19 8 V21 H5 Z M14 3 V8 H19");
}

// The handle starts about 7.07 from the lens centre, just beyond the radius of 6.5, so that it
// does not run into the lens.
icon magnifier() {
    return icon().stroke(circle_path(10.5, 10.5, 6.5)).stroke("M15.5 15.5 L20.5 20.5", ink::foreground, heavy);
}

icon letter(std::string text, bool bold, bool italic) {
    return icon().text(12, 18, std::move(text), {.size = 19, .bold = bold, .italic = italic});
}

// A larger baseline lies lower: 16 and 21 put the 2 five units below the x's baseline for a
// subscript, while 19 and 11 raise it by eight for a superscript.
icon scripted(double letter_baseline, double script_baseline) {
    return icon()
        .text(9, letter_baseline, "x", {.size = 21})
        .text(18, script_baseline, "2", {.size = 12, .bold = true, .paint = ink::accent});
}

icon contents_icon() {
    return icon()
        .fill(circle_path(5, 6, 1.6) + circle_path(5, 12, 1.6) + circle_path(5, 18, 1.6), ink::accent)
        .stroke("M9.5 6 H20.5 M9.5 12 H20.5 M9.5 18 H20.5");
}

// The lower half repeats the upper one ten units down for the lines, so both letters have the same
// pair beside them.
icon index_icon() {
    const platform::icon_lettering initial{.size = 11.5, .serif = false, .bold = true, .paint = ink::accent};
    return icon()
        .text(6, 11, "A", initial)
        .text(6, 21.5, "Z", initial)
        .stroke("M13 5 H21 M13 9 H18 M13 15 H21 M13 19 H18");
}

// The pad's right edge is left open from y 9 to 19, where the pencil crosses it.
icon scratchpad_icon() {
    return icon()
        .stroke("M17 9 V4.5 H4 V21 H17 V19 M7.5 2.5 V6.5 M13.5 2.5 V6.5 M7.5 11 H12 M7.5 15 H9.5")
        .fill("M11.5 18.5 L12.3 15 L19.5 7.8 L22.2 10.5 L15 17.7 Z", ink::amber);
}

// The body's lower edge is open between x 7 and 17, exactly the width of the sheet that comes out
// there.
icon print_icon() {
    return icon()
        .stroke("M7 8 V3.5 H17 V8 M7 17 H3 V8 H21 V17 H17")
        .stroke(box_path(7, 13.5, 17, 20.5))
        .fill(circle_path(17.5, 10.8, 1.1), ink::accent);
}

// The blades mirror each other about x 12, and each ends close to the ring on the opposite side.
icon cut_icon() {
    return icon()
        .stroke("M7 3 L15.2 16 M17 3 L8.8 16")
        .stroke(circle_path(7, 18, 2.8) + circle_path(17, 18, 2.8), ink::accent);
}

// The board's outline has gaps where the clip and the sheet lie, so no lines show through them.
icon paste_icon() {
    return icon()
        .stroke("M8 5 H4 V20 H8 M14 5 H18 V8")
        .stroke(box_path(8, 3, 14, 7, 1))
        .stroke(box_path(11, 11, 21, 21.5, 1), ink::accent);
}

// The second arrow is the first turned by half a circle about 12,12: each point x,y becomes
// 24-x,24-y, so 4,10.5 becomes 20,13.5. A change to one arrow has to be made to the other in the
// same way.
icon automatic_icon() {
    return icon()
        .stroke("M4 10.5 C4.8 6.5 8 3.8 12 3.8 C15.3 3.8 18 5.6 19.5 8.5 M20 4 V8.5 H15.5 "
                "M20 13.5 C19.2 17.5 16 20.2 12 20.2 C8.7 20.2 6 18.4 4.5 15.5 M4 20 V15.5 H8.5")
        .stroke("M9.5 10.3 H14.5 M9.5 13.7 H14.5", ink::accent, 1.8);
}

icon calculate_icon() {
    return icon()
        .stroke(box_path(5, 2.5, 19, 21.5, 2))
        .fill(box_path(7.5, 5, 16.5, 9, 0.5), ink::accent)
        .fill(circle_path(8.7, 13, 1.1) + circle_path(12, 13, 1.1) + circle_path(15.3, 13, 1.1) +
              circle_path(8.7, 17.3, 1.1) + circle_path(12, 17.3, 1.1) + circle_path(15.3, 17.3, 1.1));
}

icon search_icon() {
    return icon()
        .stroke("M11 21 H4 V3 H17 V8.5 M7.5 7.5 H13.5 M7.5 11 H9.5")
        .stroke(circle_path(15, 15, 4), ink::accent, 1.8)
        .stroke("M18 18 L21.5 21.5", ink::accent, heavy);
}

icon help_icon() {
    return icon()
        .stroke(circle_path(12, 12, 9))
        .stroke("M9.2 9.6 C9.2 6.2 14.8 6.2 14.8 9.6 C14.8 11.6 12 11.6 12 13.8", ink::accent, 1.8)
        .fill(circle_path(12, 17, 1.15), ink::accent);
}

// Holds a function instead of a finished icon, so that the table can be constexpr; lambdas without
// captures convert to this pointer.
struct icon_row {
    menu_id id;
    icon (*draw)();
};

// An id should have one row, since the search stops at the first match.
constexpr icon_row icons[] = {
    {menu_id::book_contents, contents_icon},
    {menu_id::book_index, index_icon},
    {menu_id::previous_section, [] { return icon().stroke("M20 12 H4.5 M11 5.5 L4.5 12 L11 18.5", ink::accent, 2); }},
    {menu_id::next_section, [] { return icon().stroke("M4 12 H19.5 M13 5.5 L19.5 12 L13 18.5", ink::accent, 2); }},
    {menu_id::book_back,
     [] {
         return icon()
             .stroke("M4.2 9 C5.6 5.6 8.7 3.6 12.3 3.6 C17 3.6 20.7 7.3 20.7 12 C20.7 16.7 17 20.4 12.3 20.4 "
                     "C8.5 20.4 5.3 18 4.2 14.6 M3.7 4.3 V9 H8.4")
             .stroke("M12.3 7.8 V12.4 L15.4 14.3", ink::accent, 1.8);
     }},
    {menu_id::previous_page, [] { return page().stroke("M12 18 V11 M9 14 L12 11 L15 14", ink::accent, 1.8); }},
    {menu_id::next_page, [] { return page().stroke("M12 11 V18 M9 15 L12 18 L15 15", ink::accent, 1.8); }},
    {menu_id::search_button, search_icon},
    {menu_id::scratchpad, scratchpad_icon},
    {menu_id::print, print_icon},
    {menu_id::undo,
     [] { return icon().stroke("M4.5 9 H15 C22 9 22 19 15 19 H9").stroke("M9 4.5 L4.5 9 L9 13.5", ink::accent, 1.8); }},
    {menu_id::cut, cut_icon},
    {menu_id::copy,
     [] { return icon().stroke("M6 16.5 H4 V3 H15 V5").stroke(box_path(9, 8, 20, 21, 1), ink::accent); }},
    {menu_id::paste, paste_icon},
    {menu_id::create_text_region,
     [] {
         return icon()
             .text(9, 19, "A", {.size = 20})
             .stroke("M17.5 4.5 H21.5 M19.5 4.5 V19.5 M17.5 19.5 H21.5", ink::accent);
     }},
    {menu_id::automatic_mode, automatic_icon},
    {menu_id::calculate, calculate_icon},
    {menu_id::zoom, [] { return magnifier().stroke("M7.5 10.5 H13.5 M10.5 7.5 V13.5", ink::accent, 1.8); }},
    {menu_id::help_contents, help_icon},

    {menu_id::font_bold, [] { return letter("B", true, false); }},
    {menu_id::font_italic, [] { return letter("I", false, true); }},
    {menu_id::font_underline, [] { return letter("U", false, false).stroke("M6 21 H18"); }},
    {menu_id::font_normal,
     [] {
         return icon().text(12, 16, "x", {.size = 21}).stroke("M4 18.5 H7 M17 18.5 H20 M10.5 18.5 H13.5", ink::accent);
     }},
    {menu_id::font_subscript, [] { return scripted(16, 21); }},
    {menu_id::font_superscript, [] { return scripted(19, 11); }},
};

} // namespace

// An open book, with a curve running over its pages.
icon program_icon() {
    // Fixed colours, unlike the inks of the button icons.
    constexpr platform::color cover{0x2B, 0x6C, 0xD4};
    constexpr platform::color fold{0xC5, 0xD6, 0xF0};
    constexpr platform::color curve{0xF2, 0x8C, 0x18};
    // The cover goes first because it fills nearly the whole grid and would hide the pages and the
    // curve.
    return icon()
        .fill(box_path(1, 1, 23, 23, 5), cover)
        .fill("M12 7 C10 5.4 7 5.2 4 5.8 V17.6 C7 17 10 17.2 12 18.8 C14 17.2 17 17 20 17.6 V5.8 C17 5.2 14 5.4 12 7 Z",
              platform::white)
        .stroke("M12 7.3 V18.4", fold, 0.7)
        .stroke("M5.8 13 C7.6 7 10 7.6 12 12 C14 16.4 16.4 16.6 18.2 10.6", curve, 1.5);
}

icon command_icon(menu_id id) {
    // Without a row the result is an empty icon, so callers have no null case to handle.
    const auto* row = std::ranges::find(icons, id, &icon_row::id);
    return row != std::end(icons) ? row->draw() : icon();
}

} // namespace solvane
