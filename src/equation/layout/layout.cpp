// The layout pass: a walk that measures each node after its operands, and the choice of a rule for each kind.
#include "equation/layout/layout.h"

#include "core/commands/interpreter.h"
#include "core/regions/region.h"
#include "core/tree/eqn_region.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/editor_state.h"
#include "equation/layout/error_marks.h"
#include "equation/layout/graphic_nodes.h"
#include "equation/layout/layout_rules.h"
#include "equation/layout/names.h"
#include "equation/layout/normalise.h"
#include "equation/results/inline_result.h"
#include "equation/results/output_table.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/draw/draw_state.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/font_styles.h"

#include <algorithm>
#include <vector>

namespace solvane {

namespace {

void layout_result_leaf(const node_context& at) {
    at.node.layout_box = empty_place_box(at.font);
    if (at.node.table != nullptr)
        packGraph(&at.node);
    else
        layout_inline_result(&at.equation, &at.node);
}

// How far the caret bar at the ends of the names stands outside the top expression's box. The boxes are still
// relative to their parents, so the walk adds up their columns on its way down.
caret_reach caret_reach_beyond(const expr_node& root, const box& top) {
    struct placed {
        const expr_node* node;
        int parent_column;
    };
    caret_reach beyond;
    std::vector<placed> waiting;
    const auto add_operands = [&waiting](const expr_node& node, int column) {
        for (const expr_node* operand : {left_operand(&node), right_operand(&node)}) {
            if (operand != nullptr)
                waiting.push_back({operand, column});
        }
    };
    add_operands(root, 0);
    while (!waiting.empty()) {
        const placed next = waiting.back();
        waiting.pop_back();
        const expr_node& node = *next.node;
        const int left = next.parent_column + node.layout_box.left;
        if (node.is(node_kind::name)) {
            // A glyph reaches past its box by less than the box's height, so only names near the ends are measured.
            const int right = left + node.layout_box.right - node.layout_box.left;
            const int farthest = node.layout_box.bottom - node.layout_box.top + insertion_bar_width;
            if (left - top.left > farthest && top.right - right > farthest)
                continue;
            const caret_reach reach = caret_reach_of(node, insertion_bar_width);
            beyond.before = std::max(beyond.before, top.left - (left - reach.before));
            beyond.after = std::max(beyond.after, right + reach.after - top.right);
        } else if (!is_graphic_kind(node.kind)) {
            // A plot places the names of its limits itself, inside its frame.
            add_operands(node, left);
        }
    }
    return beyond;
}

// The root leaves room for the cursor's frame, and for the mark of an equation that is switched off or has a popup.
void layout_root(const node_context& at) {
    layout_error_chain(at);
    box& top = at.node.right->layout_box;
    box own = top;
    if (is_switched_off(&at.equation))
        own.right += at.font.width;
    if (at.equation.region != nullptr && at.equation.region->nested_list != 0)
        own.right += 2 * at.font.width;
    own.top -= 1;
    own.bottom += 1;
    // Slanted letters reach beyond their boxes, and the caret stands beside the last character and clear of the ink
    // of the names at the ends.
    const int margin = query_font_style(font_tag::variables).italic ? at.font.units(3) : 1;
    const caret_reach caret = caret_reach_beyond(at.node, top);
    const int before = std::max(margin, caret.before);
    own.right += before + std::max({margin, insertion_bar_width, caret.after});
    move_box(0, before, top);
    at.node.layout_box = own;
    at.equation.box = own;
}

void take_operand_box(expr_node& node) {
    const expr_node* operand = right_operand(&node) != nullptr ? node.right : left_operand(&node);
    if (operand != nullptr)
        node.layout_box = operand->layout_box;
}

void layout_incomplete_node(const node_context& at) {
    const expr_node& node = at.node;
    const bool encloses = node.is(node_kind::parens) || node.is(node_kind::lparen) || node.is(node_kind::absval) ||
                          node.is(node_kind::sqrt);
    if (encloses)
        at.node.layout_box.right = at.font.width;
    else if (!node.is(node_kind::ovalue))
        take_operand_box(at.node);
}

// The room for the sign between the operands of the kinds that are set side by side.
std::optional<int> operator_gap(node_kind kind, int width) {
    switch (kind) {
    case node_kind::plus:
    case node_kind::minus:
    case node_kind::opholder:
    case node_kind::crossprod: return 3 * width;
    case node_kind::times: return width;
    case node_kind::gthan:
    case node_kind::lthan:
    case node_kind::equals:
    case node_kind::gteq:
    case node_kind::lteq:
    case node_kind::notequals: return 3 * width;
    case node_kind::func: return 2 * width;
    case node_kind::pair: return width / 3;
    case node_kind::ovalue: return 4 * width / 3;
    case node_kind::range: return text_width("..") + width;
    case node_kind::solve: return 4 * width;
    default: return std::nullopt;
    }
}

void apply_rule(const node_context& at) {
    const node_kind kind = plain_kind(at.node.kind);
    if (const std::optional<int> gap = operator_gap(kind, at.font.width))
        return layout_side_by_side(at, *gap);

    switch (kind) {
    case node_kind::null: return layout_placeholder(at);
    case node_kind::name: return layout_name_leaf(at);
    case node_kind::odisp: return layout_result_leaf(at);
    case node_kind::eroot: return layout_root(at);
    case node_kind::define:
    case node_kind::globeq: return layout_definition(at);
    case node_kind::compute: return layout_evaluation(at);
    case node_kind::divide: return layout_fraction(at);
    case node_kind::power: return layout_power(at);
    case node_kind::subscript: return layout_subscript(at);
    case node_kind::matcol: return layout_matrix_column(at);
    case node_kind::parens:
    case node_kind::lparen:
    case node_kind::absval: return layout_parens(at);
    case node_kind::bracket: return layout_number_bracket(at);
    case node_kind::box: return take_operand_box(at.node);
    case node_kind::sqrt: return layout_sqrt(at);
    case node_kind::sigmasum: return layout_vector_sum(at);
    case node_kind::uminus: return layout_uminus(at);
    case node_kind::factorial: return layout_factorial(at);
    case node_kind::transpose: return layout_transpose(at);
    case node_kind::conjugate:
    case node_kind::vectorize: return layout_overbar(at);
    case node_kind::eqnsplit: return layout_eqnsplit(at);
    case node_kind::inarray: return layout_matrix(at);
    case node_kind::sequence: return layout_sequence(at);
    case node_kind::vstack: return layout_result_stack(at);
    case node_kind::sum:
    case node_kind::prod: return layout_range_sum(at);
    case node_kind::vbindsum:
    case node_kind::vbindprod: return layout_bound_sum(at);
    case node_kind::limit:
    case node_kind::limitplus:
    case node_kind::limitmin: return layout_limit(at);
    case node_kind::integral:
    case node_kind::indefintg: return layout_integral(at);
    case node_kind::derivative: return layout_derivative(at);
    case node_kind::nthderiv: return layout_nth_derivative(at);
    default: return layout_graphic_node(at); // a pair or an error node gets its box from the node above
    }
}

void measure_node(eqn_region& equation, const node_visit& visit) {
    const node_context at = enter_node(equation, visit);
    at.node.layout_box = {};
    at.node.reduced_size = visit.reduced;
    if (lacks_operand(at.node))
        layout_incomplete_node(at);
    else
        apply_rule(at);
}

} // namespace

void layout_equation(eqn_region* equation) {
    if (equation == nullptr || equation->root == nullptr || (equation->flags.hatched && view_tracking_active()))
        return;
    equation->flags.hatched = false;
    layout_state.inactive_drawing = equation != eqn_editor.edited_equation || is_printing();

    const font_size_scope full_size(false);
    layout_node(equation, equation->root);
    equation->flags.unpainted = true;
}

void layout_node(eqn_region* equation, expr_node* node) {
    struct step {
        node_visit visit;
        bool operands_done = false;
    };

    const node_visit first = first_visit(node);
    const font_scope font(font_tag::variables);
    const font_size_scope size(first.reduced);

    std::vector<step> waiting{{first}};
    while (!waiting.empty()) {
        const step next = waiting.back();
        waiting.pop_back();
        if (next.visit.node == nullptr)
            continue;
        if (next.operands_done) {
            measure_node(*equation, next.visit);
        } else {
            normalise_node(*equation, *next.visit.node);
            waiting.insert(waiting.end(), {{next.visit, true}, {right_visit(next.visit)}, {left_visit(next.visit)}});
        }
    }
}

void make_boxes_absolute(eqn_region* equation) {
    if (!equation->flags.unpainted)
        return;
    equation->flags.unpainted = false;
    for_each_node(equation->root, [](expr_node* node) {
        if (const expr_node* parent = node->parent)
            move_box(parent->layout_box.anchor_row, parent->layout_box.left, node->layout_box);
    });
}

} // namespace solvane
