// Writing region buffers, and reading region text and single equations from memory.

#include "core/files/region_buffer.h"

#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/files/file_version.h"
#include "core/files/header_records.h"
#include "core/files/region_records.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "core/regions/region_paste.h"
#include "core/regions/selection.h"
#include "core/tree/expr_node.h"
#include "equation/edit/changes.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/syntax/stored_form.h"
#include "equation/syntax/tree_queries.h"
#include "eval/recalc/solve_blocks.h"
#include "exchange/clipboard.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

// Writes regions as a buffer, and makes regions or bare expressions from text in memory. Writing
// puts out a paste header and then passes the regions through one region_writer. A whole buffer is
// read by paste_region_file_at, while the equation functions read a single equation that belongs
// to no region yet. That equation is then merged at the equation cursor, made a new region, or
// stripped down to its expression tree. Whichever function receives it takes ownership and frees
// what it does not keep.
constexpr std::string_view end_of_equation_line = "\n\x11\n";

// How far the leftmost region reaches left of the first; those that span the page do not count.
int left_overhang(std::span<region_record* const> regions) {
    // Set once, by the first region that does not span the page. With left edges 50, 30 and 70 the
    // overhang is 20; if no region counts, it is 0.
    std::optional<int> first_left;
    int overhang = 0;
    for (const region_record* region : regions) {
        if (spans_page(*region))
            continue;
        first_left = first_left.value_or(region->bounds.left);
        overhang = std::max(overhang, *first_left - region->bounds.left);
    }
    return overhang;
}

eqn_region* read_loose_equation(stream& in, std::uint32_t version) {
    // A named local, so that the version stays in force until read_equation has returned.
    const file_version_scope version_scope(version);
    return read_equation(in, nullptr);
}

eqn_region* read_first_equation(stream& in) {
    const std::optional<worksheet_header> header = open_region_buffer(in);
    // The kind is looked at before the header line is skipped, because that line is what names it.
    // The position in the line is not used.
    if (!header || peek_region_kind(in) != region_type::equation || !skip_to_dot_record(in))
        return nullptr;
    // A header older than equation_text_version is raised to it; a newer one keeps its own
    // version.
    return read_loose_equation(in, std::max(header->version, equation_text_version));
}

// Frees the rest of the equation.
expr_node* take_top_expression(eqn_region* equation) {
    // Null passes straight through, so a failed read can be handed in unchecked.
    if (equation == nullptr)
        return nullptr;
    expr_node* top = equation_top_expression(equation);
    // Detached first, since freeing the equation would otherwise take the tree with it.
    if (top != nullptr)
        detach_expr_node(top);
    free_equation_region(equation);
    return top;
}

void fill_placeholder(expr_node* placeholder, expr_node* expression) {
    // The placeholder must have a parent. It is freed at the end, so callers must not use it
    // afterwards.
    if (is_grouped(placeholder->parent->kind))
        link_in_place_of(placeholder, expression);
    else
        replace_operand_by_precedence(placeholder, expression);
    free_expr_node(placeholder);
}

bool fits_at(expr_node* cursor, expr_node* expression) {
    if (expression == nullptr || cursor->is(node_kind::odisp) || cursor->is(node_kind::ovalue))
        return false;
    // A definition, an evaluation or a graphic can only be a whole equation.
    if (!is_plain_expression_region(expression) && cursor != cursor_top_expression())
        return false;
    // Either the cursor is on a placeholder, which the expression fills, or it is on a plain
    // expression that can move into a placeholder of the pasted one.
    return cursor->is(node_kind::null) ||
           (is_plain_expression_region(cursor) && find_placeholder(expression) != nullptr);
}

// Takes the equation. What the cursor is on, unless that is a placeholder, goes into the first
// placeholder of the pasted expression.
bool paste_at_equation_cursor(eqn_region* pasted) {
    eqn_region* const edited = eqn_editor.edited_equation;
    expr_node* place = eqn_editor.cursorBoxNode;
    // Checked before anything is changed, so a refused paste leaves the edited equation as it was.
    if (edited == nullptr || place == nullptr || !fits_at(place, equation_top_expression(pasted))) {
        free_equation_region(pasted);
        return false;
    }
    mark_equation_changed(edited, place);
    if (!place->is(node_kind::null)) {
        // With the cursor on x and a pasted square root of a placeholder, x leaves the tree and a
        // new placeholder takes its position. x then fills the root, and the root is put into that
        // new placeholder below.
        expr_node* const operand = std::exchange(place, new_null_node());
        link_in_place_of(operand, place);
        fill_placeholder(find_placeholder(equation_top_expression(pasted)), operand);
    }
    // Must follow the step above, which still searches the pasted equation; this call frees it and
    // leaves only the tree.
    expr_node* const expression = take_top_expression(pasted);
    fill_placeholder(place, expression);
    set_eqn_cursor(edited, expression, caret_code::end);

    eqn_context.eqn_command_region = edited;
    set_origin_for_box(edited->region->bounds);
    eqn_finish_changed_errors();
    return true;
}

} // namespace

bool write_region_buffer(stream& out, std::span<region_record* const> regions) {
    // An empty list counts as failure, which also guards the call to front() below.
    if (regions.empty() || !wrtrec(out, format_paste_header(left_overhang(regions))))
        return false;
    // The base is the first region's own anchor, so its record is stored with offset 0 0. A single
    // writer serves all regions because each offset is counted from the region before.
    region_writer writer(out, region_writer::purpose::buffer, anchor_point(regions.front()->bounds));
    return std::ranges::all_of(regions,
                               [&](const region_record* region) { return writer.write_region_record(*region); });
}

bool read_paste_buffer(std::string_view text) {
    stream in{std::string(text)};
    if (!paste_region_file_at(in, document_at().cross))
        return false;
    repaint_current_document();
    set_drag_mode_rubber_band();
    return true;
}

bool paste_equation_text(std::string_view text) {
    stream in{std::string(text)};
    eqn_region* const equation = read_first_equation(in);
    if (equation == nullptr)
        return false;
    // Both branches take over the equation, so it is not freed here.
    if (!in_blank_space())
        return paste_at_equation_cursor(equation);
    insert_parsed_equation_region(equation);
    return true;
}

eqn_region* parse_equation_text(std::string_view text) {
    // The caller's text has no end code, so one is added for the reader to stop at.
    stream in{std::string(text) + std::string(end_of_equation_line)};
    return read_loose_equation(in, equation_text_version);
}

void insert_parsed_equation_region(eqn_region* equation) {
    // Old marks and the equation cursor go first, so that the new region ends up as the only
    // selected one.
    unmark_regions();
    clear_eqn_cursor();
    region_record* const region = add_marked_region(cross_box(this_document), region_type::equation);
    equation->flags = new_equation_flags;
    // Equation and region are tied in both directions: the back pointer here, the data and its box
    // in the next call.
    equation->region = region;
    replace_region_data(region, equation, equation->box);

    // A new equation can alter solve blocks and the results of other regions, so both are dealt
    // with before the repaint.
    invalidate_solve_block_scan();
    mark_dependent_regions(equation);
    repaint_current_document();
    mark_document_changed();
    set_drag_mode_rubber_band();
}

expr_node* read_buffer_expression(stream& in) {
    return take_top_expression(read_first_equation(in));
}

expr_node* paste_buffer_file() {
    stream in(clipboard_get_regions().value_or(""));
    return read_buffer_expression(in);
}

} // namespace solvane
