// Questions about the equation cursor.
#include "equation/edit/cursor_queries.h"

#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "core/tree/eqn_region.h"
#include "core/tree/matrix_template.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/keys.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"

namespace solvane {

namespace {

// Answers questions from the shared editor state without changing it, looking at the cursor node,
// its equation's top expression, the active region or the crosshair. A missing cursor is either
// tested for here or handed on as a null node to the tree queries. The kinds are given as an empty
// optional in that case, so that no real kind can be mistaken for "no cursor".
std::optional<node_kind> plain_kind_of(const expr_node* node) {
    return node != nullptr ? std::optional(plain_kind(node->kind)) : std::nullopt;
}

} // namespace

bool editing_any_region() {
    return !in_blank_space();
}

bool equation_region_active() {
    return editing.active_region_type == region_type::equation;
}

bool eqn_cursor_set() {
    return cursor_node() != nullptr;
}

// The limits are inclusive: a crosshair exactly on row_limit and column_limit is accepted.
bool crosshair_accepts_equation() {
    const document_slot& document = document_at();
    return in_blank_space() && document.cross.row <= document.row_limit &&
           document.cross.column <= document.column_limit;
}

// The view points into the cursor node's own text, so it must not be kept past an edit of that
// name or the removal of the node.
std::string_view get_cursor_text() {
    return eqn_cursor_set() ? std::string_view(cursor_node()->text) : std::string_view();
}

int get_cursor_font() {
    return eqn_cursor_set() ? cursor_node()->font_tag : 0;
}

int get_cursor_error() {
    return get_node_error(cursor_node());
}

std::optional<node_kind> get_cursor_kind() {
    return plain_kind_of(cursor_node());
}

std::optional<node_kind> get_cursor_region_kind() {
    return plain_kind_of(cursor_top_expression());
}

bool cursor_on_placeholder() {
    return node_is(cursor_node(), node_kind::null);
}

bool cursor_on_name() {
    return node_is(cursor_node(), node_kind::name);
}

// Numbers are name nodes too, so the first character decides: x1 is an identifier, 12 and .5 are
// not.
bool cursor_on_identifier() {
    return cursor_on_name() && !is_digit(cursor_node()->text[0]) && cursor_node()->text[0] != '.';
}

bool cursor_on_matrix() {
    return is_matrix_node(cursor_node());
}

bool cursor_in_matrix() {
    return matrix_element_of(cursor_node()) != nullptr;
}

bool cursor_in_evaluation() {
    return enclosing_evaluation(cursor_node()) != nullptr;
}

bool cursor_is_result_part(const expr_node* node) {
    return node_is(node, node_kind::ovalue);
}

// While a region is edited, the cursor must be on an empty place outside every matrix, so a matrix
// cannot be put inside another.
bool matrix_insert_allowed() {
    return !editing_any_region() || (cursor_on_placeholder() && !cursor_in_matrix());
}

// The whole equation counts, not the place of the cursor: with a definition, an evaluation or a
// graphic on top, the answer is false even on an empty place.
bool can_insert_plot() {
    const expr_node* top = cursor_top_expression();
    return top != nullptr && !is_graphic_node(top) && !is_definition_node(top) && !top->is(node_kind::compute);
}

bool can_insert_graphic() {
    return can_insert_plot();
}

// The cursor test comes first because edited_equation is null when set_eqn_cursor has cleared the
// cursor.
bool active_equation_changed() {
    return eqn_cursor_set() && !is_graphic_node(cursor_node()) && eqn_editor.edited_equation->flags.needs_recalc;
}

} // namespace solvane
