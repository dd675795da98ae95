// Change Font and Change Default Font.

#include "dialogs/text_font_dialog.h"

#include "core/base/messages.h"
#include "dialogs/conventions.h"
#include "dialogs/font_controls.h"
#include "dialogs/font_lists.h"
#include "text/text_editor.h"

namespace solvane {
namespace {

using platform::dialog;
using id = font_control;

// Lets the user change the font of the selection or the default text font, and returns a record of
// the differences, or nothing on cancel or when there are none. Throughout, the record's tag field
// carries the vertical position. The opening font is shown and at once read back from the
// controls, so that it and the accepted font come from the same source and compare fairly. The
// differences are then written over a record that stands for no change.
struct position_button {
    font_control button;
    vertical_position position;
};

constexpr position_button position_buttons[] = {
    {id::normal, vertical_position::normal},
    {id::subscript, vertical_position::subscript},
    {id::superscript, vertical_position::superscript},
};

platform::dialog_form make_form(message title) {
    using namespace platform::controls;
    return {message_text(title),
            column({
                grid(2, {label("&Font Family:"), combo(id::face).wide(28), label("&Point Size:"), combo(id::size)}),
                row({font_style_checks(),
                     group("Position:", column({radio(id::normal, "&Normal"), radio(id::subscript, "&Subscript"),
                                                radio(id::superscript, "Supe&rscript")}))
                         .with_id(id::position_group)}),
                font_marks_legend(),
                ok_cancel_buttons(),
            })};
}

// With the position in place of the tag.
font_style_record present_font(text_font_scope scope) {
    if (scope == text_font_scope::selection) {
        const selection_font font = get_selection_font_info();
        return {static_cast<int>(vertical_position_of(font.position)),
                font.face,
                font.points,
                font.bold,
                font.italic,
                font.underline};
    }
    font_style_record font = get_font_style_decoded(font_tag_number(font_tag::text));
    // The number of the style would otherwise be taken for a position. The value put here has no
    // row in position_buttons, so fill checks no button for it.
    font.tag = static_cast<int>(vertical_position::keep);
    return font;
}

font_style_record read_font_and_position(const dialog& form) {
    font_style_record font = read_font(form);
    for (const position_button& row : position_buttons) {
        // With no button checked, the tag stays as read_font left it. The opening and accepted
        // readings then agree, and no change of position is reported.
        if (form.is_checked(row.button))
            font.tag = static_cast<int>(row.position);
    }
    return font;
}

font_style_record difference(const font_style_record& opening, const font_style_record& chosen) {
    font_style_record change = unchanged_font();
    // Face and size travel together: changing just the size from 10 to 12 also writes the face,
    // although it is the same.
    if (chosen.face != opening.face || chosen.points != opening.points) {
        change.face = chosen.face;
        change.points = chosen.points;
    }
    using record = font_style_record;
    // The loop over member pointers works because the four fields have one type; a field of
    // another type needs its own comparison.
    for (const auto field : {&record::tag, &record::bold, &record::italic, &record::underline}) {
        if (chosen.*field != opening.*field)
            change.*field = chosen.*field;
    }
    return change;
}

} // namespace

std::optional<std::string> run_text_font_dialog(text_font_scope scope) {
    const bool of_selection = scope == text_font_scope::selection;
    font_style_record opening = present_font(scope);
    std::string change;

    const auto fill = [&](dialog& form) {
        show_font(form, opening);
        // A default font has no position of its own, so the group is greyed for it.
        form.set_enabled(id::position_group, of_selection);
        for (const position_button& row : position_buttons) {
            if (opening.tag == static_cast<int>(row.position))
                form.set_checked(row.button, true);
        }
        // A size that is not in the list shows as its neighbour, which is no change of the user's.
        opening = read_font_and_position(form);
    };
    const auto accept = [&](dialog& form) {
        // The difference is kept as text, the form in which it is returned and compared below.
        change = format_font_style_record(difference(opening, read_font_and_position(form)));
        return true;
    };
    // Another face can come in other sizes, so the size list is rebuilt, with the current size
    // handed over to it.
    const auto react = [](dialog& form, const platform::dialog_event& event) {
        if (event.is(platform::dialog_action::selected, id::face))
            show_sizes(form, read_font(form).points);
    };

    const message title = of_selection ? message::change_font : message::change_default_font;
    // Cancelling is tested first. After acceptance, a record equal to the text of an unchanged
    // font means that there is nothing to apply.
    if (!run_modal_dialog(make_form(title), fill, accept, react) ||
        change == format_font_style_record(unchanged_font()))
        return std::nullopt;
    return change;
}

} // namespace solvane
