// Busy sections. The program has one thread, so a long operation polls: Esc can then interrupt it, and other input
// is kept and replayed when the outermost section ends.

#pragma once

#include "platform/cursor.h"

#include <optional>

namespace solvane {

namespace platform {
class window;
struct command_event;
struct rect;
} // namespace platform

void begin_busy();
void end_busy();
[[nodiscard]] bool is_busy();

class busy_section {
public:
    busy_section() { begin_busy(); }
    ~busy_section() { end_busy(); }
    busy_section(const busy_section&) = delete;
    busy_section& operator=(const busy_section&) = delete;
};

// True when the user has pressed Esc and confirmed. It looks at the event queue only every 30 ms, so it is cheap
// enough for every few hundred steps of a loop, and it leaves the floating-point flags as they were and the vector
// registers clear (platform/processor.h), whatever the toolkit did meanwhile. Without `pump` it only blinks the busy
// marker.
bool poll_user_interrupt(bool pump = true);

// Whether the last poll ended with an interrupt.
[[nodiscard]] bool was_interrupted();

// How often the user has interrupted: for work whose steps poll on their own, and go on afterwards.
[[nodiscard]] int interruption_count();

// Names what is called when the user interrupts; the evaluator gives its mark_interrupted.
void set_interrupt_handler(void (*handler)());

// Names what draws the marks of the work in hand. Windows repaint during a section only when the pump runs or a box
// shows, and a mark that is drawn and taken away before then never shows, so it is drawn then. The evaluator gives
// the hatch of the region that it calculates.
void set_progress_painter(void (*painter)());
// Draws those marks now, for a window may repaint next.
void paint_progress();

// Says how to find the current document's window, whose input is kept; that of other windows is discarded.
void set_busy_window_source(platform::window* (*source)());

// Keeps a command that reaches the frame during a section, to be delivered to it again afterwards.
void queue_deferred_message(platform::window& frame, const platform::command_event& command);

// Keeps a paint that comes during a section, since painting calculates: the window is painted once the outermost
// section has ended. Retrying it sooner would only find the section still running, as often as the loop turns.
void paint_after_busy(platform::window& window, const platform::rect& area);

// From now to the end of the section, keys and menu commands are dropped instead of kept.
void defer_keyboard();

// A stack, one deep, of the pointer shape that is shown over all windows.
void push_cursor(platform::cursor shape);
void pop_cursor();
// A forced shape (help mode) holds over every push until it is taken away.
void force_cursor(std::optional<platform::cursor> shape);
// Gives every window its own shape again.
void reset_cursor();

} // namespace solvane
