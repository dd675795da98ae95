// The list of functions that can be inserted, and the insertion of a call.
#include "equation/edit/insert_function.h"

#include "core/base/status_bar.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/keys.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/values/function_id.h"
#include "eval/values/function_registry.h"
#include "eval/values/names.h"
#include "numeric/builtins/catalogue.h"
#include "resources/message.h"

namespace solvane {

namespace {

// Registered by extension modules that have no functions of their own to offer.
constexpr std::string_view dummy_entry = "xyxyxyxyxy(x, y)";

// Links a stored name that begins with the Greek marker to the plain spelling in the list. The
// table is searched both ways, so neither column may hold a name twice.
struct greek_function {
    std::string_view stored;
    std::string_view shown;
};

constexpr greek_function greek_functions[] = {{"\\G", "Gamma"}, {"\\F", "Phi"}, {"\\d", "Delta"}, {"\\e", "Epsilon"}};

std::string_view shown_name(std::string_view stored) {
    const auto* row = std::ranges::find(greek_functions, stored, &greek_function::stored);
    if (row != std::end(greek_functions))
        return row->shown;
    // A marked name outside the table is shown as empty, so that its entry starts with the
    // parenthesis.
    return stored.starts_with(greek_marker) ? "" : stored;
}

std::optional<int> index_of_function(std::string_view name, font_tag tag) {
    const std::optional<function_id> id = find_builtin_function(name, tag);
    return id ? std::optional(static_cast<int>(*id) - 1) : std::nullopt;
}

// A call with a placeholder for each argument; null for a function without arguments, or none at all.
expr_node* new_call(function_id id) {
    const int arguments = get_function_arg_count(id);
    if (arguments < 1)
        return nullptr;
    expr_node* list = new_null_node();
    // The list starts with one placeholder, so the loop adds one fewer than the arguments. Three
    // arguments give a sequence whose left side is a sequence of the first two.
    for (int count = 1; count < arguments; ++count)
        list = new_operator_node(node_kind::sequence, list, new_null_node());
    return new_operator_node(node_kind::pair, new_name_node(function_name_of(id)),
                             new_operator_node(node_kind::closed_parens, nullptr, list));
}

// Relies on the shape that new_call builds: the parentheses are on the right of the call and the
// list on the right of the parentheses. Sequences nest to the left, so the leftmost leaf is the
// first argument.
expr_node* first_argument(const expr_node* call) {
    return leftmost_descendant(call->right->right);
}

void apply_to_selection(expr_node* call) {
    // With the cursor on the name of a call, its parent is taken, so that the whole of sin(x)
    // becomes the argument and not sin alone.
    expr_node* selection = is_function_name(cursor_node()) ? cursor_node()->parent : cursor_node();
    // The call must take the selection's place first, while the selection still hangs there. Then
    // the selection can move into the call.
    link_in_place_of(selection, call);
    replace_node(first_argument(call), selection);
    select_node(selection);
}

} // namespace

std::vector<std::string> insert_function_entries() {
    std::vector<std::string> entries;
    // Ids start at 1. Since some are left out below, a position in this list may be smaller than
    // the function's index.
    for (int id = 1; id < function_count(); ++id) {
        std::string entry = insert_function_entry_text(id - 1);
        if (static_cast<function_id>(id) != function_id::given && entry != dummy_entry)
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::string insert_function_entry_text(int index) {
    // With a function_count of 10 the ids run from 1 to 9, so index 8 is the last with a text.
    if (index < 0 || index + 1 >= function_count())
        return {};
    const auto id = static_cast<function_id>(index + 1);
    return std::string(shown_name(function_name_of(id))) + '(' + builtin_parameter_text(id) + ')';
}

int builtin_id_from_display_name(std::string_view name) {
    const auto* row = std::ranges::find(greek_functions, name, &greek_function::shown);
    // A spelling such as Gamma is turned back into its stored name before the lookup; other names
    // are looked up as they are.
    return index_of_function(row != std::end(greek_functions) ? row->stored : name, font_tag::undefined).value_or(-1);
}

std::optional<int> insert_function_preselect() {
    return cursor_on_name() ? index_of_function(cursor_node()->text, name_font(cursor_node())) : std::nullopt;
}

bool insert_function_allowed() {
    const expr_node* node = cursor_node();
    if (node == nullptr)
        return crosshair_accepts_equation();
    // The value of an evaluation is closed to insertion, but the right operand of the `ovalue`
    // node, the place for units, is not.
    const bool is_result = is_one_of(node, {node_kind::ovalue, node_kind::odisp}) ||
                           (node->parent->is(node_kind::ovalue) && hangs_on(side::left, node));
    return !is_graphic_node(node) && !is_definition_node(node) && !node->is(node_kind::compute) && !is_result;
}

void insert_function_at_cursor(int id) {
    if (!insert_function_allowed()) {
        status_show_message(message::no_edits_allowed);
        return;
    }
    expr_node* call = new_call(static_cast<function_id>(id));
    // A function without arguments inserts nothing, and this is settled before any change is
    // announced.
    if (call == nullptr)
        return;
    if (cursor_node() == nullptr) {
        new_equation_region_from_tree(call, nullptr);
        mark_equation_changed(eqn_editor.edited_equation, call);
        select_node(first_argument(call));
    } else if (begin_change()) {
        apply_to_selection(call);
    } else {
        // The refused call was not linked into the equation, so it has to be freed here.
        free_expr_tree(call);
        return;
    }
    // A call with places to fill in would only show an error.
    const bool is_complete = find_placeholder(call) == nullptr;
    eqn_finish_changed();
    // One argument filled by a complete selection is calculated at once; a call of two arguments
    // still has a placeholder and waits.
    if (is_complete)
        calculate_during_edit();
}

} // namespace solvane
