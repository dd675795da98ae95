// The state of the evaluation in progress. One document is evaluated at a time.
#pragma once

#include <cstdint>

namespace solvane {

enum class message : int;
struct eqn_region;
struct expr_node;
struct value_entry;
struct value_record;

struct evaluator_state {
    // Where errors and interruptions attach; null between evaluations.
    eqn_region* current_region = nullptr;
    expr_node* current_node = nullptr;
    value_entry* stack_base = nullptr; // the stack top when the evaluation of the current operator began

    bool stopped = false;         // the user interrupted; the command interpreter clears it before each command
    int error_count = 0;          // not 0: the evaluation has failed, and the walk does nothing more
    int region_error_count = 0;   // errors attached since the evaluation of the region began
    message pending_math_error{}; // recorded, but not attached yet; see report_math_error()
    unsigned node_count = 0;      // paces the interrupt polls

    // Element-by-element application.
    bool in_vectorize = false; // inside the operand of a vectorize operator
    bool vectorising = false;  // the operands being checked may be arrays, all of the size below
    int array_rows = 0;
    int array_cols = 0;

    // The iteration of a region over its range variables.
    int iteration_index = 0;
    bool range_subscript_done = false; // ends it: a list ran out, until() was met or a data file is at its end
    bool store_last_value = false;     // READ ended the iteration, but the value it gave is still to be stored
    int current_origin = 0;            // ORIGIN, as the last binding that needed it saw it

    // Plots.
    value_record* current_plot_data = nullptr; // the record of the plot node being evaluated
    int current_trace = 0;
    int plot_last_trace = 0; // the trace of the last point stored

    std::uint64_t region_stamp = 0; // counts the evaluations of regions
    bool must_evaluate = false;     // binding found that the region, or something that it uses, has changed
    bool in_solve_block = false;    // the regions of a solve block are being checked
};

inline constinit evaluator_state eval_state;

// True once the walk must stop, for an error or an interruption.
[[nodiscard]] inline bool evaluation_failed() {
    return eval_state.error_count != 0 || eval_state.stopped;
}

} // namespace solvane
