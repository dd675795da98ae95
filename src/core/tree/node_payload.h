// What a node owns besides its operands: each kind of it is freed and copied by the module that owns it.
#pragma once

namespace solvane {

struct expr_node;

struct node_payload {
    void (*free)(expr_node& node);                          // frees it, if the node holds one
    void (*copy)(expr_node& copy, const expr_node& source); // null where a copy goes without it
};

// The equation editor's hold on a node: the cursor forgets a node that is freed.
extern const node_payload cursor_node_payload;
extern const node_payload output_table_payload;
extern const node_payload node_value_payload;
extern const node_payload node_dimensions_payload;
extern const node_payload solve_block_payload;
extern const node_payload plot_format_payload;
extern const node_payload object_payload;
// A picture is kept in its node's value, but unlike other values it cannot be calculated again.
extern const node_payload picture_payload;

} // namespace solvane
