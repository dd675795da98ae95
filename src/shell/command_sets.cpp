// The sets of commands that help mode and long operations treat alike.

#include "shell/command_sets.h"

#include <algorithm>
#include <span>
#include <utility>

namespace solvane {
namespace {

using enum menu_id;

// Answers whether a command belongs to one of several fixed sets, and maps the ids of a range to
// one id. Three sets are plain lists searched from the front; the symbolic commands are recognised
// by the bounds of their id range instead. No state is kept, so a command's treatment changes only
// with the tables or the numbering of the ids. The lists are independent of each other, and an id
// may stand in more than one.
constexpr menu_id help_mode_commands[] = {
    key_page_up,  control_page_up, shift_page_up, key_page_down, control_page_down, shift_page_down, key_left,
    key_right,    key_up,          key_down,      key_home,      control_home,      key_end,         control_end,
    backward,     screen_top,      screen_left,   forward,       screen_right,      key_enter,       key_tab,
    key_back_tab, shift_left,      shift_right,   shift_up,      shift_down};

// Shares no id with help_mode_commands, since a command cannot both run in help mode and be
// ignored there; an id added to one list must stay out of the other.
constexpr menu_id help_ignored_commands[] = {
    key_backspace,        split_equation, skip_line, skip_paragraph, skip_sentence, skip_page,
    toggle_region_frames, skip_word,      key_space, key_insert,     context_help,  insert_infinity};

// Overlaps both help lists: key_left is also a help mode command, and key_space an ignored one.
// Neither follows from the other, though: calculate is only here, and screen_top only among the
// help mode commands. A new movement command therefore has to be considered for each list.
constexpr menu_id busy_passthrough_commands[] = {separate_regions,
                                                 create_text_region,
                                                 create_text_band,
                                                 greek_variable,
                                                 calculate,
                                                 automatic_mode,
                                                 create_xy_plot,
                                                 create_polar_plot,
                                                 create_surface_plot,
                                                 create_contour_plot,
                                                 create_picture,
                                                 refresh,
                                                 key_page_up,
                                                 control_page_up,
                                                 shift_page_up,
                                                 key_page_down,
                                                 control_page_down,
                                                 shift_page_down,
                                                 key_left,
                                                 key_right,
                                                 key_up,
                                                 key_down,
                                                 key_home,
                                                 control_home,
                                                 key_end,
                                                 control_end,
                                                 backward,
                                                 screen_left,
                                                 forward,
                                                 screen_right,
                                                 key_backspace,
                                                 key_tab,
                                                 key_enter,
                                                 skip_word,
                                                 key_back_tab,
                                                 key_space,
                                                 key_insert,
                                                 insert_infinity,
                                                 shift_left,
                                                 shift_right,
                                                 shift_up,
                                                 shift_down,
                                                 insert_pi,
                                                 save,
                                                 open,
                                                 save_configuration,
                                                 paste_special,
                                                 select_all,
                                                 headers_footers,
                                                 check_spelling,
                                                 clear,
                                                 execute_configuration,
                                                 insert_document,
                                                 save_as,
                                                 toggle_ovelin,
                                                 rule_packs,
                                                 load_symbolic_processor};

// The first and last id of each range. The pairs are tried in this order, so if two ranges
// overlapped, the earlier pair would decide.
constexpr std::pair<menu_id, menu_id> id_ranges[] = {
    {first_window, last_window},
    {first_book, last_book},
    {first_rule_pack, last_rule_pack},
    {first_recent_file, last_recent_file},
};

// Looks at the ids one by one, so the lists need no order, and an id listed twice would change
// nothing.
bool contains(std::span<const menu_id> set, menu_id id) {
    return std::ranges::find(set, id) != set.end();
}

} // namespace

bool is_help_mode_command(menu_id id) {
    return contains(help_mode_commands, id);
}

bool is_help_ignored_command(menu_id id) {
    return contains(help_ignored_commands, id);
}

bool is_busy_passthrough_command(menu_id id) {
    return contains(busy_passthrough_commands, id);
}

bool is_symbolic_command(menu_id id) {
    // The test relies on the numbering in menu_id: a symbolic command counts only if its id lies
    // between these two, and any other id placed there would count as well.
    return is_between(id, first_symbolic, last_symbolic);
}

// Lets a caller keep one entry for a whole range: an id inside the range from first_book to
// last_book gives first_book, while an id outside the four ranges comes back unchanged. Folding
// the result again gives the same id.
menu_id fold_command_id(menu_id id) {
    for (const auto& [first, last] : id_ranges) {
        if (is_between(id, first, last))
            return first;
    }
    return id;
}

} // namespace solvane
