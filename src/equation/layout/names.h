// Names and numbers. A name may end in a suffix that is lowered (after a period) or raised (after a backquote).
#pragma once

#include "equation/layout/node_walk.h"

#include <optional>

namespace solvane {

void layout_name_leaf(const node_context& at);

// Draws the text of a `name` node in its own font, at its box.
void draw_name_leaf(const expr_node& name);

// How far a caret bar of that width at either end of a laid-out name stands outside the name's box.
struct caret_reach {
    int before = 0;
    int after = 0;
};

[[nodiscard]] caret_reach caret_reach_of(const expr_node& name, int bar_width);

// The first column, from the name's left, of a caret bar of that width before the character at `index`, clear of the
// ink on either side; the mark before a suffix is not drawn and leaves none.
[[nodiscard]] int caret_bar_column_of(const expr_node& name, int index, int bar_width);

// How far the ink of a laid-out name reaches past the left and right columns of its box, as a slanted letter may.
struct ink_overhang {
    int before = 0;
    int after = 0;
};

[[nodiscard]] ink_overhang ink_overhang_of(const expr_node& name);

// The column where the ink of a laid-out name begins; none for a name without ink.
[[nodiscard]] std::optional<int> name_ink_start(const expr_node& name);

} // namespace solvane
