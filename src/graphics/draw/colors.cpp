// The colour table, and the user's colours in the private settings file.
#include "graphics/draw/colors.h"

#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "graphics/draw/draw_state.h"
#include "platform/application.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "shell/services.h"

#include <algorithm>
#include <array>

namespace solvane {

namespace {

// Keeps a table of numbered colours in one shared state, which drawing code reads by index and the
// settings reach by user slot. Loading fills the user entries from the system's colours, then from
// the settings file, and writes the set back when one was missing. The background entry is
// derived, so it is computed anew after a change of the user's background or of the flag that
// shows regions. Choosing a draw colour may replace the index asked for, and hands back the
// previous one so that a caller can restore it.
constexpr color_value black = make_color_value(0, 0, 0);
constexpr color_value blue = make_color_value(0, 0, 255);
constexpr color_value green = make_color_value(0, 255, 0);
constexpr color_value cyan = make_color_value(0, 255, 255);
constexpr color_value red = make_color_value(255, 0, 0);
constexpr color_value magenta = make_color_value(255, 0, 255);
constexpr color_value olive = make_color_value(128, 164, 0);
// Serves as a mask too: its value is 0xFFFFFF, so `& white` keeps the three colour bytes of a
// number and clears the top one.
constexpr color_value white = make_color_value(255, 255, 255);

constexpr int highlight_grey = 220;
constexpr int grey_step = 16;

constexpr std::string_view colors_section = "System-Colors";

// Indexed by slot. load_colors takes the first three from here but picks the annotation colour
// itself, so the fourth is used only when set_user_color is asked for the system's choice.
constexpr std::array<platform::system_color, user_color_slot::count> system_choices{
    platform::system_color::window, platform::system_color::active_caption, platform::system_color::window_text,
    platform::system_color::inactive_caption};

// Where each user colour is kept. The background's entry is the one that "show regions" leaves alone.
constexpr std::array<color_index, user_color_slot::count> user_entries{
    color_index::normal_background, color_index::text, color_index::equation, color_index::annotation};

struct color_state {
    // In the order of color_index. Entries 8 to 12 hold these values only until load_colors
    // replaces them.
    std::array<color_value, color_count> color_table{black, blue,  green, cyan,  red, magenta, olive,
                                                     white, white, blue,  black, red, white};
    int marked_document = no_document;
    bool show_regions_background = false;
};

color_state colors;

color_value& entry(color_index index) {
    // An index outside the table gives its nearest end: 20 is read as 12, and -1 as 0.
    return colors.color_table[std::clamp(static_cast<int>(index), 0, color_count - 1)];
}

bool is_user_slot(int slot) {
    return slot >= 0 && slot < user_color_slot::count;
}

color_value system_choice(int slot) {
    return platform::get_system_color(system_choices[slot]).packed();
}

std::string key_of(int slot) {
    return format_text("Color-%d", slot);
}

// The number of colours read: reading stops at the first that is missing.
int read_user_colors() {
    const platform::profile settings(get_ini_path());
    for (int slot = 0; slot < user_color_slot::count; ++slot) {
        const std::string text = settings.text(colors_section, key_of(slot));
        const std::optional<long long> value = text_scanner(text).long_integer();
        if (!value)
            return slot;
        // Colours read before a gap stay in the table. With slots 0 and 1 stored and 2 missing the
        // result is 2, and a stored slot 3 is not looked at.
        entry(user_entries[slot]) = static_cast<color_value>(*value) & white;
    }
    return user_color_slot::count;
}

void update_background_entry() {
    // The user's background must be in the table before this runs, since highlight_color compares
    // its grey with it.
    entry(color_index::background) =
        colors.show_regions_background ? highlight_color() : entry(color_index::normal_background);
}

// A window clears what it uncovers to this colour.
void update_window_background(int document) {
    if (platform::window* window = document_window(document))
        window->set_background(platform::color::from_packed(background_color()));
}

void show_background(bool highlight) {
    if (is_printing())
        return;
    // The order matters: the entry is computed from the flag, and the window takes its colour from
    // the entry.
    colors.show_regions_background = highlight;
    update_background_entry();
    update_window_background(this_document);
}

} // namespace

color_value get_color(color_index index) {
    // The grey that shows the regions is the screen's own: a copy of the window has the page there.
    if (index == color_index::background && copying_window())
        return entry(color_index::normal_background);
    return entry(index);
}

color_value get_user_color(int slot) {
    return is_user_slot(slot) ? entry(user_entries[slot]) : black;
}

color_value background_color() {
    // Reads the entry directly, without the exception that get_color makes while the window is
    // copied.
    return entry(color_index::background);
}

color_value equation_color() {
    return entry(color_index::equation);
}

color_index set_draw_color(color_index index) {
    const color_index previous = draw_state.current_color;
    // Tested before the printer, so that the annotation colour of a marked document still ends as
    // black on a monochrome printer.
    if ((index == color_index::text || index == color_index::equation) && is_marked_document(current_document()))
        index = color_index::annotation;
    if (is_printing() && !draw_state.color_printer && index != color_index::white)
        index = color_index::black;
    // The index is kept as replaced above, and that is what the next call returns as the previous
    // one.
    draw_state.current_color = index;
    return previous;
}

bool load_colors() {
    for (const int slot : {user_color_slot::background, user_color_slot::text, user_color_slot::equation})
        entry(user_entries[slot]) = system_choice(slot);
    const int first_missing = read_user_colors();
    update_background_entry();
    if (first_missing == user_color_slot::count)
        return true;

    // No default may vanish in the background.
    const color_value background = entry(color_index::normal_background);
    // Here the text colour came from the system, not from the settings. With slot 2 as the first
    // missing one, the text is the user's own choice and stays, even if it equals the background.
    if (first_missing <= user_color_slot::text && entry(color_index::text) == background)
        entry(color_index::text) = blue;
    // The annotation is the last slot, so it was not read whenever this point is reached; a value
    // stored behind a gap is replaced as well.
    entry(color_index::annotation) = background == red ? green : red;
    return save_colors();
}

// In one change of the file, since each change is flushed to the disk.
bool save_colors() {
    std::array<std::string, user_color_slot::count> keys;
    std::array<std::string, user_color_slot::count> values;
    std::array<platform::profile_entry, user_color_slot::count> entries;
    for (int slot = 0; slot < user_color_slot::count; ++slot) {
        keys[slot] = key_of(slot);
        // Written in decimal, so white is stored as 16777215.
        values[slot] = std::to_string(get_user_color(slot));
        entries[slot] = {keys[slot], values[slot]};
    }
    return platform::profile(get_ini_path()).write(colors_section, entries);
}

void set_user_color(int slot, color_value value, bool use_system) {
    if (!is_user_slot(slot))
        return;
    entry(user_entries[slot]) = use_system ? system_choice(slot) : value & white;
    // Slot 0 changes the colour from which both the shown background and the highlight grey
    // follow.
    update_background_entry();
    update_window_background(this_document);
    save_colors();
}

void set_marked_document(int document) {
    colors.marked_document = document;
}

void clear_marked_document() {
    colors.marked_document = no_document;
}

bool is_marked_document(int document) {
    // Without the first test, no_document would count as marked whenever no document is.
    return document != no_document && document == colors.marked_document;
}

void show_highlight_background() {
    show_background(true);
}

void show_normal_background() {
    show_background(false);
}

bool highlight_active() {
    return colors.show_regions_background;
}

color_value highlight_color() {
    const color_value usual = make_color_value(highlight_grey, highlight_grey, highlight_grey);
    // Compared with the user's background, not the shown one, which may already be this grey. A
    // user background of 220, 220, 220 gives 204, 204, 204.
    if (usual != entry(color_index::normal_background))
        return usual;
    const int darker = highlight_grey - grey_step;
    return make_color_value(darker, darker, darker);
}

} // namespace solvane
