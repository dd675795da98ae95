// Placing the equation cursor, and the caret inside a name.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Where the caret goes when the cursor lands on a name.
enum class caret_code : int { start = -1, end = -2, keep = -3, whole = -10 };

// The character boundary nearest to a pixel column, counted from the name's left edge.
[[nodiscard]] constexpr caret_code caret_at_x(int x) {
    return static_cast<caret_code>(x < 0 ? 0 : x);
}

// Puts the cursor on the node, or on the nearest one on which it may rest. A null node clears the cursor;
// a null equation keeps the edited one.
void set_eqn_cursor(eqn_region* equation, expr_node* node, caret_code caret);
void clear_eqn_cursor();
// True when the index lay outside the name and was clamped.
bool set_caret_index(int index);
[[nodiscard]] bool caret_at_name_start();

// The places that Tab and Shift+Tab visit; the node itself when there is none.
[[nodiscard]] expr_node* next_cursor_stop(expr_node* node);
[[nodiscard]] expr_node* prev_cursor_stop(expr_node* node);

} // namespace solvane
