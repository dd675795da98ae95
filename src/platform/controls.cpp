// The makers of dialog declarations.
#include "platform/controls.h"

#include <utility>

namespace solvane::platform {

// Dialog contents are built here as a tree of plain `control` values, with no widget made. The
// makers in `controls` set a kind and the few fields it needs, and leave the rest at their
// defaults; containers take over their children by value. The refiners run only on temporaries or
// moved controls, change them in place and hand back a reference to the same object. A chain
// therefore has to end in a value, such as an argument or a child, within the same expression, or
// the reference outlives its control.
control&& control::with_id(item_id new_id) && {
    id = new_id;
    return std::move(*this);
}

// Overwrites the one `width` field, whatever it means for the kind: `grid(2, cells).wide(6)` would
// have six columns, and a canvas would lose its own width.
control&& control::wide(int characters) && {
    width = characters;
    return std::move(*this);
}

control&& control::tall(int lines) && {
    height = lines;
    return std::move(*this);
}

control&& control::limit(int characters) && {
    length_limit = characters;
    return std::move(*this);
}

control&& control::read_only() && {
    is_read_only = true;
    return std::move(*this);
}

// Marks this control alone; a default set on another button stays set.
control&& control::as_default() && {
    is_default = true;
    return std::move(*this);
}

control&& control::multiple() && {
    is_multiple = true;
    return std::move(*this);
}

control&& control::with_headings(std::vector<std::string> titles) && {
    headings = std::move(titles);
    return std::move(*this);
}

namespace controls {

control row(std::vector<control> children) {
    return {.kind = control_kind::row, .children = std::move(children)};
}

control column(std::vector<control> children) {
    return {.kind = control_kind::column, .children = std::move(children)};
}

// The column count travels in `width`. The number of cells is not checked against it.
control grid(int columns, std::vector<control> cells) {
    return {.kind = control_kind::grid, .children = std::move(cells), .width = columns};
}

// Takes a single control, so several have to be wrapped in a row, column or grid first.
control group(std::string title, control contents) {
    return {.kind = control_kind::group, .text = std::move(title), .children = {std::move(contents)}};
}

// The kind is also that of a default-constructed `control`. In a grid it uses up a cell, so the
// cells after it keep their columns.
control stretch() {
    return {.kind = control_kind::stretch};
}

control label(std::string text) {
    return {.kind = control_kind::label, .text = std::move(text)};
}

control edit(item_id id) {
    return {.kind = control_kind::edit, .id = id};
}

control text_area(item_id id) {
    return {.kind = control_kind::text_area, .id = id};
}

control check(item_id id, std::string text) {
    return {.kind = control_kind::check, .id = id, .text = std::move(text)};
}

control radio(item_id id, std::string text) {
    return {.kind = control_kind::radio, .id = id, .text = std::move(text)};
}

control list(item_id id, std::vector<std::string> entries) {
    return {.kind = control_kind::list, .id = id, .entries = std::move(entries)};
}

control combo(item_id id, std::vector<std::string> entries) {
    return {.kind = control_kind::combo, .id = id, .entries = std::move(entries)};
}

control editable_combo(item_id id, std::vector<std::string> entries) {
    return {.kind = control_kind::editable_combo, .id = id, .entries = std::move(entries)};
}

control button(item_id id, std::string text) {
    return {.kind = control_kind::button, .id = id, .text = std::move(text)};
}

// Shares its kind with the text button. The tip is stored in `text`, so `icon` is what tells the
// two apart.
control icon_button(item_id id, icon picture, std::string tip) {
    return {.kind = control_kind::button, .id = id, .text = std::move(tip), .icon = std::move(picture)};
}

// The size is stored in the fields that `wide` and `tall` write.
control canvas(item_id id, extent size, canvas_painter painter) {
    return {.kind = control_kind::canvas,
            .id = id,
            .painter = std::move(painter),
            .width = size.width,
            .height = size.height};
}

control button_row(std::vector<control> buttons) {
    return {.kind = control_kind::button_row, .children = std::move(buttons)};
}

control ok_button(std::string text) {
    // Returning by value moves the control out of the temporary that `as_default` refers to,
    // before that temporary ends.
    return button(ok_id, std::move(text)).as_default();
}

control cancel_button(std::string text) {
    return button(cancel_id, std::move(text));
}

control ok_cancel_buttons() {
    return button_row({ok_button(), cancel_button()});
}

} // namespace controls

} // namespace solvane::platform
