// The scan for solve blocks. It attaches no errors itself: it flags the regions whose part has changed, and
// their recalculation shows what it found.
#include "eval/recalc/solve_blocks.h"

#include "core/documents/document.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/applications.h"
#include "eval/recalc/recalculation.h"
#include "eval/values/eval_errors.h"
#include "eval/values/function_registry.h"
#include "eval/values/names.h"
#include "eval/values/value_storage.h"
#include "numeric/builtins/solve_runner.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace solvane {
namespace {

// The errors hold just the regions where the scan found one; a region that is not in the map has
// none.
struct scan_result {
    const rcbl* scanned_list = nullptr; // null once the scan no longer holds
    std::unordered_map<const eqn_region*, message> errors;
};

scan_result last_scan;

bool is_given(const expr_node* top) {
    return is_name_operand(top) && function_name_is_ignore_case(top->text, name_font(top), function_id::given);
}

bool is_comparison(const expr_node* top) {
    return is_one_of(top, {node_kind::equals, node_kind::gthan, node_kind::lthan, node_kind::gteq, node_kind::lteq,
                           node_kind::notequals});
}

// These are calculated as usual wherever they stand.
bool stays_outside_blocks(const eqn_region* equation, const expr_node* top) {
    return is_switched_off(equation) || is_graphic_kind(top->kind) ||
           is_one_of(top, {node_kind::compute, node_kind::globeq});
}

// The only application in an equation that can close a block.
expr_node* closing_candidate(expr_node* top) {
    expr_node* candidate = top;
    if (is_definition_node(candidate)) {
        candidate = candidate->right;
    } else if (node_is(candidate, node_kind::compute)) {
        candidate = candidate->left;
    }
    if (node_is(candidate, node_kind::solve)) {
        candidate = candidate->left;
    }
    return node_is(candidate, node_kind::pair) ? candidate : nullptr;
}

// Errors that come from the scan itself, as against those of an evaluation. note_error uses this
// to recognise one that no longer applies.
bool is_placement_error(message error) {
    return error == message::nested_solve_block || error == message::no_matching_given ||
           error == message::too_many_constraints;
}

// Sees the equations in document order and keeps at most one open block. Each visit clears the old
// marks, places the equation anew, and flags it if its place or its error has changed.
class block_scanner {
public:
    void visit(eqn_region* equation, expr_node* top) {
        // Must be read before clear_marks erases the flag, or the comparison below could not see
        // that a region has left its block.
        const bool was_in_block = top->flags.in_solve_block;
        clear_marks(equation, top);
        message error = message::none;
        if (is_given(top)) {
            error = open_block(equation, top);
        } else if (expr_node* call = solve_call_of(top)) {
            error = close_block(equation, call);
        } else if (block_.given != nullptr && !stays_outside_blocks(equation, top)) {
            error = add_to_block(equation, top);
        }
        // Entering or leaving a block changes who evaluates the region, so it needs recalculation.
        // Marking the open block as changed makes its closing call run again as well.
        if (was_in_block != top->flags.in_solve_block && !is_switched_off(equation)) {
            equation->flags.calculated = false;
            equation->flags.needs_recalc = true;
            block_.changed = true;
        }
        note_error(equation, error);
    }

    // No call will check the regions of a block that is not closed, so the errors that one left are out of date.
    void abandon_open_block() {
        // The exchange closes the block before its members are visited. A member with an error
        // from this scan keeps what is attached to it, because that error still holds.
        for (eqn_region* member : std::exchange(block_, {}).members) {
            if (solve_block_error(member) == message::none) {
                clear_eval_errors(member);
            }
        }
    }

private:
    struct open_block_state {
        eqn_region* given = nullptr;
        std::vector<eqn_region*> members;
        std::vector<eqn_region*> constraints;
        bool changed = false;
    };

