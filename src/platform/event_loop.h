// The event loop, timers, and the pump that keeps the program alive during long work. There is one thread.
#pragma once

#include "platform/event.h"

#include <chrono>
#include <functional>
#include <memory>

namespace solvane::platform {

class window;

// Runs until `quit_event_loop`, and returns its exit code.
int run_event_loop();
void quit_event_loop(int exit_code = 0);

// Called whenever the loop has handled what was waiting, but never from inside another handler, a modal dialog or the
// pump. Returning true asks to be called again without waiting for an event.
void set_idle_handler(std::function<bool()> handler);

// Runs the task from the event loop, after what is waiting there now. The pump leaves such tasks for later.
void post_task(std::function<void()> task);
// Delivers the event likewise, unless the window is gone by then.
void post_event(window& target, event what);

// Decides during `pump_events` whether a window's handler gets an event (true) or not. A `command_event` is offered
// with the frame as its target.
using event_filter = std::function<bool(window& target, const event& what)>;

// Handles what is waiting and returns. Windows are repainted and DDE calls answered; input to menus, bars and dialogs
// is discarded, but for a modal dialog that is showing. It costs a system call: use `pump_is_due`.
void pump_events(const event_filter& filter);
// Runs an action that shows something modal, and meanwhile treats events as a pump does.
void filter_events_during(const event_filter& filter, const std::function<void()>& action);
// True when the last pump was some 30 ms ago. Cheap enough for an inner loop.
[[nodiscard]] bool pump_is_due();
// Forgets the keystrokes that are waiting. May be called from a filter.
void drop_pending_keys();

// Whether the user is being asked something in a modal dialog or a message box, until the code that asked has the
// answer.
[[nodiscard]] bool is_modal_dialog_showing();

// As of the event that is being handled.
[[nodiscard]] modifiers held_modifiers();

// Calls `tick` at each interval for as long as it lives; `tick` may destroy it. It is silent during the pump.
class timer {
public:
    timer(std::chrono::milliseconds interval, std::function<void()> tick);
    ~timer();

private:
    struct native;
    std::unique_ptr<native> native_;
};

void beep();

} // namespace solvane::platform
