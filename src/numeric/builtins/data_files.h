// Reading numbers from data files, and writing them.
#pragma once

#include "eval/values/function_id.h"

namespace solvane {

struct eqn_region;
struct expr_node;

// READ and READPRN. The argument is a file value with its slot. Where the iteration must end it sets
// eval_state.range_subscript_done, and store_last_value too when the value it gives is still good.
void read_data_file_builtin(eqn_region* region, expr_node* node, function_id id);

// Pops the top entry and adds it to what `id` (WRITE, APPEND or a PRN form) is to write to the slot's file.
void write_data_file_builtin(eqn_region* region, expr_node* definition, int slot, function_id id);

// Called once the whole region has been evaluated without error, also when nothing is waiting: only now does the
// file change. False, with the error attached, when it cannot be written.
bool commit_data_file_output(eqn_region* region);

// Called when the region has failed: the file stays as it was.
void discard_data_file_output();

} // namespace solvane
