// Who owns a value's data: copying and freeing array blocks, and the records that hang on expression nodes.
#pragma once

#include "eval/values/value_entry.h"

namespace solvane {

struct expr_node;

// A new block with a copy of `data`, or null for null data. False when there is no memory.
[[nodiscard]] bool buy_copy(double*& out, const double* data, int size);

// Gives `target` blocks of its own with the contents of `source`'s. False, and no blocks, when there is no memory.
[[nodiscard]] bool copy_value_arrays(value_entry& target, const value_entry& source);

// Makes a stack entry own its blocks, copying borrowed ones. False when there is no memory.
[[nodiscard]] bool own_value_arrays(value_entry& entry);

// Frees the blocks of a stack entry that owns them; does nothing to any other.
void free_value_arrays(value_entry& entry);

// An empty record from the pool, and its return once its contents are released. Nodes use the calls further down.
[[nodiscard]] value_record* new_value_record();
void free_value_record(value_record* record);

// Releases the array, plot data or picture of a record, which may be null.
void free_value_contents(value_record* record);

// A new record with a copy of a scalar, array, range or function. Null for null, or when there is no memory.
[[nodiscard]] value_record* copy_value_record(const value_record* record);

// Gives the node an empty record of its own and returns it; null only for a null node.
value_record* fresh_node_value(expr_node* node);

// Makes the node share the record of a definition.
void share_node_value(expr_node* node, value_record* record);

// Lets go of the node's record, if it has one.
void drop_node_value(expr_node* node);

// Drops the cached values of a tree, but for the cells of its names and its pictures.
void clear_tree_values(expr_node* tree);

} // namespace solvane
