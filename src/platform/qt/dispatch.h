// The inside of the event loop: what the windows, and the scenario driver, need of it.
#pragma once

#include "platform/event.h"

#include <functional>

class QObject;

namespace solvane::platform {
class window;
}

namespace solvane::platform::qt {

// A widget that passes its input to a `window`'s handler has this property; the pump keeps input from all others.
constexpr const char* takes_input_while_busy = "takes_input_while_busy";

void install_dispatch();

// Whether the window's handler may have this event now. Only a pump says no.
[[nodiscard]] bool is_admitted(window& target, const event& what);
[[nodiscard]] bool is_pumping();

// Deletes the object once no handler is running, since one of its own functions may have called that handler.
void retire(QObject* object);
void delete_retired_objects();

// What holds Qt's resources in a static lets go of them here, before the application object goes.
void call_before_stop(std::function<void()> release);
void announce_stop();

// While one lives, a modal dialog or box counts as showing: from before it shows until the code that showed it has its
// answer, also in the turns of its loop after it has hidden.
class modal_wait {
public:
    modal_wait();
    ~modal_wait();
    modal_wait(const modal_wait&) = delete;
    modal_wait& operator=(const modal_wait&) = delete;
};

// A script stands in for a modal loop: the handler that opened the dialog is still running, so the turns that the
// script makes delete nothing and are not idle.
void run_modal_script(const std::function<void()>& script);

// One turn of the event loop. True when there is more to do at once.
bool turn_event_loop(bool wait_for_events);

} // namespace solvane::platform::qt
