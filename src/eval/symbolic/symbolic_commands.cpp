// Builds the text of each symbolic command, and puts its result into the worksheet.

#include "eval/symbolic/symbolic_commands.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/number_text.h"
#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/files/region_buffer.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "core/tree/eqn_region.h"
#include "core/tree/matrix_template.h"
#include "equation/edit/changes.h"
#include "equation/edit/cursor.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/layout/layout.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/symbolic/expression_text.h"
#include "eval/symbolic/processor_forms.h"
#include "eval/symbolic/symbolic_link.h"
#include "eval/symbolic/translation.h"
#include "text/text_region.h"

#include <array>

namespace solvane {
namespace {

// The expression goes between the two texts. A double quote is the processor's last result: the variable.
struct command_form {
    std::string_view before;
    std::string_view after;
};

// In the order of the command ids.
constexpr std::array<command_form, 26> command_forms{{
    {"slvn_menu_eval(", ")"},
    {"slvn_simplify(", ")"},
    {"slvn_collect(", ",\")"},
    {"slvn_expand(", ")"},
    {"slvn_mfactor(", ")"},
    {"slvn_menu_convert(", ",horner))"},
    {"slvn_menu_convert(", ",parfrac,\")"},
    {"slvn_menu_convert(", ",contfrac)"},
    {"slvn_menu_series(", ",\"=0)"},
    {"slvn_menu_diff(", ",\")"},
    {"slvn_menu_int(", ",\")"},
    {"slvn_menu_solve(", ",\")"},
    {"slvn_menu_eval(subs(\"=(", "'))"},
    {"menu_slvn_transpose(", ")"},
    {"slvn_inverse(", ")"},
    {"slvn_det(", ")"},
    {"slvn_coeffs(", ",\")"},
    {"slvn_fourier(", ",\")"},
    {"slvn_ifourier(", ",\")"},
    {"slvn_laplace(", ",\")"},
    {"slvn_ilaplace(", ",\")"},
    {"slvn_ztrans(", ",\")"},
    {"slvn_iztrans(", ",\")"},
    {"slvn_menu_evalc(", ")"},
    {"slvn_menu_evalf(", ");Digits:=20:"},
    {"slvn_mfac(", ")"},
}};

const command_form& form_of(menu_id id) {
    return command_forms.at(static_cast<int>(id) - static_cast<int>(menu_id::first_symbolic));
}

expr_node* subject_of(menu_id id, expr_node* selected) {
    const command_form& form = form_of(id);
    const bool needs_variable = id == menu_id::symbolic_substitute || form.after.find('"') != std::string_view::npos;
    return needs_variable ? enclosing_expression(selected) : nullptr;
}

std::string substituted_text() {
    status_show_message(message::substituting_clipboard);
    const owned_tree replacement(paste_buffer_file());
    return translate_to_kernel(replacement.get()) + "),'";
}

// A solution with several parts, (a, b), reads as (a)*(b).
owned_tree flatten_result_lists(owned_tree solution) {
    if (!solution->is(node_kind::parens) || !solution->right->is(node_kind::sequence))
        return solution;
    owned_tree product;
    for (owned_tree& item : take_list_items(take_subtree(solution->right))) {
        owned_tree factor = join_trees(node_kind::closed_parens, nullptr, std::move(item));
        product = product ? join_trees(node_kind::times, std::move(product), std::move(factor)) : std::move(factor);
    }
    return product;
}

owned_tree arrange_solutions(owned_tree result) {
    std::vector<owned_tree> solutions = take_list_items(std::move(result));
    for (owned_tree& solution : solutions)
        solution = flatten_result_lists(std::move(solution));
    return solutions.size() == 1 ? std::move(solutions.front()) : rows_to_column_matrix(std::move(solutions));
}

// Factoring a whole number takes a command of its own.
bool send_command(menu_id id) {
    const std::string& buffer = symbolic_state.symbolic_command_buffer;
    if (!send_symbolic_menu_command(buffer) || was_interrupted())
        return false;
    if (id == menu_id::symbolic_factor && collect_kernel_reply() == 0 && is_all_digits(buffer))
        return send_symbolic_menu_command("ifactor(" + buffer + ")");
    return true;
}

box shape_of(const expr_node* tree) {
    eqn_region* equation = new_equation_region(nullptr, copy_expr_tree(tree));
    layout_equation(equation);
    const box shape = equation->box;
    free_equation_region(equation);
    return shape;
}

} // namespace

expr_node* enclosing_expression(expr_node* node) {
    while (!is_top_expression(node) && !is_definition_node(node->parent) &&
           !is_one_of(node->parent, {node_kind::compute, node_kind::inarray}))
        node = node->parent;
    return node;
}

void build_symbolic_menu_command(menu_id id, expr_node* node) {
    symbolic_state.symbolic_status = symbolic_outcome::ok;
    std::string text = translate_to_kernel(node);
    if (const expr_node* subject = subject_of(id, node); subject && !symbolic_operation_failed()) {
        send_symbolic_menu_command(text);
        text = id == menu_id::symbolic_substitute ? substituted_text() : "";
        text += translate_to_kernel(subject);
    }
    symbolic_state.symbolic_command_buffer = std::string(form_of(id).before).append(text).append(form_of(id).after);
}

void run_symbolic_menu_command(menu_id id, expr_node* node) {
    if (symbolic_operation_failed() || !send_command(id)) {
        abandon_symbolic_operation(symbolic_outcome::already_reported);
        return;
    }
    owned_tree result(read_symbolic_result(true));
    if (!result) {
        symbolic_state.symbolic_status = symbolic_outcome::failed;
        show_error_message(message::no_answer_found);
        return;
    }
    if (id == menu_id::symbolic_solve)
        result = arrange_solutions(std::move(result));
    expr_node* subject = subject_of(id, node);
    set_eqn_cursor(nullptr, subject ? subject : node, caret_code::whole);
    insert_equation_tree(result.release(), caret_code::whole);
}

void place_symbolic_result(owned_tree tree, sheet_point where) {
    box place = shape_of(tree.get());
    if (symbolic_settings.derivation.vertical) {
        if (symbolic_settings.derivation.insert_lines)
            insert_space_at_row(place.bottom - place.top + units_per_inch_y / 4, where.row + 1);
        where.row += units_per_inch_y / 8 + place.anchor_row - place.top;
    }
    anchor_box(where.row, where.column, place);
    snap_box_to_grid(place);
    new_equation_region_from_tree(tree.release(), &place);
}

void read_and_place_symbolic_result(sheet_point where) {
    if (owned_tree result{read_symbolic_result(true)})
        place_symbolic_result(std::move(result), where);
}

void place_symbolic_comment(std::string_view text, sheet_point where) {
    fill_new_text_region(*add_region(this_document, box_at(snap_to_grid(where)), region_type::text, nullptr), text);
    repaint_current_region(this_document);
}

} // namespace solvane
