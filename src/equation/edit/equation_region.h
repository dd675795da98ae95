// The life of a math region: creating, drawing and freeing it, and putting trees built elsewhere into it.
#pragma once

#include "core/tree/eqn_region.h"
#include "equation/edit/cursor.h"

#include <string_view>

namespace solvane {

struct bitmap_picture;
class stream;

// A record with `new_equation_flags` whose root holds `top` (may be null). The owner (may be null) is only remembered.
[[nodiscard]] eqn_region* new_equation_region(region_record* owner, expr_node* top);
void free_equation_region(eqn_region* equation);

// Draws at the current origin, after recalculating and laying out as the flags ask.
void update_equation_region(eqn_region* equation, bool only_if_stale);

// Writes the equation's stored form. A plot whose layout is stale (its fonts or arguments changed while it was out of
// sight) is laid out first: the layout sets its size, and the file must hold the size that reading it gives.
[[nodiscard]] bool write_equation_region(stream& out, eqn_region* equation);

// Adds a region holding the tree at `place`, or at the crosshair when that is null, and puts the cursor on it.
void new_equation_region_from_tree(expr_node* tree, const box* place);
// Give a new region the picture last taken from the clipboard.
void new_picture_region(region_record* region, int height, int width);
void new_metafile_region(region_record* region, int height, int width);

// Takes the tree: it replaces the cursor node, or becomes a new equation when no region is being edited.
// False, with the tree freed, for a matrix inside a matrix.
bool insert_equation_tree(expr_node* tree, caret_code caret);
void insert_tree_at_cursor(expr_node* tree, caret_code caret);
// Only the change of the tree: the cursor node is replaced, with parentheses where precedence needs them.
void attach_tree_at_cursor(expr_node* tree);

// A number as other programs write it ("2,5", "1e-3", "3+i") as a tree; null when it cannot be read.
[[nodiscard]] expr_node* parse_number_string(std::string_view text);

// Flags for recalculation the regions that may depend on the equation.
void mark_dependent_regions(eqn_region* equation);

// What a `dependent_marking_batch` does when it begins and ends.
void begin_dependent_marking();
void end_dependent_marking();

// While one lives, `mark_dependent_regions` only notes its equations, and one pass at the end flags for them all.
class dependent_marking_batch {
public:
    dependent_marking_batch();
    ~dependent_marking_batch();
    dependent_marking_batch(const dependent_marking_batch&) = delete;
    dependent_marking_batch& operator=(const dependent_marking_batch&) = delete;
};

} // namespace solvane
