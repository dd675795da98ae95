// The font bar. Every change that it makes is an engine command.

#include "shell/font_bar.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/commands/command_queue.h"
#include "core/files/record_strings.h"
#include "dialogs/font_lists.h"
#include "equation/edit/cursor_queries.h"
#include "graphics/fonts/font_styles.h"
#include "platform/event_loop.h"
#include "platform/frame.h"
#include "shell/bar_items.h"
#include "shell/event_guard.h"
#include "shell/frame.h"
#include "shell/menu_prompts.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "text/text_editor.h"

#include <algorithm>

namespace solvane {
namespace {

// What the bar is showing the font of.
enum class subject {
    nothing,
    default_text,
    text_selection,
    math_name,
    last_name, // the cursor has just left a name: the bar keeps its contents, but does not act
};

// Ties a toggle to the record field behind it through a pointer to member, so that show_font and
// click_button can walk one table and need no branch for each attribute.
struct attribute_button {
    menu_id id;
    int font_style_record::*value;
};

constexpr attribute_button attribute_buttons[] = {
    {menu_id::font_bold, &font_style_record::bold},
    {menu_id::font_italic, &font_style_record::italic},
    {menu_id::font_underline, &font_style_record::underline},
};

// The same pairing for the buttons that exclude one another. A position is a single value and not
// a field per button, so it is compared instead of being read through a member pointer.
struct position_button {
    menu_id id;
    vertical_position position;
};

constexpr position_button position_buttons[] = {
    {menu_id::font_normal, vertical_position::normal},
    {menu_id::font_subscript, vertical_position::subscript},
    {menu_id::font_superscript, vertical_position::superscript},
};

// What the bar shows and acts on. `bar` stays null until toggle_font_bar first builds it, and
// `mode` decides which engine command a change turns into.
struct font_bar_state {
    std::unique_ptr<platform::bar> bar;
    subject mode = subject::nothing;
    font_style_record font;
    vertical_position position = vertical_position::keep;
};

font_bar_state state;

// Asked by each path that leads to a change: choosing from a list, clicking a button and opening a
// list. `last_name` is refused although the bar still shows a font, because the cursor no longer
// stands on the name that the font belongs to.
bool can_act() {
    return !shell.help_mode && shell.active_document_window != nullptr && state.mode != subject::nothing &&
           state.mode != subject::last_name;
}

// ---- Showing

void read_selection() {
    // Reset first, so that no position button is down unless the text selection branch finds a
    // position.
    state.position = vertical_position::keep;
    if (shell.active_document_window == nullptr) {
        state.mode = subject::nothing;
    } else if (text_region_active() && text_selection_empty()) {
        state.mode = subject::default_text;
        state.font = get_font_style_decoded(font_tag_number(font_tag::text));
    } else if (text_region_active()) {
        const selection_font font = get_selection_font_info();
        state.mode = subject::text_selection;
        // A selection is reported without a tag, so it is filed under the text tag. Its position
        // has no field of its own in the record and is kept beside it.
        state.font = {font_tag_number(font_tag::text), font.face, font.points, font.bold, font.italic, font.underline};
        state.position = vertical_position_of(font.position);
    } else if (equation_region_active() && cursor_on_name()) {
        state.mode = subject::math_name;
        state.font = get_font_style_decoded(get_cursor_font());
    } else {
        // This reads the mode of the previous refresh, so it must come before the assignment
        // below. The modes run math_name, last_name, nothing: the second refresh away from a name
        // no longer finds math_name and blanks the bar.
        const bool left_name = equation_region_active() && state.mode == subject::math_name;
        state.mode = left_name ? subject::last_name : subject::nothing;
    }
    // `last_name` is left out on purpose: its font stays as it was, which is how the bar keeps its
    // contents for one more refresh.
    if (state.mode == subject::nothing)
        state.font = unchanged_font();
}

// math_name and last_name share the default branch, so a name that was just left still shows its
// tag.
std::string tag_text() {
    switch (state.mode) {
    case subject::nothing: return {};
    case subject::default_text: return message_text(message::default_text);
    case subject::text_selection: return message_text(message::selected_text);
    default: return get_font_face_name(state.font.tag);
    }
}

// A closed list holds only what it shows.
void show_entry(menu_id list, const std::string& text) {
    // The entries are replaced only when the text differs, so a refresh that changes nothing
    // leaves the list alone. An index of -1 selects nothing.
    if (text.empty())
        state.bar->set_entries(list, {}, -1);
    else if (state.bar->selected_entry(list) != text)
        state.bar->set_entries(list, {text}, 0);
}

// Draws from `state` alone and asks the document nothing, so read_selection has to run first when
// the cursor may have moved. An attribute button is down only for the value 1; both 0 and the
// marker for no change leave it up.
void show_font() {
    const font_style_record& font = state.font;
    show_entry(menu_id::font_tag_list, tag_text());
    show_entry(menu_id::font_face_list, font.face == font_info_record::no_change ? "" : face_entry(font.face));
    show_entry(menu_id::font_size_list, font.points == keep_points ? "" : size_entry(font.face, font.points));
    // In help mode every button is up, ready to be explained.
    for (const attribute_button& button : attribute_buttons)
        state.bar->set_checked(button.id, !shell.help_mode && font.*button.value == 1);
    // One position is compared with each button, so at most one of them is down.
    for (const position_button& button : position_buttons)
        state.bar->set_checked(button.id, !shell.help_mode && state.position == button.position);
}

// ---- Changing

// `change` holds only what differs, which is what a selection needs; a tag is always defined whole.
void apply_font_bar_change(const font_style_record& change) {
    // Callers must have put the new values into both `state.font` and `change` by now, since the
    // mode decides which of the two is sent. The last branch serves a text selection, the one mode
    // left once can_act has agreed.
    if (state.mode == subject::math_name) {
        post_command(command_code::define_fontstyle, format_font_style_record(state.font));
        // The end marker is a define_fontstyle command of its own and must follow the record. The
        // default text font goes out as a single command without one.
        post_command(command_code::define_fontstyle, end_of_font_styles);
    } else if (state.mode == subject::default_text) {
        post_command(command_code::define_default_text_font, format_font_style_record(state.font));
    } else {
        post_command(command_code::apply_fontinfo, format_font_style_record(change));
    }
    // Reads the font again from the document, so the values set by hand above last only until this
    // refresh.
    update_font_bar();
}

// Fills a list in full at the moment it opens; until then it holds the single entry from
// show_entry.
void fill_list(menu_id list) {
    const font_style_record& font = state.font;
    if (list == menu_id::font_face_list) {
        state.bar->set_entries(list, face_entries(), face_index(font.face));
    } else if (list == menu_id::font_size_list) {
        // `font` refers to `state.font`, so the index on the next line is worked out from the
        // snapped size. choose_size later compares with this value too: if 11 points was snapped
        // to 12, choosing 12 posts nothing.
        state.font.points = nearest_size(font.face, font.points);
        state.bar->set_entries(list, size_entries(font.face), nearest_size_index(font.face, font.points));
    } else if (state.mode == subject::math_name) {
        // Only a name can be given another tag. In the other modes the list keeps its one entry,
        // and choose_tag would turn the choice away.
        state.bar->set_entries(list, math_tag_names(), math_tag_index(font.tag));
    }
}

// Posts the number of the tag and no font record. `state.font` is not touched here; the refresh
// afterwards fetches the font that goes with the tag.
void choose_tag(int index) {
    if (state.mode != subject::math_name || index == math_tag_index(state.font.tag))
        return;
    post_command(command_code::apply_fontstyle, std::to_string(font_tag_number(math_tags[index])));
    update_font_bar();
}

void choose_face(const std::string& face) {
    if (face == state.font.face)
        return;
    // The change starts with every field marked as unchanged, so a selection of mixed fonts keeps
    // whatever is not set below.
    font_style_record change = unchanged_font();
    state.font.face = change.face = face;
    // The new face may not come in the present size. If 11 points is set and the nearest that the
    // face offers is 12, face and size are both sent; if it offers 11, the change carries the face
    // alone.
    const int points = nearest_size(face, state.font.points);
    if (points != state.font.points)
        state.font.points = change.points = points;
    apply_font_bar_change(change);
}

void choose_size(int points) {
    // Choosing the size that is already set posts no command.
    if (points == state.font.points)
        return;
    font_style_record change = unchanged_font();
    state.font.points = change.points = points;
    apply_font_bar_change(change);
}

void choose_from_list(menu_id list) {
    const int index = state.bar->selection(list);
    // A negative index means that nothing is selected. can_act is asked again because the choice
    // arrives as a separate event, after the one that opened the list.
    if (index < 0 || !can_act())
        return;
    // Tags go by their index into math_tags. Faces and sizes go by the text of the entry, turned
    // back by the counterparts of face_entry and size_entry.
    if (list == menu_id::font_tag_list)
        choose_tag(index);
    else if (list == menu_id::font_face_list)
        choose_face(face_of_entry(state.bar->selected_entry(list)));
    else
        choose_size(size_of_entry(state.bar->selected_entry(list)));
}

// In help mode the id takes the ordinary command path, where send_menu_command shows its help
// instead of performing it. Otherwise the prompt is the one for a disabled item.
void explain(menu_id id) {
    if (shell.help_mode)
        send_menu_command(id);
    else
        show_menu_prompt(id, /*enabled=*/false);
}

// Handles both groups of toggles. Each toggle in build_bar has an entry in one of the two tables,
// and the last branch relies on that when it dereferences `position`: a new toggle needs an entry
// as well.
void click_button(menu_id id) {
    const auto* attribute = std::ranges::find(attribute_buttons, id, &attribute_button::id);
    const auto* position = std::ranges::find(position_buttons, id, &position_button::id);
    font_style_record change = unchanged_font();
    if (can_act() && attribute != std::end(attribute_buttons)) {
        int& value = state.font.*attribute->value;
        // A value of 1 becomes 0 and anything else becomes 1, so an attribute that is not known to
        // be on is switched on. The result goes into the change first and from there into
        // `state.font`.
        value = change.*attribute->value = value == 1 ? 0 : 1;
        apply_font_bar_change(change);
    } else if (!can_act() || state.mode != subject::text_selection) {
        explain(id);
    } else if (position->position != state.position) {
        // In a change record the tag field carries the position. `state.position` is not set here;
        // the refresh reads it back from the selection.
        change.tag = static_cast<int>(position->position);
        apply_font_bar_change(change);
    }
    // A toggle flips by itself, also when it has changed nothing.
    show_font();
}

void open_list(menu_id list) {
    if (can_act())
        return fill_list(list);
    // Emptied before the explanation, so that a list which may not act offers nothing to choose.
    state.bar->set_entries(list, {}, -1);
    explain(list);
}

void handle_font_bar_event(const platform::bar_event& event) {
    const auto id = static_cast<menu_id>(event.id);
    // Events that arrive while the engine is busy are dropped with a beep. The frame's menu
    // commands are queued instead.
    if (is_busy())
        return platform::beep();
    switch (event.action) {
    case platform::bar_action::clicked: return click_button(id);
    case platform::bar_action::list_opening: return open_list(id);
    case platform::bar_action::list_chosen: return choose_from_list(id);
    // Hands the keyboard back to the document, whether or not something was chosen.
    case platform::bar_action::list_closed: return focus_active_document();
    default: return;
    }
}

// The last of the bars at the top, so that it takes the same place whenever it is made.
void build_bar() {
    using enum menu_id;
    state.bar = main_frame()->create_bar(platform::bar_side::top, guarded(handle_font_bar_event));
    state.bar->set_items({bar_list(font_tag_list, 16), bar_list(font_face_list, 24), bar_list(font_size_list, 6),
                          bar_separator(), bar_toggle(font_bold), bar_toggle(font_italic), bar_toggle(font_underline),
                          bar_separator(), bar_toggle(font_normal), bar_toggle(font_subscript),
                          bar_toggle(font_superscript)});
    // Made hidden, because toggle_font_bar goes on to toggle it and that is what brings it into
    // view.
    state.bar->set_visible(false);
}

} // namespace

// The bar is made when it is first shown: its lists measure text, which start-up has better things to do with.
void create_font_bar() {
    // Only the state and the menu's check mark are set. check_menu_command does nothing without a
    // frame, so create_main_frame has to come first.
    state = {};
    check_menu_command(menu_id::hide_font_bar, true);
}

void destroy_font_bar() {
    // With the bar gone, later calls of update_font_bar return at once.
    state = {};
}

void toggle_font_bar() {
    if (state.bar == nullptr)
        build_bar();
    toggle_bar(*state.bar, menu_id::hide_font_bar);
    // The refresh has to follow the toggle, since update_font_bar skips a hidden bar and the
    // contents may be out of date when it reappears.
    update_font_bar();
}

void update_font_bar() {
    // Callers need not know whether the bar exists or can be seen; a hidden one costs no look at
    // the selection.
    if (state.bar == nullptr || !state.bar->is_visible())
        return;
    // Help mode leaves the lists showing what they showed.
    if (!shell.help_mode)
        read_selection();
    show_font();
}

} // namespace solvane
