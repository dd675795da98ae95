// Creating, drawing and freeing math regions, and inserting trees into them.
#include "equation/edit/equation_region.h"

#include "core/base/number_text.h"
#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/regions/active_region.h"
#include "core/regions/region.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "core/tree/matrix_template.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/expression_drag.h"
#include "equation/edit/keys.h"
#include "equation/layout/layout.h"
#include "equation/layout/paint.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/stored_form.h"
#include "equation/syntax/stored_pictures.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/recalc/recalculation.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/symbolic/expression_text.h"
#include "exchange/value_text.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/picture_format.h"
#include "resources/message.h"

namespace solvane {

namespace {

void recalculate_for_drawing(eqn_region* equation) {
    // A region that leads to a popup is shown but never calculated.
    if (equation->region != nullptr && equation->region->nested_list != 0) {
        // The whole set of flags is replaced, which also drops the request to recalculate. The
        // layout flag makes the caller go on to lay the region out and draw it.
        equation->flags = {.calculated = true, .needs_layout = true};
        return;
    }
    // Calculating the regions above may draw them.
    const saved_draw_origin origin;
    // The saved origin lives until the end of this function, so it spans the whole calculation and
    // whatever that draws.
    recalculate_document_from(equation);
}

void install_picture(region_record* region, expr_node* picture) {
    // The equation takes the picture as its top node. It is stored in the region before the layout
    // runs, so the two already refer to each other by then.
    eqn_region* equation = new_equation_region(region, picture);
    region->data = equation;
    layout_equation(equation);
}

// Tells the imaginary unit from a letter: the "i" in "3+i" follows an operator and counts as the
// unit, the one in "3+2i" follows a digit and stays as written. Text without blanks is expected,
// and empty text gives false.
bool follows_operator(std::string_view before) {
    return before.ends_with('*') || before.ends_with('+') || before.ends_with('-');
}

} // namespace

eqn_region* new_equation_region(region_record* owner, expr_node* top) {
    auto* equation = new eqn_region;
    equation->root = new_operator_node(node_kind::root, nullptr, top);
    equation->flags = new_equation_flags;
    // The link goes one way only. The caller must store the equation in the region's data itself.
    equation->region = owner;
    return equation;
}

void free_equation_region(eqn_region* equation) {
    if (equation == nullptr)
        return;
    // Everything that may still hold the pointer is told before the memory goes, while the
    // equation can still be read.
    notify_equation_removed(equation);
    forget_drag_source(equation);
    if (eqn_editor.edited_equation == equation)
        set_eqn_cursor(nullptr, nullptr, caret_code::whole);
    // This comes after the cursor was taken off the equation, since the command region falls back
    // to whatever is being edited then. In the other order it could be set to the very equation
    // that is about to be deleted.
    if (eqn_context.eqn_command_region == equation)
        eqn_context.eqn_command_region = eqn_editor.edited_equation;
    free_expr_tree(equation->root);
    delete equation;
}

// With only_if_stale false the region is drawn whatever its flags say; with it true, an equation
// that has neither flag set costs nothing.
void update_equation_region(eqn_region* equation, bool only_if_stale) {
    if (equation == nullptr || (only_if_stale && !equation->flags.needs_recalc && !equation->flags.needs_layout))
        return;
    // The command region is the equation only for the length of this call, and the earlier one
    // comes back on return.
    const scoped_value current(eqn_context.eqn_command_region, equation);
    // While recalculation is suppressed the flag stays set, so the calculation is put off to a
    // later draw and not lost.
    if (equation->flags.needs_recalc && !eqn_context.recalc_suppressed)
        recalculate_for_drawing(equation);
    // The layout flag is read again here because the recalculation above may just have set it, as
    // it does for popup regions.
    if (!only_if_stale || equation->flags.needs_layout) {
        refresh_equation_region(equation);
        replace_region_data(equation->region, equation, equation->box);
        equation->flags.needs_layout = false;
    }
}

bool write_equation_region(stream& out, eqn_region* equation) {
    if (equation->flags.needs_layout && get_plot_node(equation) != nullptr)
        layout_equation(equation);
    return eqnunparse(out, equation);
}

void new_equation_region_from_tree(expr_node* tree, const box* place) {
    // The place is settled before editing ends and regions change, and as a copy, so the steps
    // below do not depend on the caller's box or on where the crosshair goes meanwhile.
    const box bounds = place != nullptr ? *place : cross_box(this_document);
    end_region_editing();
    // Region and equation refer to each other, so one has to come first: the equation is made
    // without an owner, and the link is filled in once the region exists.
    eqn_region* equation = new_equation_region(nullptr, tree);
    region_record* region = add_region(this_document, bounds, region_type::equation, equation);
    equation->region = region;
    mark_document_changed();
    release_region_result(equation);
    layout_equation(equation);
    replace_region_data(region, equation, equation->box);
    invalidate_solve_block_scan();
    mark_dependent_regions(equation);
    repaint_current_document();

    // The crosshair, the list position, the active region and the command region are all brought
    // to the new region before the cursor is set in it.
    move_cross(this_document, bounds.anchor_row, bounds.left);
    rcbl_seek(this_document, region);
    set_active_region(region);
    eqn_context.eqn_command_region = equation;
    set_eqn_cursor(equation, tree, caret_code::whole);
    // Asks for a fresh layout, since the earlier one was made before the cursor stood in the
    // equation.
    equation->flags.needs_layout = true;
    redisplay_equation(equation);
}

void new_picture_region(region_record* region, int height, int width) {
    expr_node* picture = new_expr_node(node_kind::picture);
    // The node's text holds the size in its stored form, and the picture itself is attached
    // separately. The region's data is set only when both are in place.
    picture->text = format_bitmap_region_format({.height = height, .width = width});
    give_node_picture(*picture, take_clipboard_bitmap());
    install_picture(region, picture);
}

void new_metafile_region(region_record* region, int height, int width) {
    expr_node* picture = new_expr_node(node_kind::metafile);
    picture->text = new_metafile_format({width, height}, clipboard_metafile_map_mode());
    give_node_picture(*picture, take_clipboard_metafile());
    install_picture(region, picture);
}

// The tree belongs to this function in each case: it goes into a new region, is freed on refusal,
// or replaces the cursor node. Callers must not touch it after false.
bool insert_equation_tree(expr_node* tree, caret_code caret) {
    if (!editing_any_region()) {
        new_equation_region_from_tree(tree, nullptr);
        return true;
    }
    const bool nests_matrix = is_matrix_node(tree) && find_ancestor_of_kind(cursor_node(), node_kind::inarray);
    if (nests_matrix)
        status_show_message(message::cannot_paste_array);
    if (nests_matrix || cursor_node() == nullptr) {
        free_expr_tree(tree);
        return false;
    }
    insert_tree_at_cursor(tree, caret);
    return true;
}

void insert_tree_at_cursor(expr_node* tree, caret_code caret) {
    eqn_region* equation = eqn_editor.edited_equation;
    // The change is announced before the tree is altered, and the cursor is asked for again
    // afterwards. If there is none, the tree is freed and the change is still closed properly.
    mark_equation_changed_again(equation, cursor_node());
    if (cursor_node() == nullptr) {
        free_expr_tree(tree);
        eqn_finish_changed();
        return;
    }
    attach_tree_at_cursor(tree);
    // Parentheses are added once the new tree has its parents, and the cursor is placed after
    // that, when the tree has its final shape.
    add_missing_parentheses(equation->root);
    rcbl_seek(this_document, equation->region);
    move_cursor(tree, caret);
    calculate_during_edit();
}

void attach_tree_at_cursor(expr_node* tree) {
    expr_node* place = cursor_node();
    // A result part is grouped, yet the units after its "?" are stored bare: a list there needs its parentheses.
    const bool parent_encloses = has_grouping_bits(place->parent->kind) && !place->parent->is(node_kind::ovalue);
    // When the parent or the new tree already groups its contents, precedence cannot change the
    // meaning and a plain swap will do. Otherwise the swap has to weigh the operators on both
    // sides: a sum put in place of a factor needs parentheses.
    if (parent_encloses || has_grouping_bits(tree->kind))
        link_in_place_of(place, tree);
    else
        replace_operand_by_precedence(place, tree);
    // By now the old node is out of the tree. Freeing comes before the cursor is set, because the
    // free handler in cursor_node_payload clears the cursor when its node goes.
    free_expr_tree(place);
    eqn_editor.cursorBoxNode = tree;
}

// Rewrites the text into the form the expression parser reads, one character at a time. With a
// comma as decimal separator "2,5" becomes "2.5", and "3 + i" becomes "3+I", since blanks are
// dropped before the operator is looked for.
expr_node* parse_number_string(std::string_view text) {
    std::string linear;
    for (std::string_view rest = text; !rest.empty();) {
        const char character = rest.front();
        if (to_lower(character) == 'e') {
            // The helper adds to the result and gives back what is left to read, so the step at
            // the end of the loop must be skipped or a character would be lost.
            rest = exponent_to_power_of_ten(rest, linear);
            continue;
        }
        if (character == decimal_separator())
            linear += '.';
        else if ((character == 'i' || character == 'j') && follows_operator(linear))
            linear += 'I';
        else if (!is_blank(character))
            linear += character;
        rest.remove_prefix(1);
    }
    return parse_expression_text(linear);
}

} // namespace solvane
