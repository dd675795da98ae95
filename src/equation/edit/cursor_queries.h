// What menus, dialogs and help ask about the equation cursor. Without a cursor each answer is false, 0 or empty.
#pragma once

#include "core/tree/node_kind.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace solvane {

struct expr_node;

[[nodiscard]] bool editing_any_region();
[[nodiscard]] bool equation_region_active();
[[nodiscard]] bool eqn_cursor_set();
// No region is being edited, and the crosshair lies where one may be started.
[[nodiscard]] bool crosshair_accepts_equation();

[[nodiscard]] std::string_view get_cursor_text();
[[nodiscard]] int get_cursor_font();
// The message number of the error on the cursor's equation.
[[nodiscard]] int get_cursor_error();
// Without grouping bits: the kind of the cursor node, and of its equation's top expression.
[[nodiscard]] std::optional<node_kind> get_cursor_kind();
[[nodiscard]] std::optional<node_kind> get_cursor_region_kind();

[[nodiscard]] bool cursor_on_placeholder();
[[nodiscard]] bool cursor_on_name(); // or number
[[nodiscard]] bool cursor_on_identifier();
[[nodiscard]] bool cursor_on_matrix();
[[nodiscard]] bool cursor_in_matrix();
[[nodiscard]] bool cursor_in_evaluation();
[[nodiscard]] bool cursor_is_result_part(const expr_node* node);

// Also true when no region is being edited.
[[nodiscard]] bool matrix_insert_allowed();
[[nodiscard]] bool can_insert_plot();
[[nodiscard]] bool can_insert_graphic();
// The edited equation awaits recalculation, and the cursor is not on a graphic.
[[nodiscard]] bool active_equation_changed();

} // namespace solvane
