// Where the cursor may rest, the caret inside a name, and the stops of the Tab key.
#include "equation/edit/cursor.h"

#include "core/regions/region.h"
#include "core/tree/eqn_region.h"
#include "dialogs/font_tag_dialogs.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/name_text.h"
#include "equation/results/output_table.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "graphics/draw/draw_state.h"
#include "text/text_editor.h"

#include <vector>

namespace solvane {

namespace {

// Settles a requested node onto one where the cursor may rest, records it in the shared editor
// state with its equation and caret, and finds the stops for Tab. set_eqn_cursor fixes the edited
// equation first, then the node, and the caret last, since set_caret_index measures the text of
// the node just stored. A caret index of -1 means that the node is selected as a whole.
constexpr int no_caret = -1;

// Links, error nodes, a function's parentheses and a column of results pass the cursor on.
expr_node* resting_place(expr_node* node) {
    while (is_link_node(node))
        node = node->parent;
    node = unwrap_root_node(node);
    if (node_is(node->parent, node_kind::pair) && hangs_on(side::right, node))
        node = node->parent;
    return find_ancestor_of_kind(node, node_kind::vstack) != nullptr ? unwrap_root_node(expr_root(node)) : node;
}

// The named codes are negative and caret_at_x never gives less than 0, so a value that falls past
// the switch is a pixel column: 12 gives the boundary nearest to x = 12, measured in the name's
// own font.
int caret_index_for(const expr_node& name, caret_code caret) {
    switch (caret) {
    case caret_code::start: return 0;
    case caret_code::end: return static_cast<int>(name.text.size());
    // The old index may lie beyond the end of the new name; set_caret_index clamps it.
    case caret_code::keep: return eqn_editor.eqn_caret_index;
    case caret_code::whole: return no_caret;
    }
    const name_font_scope font(name);
    return caret_index_for_x(static_cast<int>(caret), name.text);
}

// An output table has the keyboard and its scroll bars only while it holds the cursor.
void move_cursor_to(expr_node* node) {
    expr_node* previous = eqn_editor.cursorBoxNode;
    eqn_editor.cursorBoxNode = node;
    if (previous == node)
        return;
    // The previous node is read here, so it must still be alive when the cursor moves off it.
    if (previous != nullptr && previous->table != nullptr)
        SpdshtLosingFocus(previous);
    if (node != nullptr && node->table != nullptr) {
        if (region_record* region = eqn_editor.edited_equation->region)
            region->bitmap_cache.reset();
        SpdshtGainingFocus(node);
    }
}

// The strict stops are the empty places and those of templates; the relaxed ones add the common operators.
bool is_cursor_stop(const expr_node* node, bool relaxed) {
    if (is_link_node(node) || is_one_of(node, {node_kind::eroot, node_kind::plot}))
        return false;
    // Decided before the test for empty places, so that the null left operand which ends a chain
    // of elements does not count as an empty element.
    if (node_is(node->parent, node_kind::inarray))
        return hangs_on(side::right, node);
    if (is_one_of(node->parent, {node_kind::bind, node_kind::sum, node_kind::prod}))
        return true;
    if (node_is(node->parent, node_kind::ovalue))
        return false;
    if (is_one_of(node, {node_kind::null, node_kind::opholder}))
        return true;
    return relaxed &&
           (node->kind == node_kind::closed_parens || node->kind == node_kind::divide || is_definition_node(node) ||
            is_one_of(node, {node_kind::minus, node_kind::plus, node_kind::times}));
}

// The first pass runs from the neighbour of start to the end of the tree, the second over the
// whole tree from the far end. The second pass takes in start itself, so a lone stop is found
// again.
expr_node* stop_wrapping(side towards, expr_node* start, bool relaxed) {
    const auto step = towards == side::right ? next_in_order : prev_in_order;
    expr_node* const far_end = outermost_descendant(opposite(towards), unwrap_root_node(expr_root(start)));
    for (expr_node* node : {step(start), far_end}) {
        for (; node != nullptr; node = step(node)) {
            if (is_cursor_stop(node, relaxed))
                return node;
        }
    }
    return nullptr;
}

// Relaxed stops count only if the whole equation has no strict one. In x + y Tab stops at the
// plus; once y is an empty place, Tab goes from x straight to it.
expr_node* cursor_stop(side towards, expr_node* start) {
    for (const bool relaxed : {false, true}) {
        if (expr_node* stop = stop_wrapping(towards, start, relaxed))
            return stop;
    }
    return start;
}

} // namespace

void set_eqn_cursor(eqn_region* equation, expr_node* node, caret_code caret) {
    if (node == nullptr) {
        move_cursor_to(nullptr);
        eqn_editor.edited_equation = nullptr;
        eqn_editor.eqn_caret_index = no_caret;
        return;
    }
    if (equation != nullptr)
        eqn_editor.edited_equation = equation;
    if (eqn_editor.edited_equation == nullptr)
        return;
    // A node outside the edited equation's tree gives way to the top expression, so the cursor and
    // the edited equation stay in step.
    if (!expr_tree_contains(node, eqn_editor.edited_equation->root))
        node = equation_top_expression(eqn_editor.edited_equation);
    expr_node* chosen = resting_place(node);
    move_cursor_to(chosen);
    // The caret code was meant for the requested node. If the cursor was passed on to another, or
    // rests on something other than a name, the node is selected whole.
    if (chosen != node || !chosen->is(node_kind::name)) {
        set_caret_index(no_caret);
        return;
    }
    set_caret_index(caret_index_for(*chosen, caret));
    sync_font_tag_dialog(chosen->font_tag);
}

void clear_eqn_cursor() {
    set_eqn_cursor(nullptr, nullptr, caret_code::whole);
    mark_text_editing_off();
}

bool set_caret_index(int index) {
    const expr_node* name = eqn_editor.cursorBoxNode;
    eqn_editor.eqn_caret_index = index;
    eqn_editor.eqn_caret_offset = 0;
    if (index <= 0 || !node_is(name, node_kind::name))
        return index < 0;
    const name_font_scope font(*name);
    // For a text of size 3, index 5 becomes 3 and the result is true; index 2 stays and the result
    // is false.
    eqn_editor.eqn_caret_index = std::min(index, static_cast<int>(name->text.size()));
    eqn_editor.eqn_caret_offset = prefix_width(index, name->text);
    return eqn_editor.eqn_caret_index != index;
}

bool caret_at_name_start() {
    return node_is(eqn_editor.cursorBoxNode, node_kind::name) && eqn_editor.eqn_caret_index == 0;
}

expr_node* next_cursor_stop(expr_node* node) {
    return cursor_stop(side::right, node);
}

expr_node* prev_cursor_stop(expr_node* node) {
    return cursor_stop(side::left, node);
}

} // namespace solvane
