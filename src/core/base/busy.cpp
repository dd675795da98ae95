// The busy protocol: the poll, the input that is kept during it, and the pointer shape.

#include "core/base/busy.h"

#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "platform/event_loop.h"
#include "platform/processor.h"
#include "platform/window.h"

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace solvane {
namespace {

using steady_clock = std::chrono::steady_clock;

// A section shorter than this shows nothing, and leaves the waiting input where it is.
constexpr std::chrono::milliseconds quiet_start{30};
constexpr std::chrono::milliseconds blink_interval{250};

// The window of a document message is looked up only at delivery, so it goes to whichever document
// is current then. A frame message carries its own pointer, which may be used only while the
// lifetime has not expired.
struct deferred_message {
    platform::window* frame; // null for the current document's window
    platform::event what;
    std::weak_ptr<void> frame_lifetime{};
};

// A window that was to paint while painting could not calculate.
struct deferred_paint {
    platform::window* window;
    std::weak_ptr<void> lifetime;
    platform::rect area;
};

// What one outermost section has kept for later.
struct deferred_input {
    // Only the latest release and the latest double click are kept; a newer one overwrites the one
    // before.
    std::optional<platform::mouse_event> button_up;
    std::optional<platform::mouse_event> double_click;
    platform::rect unpainted;
    std::vector<deferred_paint> paints;
    // Once set, it holds until the outermost section ends, when the whole struct is replaced by a
    // fresh one. Keys that are already in the queue stay there.
    bool drop_input = false;
};

// The one state behind every function here. Nested sections share it: they only raise busy_count,
// and the timing and the deferred input belong to the outermost one.
struct busy_state {
    int busy_count = 0;
    bool prompt_shown = false;
    bool interrupted = false;
    int interruptions = 0;
    // Set while a poll handles events, so that a poll made from inside that handling returns at
    // once.
    bool polling = false;
    bool marker_on = false;
    steady_clock::time_point began;
    steady_clock::time_point last_blink;
    deferred_input deferred;
    // In order of arrival. They may outlast a section, since one that is replayed can start the next.
    std::deque<deferred_message> deferred_messages;
    bool replaying = false;
    void (*interrupt_handler)() = nullptr;
    void (*progress_painter)() = nullptr;
    platform::window* (*window_source)() = nullptr;
    // Remembered even while a forced shape hides it, so that it can show again when the forced one
    // is taken away.
    std::optional<platform::cursor> pushed_cursor;
    std::optional<platform::cursor> forced_cursor;
};

busy_state busy;

platform::window* document_window() {
    return busy.window_source ? busy.window_source() : nullptr;
}

// Most sections are over before anyone could see a marker, so it first shows after one interval.
void blink_marker() {
    const steady_clock::time_point now = steady_clock::now();
    if (now - busy.last_blink < blink_interval)
        return;
    busy.last_blink = now;
    busy.marker_on = !busy.marker_on;
    status_set_busy_marker(busy.marker_on);
    // A poll may return straight after the blink and never reach its own clearing, so it is done
    // here as well.
    platform::clear_upper_vector_state();
}

// The press itself is not kept, only its effect on the keyboard. Events of other buttons are
// dropped, and so are other actions of the left one.
void keep_mouse_event(const platform::mouse_event& mouse) {
    if (mouse.button != platform::mouse_button::left)
        return;
    if (mouse.action == platform::mouse_action::release)
        busy.deferred.button_up = mouse;
    else if (mouse.action == platform::mouse_action::double_click)
        busy.deferred.double_click = mouse;
    else if (mouse.action == platform::mouse_action::press)
        defer_keyboard(); // the keys that follow were meant for wherever the click would have led
}

// True for a request to interrupt.
bool keep_document_event(const platform::event& what) {
    const auto* key = std::get_if<platform::key_event>(&what);
    if (key && key->code == platform::key::escape) {
        // Esc throws away everything typed or queued before it, the frame's commands included, and
        // does so before the user has answered the question.
        platform::drop_pending_keys();
        busy.deferred_messages.clear();
        return true;
    }
    // This comes before the test of drop_input below, so the key pressed with Alt is itself
    // dropped.
    if (key && key->held.alt)
        defer_keyboard();
    if (const auto* mouse = std::get_if<platform::mouse_event>(&what)) {
        keep_mouse_event(*mouse);
    } else if (const auto* paint = std::get_if<platform::paint_event>(&what)) {
        busy.deferred.unpainted = united(busy.deferred.unpainted, paint->area);
        status_show_message(message::will_repaint_later);
    } else if ((key || std::holds_alternative<platform::character_event>(what)) && !busy.deferred.drop_input) {
        busy.deferred_messages.push_back({nullptr, what});
    }
    return false;
}

// Whether the event is delivered now. The frame keeps its own commands, with queue_deferred_message.
bool filter_busy_message(platform::window& target, const platform::event& what, bool& interrupt_requested) {
    if (std::holds_alternative<platform::command_event>(what))
        return !busy.deferred.drop_input;
    if (&target != document_window())
        return std::holds_alternative<platform::paint_event>(what);
    // One pump can bring several events, and a later one must not wipe out an Esc that came
    // earlier.
    interrupt_requested |= keep_document_event(what);
    return false;
}

bool user_confirms_interrupt() {
    // The prompt is shown once for a section, and again only after an interrupt has reset the
    // flag.
    if (!std::exchange(busy.prompt_shown, true))
        status_show_message(message::press_esc_to_interrupt);
    bool requested = false;
    const platform::event_filter filter = [&](platform::window& target, const platform::event& what) {
        return filter_busy_message(target, what, requested);
    };
    platform::pump_events(filter);
    if (!requested)
        return false;

    // The work is only paused, so nothing may reach its document while the question is open.
    bool confirmed = false;
    platform::filter_events_during(filter, [&] { confirmed = ask_ok_cancel(message::interrupt_processing); });
    return confirmed;
}

// A message box that is shown during a section runs this too; the end of that section then resumes it.
void send_deferred_messages() {
    // A message sent below can lead back here through an event loop of its own. The outer loop
    // then keeps the queue to itself, and the messages go out one after another.
    if (busy.replaying)
        return;
    const scoped_value replaying(busy.replaying, true);
    while (!is_busy() && !busy.deferred_messages.empty()) {
        // Taken off the queue before it is sent, because handling it can add to the queue or empty
        // it.
        const deferred_message kept = std::move(busy.deferred_messages.front());
        busy.deferred_messages.pop_front();
        if (kept.frame && kept.frame_lifetime.expired())
            continue;
        if (platform::window* target = kept.frame ? kept.frame : document_window())
            target->send(kept.what);
    }
}

void replay_deferred_input() {
    // The state is emptied before anything is replayed, so that what follows starts with nothing
    // kept and with the keyboard accepted again.
    const deferred_input input = std::exchange(busy.deferred, {});
    if (input.double_click)
        busy.deferred_messages.push_front({nullptr, *input.double_click});
    // Pushed to the front after the double click, so it is delivered before it: the release, then
    // the double click, then the keys and commands in their order.
    if (input.button_up)
        busy.deferred_messages.push_front({nullptr, *input.button_up});
    if (platform::window* window = document_window(); window && !input.unpainted.empty())
        window->invalidate(input.unpainted);
    for (const deferred_paint& paint : input.paints) {
        if (!paint.lifetime.expired())
            paint.window->invalidate(paint.area);
    }
    if (!busy.deferred_messages.empty())
        platform::post_task(send_deferred_messages);
}

void show_cursor() {
    platform::set_override_cursor(busy.forced_cursor ? busy.forced_cursor : busy.pushed_cursor);
}

} // namespace

void begin_busy() {
    // Only the step from 0 to 1 opens a section.
    if (busy.busy_count++ > 0)
        return;
    busy.prompt_shown = false;
    // Counting the blink from the start as well keeps the marker away for the first 250 ms.
    busy.began = busy.last_blink = steady_clock::now();
}

void end_busy() {
    if (--busy.busy_count > 0)
        return;
    if (busy.prompt_shown)
        status_clear_message();
    replay_deferred_input();
    // Only the busy shape that a poll has pushed is taken away; another shape pushed meanwhile
    // stays.
    if (busy.pushed_cursor == platform::cursor::busy)
        pop_cursor();
    if (std::exchange(busy.marker_on, false))
        status_set_busy_marker(false);
}

bool is_busy() {
    return busy.busy_count > 0;
}

bool poll_user_interrupt(bool pump) {
    // Cleared before the early returns too, so was_interrupted speaks of the latest poll even if
    // that one did not look at any events. Work that must not miss an earlier interrupt compares
    // interruption_count instead.
    busy.interrupted = false;
    if (!is_busy() || busy.polling)
        return false;
    blink_marker();
    if (!pump || !platform::pump_is_due() || steady_clock::now() - busy.began < quiet_start)
        return false;

    // Painting and event handling run arbitrary code that may change the rounding mode or raise
    // flags. The environment is put back before the interrupt handler is called, so whatever the
    // handler changes there remains.
    std::fenv_t arithmetic;
    std::fegetenv(&arithmetic);
    busy.polling = true;
    paint_progress();
    // Not popped here: the shape stays over the windows until end_busy, and later polls push the
    // same shape without effect.
    push_cursor(platform::cursor::busy);
    busy.interrupted = user_confirms_interrupt();
    busy.polling = false;
    std::fesetenv(&arithmetic);
    platform::clear_upper_vector_state();

    if (busy.interrupted) {
        ++busy.interruptions;
        if (busy.interrupt_handler)
            busy.interrupt_handler();
        status_show_message(message::processing_interrupted);
        // The prompt has been replaced by the message above. Resetting the flag lets the next poll
        // prompt again, and keeps end_busy from clearing the message if no prompt follows.
        busy.prompt_shown = false;
    }
    return busy.interrupted;
}

bool was_interrupted() {
    return busy.interrupted;
}

int interruption_count() {
    return busy.interruptions;
}

void set_interrupt_handler(void (*handler)()) {
    busy.interrupt_handler = handler;
}

void set_progress_painter(void (*painter)()) {
    busy.progress_painter = painter;
}

void paint_progress() {
    if (busy.progress_painter)
        busy.progress_painter();
}

void set_busy_window_source(platform::window* (*source)()) {
    busy.window_source = source;
}

void queue_deferred_message(platform::window& frame, const platform::command_event& command) {
    busy.deferred_messages.push_back({&frame, command, frame.lifetime()});
}

void paint_after_busy(platform::window& window, const platform::rect& area) {
    std::vector<deferred_paint>& paints = busy.deferred.paints;
    // Dead entries go first, because a new window can get the address of a destroyed one and would
    // then be taken for it in the search below.
    std::erase_if(paints, [](const deferred_paint& paint) { return paint.lifetime.expired(); });
    const auto kept = std::ranges::find(paints, &window, &deferred_paint::window);
    if (kept == paints.end())
        paints.push_back({&window, window.lifetime(), area});
    else
        kept->area = united(kept->area, area);
}

void defer_keyboard() {
    busy.deferred.drop_input = true;
}

void push_cursor(platform::cursor shape) {
    // A push replaces the shape before it, so one pop removes whatever was pushed. The platform is
    // told only when the shape changes.
    if (std::exchange(busy.pushed_cursor, shape) != shape)
        show_cursor();
}

void pop_cursor() {
    if (std::exchange(busy.pushed_cursor, std::nullopt))
        show_cursor();
}

void force_cursor(std::optional<platform::cursor> shape) {
    busy.forced_cursor = shape;
    show_cursor();
}

void reset_cursor() {
    busy.pushed_cursor.reset();
    force_cursor(std::nullopt);
}

} // namespace solvane
