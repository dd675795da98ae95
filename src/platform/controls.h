// The declaration of a dialog's contents: controls with ids, nested in rows, columns, grids and groups. The toolkit
// lays them out, and the order of declaration is the tab order.
//
//     using namespace platform::controls;
//     column({
//         grid(2, {label("&Rows:"), edit(rows_id).wide(6), label("&Columns:"), edit(columns_id).wide(6)}),
//         group("Radix", row({radio(decimal_id, "&Decimal"), radio(hex_id, "&Hex")})),
//         ok_cancel_buttons(),
//     })
#pragma once

#include "platform/icon.h"
#include "platform/item_id.h"

#include <functional>
#include <string>
#include <vector>

namespace solvane::platform {

class surface;

constexpr int ok_id = 1;
constexpr int cancel_id = 2;

enum class control_kind {
    row,
    column,
    grid,
    group,
    button_row,
    stretch,
    label,
    edit,
    text_area,
    check,
    radio,
    list,
    combo,
    editable_combo,
    button,
    canvas,
};

// Paints the whole of a canvas, which starts in the dialog's colour.
using canvas_painter = std::function<void(surface&)>;

// Made by the functions of `controls` below, and refined by chaining.
struct control {
    control_kind kind = control_kind::stretch;
    item_id id;
    std::string text;
    std::vector<control> children;
    std::vector<std::string> entries;
    std::vector<std::string> headings;
    platform::icon icon;
    canvas_painter painter;
    int width = 0;  // In characters; a grid's columns; a canvas's units.
    int height = 0; // In lines; a canvas's units.
    int length_limit = 0;
    bool is_default = false;
    bool is_read_only = false;
    bool is_multiple = false;

    // For a label, a group or a container that is to be changed, greyed or hidden.
    control&& with_id(item_id new_id) &&;
    // The least width in characters. A label that is given one wraps its text there.
    control&& wide(int characters) &&;
    control&& tall(int lines) &&;
    // An edit takes no more characters than this.
    control&& limit(int characters) &&;
    control&& read_only() &&;
    // The button that Enter presses.
    control&& as_default() &&;
    // A list in which several entries can be selected.
    control&& multiple() &&;
    // A list in columns under these headings; its entries part their columns with tabs.
    control&& with_headings(std::vector<std::string> titles) &&;
};

namespace controls {

[[nodiscard]] control row(std::vector<control> children);
[[nodiscard]] control column(std::vector<control> children);
// Filled row by row; `stretch()` leaves a cell empty.
[[nodiscard]] control grid(int columns, std::vector<control> cells);
// The radio buttons of one group, or those outside any, exclude each other. An empty title draws no box.
[[nodiscard]] control group(std::string title, control contents);
// Takes up the spare room of a row or column.
[[nodiscard]] control stretch();

// '&' marks the letter that works with Alt; a label's leads to the control after it.
[[nodiscard]] control label(std::string text);
[[nodiscard]] control edit(item_id id);
// Several lines, parted by '\n'.
[[nodiscard]] control text_area(item_id id);
[[nodiscard]] control check(item_id id, std::string text);
[[nodiscard]] control radio(item_id id, std::string text);
[[nodiscard]] control list(item_id id, std::vector<std::string> entries = {});
[[nodiscard]] control combo(item_id id, std::vector<std::string> entries = {});
[[nodiscard]] control editable_combo(item_id id, std::vector<std::string> entries = {});
[[nodiscard]] control button(item_id id, std::string text);
[[nodiscard]] control icon_button(item_id id, icon picture, std::string tip);
[[nodiscard]] control canvas(item_id id, extent size, canvas_painter painter);

// The buttons at a dialog's foot, placed as the desktop likes them.
[[nodiscard]] control button_row(std::vector<control> buttons);
[[nodiscard]] control ok_button(std::string text = "OK");
[[nodiscard]] control cancel_button(std::string text = "Cancel");
[[nodiscard]] control ok_cancel_buttons();

} // namespace controls

} // namespace solvane::platform
