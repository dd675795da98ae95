// The walk that binds a tree: it hands each node to the rule for its kind, and folds what is constant.
#include "eval/binding/binder.h"

#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/leaves.h"
#include "eval/binding/lists.h"
#include "eval/binding/operator_rules.h"
#include "eval/operators/evaluate.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

// Binding and evaluation recurse, and must stay well inside the processor's stack.
constexpr int deepest_tree = 2000;

// Names past this number are not collected, though each still fails the binding: with 30 undefined
// names, 24 are marked.
constexpr std::size_t most_undefined_names = 24;

// A null operand is passed on like any other, since bind_node() is what reports it as missing. A
// leaf kind has nothing to bind and succeeds.
bool bind_operands(eqn_region* region, const expr_node* node) {
    if (is_binary_kind(node->kind)) {
        return bind_both(region, node->left, node->right);
    }
    return is_leaf_kind(node->kind) || bind_node(region, has_left_operand(node->kind) ? node->left : node->right);
}

bool has_constant_operands(const expr_node* node) {
    const auto is_constant = [](const expr_node* operand) { return operand == nullptr || operand->flags.constant; };
    return is_constant(left_operand(node)) && is_constant(right_operand(node));
}

// The flag is set only once the value has been stored, so a node whose evaluation fails does not
// pass for a constant, and the failure becomes that of the binding.
bool fold_constant(eqn_region* region, expr_node* node) {
    if (!eval_real_subexpression(region, node)) {
        return false;
    }
    store_top_in_variable(node);
    node->flags.constant = true;
    return true;
}

bool bind_operator(eqn_region* region, expr_node* node) {
    // A tree may be bound more than once, as take_over_arrays() does with a right side. A value
    // folded last time is dropped before the rule runs again.
    if (node->flags.constant) {
        drop_node_value(node);
    }
    const binding_rule& rule = binding_rule_of(node->kind);
    // Operands come first because the rules read their units and values. A by_rule kind binds its
    // own: an integral must give its variable a cell before the body is bound.
    if (rule.operands != operand_binding::by_rule && !bind_operands(region, node)) {
        return false;
    }
    if (rule.apply == nullptr || !rule.apply(region, node)) {
        return false;
    }
    // Folding works upwards from the leaves, since the operands were bound, and perhaps folded,
    // above. Kinds that are not marked as folded succeed here even when their operands are
    // constant.
    return rule.operands != operand_binding::folded || !has_constant_operands(node) || fold_constant(region, node);
}

} // namespace

// Undefined names are gathered in a local list, and their errors attached only after the walk.
// Attached at once, the first would make evaluation_failed() true and stop bind_all() before the
// rest were found.
bool bind_region(eqn_region* region, expr_node* expression) {
    std::vector<expr_node*> undefined;
    const scoped_value collecting(binding.undefined_names, &undefined);
    const bool bound = bind_node(region, expression);
    for (expr_node* name : undefined) {
        set_eval_error(region, name, message::undefined);
    }
    if (!undefined.empty()) {
        status_show_message(message::undefined_variables_shown);
    }
    return bound && !evaluation_failed();
}

bool bind_node(eqn_region* region, expr_node* node) {
    if (node == nullptr) {
        return set_eval_error(region, nullptr, message::missing_operand);
    }
    if (node->is(node_kind::name)) {
        return bind_name_or_number(region, node);
    }
    // The depth falls back on every return, so it counts nesting and not nodes. Starting from 0,
    // the 2000th nested operator is still bound and the 2001st is refused.
    const scoped_value deeper(binding.depth, binding.depth + 1);
    if (binding.depth > deepest_tree) {
        return set_eval_error(region, node, message::equation_too_large);
    }
    if (is_unclosed_paren(node)) {
        return set_eval_error(region, node, message::unmatched_parenthesis);
    }
    return bind_operator(region, node);
}

bool bind_all(eqn_region* region, std::span<expr_node* const> nodes) {
    bool all_bound = true;
    for (expr_node* node : nodes) {
        // The result is gathered with &= so that the call is made even after a failure: in x+y
        // with both undefined, both are noted. When names are not being collected, the first
        // undefined one has attached its error and ends the loop.
        all_bound &= bind_node(region, node);
        if (evaluation_failed()) {
            return false;
        }
    }
    return all_bound;
}

bool bind_both(eqn_region* region, expr_node* first, expr_node* second) {
    return bind_all(region, std::array{first, second});
}

bool bind_list_items(eqn_region* region, expr_node* list) {
    return bind_all(region, list_items(list));
}

// The old value and units go first, so that a name that was bound before does not keep what a
// vanished definition gave it.
bool note_undefined_name(eqn_region* region, expr_node* name) {
    drop_node_value(name);
    free_node_dimensions(name);
    std::vector<expr_node*>* collected = binding.undefined_names;
    if (collected == nullptr) {
        return set_eval_error(region, name, message::undefined);
    }
    // Duplicates are told by node, not by text: a name written twice is marked in both places, but
    // a node that is bound twice is listed once.
    if (collected->size() < most_undefined_names && std::ranges::count(*collected, name) == 0) {
        collected->push_back(name);
    }
    return false;
}

} // namespace solvane
