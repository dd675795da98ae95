// The keys that move the equation cursor. Each repaints the equation.
#pragma once

namespace solvane {

void eqn_cursor_up();
void eqn_cursor_down();
void eqn_cursor_left();
void eqn_cursor_right();
void eqn_tab();
void eqn_back_tab();

} // namespace solvane
