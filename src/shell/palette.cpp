// The operator palette.

#include "shell/palette.h"

#include "core/base/busy.h"
#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "dialogs/matrix_dialog.h"
#include "platform/event_loop.h"
#include "platform/frame.h"
#include "resources/message.h"
#include "resources/palette_icons.h"
#include "shell/bar_items.h"
#include "shell/event_guard.h"
#include "shell/frame.h"
#include "shell/popup_window.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "text/text_editor.h"

#include <span>

namespace solvane {
namespace {

// Shows a bar of operator and Greek letter buttons, one set at a time, and turns clicks on them
// into the commands that the keyboard would give. Constant tables describe the sets; a button's
// place in its table gives its id, and the id of an event leads back to the entry. The first
// button of a set leads to the next one, round to the start. The bar and the number of the set
// shown are kept in one shared state, which must be filled by create_palette before the other
// functions use the bar.
struct palette_button {
    palette_picture picture;
    command_code command;
    std::string_view prompt;
    bool greek = false; // the typed letter is then made Greek
};

// Has no command, because changing the set is recognised by the picture before a command is
// posted.
constexpr palette_button set_button(std::string_view prompt) {
    return {palette_picture::next_set, command_code::none, prompt};
}

// Gives the command of the typed character directly, without the keyboard's translation, in which
// for example an apostrophe would mean parentheses.
constexpr palette_button typed(palette_picture picture, char key, std::string_view prompt) {
    return {picture, typed_character(key), prompt};
}

// The command types the Latin letter; the flag makes a second command follow that turns it into a
// Greek one.
constexpr palette_button greek(char letter, std::string_view prompt) {
    return {palette_picture::greek_letter, typed_character(letter), prompt, true};
}

using enum palette_picture;

// The set switch must stay first here and in the other tables, as its prompt and icon speak for
// the whole set. Further buttons can be added behind it without touching any ids.
constexpr palette_button first_operators[] = {
    set_button("Display more operator buttons..."),
    typed(definition, ':', "Assign value to variable -- Press : (colon)"),
    typed(evaluation, '=', "Evaluate expression -- Press ="),
    {bold_equals, command_code::insert_bold_equals, "Boolean equals -- Press Ctrl+="},
    greek('p', "Pi = 3.14159... -- Press Ctrl+P"),
    typed(range, ';', "Range variable -- Press ; (semicolon)"),
    typed(square_root, '\\', "Square root -- Press \\"),
    {parentheses, command_code::parenthesize, "Enclose in parentheses -- Press ' (apostrophe)"},
    typed(magnitude, '|', "Magnitude -- Press | (vertical bar)"),
    typed(power, '^', "Raise to a power -- Press ^"),
    typed(subscript, '[', "Subscript -- Press [ (left bracket)"),
    {summation, command_code::insert_summation, "Summation -- Press Ctrl+$ (control dollar sign)"},
    typed(integral, '&', "Definite integral -- Press &"),
    typed(derivative, '?', "Derivative -- Press ?"),
    typed(xy_plot, '@', "Graph -- Press @"),
};

// The matrix button has no command either: its picture opens the dialog for the size.
constexpr palette_button second_operators[] = {
    set_button("Display more operator buttons..."),
    {line_break, command_code::eqn_split, "Addition with line break -- Press Ctrl+Enter"},
    typed(global_definition, '~', "Global assignment -- Press ~ (tilde)"),
    {product, command_code::insert_product, "Iterated product -- Press Ctrl+# (control pound sign)"},
    {matrix, command_code::none, "Matrix or vector -- Press Ctrl+M"},
    {vectorize, command_code::insert_vectorize, "Vectorize -- Press Ctrl+- (minus)"},
    {vector_sum, command_code::insert_vector_sum, "Sum elements of a vector -- Press Ctrl+4"},
    {matrix_column, command_code::insert_matrix_column, "Extract column of a matrix -- Press Ctrl+6"},
    {transpose, command_code::insert_transpose, "Transpose a matrix -- Press Ctrl+1"},
    {cross_product, command_code::insert_cross_product, "Cross product  -- Press Ctrl+8"},
    typed(conjugate, '"', "Complex conjugate -- Press \" in math"),
    {less_equal, command_code::insert_less_equal, "Less than or equal to -- Press Ctrl+9"},
    {greater_equal, command_code::insert_greater_equal, "Greater than or equal to -- Press Ctrl+0"},
    {not_equal, command_code::insert_not_equal, "Not equal to -- Press Ctrl+3"},
};

// Shorter than the others, with 7 entries, so the ids that are valid depend on the set shown.
constexpr palette_button third_operators[] = {
    set_button("Display Greek character buttons..."),
    {polar_plot, command_code::insert_polar_plot, "Polar plot -- Press Ctrl+7"},
    {surface_plot, command_code::insert_surface_plot, "Surface plot -- Press Ctrl+2"},
    {contour_plot, command_code::insert_contour_plot, "Contour plot -- Press Ctrl+5"},
    typed(range_summation, '$', "Range variable summation -- Press $ (dollar sign)"),
    typed(range_product, '#', "Range variable iterated product -- Press # (pound sign)"),
    {nth_derivative, command_code::insert_nth_derivative, "Nth derivative -- Press Ctrl+?"},
};

// Here the letters carry the prompts for the keyboard, where the letter is typed first and then
// made Greek with Ctrl+G. A click does the same two steps.
constexpr palette_button first_letters[] = {
    set_button("Display more Greek characters..."),
    greek('a', "Alpha -- Press a Ctrl+G"),
    greek('b', "Beta -- Press b Ctrl+G"),
    greek('g', "Gamma -- Press g Ctrl+G"),
    greek('d', "Delta -- Press d Ctrl+G"),
    greek('e', "Epsilon -- Press e Ctrl+G"),
    greek('z', "Zeta -- Press z Ctrl+G"),
    greek('h', "Eta -- Press h Ctrl+G"),
    greek('q', "Theta -- Press q Ctrl+G"),
    greek('k', "Kappa -- Press k Ctrl+G"),
    greek('l', "Lambda -- Press l Ctrl+G"),
    greek('m', "Mu -- Press m Ctrl+G"),
    greek('n', "Nu -- Press n Ctrl+G"),
    greek('x', "Xi -- Press x Ctrl+G"),
    greek('p', "Pi -- Press p Ctrl+G"),
};

// Infinity is not marked as Greek, since one command inserts it whole. It therefore needs an
// exception of its own to work in text.
constexpr palette_button second_letters[] = {
    set_button("Go to operator buttons..."),
    greek('r', "Rho -- Press r Ctrl+G"),
    greek('s', "Sigma -- Press s Ctrl+G"),
    greek('t', "Tau -- Press t Ctrl+G"),
    greek('f', "Phi -- Press f Ctrl+G"),
    greek('c', "Chi -- Press c Ctrl+G"),
    greek('y', "Psi -- Press y Ctrl+G"),
    greek('w', "Omega -- Press w Ctrl+G"),
    greek('D', "Uppercase delta -- Press D Ctrl+G"),
    greek('F', "Uppercase phi -- Press F Ctrl+G"),
    greek('G', "Uppercase gamma -- Press G Ctrl+G"),
    greek('L', "Uppercase lambda -- Press L Ctrl+G"),
    greek('W', "Uppercase omega -- Press W Ctrl+G"),
    greek('Y', "Uppercase psi -- Press Y Ctrl+G"),
    {infinity, command_code::insert_infinity, "Infinity -- Press Ctrl+Z"},
};

// The order is that in which the user goes through the sets. The prompts of the first buttons
// announce what comes next, such as the Greek letters after the third set, so they must be changed
// along with it.
constexpr std::span<const palette_button> palette_sets[] = {first_operators, second_operators, third_operators,
                                                            first_letters, second_letters};
constexpr int set_count = static_cast<int>(std::size(palette_sets));

struct palette_state {
    // Owned here. It is null before create_palette and after destroy_palette.
    std::unique_ptr<platform::bar> bar;
    int current_set = 0;
};

palette_state state;

platform::icon icon_of(const palette_button& button) {
    // The icon depends on the set shown, so the number of the set must be stored before its icons
    // are made.
    if (button.picture == palette_picture::next_set)
        return palette_set_icon(state.current_set, set_count);
    // A Greek button has no picture of its own; its letter is recovered from the command that
    // types it.
    return button.greek ? greek_letter_icon(character_of(button.command)) : palette_icon(button.picture);
}

void show_set(int set) {
    // Stored first, because making the icons below reads it.
    state.current_set = set;
    std::vector<platform::bar_item> items;
    for (const palette_button& button : palette_sets[set]) {
        // The number of items so far is the index of this button, so the first gets
        // palette_button_id(0) and the ids run on in the order of the table.
        const int id = palette_button_id(static_cast<int>(items.size()));
        items.push_back({platform::bar_item_kind::button, id, icon_of(button), std::string(button.prompt)});
    }
    state.bar->set_items(items);
}

void next_palette_set() {
    // With 5 sets, set 4 is followed by (4 + 1) % 5 = 0.
    show_set((state.current_set + 1) % set_count);
}

void perform(const palette_button& button) {
    // Handled before the document is looked at, so the sets can be changed without an open
    // document and from within text.
    if (button.picture == palette_picture::next_set)
        return next_palette_set();
    if (shell.active_document_window == nullptr)
        return;

    // The popup has to go and the document has to have the focus before a command or a dialog
    // works on it.
    dismiss_popup_window();
    focus_active_document();
    // In a text region Greek letters and infinity make sense as characters. The remaining buttons
    // insert mathematics, so they get a message and nothing is posted.
    if (text_region_active() && !button.greek && button.picture != infinity) {
        status_show_message(message::buttons_do_not_work_in_text);
    } else if (button.picture == matrix) {
        show_matrix_dialog();
    } else {
        // The letter must be queued before the command for the Greek font, which is meant for the
        // letter just typed.
        post_command(button.command);
        if (button.greek)
            post_command(command_code::apply_greek_font);
    }
}

void handle_palette_event(const platform::bar_event& event) {
    const std::span<const palette_button> buttons = palette_sets[state.current_set];
    // An id below that of the first button gives a negative difference, which the cast turns into
    // a huge number. The one comparison that follows thus rejects ids on both sides: with 7
    // buttons, cells 0 to 6 pass.
    const auto cell = static_cast<std::size_t>(event.id - palette_button_id(0));
    if (cell >= buttons.size())
        return;
    // While the program is busy the event is answered with a beep, and neither prompts nor
    // commands follow. In help mode pressing still shows the prompt, but a click performs nothing.
    if (is_busy())
        platform::beep();
    else if (event.action == platform::bar_action::pressed)
        status_show_text(buttons[cell].prompt);
    else if (event.action == platform::bar_action::released)
        status_clear_message();
    else if (event.action == platform::bar_action::clicked && !shell.help_mode)
        perform(buttons[cell]);
}

} // namespace

void create_palette() {
    state.bar = main_frame()->create_bar(platform::bar_side::left, guarded(handle_palette_event));
    // Filled before it is made visible, so that the bar does not appear empty.
    show_set(0);
    state.bar->set_visible(true);
}

void destroy_palette() {
    // Assigning an empty state destroys the bar and sets the current set back to 0.
    state = {};
}

void toggle_palette() {
    // The bar is used without a check, so this may be called only between create_palette and
    // destroy_palette.
    toggle_bar(*state.bar, menu_id::hide_palette);
}

} // namespace solvane
