// Busy sections. The program has one thread, so a long operation polls: Esc can then interrupt it, and other input
// is kept and replayed when the outermost section ends.

#pragma once

namespace solvane {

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
// enough for every few hundred steps of a loop, and it leaves the floating-point flags as they were. Without `pump`
// it only blinks the busy marker.
bool poll_user_interrupt(bool pump = true);

// Whether the last poll ended with an interrupt.
[[nodiscard]] bool was_interrupted();

// Names what is called when the user interrupts; the evaluator gives its mark_interrupted.
void set_interrupt_handler(void (*handler)());

// From now to the end of the section, keys and menu commands are dropped instead of kept.
void defer_keyboard();

} // namespace solvane
