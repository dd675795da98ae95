// The table that a result leaf owns: a grid, the units beside it, a selection and, while it has the cursor, scroll
// bars.
#include "equation/results/output_table.h"

#include "core/base/busy.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/regions/active_region.h"
#include "core/regions/region_moves.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "core/tree/node_payload.h"
#include "equation/layout/layout_rules.h"
#include "equation/layout/paint.h"
#include "equation/results/shown_value.h"
#include "equation/results/table_painting.h"
#include "equation/results/table_scrolling.h"
#include "equation/results/table_selection.h"
#include "eval/binding/scope.h"
#include "eval/units/dimensions.h"
#include "eval/values/value_storage.h"
#include "exchange/value_text.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>
#include <utility>

namespace solvane {

// Keeps the grid view of a result on its leaf, and answers layout, painting, mouse, focus and
// clipboard requests for it. The value itself is not held: source_of looks it up from the leaf at
// a layout or a scroll, so a new value is picked up then. The usual order is SpdshtBuy,
// SpdshtSetValue, packGraph and then dispGraph; packGraph computes the model and the box that
// painting, selecting and the scroll bars rely on. Having the cursor is expressed by `scroll_bars`
// being present, and a scroll that moves the view sends the whole equation back through layout.
class spdsht {
public:
    eqn_region* equation = nullptr; // null until a value is attached
    // 0 follows the global format; another word is the table's own.
    result_format format = 0;
    int origin = 0;
    std::string units_text;
    spdsht_model model;
    std::optional<spdsht_selection> selection;
    std::optional<table_scroll_bars> scroll_bars; // while it has the cursor
};

namespace {

spdsht* table_of(const expr_node* leaf) {
    return leaf != nullptr ? leaf->table : nullptr;
}

// The leaf must have a table. Until SpdshtSetValue has attached an equation, or when the leaf has
// no value, the answer is an empty source.
table_source source_of(const expr_node* leaf) {
    const spdsht& table = *leaf->table;
    const value_entry* value = table.equation != nullptr ? value_of_result(leaf) : nullptr;
    if (value == nullptr)
        return {};
    // The global format too comes as a word, so a table's digits are never capitals.
    const result_format word = table.format != 0 ? table.format : numfmt_pack(numfmt_get_defaults());
    // The word has no bits for the zero threshold and the imaginary letter, so these come from the
    // global settings even for a table with its own format.
    return {value, unit_scale_of(leaf->parent), numfmt_word_fields(word), table.origin};
}

bool is_on_a_sheet(const spdsht& table) {
    return table.equation != nullptr && table.equation->region != nullptr;
}

// The numbers that scroll into view may need more room, so the whole equation is laid out again.
void scroll_table(expr_node* leaf, int document, const platform::scroll_event& event) {
    spdsht& table = *leaf->table;
    // These checks come first because the code below goes through the equation to its region.
    if (is_busy() || !is_on_a_sheet(table))
        return;
    // The document is the one that was current when the bars were made. The layout and the
    // replacement below have to work on it, whichever document is current when the event comes.
    const document_scope scope(document);
    const font_scope constants(font_tag::constants);
    // After a drop that leaves the view where it was, the bars are placed again from the model, so
    // that the thumb does not stay where the user let go.
    if (!spdsht_scroll(table.model, source_of(leaf), event)) {
        if (event.action == platform::scroll_action::drop)
            spdsht_reposition(leaf);
        return;
    }
    eqn_region* equation = table.equation;
    refresh_equation_region(equation);
    replace_region_data(equation->region, equation, equation->box);
}

// The selection and the scroll bars belong to the window alone. Inverting cells in a printout, a
// recording or an off-screen image would leave the selection in it.
bool is_drawing_on_window() {
    return !is_printing() && !draw_state.recording && !draw_state.offscreen;
}

// A second inversion restores the cells, so this must run once for each fresh drawing of the grid.
void spdsht_invert_selection(const spdsht& table) {
    const std::optional<draw_rect> area =
        table.selection && table.model.is_matrix ? spdsht_selection_rect(table.model, *table.selection) : std::nullopt;
    if (!area)
        return;
    // The area counts from the grid's corner, where dispGraph has put the origin, and the origin
    // is added by hand: with it at row 100, rows 10 to 30 are inverted at 110 to 130.
    const sheet_point origin = get_draw_origin();
    invert_rect(
        {area->top + origin.row, area->left + origin.column, area->bottom + origin.row, area->right + origin.column});
}

} // namespace

// A leaf that already has a table keeps it, with its format, selection and scroll position.
void SpdshtBuy(expr_node* leaf) {
    if (leaf != nullptr && leaf->table == nullptr)
        leaf->table = new spdsht;
}

// The leaf's pointer is cleared before the table is destroyed, so a second call just deletes null.
void SpdshtSell(expr_node* leaf) {
    if (leaf != nullptr)
        delete std::exchange(leaf->table, nullptr);
}

void spdsht_set_format(expr_node* leaf, result_format word) {
    if (spdsht* table = table_of(leaf))
        table->format = word;
}

// Records the equation, its number and the units but computes no layout, so packGraph has to
// follow before the model fits the value. The equation must not be null; one without a region gets
// origin 0.
void SpdshtSetValue(eqn_region* equation, expr_node* leaf) {
    spdsht* table = table_of(leaf);
    if (table == nullptr)
        return;
    table->equation = equation;
    table->origin = equation->region != nullptr ? region_number_value(equation) : 0;
    table->units_text = result_units_text(node_dimensions(leaf->parent));
}

void packGraph(expr_node* leaf) {
    spdsht* table = table_of(leaf);
    if (table == nullptr)
        return;
    const font_scope constants(font_tag::constants);
    spdsht_model& model = table->model;
    spdsht_model_layout(model, source_of(leaf));
    // The units text then stays empty until SpdshtSetValue builds it again.
    if (!model.active)
        table->units_text.clear();

    const text_size units = measure_number_text(table->units_text);
    const int baseline = spdsht_model_baseline(model);
    // Rows count from the baseline, negative upwards. The grid reaches the bottom of the box, but
    // tall units can raise the top: with a grid 40 high, its baseline at 12, units 20 high and a
    // descent of 3, the top is min(-12, -17) = -17 and the bottom is 28.
    leaf->layout_box = centred_box(std::min(-baseline, font_descent() - units.height), model.size.height - baseline,
                                   model.size.width + units.width);
}

void dispGraph(expr_node* leaf) {
    const spdsht* table = table_of(leaf);
    if (table == nullptr)
        return;
    const font_scope constants(font_tag::constants);
    const box& place = leaf->layout_box;
    draw_number_text(place.anchor_row, place.left + table->model.size.width, table->units_text);

    const saved_draw_origin saved;
    // The grid is placed from the bottom of the box, because tall units may leave room above it.
    // With the bottom at 28 and a height of 40 it starts at -12, even if the box starts at -17.
    set_draw_origin(get_draw_origin() + sheet_point{place.bottom - table->model.size.height, place.left});
    draw_table_grid(table->model);
    if (table->scroll_bars && is_drawing_on_window()) {
        spdsht_invert_selection(*table);
        spdsht_reposition(leaf);
    }
}

void SpdshtGainingFocus(expr_node* leaf) {
    spdsht* table = table_of(leaf);
    if (table == nullptr || table->scroll_bars)
        return;
    // The callback keeps the bare leaf pointer, which works because the bars live in that leaf's
    // own table. A table handed to another leaf would go on scrolling the old one.
    table->scroll_bars.emplace([leaf, document = current_document()](const platform::scroll_event& event) {
        scroll_table(leaf, document, event);
    });
    spdsht_reposition(leaf);
}

// The selection survives, but dispGraph no longer shows it, since it inverts cells only while
// there are bars.
void SpdshtLosingFocus(expr_node* leaf) {
    if (spdsht* table = table_of(leaf)) {
        table->scroll_bars.reset();
        table->model.held.reset();
    }
}

// Between a layout and a paint the leaf's place is not known; the paint then places the bars.
void spdsht_reposition(expr_node* leaf) {
    spdsht* table = table_of(leaf);
    if (table == nullptr || !table->scroll_bars || !is_on_a_sheet(*table) || table->equation->flags.unpainted)
        return;
    // The same corner as in dispGraph, but in window coordinates.
    const box place = region_box_to_window(table->equation->region, leaf->layout_box);
    table->scroll_bars->place(table->model, {place.bottom - table->model.size.height, place.left});
}

void SpdshtMouseAction(expr_node* leaf, table_mouse_action action, int x, int y) {
    if (!spdsht_shows_matrix(leaf))
        return;
    spdsht& table = *leaf->table;
    // A point outside the grid, such as one on the units, changes nothing, so a drag that leaves
    // the grid keeps the last selection.
    if (x < 0 || y < 0 || x >= table.model.size.width || y >= table.model.size.height)
        return;

    // A release, or a drag with no selection to extend, takes neither branch and so repaints
    // nothing.
    const std::optional<spdsht_selection> before = table.selection;
    if (action == table_mouse_action::press)
        table.selection = spdsht_mouse_press(table.model, x, y);
    else if (action == table_mouse_action::drag && table.selection)
        table.selection = spdsht_mouse_drag(table.model, *table.selection, x, y);
    if (table.selection != before)
        paint_equation_region(table.equation);
}

bool spdsht_shows_matrix(const expr_node* leaf) {
    return table_of(leaf) != nullptr && leaf->table->model.is_matrix;
}

void spdsht_resize(expr_node* leaf, int dx, int dy) {
    if (spdsht* table = table_of(leaf))
        spdsht_model_resize(table->model, dx, dy);
}

std::optional<std::string> spdsht_selection_text(const expr_node* leaf) {
    const spdsht* table = table_of(leaf);
    const value_entry* value = value_of_result(leaf);
    if (table == nullptr || !table->selection || value == nullptr)
        return std::string();
    if (!value->is_array())
        return "0";
    const std::optional<value_entry> block = spdsht_extract_block(*value, *table->selection);
    return block ? format_matrix_as_text(*block, unit_scale_of(leaf->parent), leaf->parent->wide_value) : std::string();
}

// Answers the stored limit, not `model.size`, by which the table is painted.
table_extent spdsht_size(const expr_node* leaf) {
    return table_of(leaf) != nullptr ? leaf->table->model.size_limit : table_extent{};
}

// Each side is brought into the range from 0 to largest_coordinate, so a width of -5 becomes 0.
void spdsht_set_size(expr_node* leaf, table_extent size) {
    if (spdsht* table = table_of(leaf))
        table->model.size_limit = {std::clamp(size.width, 0, largest_coordinate),
                                   std::clamp(size.height, 0, largest_coordinate)};
}

table_cell spdsht_visible_counts(const expr_node* leaf) {
    return table_of(leaf) != nullptr ? leaf->table->model.visible : table_cell{};
}

table_cell spdsht_scroll_position(const expr_node* leaf) {
    return table_of(leaf) != nullptr ? leaf->table->model.first : table_cell{};
}

void spdsht_set_scroll_position(expr_node* leaf, table_cell first) {
    if (spdsht* table = table_of(leaf))
        table->model.first = {std::max(first.row, 0), std::max(first.column, 0)};
}

// Freeing goes through SpdshtSell, so the node's pointer is cleared along with the table.
const node_payload output_table_payload{
    .free =
        [](expr_node& node) {
            if (node.table != nullptr)
                SpdshtSell(&node);
        },
    .copy = nullptr,
};

constexpr int largest_inline_matrix = 9;

// One side over the limit is enough: a 10 by 2 array counts, a 9 by 9 one does not. The leaf must
// own a table and sit directly under an ovalue node; what the table last laid out plays no part.
bool result_shown_as_table(const expr_node* node) {
    if (!node_is(node, node_kind::odisp) || node->table == nullptr || !node_is(node->parent, node_kind::ovalue))
        return false;
    const value_record* record = node->parent->value;
    return record != nullptr && record->entry.is_array() &&
           std::max(record->entry.array.rows, record->entry.array.cols) > largest_inline_matrix;
}

} // namespace solvane
