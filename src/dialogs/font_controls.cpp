// The controls for a face, a size and a style.

#include "dialogs/font_controls.h"

#include "dialogs/font_lists.h"
#include "graphics/fonts/font_styles.h"
#include "graphics/fonts/installed_fonts.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::check_state;
using id = font_control;

check_state state_of(int attribute) {
    if (attribute == 0)
        return check_state::off;
    return attribute == 1 ? check_state::on : check_state::mixed;
}

int attribute_of(check_state state) {
    if (state == check_state::mixed)
        return keep_attribute;
    return state == check_state::on ? 1 : 0;
}

} // namespace

platform::control font_style_checks() {
    using namespace platform::controls;
    return group("Style:",
                 column({check(id::bold, "&Bold"), check(id::italic, "&Italic"), check(id::underline, "&Underline")}));
}

platform::control font_marks_legend() {
    using namespace platform::controls;
    const auto is_marked = [](const installed_font& font) { return face_entry(font.face) != font.face; };
    if (std::ranges::none_of(installed_fonts(), is_marked))
        return row({});
    return row({label("*S = Screen Font Only"), label("*P = Printer Font Only")});
}

void show_font(platform::dialog& form, const font_style_record& font) {
    form.set_entries(id::face, face_entries());
    form.select(id::face, face_index(font.face));
    show_sizes(form, font.points);
    form.set_check(id::bold, state_of(font.bold));
    form.set_check(id::italic, state_of(font.italic));
    form.set_check(id::underline, state_of(font.underline));
}

font_style_record read_font(const platform::dialog& form) {
    font_style_record font = unchanged_font();
    font.face = face_of_entry(form.text(id::face));
    font.points = size_of_entry(form.text(id::size));
    font.bold = attribute_of(form.check(id::bold));
    font.italic = attribute_of(form.check(id::italic));
    font.underline = attribute_of(form.check(id::underline));
    return font;
}

void show_sizes(platform::dialog& form, int points) {
    const std::string face = face_of_entry(form.text(id::face));
    form.set_entries(id::size, size_entries(face));
    form.select(id::size, nearest_size_index(face, points));
}

} // namespace solvane