    static void clear_marks(eqn_region* equation, expr_node* top) {
        equation->root->given_region = nullptr;
        top->flags.given_top = false;
        top->flags.in_solve_block = false;
        top->flags.constraint = false;
        // Cleared for any candidate, even if its name is no longer a solver's, so that a renamed
        // call does not keep the mark.
        if (expr_node* candidate = closing_candidate(top)) {
            candidate->flags.solve_call = false;
        }
    }

    static void note_error(eqn_region* equation, message error) {
        if (error != message::none) {
            last_scan.errors[equation] = error;
        }
        const message shown = region_error_number(equation);
        // Flags the region only when what it shows differs from what was found. With nothing
        // found, a nested-block error on show is stale and flags it, but an ordinary evaluation
        // error does not. An error already on show is not flagged again, so repeated scans settle.
        if (shown != error && (error != message::none || is_placement_error(shown))) {
            equation->flags.needs_recalc = true;
        }
    }

    message open_block(eqn_region* equation, expr_node* top) {
        // Has to be read before abandon_open_block empties the state. The later opening region
        // gets the error but still starts a block of its own.
        const bool nested = block_.given != nullptr;
        abandon_open_block();
        block_.given = equation;
        block_.changed = equation->flags.edited;
        top->flags.given_top = true;
        return nested ? message::nested_solve_block : message::none;
    }

    message add_to_block(eqn_region* equation, expr_node* top) {
        top->flags.in_solve_block = true;
        block_.members.push_back(equation);
        block_.changed |= equation->flags.edited;
        // Definitions and other statements belong to the block without being constraints; only
        // comparisons are collected for the solver.
        if (!is_comparison(top)) {
            return message::none;
        }
        top->flags.constraint = true;
        block_.constraints.push_back(equation);
        // The constraint that goes past the limit is the one that gets the error, as does each one
        // after it in the same block.
        return std::ssize(block_.constraints) > max_constraints ? message::too_many_constraints : message::none;
    }

    message close_block(eqn_region* equation, expr_node* call) {
        // Taking the state out first ends the block on every path, so the equations that follow
        // stand outside it.
        const open_block_state block = std::exchange(block_, {});
        call->flags.solve_call = true;
        equation->root->given_region = block.given;
        if (block.given == nullptr) {
            drop_node_value(call->left); // the residual, which ERR must no longer see
            return message::no_matching_given;
        }
        // A constraint may have been added or removed without any remaining member being edited,
        // so the solver's own comparison counts as well as the block's changed flag.
        const bool other_constraints = solve_block_alloc(call, block.constraints);
        if ((other_constraints || block.changed) && !is_switched_off(equation)) {
            mark_as_new(equation);
        }
        return message::none;
    }

    open_block_state block_;
};

} // namespace

expr_node* solve_call_of(expr_node* top) {
    expr_node* candidate = closing_candidate(top);
    return candidate != nullptr && is_solver_name(candidate->left) ? candidate : nullptr;
}

void scan_solve_blocks_in_any_mode() {
    const rcbl* list = &rcbl_of(this_document);
    // The list's address tells whose scan is held, so switching to another document causes a new
    // scan, while repeated calls for the same one cost nothing.
    if (last_scan.scanned_list == list) {
        return;
    }
    // Reset before the visits, because note_error writes into this map as they proceed.
    last_scan = {.scanned_list = list, .errors = {}};
    block_scanner scanner;
    for (region_record& region : regions_of(this_document)) {
        eqn_region* equation = region.data.equation();
        if (expr_node* top = equation_top_expression(equation)) {
            scanner.visit(equation, top);
        }
    }
    // A block still open at the end of the document has no call to check its members.
    scanner.abandon_open_block();
}

void scan_solve_blocks() {
    if (!document_at().manual_mode) {
        scan_solve_blocks_in_any_mode();
    }
}

void invalidate_solve_block_scan() {
    // Just the pointer is cleared. The errors found last can still be looked up until the next
    // scan replaces them.
    last_scan.scanned_list = nullptr;
}

message solve_block_error(const eqn_region* region) {
    const auto found = last_scan.errors.find(region);
    return found != last_scan.errors.end() ? found->second : message::none;
}

} // namespace solvane
