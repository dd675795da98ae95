// The drawing walk, and the drawing of leaves and of the ordinary operators.
#include "equation/layout/draw_nodes.h"

#include "core/regions/region.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/layout/error_marks.h"
#include "equation/layout/glyphs.h"
#include "equation/layout/graphic_nodes.h"
#include "equation/layout/layout.h"
#include "equation/layout/layout_rules.h"
#include "equation/layout/names.h"
#include "equation/layout/paint.h"
#include "equation/results/inline_result.h"
#include "equation/results/output_table.h"
#include "equation/syntax/tree_queries.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/draw_state.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>
#include <vector>

namespace solvane {

namespace {

using sign_drawer = void (*)(const sign_place&);

// The sign in the middle of the gap between the operands.
sign_place middle_of(const node_context& at) {
    return {at.node.layout_box.anchor_row, at.node.layout_box.anchor_column, at.font};
}

void draw_centred_text(const node_context& at, std::string_view text) {
    const box& place = at.node.layout_box;
    // The text begins half its width before the column that follows the anchor: an anchor at 50
    // and a width of 12 fill columns 45 to 56.
    draw_sign_text_at(place.anchor_row, place.anchor_column + 1 - text_width(text) / 2, text);
}

// ---- Leaves

bool is_in_result(const expr_node& node) {
    return node_is(node.parent, node_kind::compute) || node_is(node.parent, node_kind::ovalue);
}

bool placeholder_is_shown(const expr_node& node) {
    const bool is_whole_equation = node_is(node.parent, node_kind::eroot) || node_is(node.parent, node_kind::serror);
    // An empty operand shows no block when it is the whole equation, when it ends a matrix chain,
    // or when it belongs to a result and the drawing is inactive.
    return !is_whole_equation && !ends_matrix_chain(node) && !(layout_state.inactive_drawing && is_in_result(node));
}

void draw_placeholder(const node_context& at) {
    const box& place = at.node.layout_box;
    // A quarter of the width stays free on each side, and at least one column, so that blocks in
    // neighbouring places do not touch. A place 12 wide gets a block of 6.
    const int inset = std::max(box_width(place) / 4, 1);
    if (placeholder_is_shown(at.node))
        fill_block(
            {place.anchor_row - at.font.height / 2 + 1, place.left + inset, place.anchor_row, place.right + 1 - inset});
}

// Two corners under an axis limit say that the plot chose it itself.
void draw_automatic_limit_marks(const node_context& at) {
    const box& place = at.node.layout_box;
    const int length = at.font.width / 2;
    const int row = place.anchor_row + 1;
    const int left = place.left - 2;
    const int right = place.right + 2;
    // The right and bottom edges of a block are exclusive. With a length of 4, the flat stroke
    // covers 5 columns including the corner, and the upright covers the 4 rows above it, so no
    // pixel is filled twice.
    fill_block({row, left, row + 1, left + length + 1});
    fill_block({row - length, left, row, left + 1});
    fill_block({row, right - length, row + 1, right + 1});
    fill_block({row - length, right, row, right + 1});
}

void draw_name(const node_context& at) {
    if (!node_is(at.node.parent, node_kind::sketch))
        draw_name_leaf(at.node);
    // The marks are an aid on the screen only and are left out of print. They are drawn even where
    // the name itself is suppressed under a sketch.
    if (at.node.flags.copy_keep && !is_printing())
        draw_automatic_limit_marks(at);
}

void draw_result_leaf(const node_context& at) {
    // The order decides: a node with a table is drawn as a graph even if the equation also has a
    // result layout, and the placeholder appears only when there is neither.
    if (at.node.table != nullptr)
        dispGraph(&at.node);
    else if (at.equation.result_layout != nullptr)
        draw_result_layout(&at.equation, &at.node);
    else
        draw_placeholder(at);
}

// ---- Definitions and results

// A frame round a column of values, with a rule between each two.
void draw_list_frame(const expr_node& list) {
    const box& frame = list.layout_box;
    draw_rect_lines(frame.top, frame.left, frame.bottom, frame.right);
    const int gap = font_height() / 4;
    // The chain runs down the left links, so the values come from last to first. For ((a, b), c) a
    // rule is drawn above c and then above b; a, which is no link's right operand, gets none.
    for (const expr_node* link = &list; node_is(link, list.kind) && link->right != nullptr; link = link->left) {
        // Puts the rule in the middle of the gap, with an odd gap rounded upwards: a font height
        // of 22 gives a gap of 5 and a rule 3 rows above the value.
        const int row = link->right->layout_box.top - (gap - gap / 2);
        fill_block({row, frame.left, row + 1, frame.right});
    }
}

void draw_definition(const node_context& at, sign_drawer draw_sign) {
    if (!is_vector_definition(at.node)) {
        draw_sign(middle_of(at));
        return;
    }
    const box& name = at.node.left->layout_box;
    // The sign is placed from the right edge of the name, on the name's baseline, and not at the
    // anchor of the node as for an ordinary definition.
    draw_sign({name.anchor_row, name.right - at.font.units(5), at.font});
    draw_list_frame(*at.node.right);
}

void draw_evaluation(const node_context& at) {
    // A column of results is recognised by its frame and gets no equals sign, on the screen or in
    // print.
    if (node_is(at.node.right, node_kind::vstack))
        draw_list_frame(*at.node.right);
    else if (is_printing())
        draw_centred_text(at, "="); // so that a result can be searched for in a PDF, and copied from it
    else
        draw_equals_sign(middle_of(at));
}

// Where the units begin with a name, the dot stands in the middle of the gap between the inks of the number and the
// name, which stop short of their boxes by different amounts; it stays between the boxes.
void draw_units_dot(const node_context& at) {
    const expr_node& units = *at.node.right;
    if (units.is(node_kind::null))
        return;
    sign_place place = middle_of(at);
    const expr_node* first = leftmost_descendant(at.node.right);
    // The ink of the name counts only if the name really begins the units. If its box starts
    // further right, something else stands before it and the dot keeps its default place.
    const bool name_first = node_is(first, node_kind::name) && first->layout_box.left == units.layout_box.left;
    const std::optional<int> ink_before = result_ink_end(at.equation, *at.node.left);
    const std::optional<int> ink_after = name_first ? name_ink_start(*first) : std::nullopt;
    const int lowest = at.node.left->layout_box.right + 1;
    const int highest = units.layout_box.left - 2;
    // The limits must be compared first, because std::clamp requires the lower one not to exceed
    // the upper. A number ending at column 40 and units starting at 46 allow columns 41 to 44;
    // boxes that leave no room keep the dot at the anchor.
    if (ink_before && ink_after && lowest <= highest)
        place.column = std::clamp(times_dot_column(*ink_before, *ink_after, at.font), lowest, highest);
    draw_times_dot(place);
}

// A small square says that the equation is switched off, a red star that it has a popup.
void draw_root_marks(const node_context& at) {
    const box& place = at.node.layout_box;
    const int baseline = place.anchor_row;
    // The two marks exclude each other: a switched-off equation shows its square even when it also
    // has a nested list.
    if (is_switched_off(&at.equation)) {
        const int side = std::max(at.font.width / 2, 3);
        draw_rect_lines(baseline - 1 - side, place.right - side, baseline - 1, place.right);
    } else if (at.equation.region != nullptr && at.equation.region->nested_list != 0) {
        set_draw_color(color_index::red);
        draw_text_at(baseline + at.font.height / 3, place.right - 3 * at.font.width / 2, "*");
        // The root is drawn before its operands, so without this the whole expression after it
        // would come out red.
        set_draw_color(color_index::equation);
    }
}

// ---- Signs round an operand

void draw_group(const node_context& at, bool closing) {
    const box& area = at.node.layout_box;
    // Low groups keep the short form whatever they contain; with a font height of 16 that means up
    // to 20 rows. Only taller groups change to square brackets, to stand apart from parentheses
    // inside them.
    if (box_height(area) <= 5 * at.font.height / 4)
        draw_short_parens(area, closing);
    else if (has_inner_parens(&at.node))
        draw_square_brackets(area, closing, at.font);
    else
        draw_round_parens(area, closing, at.font);
}

void draw_number_bracket(const node_context& at) {
    if (bracket_is_shown(at.node))
        draw_group(at, true);
}

void draw_absolute_bars(const node_context& at) {
    const box& area = at.node.layout_box;
    const int inset = at.font.width / 2 + 1;
    for (const int column : {area.left + inset, area.right - inset}) {
        const sign_letters letters("|", area.anchor_row);
        draw_vertical_rule(column, area.top + 1, area.bottom - 1, at.font);
    }
}

// The bar stands clear of a minus or a dot beside it, which lies on the same line.
void draw_fraction_bar(const node_context& at) {
    const box& area = at.node.layout_box;
    const int clearance = at.font.units(2);
    draw_axis_rule(area.anchor_row, area.left + clearance, area.right - clearance, at.font);
}

void draw_negation(const node_context& at) {
    const box& area = at.node.layout_box;
    draw_minus_rule(area.anchor_row, area.left, at.node.right->layout_box.left - 2, at.font);
}

void draw_vector_sum(const node_context& at) {
    const box& area = at.node.layout_box;
    const sign_letters letters(sign_text::sum, area.anchor_row);
    // The sign is sized by the font and not by the operand: an ascent of 12 and a descent of 4 let
    // it reach from 10 rows above the baseline to 2 below. It stops one column before the operand.
    draw_sum_sign({.top = area.anchor_row - 5 * at.font.ascent / 6,
                   .left = area.left,
                   .bottom = area.anchor_row + at.font.descent / 2,
                   .right = at.node.right->layout_box.left - 1});
}

void draw_transpose(const node_context& at) {
    // The smaller size must be selected before text_width is called, or the letter would be
    // measured in one size and drawn in another and miss the right edge of the box.
    const font_size_scope reduced(true);
    const box& area = at.node.layout_box;
    draw_text_at(area.top + at.font.ascent, area.right + 1 - text_width("T"), "T");
}

void draw_column_brackets(const node_context& at) {
    const font_size_scope reduced(true);
    const box& index = at.node.right->layout_box;
    draw_sign_text_at(index.anchor_row, index.left - text_width("<"), "<");
    draw_sign_text_at(index.anchor_row, index.right + 2, ">");
}

void draw_line_break(const node_context& at) {
    const expr_node& first = *at.node.left;
    // Splits nest to the left, so for ((a, b), c) the dots belong after b. The box of the inner
    // split spans both lines, and its own baseline and right edge need not be those of b.
    const box& last_line = first.is(node_kind::eqnsplit) && first.right ? first.right->layout_box : first.layout_box;
    draw_sign_text_at(last_line.anchor_row, last_line.right + at.font.width, "...");
    // The break stands for an addition, so the next line opens with the plus sign that would
    // otherwise stand between the two parts.
    draw_plus_sign({at.node.right->layout_box.anchor_row, at.node.layout_box.left + at.font.units(3), at.font});
}

void draw_comma(const node_context& at) {
    // The style comes with the visit and not from the node, so the same kind of node draws a comma
    // in a row and nothing in other lists.
    if (at.visit.list == list_style::row)
        draw_sign_text_at(at.node.layout_box.anchor_row, at.node.left->layout_box.right + 2, ",");
}

// ---- The choice by kind

sign_drawer sign_between_operands(node_kind kind) {
    switch (kind) {
    case node_kind::plus: return draw_plus_sign;
    case node_kind::minus: return draw_minus_sign;
    case node_kind::times: return draw_times_dot;
    case node_kind::crossprod: return draw_cross_sign;
    case node_kind::opholder: return draw_operator_placeholder;
    case node_kind::equals: return draw_bold_equals;
    case node_kind::notequals: return draw_not_equals_sign;
    case node_kind::lthan: return draw_less_sign;
    case node_kind::gthan: return draw_greater_sign;
    case node_kind::lteq: return draw_less_or_equal_sign;
    case node_kind::gteq: return draw_greater_or_equal_sign;
    case node_kind::solve: return draw_arrow;
    // Null tells draw_node that the kind is no single sign in the gap between two operands and has
    // to go through its own switch.
    default: return nullptr;
    }
}

void draw_node(const node_context& at) {
    const node_kind kind = plain_kind(at.node.kind);
    if (const sign_drawer draw_sign = sign_between_operands(kind))
        return draw_sign(middle_of(at));

    const box& area = at.node.layout_box;
    switch (kind) {
    case node_kind::null: return draw_placeholder(at);
    case node_kind::name: return draw_name(at);
    case node_kind::odisp: return draw_result_leaf(at);
    case node_kind::eroot: return draw_root_marks(at);
    case node_kind::define: return draw_definition(at, draw_define_sign);
    case node_kind::globeq: return draw_definition(at, draw_global_define_sign);
    case node_kind::compute: return draw_evaluation(at);
    case node_kind::ovalue: return draw_units_dot(at);
    case node_kind::range: return draw_centred_text(at, "..");
    case node_kind::sequence: return draw_comma(at);
    case node_kind::divide: return draw_fraction_bar(at);
    case node_kind::parens:
    // The switch works on the plain kind, which no longer tells a closed group from an open one,
    // so the closing side is decided by the node's own kind.
    case node_kind::lparen: return draw_group(at, at.node.kind == node_kind::closed_parens);
    case node_kind::bracket: return draw_number_bracket(at);
    case node_kind::absval: return draw_absolute_bars(at);
    case node_kind::sqrt: return draw_radical(area, at.node.right->layout_box.left, at.font);
    case node_kind::sigmasum: return draw_vector_sum(at);
    case node_kind::uminus: return draw_negation(at);
    case node_kind::factorial: return draw_sign_text_at(area.anchor_row, area.right + 1 - text_width("!"), "!");
    case node_kind::conjugate:
        return draw_horizontal_rule(area.top + at.font.height / 3, area.left, area.right, at.font);
    case node_kind::vectorize: return draw_vector_arrow(area, at.font);
    case node_kind::transpose: return draw_transpose(at);
    case node_kind::matcol: return draw_column_brackets(at);
    case node_kind::eqnsplit: return draw_line_break(at);
    case node_kind::sum:
    case node_kind::prod:
    case node_kind::vbindsum:
    case node_kind::vbindprod: return draw_sum_or_product(at);
    case node_kind::limit:
    case node_kind::limitplus:
    case node_kind::limitmin: return draw_limit_text(at);
    case node_kind::integral:
    case node_kind::indefintg: return draw_integral(at);
    case node_kind::derivative:
    case node_kind::nthderiv: return draw_derivative(at);
    // Every kind not named above ends here, so a new operator needs a case of its own, or an entry
    // in sign_between_operands, to avoid being passed on as a graphic.
    default: return draw_graphic_node(at);
    }
}

} // namespace

void draw_subtree(eqn_region& equation, expr_node* node) {
    const node_visit first = first_visit(node);
    const font_scope font(font_tag::variables);
    const font_size_scope size(first.reduced);

    // An explicit stack replaces recursion, so a deeply nested expression does not use up the call
    // stack. Each entry carries what the node inherits from above, such as its list style and
    // whether it is reduced.
    std::vector<node_visit> waiting{first};
    while (!waiting.empty()) {
        // This has to be a copy: pop_back ends the life of the entry, and the insertion below may
        // move the storage.
        const node_visit visit = waiting.back();
        waiting.pop_back();
        // A hidden node takes everything below it out of the drawing. Null operands are pushed
        // without a test and dropped here.
        if (visit.node == nullptr || visit.node->flags.hidden)
            continue;
        // Failing this test skips only the node's own sign. Its operands are still visited,
        // because they may be complete and visible themselves.
        if (!lacks_operand(*visit.node) && boxes_overlap(visit.node->layout_box, equation.box))
            draw_node(enter_node(equation, visit));
        // The right operand goes in first so that the left one is taken out first: a + b draws the
        // sign, then a, then b.
        waiting.insert(waiting.end(), {right_visit(visit), left_visit(visit)});
    }

    // The marks of errors lie on top of everything else.
    if (node_is(node, node_kind::eroot))
        draw_error_markers(enter_node(equation, first));
}

void draw_error_texts_of(eqn_region& equation) {
    if (!node_is(equation.root, node_kind::eroot))
        return;
    // Selects the same font and starting size as draw_subtree, so that the messages are measured
    // alike and fall exactly on those already drawn.
    const node_visit first = first_visit(equation.root);
    const font_scope font(font_tag::variables);
    const font_size_scope size(first.reduced);
    draw_error_texts(enter_node(equation, first));
}

} // namespace solvane
