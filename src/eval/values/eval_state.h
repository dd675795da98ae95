// The state of the evaluation in progress. One document is evaluated at a time.
#pragma once

#include "resources/message.h"

#include <cstdint>

namespace solvane {

struct eqn_region;
struct expr_node;
struct value_record;

struct evaluator_state {
    // Where errors and interruptions attach; null between evaluations.
    eqn_region* current_region = nullptr;
    expr_node* current_node = nullptr;

    bool stopped = false; // the user interrupted; the command interpreter clears it before each command
    int error_count = 0;  // not 0: the evaluation has failed, and the walk does nothing more
    message pending_math_error = message::none; // recorded, but not attached yet; see report_math_error()
    unsigned node_count = 0;                    // paces the interrupt polls

    bool in_vectorize = false; // inside the operand of a vectorize operator

    // The iteration of a region over its range variables.
    int iteration_index = 0;
    bool range_subscript_done = false; // ends it: a list ran out, until() was met or a data file is at its end
    bool store_last_value = false;     // READ ended the iteration, but the value it gave is still to be stored

    // Plots.
    value_record* current_plot_data = nullptr; // the record of the plot node being evaluated
    int current_trace = 0;

    std::uint64_t region_stamp = 0; // counts the evaluations of regions
    bool must_evaluate = false;     // binding found that the region, or something that it uses, has changed
};

inline constinit evaluator_state eval_state;

// True once the walk must stop, for an error or an interruption.
[[nodiscard]] inline bool evaluation_failed() {
    // One test rather than two: the walk asks after every node.
    return (eval_state.error_count | static_cast<int>(eval_state.stopped)) != 0;
}

} // namespace solvane
