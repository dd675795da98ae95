// Attaching errors to equations and removing them, and the interruption of an evaluation.
#include "eval/values/eval_errors.h"

#include "core/base/busy.h"
#include "core/commands/editing_commands.h"
#include "core/regions/region.h"
#include "core/tree/eqn_region.h"
#include "core/tree/tree_walk.h"
#include "eval/recalc/recalculation.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_entry.h"

#include <array>
#include <utility>

namespace solvane {
namespace {

// In the order of math_error_type.
constexpr std::array math_error_messages{
    message::domain_error, message::singularity,       message::overflow,
    message::underflow,    message::significance_lost, message::significance_reduced,
};

// Ends the walks along the error chain. The chain starts at the right child of the root and runs
// through the right links, newest error first, until it reaches the top expression, which is no
// error node and so gives null here.
expr_node* as_error_node(expr_node* node) {
    return node != nullptr && is_error_kind(node->kind) ? node : nullptr;
}

expr_node* newest_error(const eqn_region* region) {
    return region != nullptr && region->root != nullptr ? as_error_node(region->root->right) : nullptr;
}

// Looks through the whole chain and not just at the newest error, since other messages may have
// been attached since.
bool already_shows(const eqn_region* region, message error) {
    for (expr_node* node = newest_error(region); node != nullptr; node = as_error_node(node->right)) {
        if (node->small_value == static_cast<int>(error)) {
            return true;
        }
    }
    return false;
}

// Unlike set_right_child(), this keeps the marks that the solve-block scan has left on the node.
void hang_below(expr_node* parent, expr_node* node) {
    parent->right = node;
    if (node != nullptr) {
        node->parent = parent;
        node->flags.is_right = true;
    }
}

// Takes errors off the front until the top expression hangs from the root again. The newest goes
// first, so the last number read is that of the oldest: if overflow was attached before a domain
// error, overflow is returned. A region without errors keeps its flags.
message remove_error_nodes(eqn_region* region) {
    message oldest = message::none;
    while (expr_node* error = newest_error(region)) {
        oldest = static_cast<message>(error->small_value);
        // The rest of the chain is linked to the root before the node is freed, because the link
        // is read from that node.
        hang_below(region->root, error->right);
        free_expr_node(error);
        region->flags.has_error = false;
        region->flags.needs_recalc = true;
        region->flags.needs_layout = true;
    }
    return oldest;
}

// Goes by the marks and not by the link to the "given" region, which may just have been deleted.
void clear_errors_of_block(const eqn_region* closing) {
    // Walks back from the closing region to the one marked as "given", whose own errors are left
    // alone. Equations in between that lack the solve-block mark are passed over.
    for (const region_record* above = closing->region->prev; above != nullptr; above = above->prev) {
        eqn_region* equation = above->data.equation();
        const expr_node* top = equation_top_expression(equation);
        if (top != nullptr && top->flags.given_top) {
            return;
        }
        if (top != nullptr && top->flags.in_solve_block) {
            remove_error_nodes(equation);
        }
    }
}

} // namespace

void set_math_error(math_error_type type) {
    set_math_error(math_error_messages[static_cast<std::size_t>(type)]);
}

void set_math_error(message error) {
    // Replaces an error that is already pending, unlike record_overflow(), which keeps it.
    eval_state.pending_math_error = error;
    ++eval_state.error_count;
}

void report_math_error(eqn_region* region) {
    // Taking the error out as it is read means it is attached once, and the next evaluation starts
    // with none pending.
    const message error = std::exchange(eval_state.pending_math_error, message::none);
    if (error != message::none) {
        set_eval_error(region, eval_state.current_node, error);
    }
}

// Drops the result of the region, marks it as failed and puts a new node at the front of its error
// chain. Without a region or a root there is nowhere to attach the error, but the count still goes
// up, so the failure is recorded.
bool set_eval_error(eqn_region* region, expr_node* node, message error) {
    ++eval_state.error_count;
    if (region == nullptr || region->root == nullptr) {
        return false;
    }
    release_region_result(region);
    region->flags.edited = false;
    region->flags.calculated = false;
    // The failed equation counts as dealt with until its errors are removed; remove_error_nodes()
    // then asks for a recalculation.
    region->flags.needs_recalc = false;
    region->flags.has_error = true;
    region->flags.needs_layout = true;

    // The first error with a given message is an serror and a repeat is an nerror. This has to be
    // decided before the new node is linked in, or it would find itself.
    expr_node* attached = new_expr_node(already_shows(region, error) ? node_kind::nerror : node_kind::serror);
    if (attached != nullptr) {
        attached->small_value = static_cast<int>(error);
        // The error must never point into another equation, which may be freed before this one.
        attached->left = expr_root(node) == region->root ? node : equation_top_expression(region);
        // The new node takes over the old chain before the root points to it. In the other order,
        // the root's right child would already be the new node, which would then be hung below
        // itself, and the expression would be lost.
        hang_below(attached, region->root->right);
        hang_below(region->root, attached);
    }
    return false;
}

std::nullopt_t eval_error_result(eqn_region* region, expr_node* node, message error) {
    set_eval_error(region, node, error);
    return std::nullopt;
}

void mark_calculated(eqn_region* region) {
    region->flags.calculated = true;
    region->flags.edited = false;
    region->flags.needs_recalc = false;
    region->flags.has_error = false;
}

message clear_eval_errors(eqn_region* region) {
    if (region == nullptr || region->root == nullptr) {
        return message::none;
    }
    // A root with a given_region closes a solve block, so the equations above it are cleared too.
    // While regions are being removed, the walk over the neighbours is skipped.
    if (region->root->given_region != nullptr && region->region != nullptr && !removing_regions()) {
        clear_errors_of_block(region);
    }
    return remove_error_nodes(region);
}

bool region_has_error(const eqn_region* region) {
    // Goes by the nodes in the tree, not by the has_error flag.
    return newest_error(region) != nullptr;
}

message region_error_number(const eqn_region* region) {
    const expr_node* error = newest_error(region);
    return error != nullptr ? static_cast<message>(error->small_value) : message::none;
}

bool flag_nodes_with_property(eqn_region* region, expr_node* subtree, message error) {
    expr_node* range = find_node(subtree, [](const expr_node* node) {
        return node->is(node_kind::name) && node->value != nullptr && node->value->entry.is_range();
    });
    // set_eval_error() returns false, so the result is true only when no range was found.
    return range == nullptr || set_eval_error(region, range, error);
}

bool poll_interrupt() {
    // Once evaluation has stopped, the user is not asked again, and later calls return true at
    // once.
    if (!eval_state.stopped && poll_user_interrupt()) {
        mark_interrupted();
    }
    return eval_state.stopped;
}

bool check_interrupt(eqn_region* region, expr_node* node) {
    if (!poll_interrupt()) {
        return false;
    }
    // poll_interrupt() may already have attached the message through mark_interrupted(), when
    // `region` is also the current one. Without this test it would appear twice.
    if (!already_shows(region, message::interrupted)) {
        set_eval_error(region, node, message::interrupted);
    }
    return true;
}

void mark_interrupted() {
    // Set before the region is looked at, so the evaluation stops even when no equation is being
    // evaluated.
    eval_state.stopped = true;
    eqn_region* region = eval_state.current_region;
    if (region != nullptr && !already_shows(region, message::interrupted)) {
        set_eval_error(region, eval_state.current_node, message::interrupted);
    }
}

} // namespace solvane
