// The event loop, posted tasks, the pump and timers.
#include "platform/event_loop.h"

#include "platform/qt/dispatch.h"
#include "platform/qt/keys.h"
#include "platform/qt/toolkit.h"
#include "platform/window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace solvane::platform {

namespace {

using std::chrono::steady_clock;

// Merges Qt's events, posted tasks and an idle handler into one loop, with their state in a single
// `loop_state`. `run_event_loop` repeats `qt::turn_event_loop` until `quit_event_loop` has stored
// an exit code. Tasks run from a call queued on qApp. While `filter_events_during` has
// `pump_filter` set, tasks wait, timer ticks are dropped and the input watcher swallows input that
// would start something new. After its events, a turn deletes the objects handed to `qt::retire`,
// unless a modal script is running.
constexpr std::chrono::milliseconds pump_interval{30};

struct loop_state {
    std::optional<int> exit_code;
    std::function<bool()> idle_handler;
    std::deque<std::function<void()>> tasks;
    bool tasks_scheduled = false;
    std::vector<QPointer<QObject>> retired;
    std::vector<std::function<void()>> releases;

    int modal_scripts = 0;
    int modal_waits = 0; // dialogs and boxes whose answers the code that showed them has yet to take

    const event_filter* pump_filter = nullptr;
    steady_clock::time_point last_pump;
    bool discarding_keys = false;

    modifiers held;
};

// Never destroyed, since windows in other modules' statics retire their widgets as the process ends.
loop_state& loop() {
    static auto* const state = new loop_state;
    return *state;
}

// The count is taken first, so a task that posts another cannot hold the loop here: with three
// queued and the first posting a fourth, three run now and the fourth in a later call. During a
// pump nothing runs, and the end of the pump schedules again.
void run_tasks() {
    loop().tasks_scheduled = false;
    if (qt::is_pumping())
        return;
    for (std::size_t count = loop().tasks.size(); count > 0 && !loop().tasks.empty(); --count) {
        // Taken off the queue before it runs, since the task may post more, run a nested loop or
        // clear the queue.
        const std::function<void()> task = std::move(loop().tasks.front());
        loop().tasks.pop_front();
        task();
    }
}

void schedule_tasks() {
    // The exchange comes last, so the flag is set only when a call is really queued; without an
    // application the tasks wait for `install_dispatch`.
    if (loop().tasks.empty() || qApp == nullptr || std::exchange(loop().tasks_scheduled, true))
        return;
    QMetaObject::invokeMethod(qApp, run_tasks, Qt::QueuedConnection);
}

bool is_key(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

bool is_mouse_button(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// Notes the state of the keys and buttons, and keeps input from the menus, bars and dialogs during a pump.
class input_watcher final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* target, QEvent* what) override {
        const QEvent::Type type = what->type();
        const bool is_mouse = is_mouse_button(type) || type == QEvent::MouseMove;
        if (is_mouse || is_key(type))
            loop().held = qt::from_qt(static_cast<QInputEvent*>(what)->modifiers());
        if (!qt::is_pumping() || QApplication::activeModalWidget() != nullptr)
            return false;
        if (type == QEvent::Shortcut || (is_key(type) && loop().discarding_keys))
            return true;
        // A release must arrive, or a button that was pressed before the work began would stay down.
        const bool starts_something = is_key(type) || type == QEvent::Wheel || type == QEvent::Close ||
                                      (is_mouse_button(type) && type != QEvent::MouseButtonRelease);
        if (!starts_something || !target->isWidgetType() || target->property(qt::takes_input_while_busy).toBool())
            return false;
        // A refused close leaves the window open; other input is marked accepted so that Qt does
        // not offer it to the parent widgets.
        what->setAccepted(type != QEvent::Close);
        return true;
    }
};

} // namespace

int run_event_loop() {
    qt::ensure_application();
    loop().exit_code.reset();
    // The first turn must not block, as the idle handler may already have work.
    bool more_to_do = true;
    while (!loop().exit_code)
        more_to_do = qt::turn_event_loop(!more_to_do);
    return *loop().exit_code;
}

void quit_event_loop(int exit_code) {
    loop().exit_code = exit_code;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

void set_idle_handler(std::function<bool()> handler) {
    loop().idle_handler = std::move(handler);
}

void post_task(std::function<void()> task) {
    loop().tasks.push_back(std::move(task));
    schedule_tasks();
}

void post_event(window& target, event what) {
    post_task([&target, alive = target.lifetime(), what = std::move(what)] {
        if (!alive.expired())
            target.send(what);
    });
}

void pump_events(const event_filter& filter) {
    filter_events_during(filter, [] { QApplication::processEvents(); });
}

void filter_events_during(const event_filter& filter, const std::function<void()>& action) {
    if (qApp != nullptr) {
        // The rollback restores the outer filter when pumps nest, even if the action throws.
        const QScopedValueRollback<const event_filter*> pumping(loop().pump_filter, &filter);
        action();
    }
    loop().discarding_keys = false;
    loop().last_pump = steady_clock::now();
    // A queued `run_tasks` that came up during the pump returned without running anything, so what
    // is left is scheduled anew.
    schedule_tasks();
}

bool pump_is_due() {
    return steady_clock::now() - loop().last_pump >= pump_interval;
}

void drop_pending_keys() {
    if (qt::is_pumping())
        loop().discarding_keys = true;
}

// A modal widget that is not a QDialog, such as the modal splash window, does not count by itself.
bool is_modal_dialog_showing() {
    return loop().modal_waits > 0 || loop().modal_scripts > 0 ||
           qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr;
}

modifiers held_modifiers() {
    return loop().held;
}

struct timer::native {
    QPointer<QTimer> source;
};

timer::timer(std::chrono::milliseconds interval, std::function<void()> tick) : native_(std::make_unique<native>()) {
    qt::ensure_application();
    native_->source = new QTimer(qApp);
    QObject::connect(native_->source, &QTimer::timeout, [tick = std::move(tick)] {
        if (!qt::is_pumping())
            tick();
    });
    native_->source->start(interval);
}

// The application may have deleted the QTimer already, which the QPointer shows. Otherwise it is
// stopped at once but deleted later, because a tick may destroy its own timer while the callback
// is still running.
timer::~timer() {
    if (native_->source) {
        native_->source->stop();
        qt::retire(native_->source);
    }
}

void beep() {
    if (qApp != nullptr)
        QApplication::beep();
}

namespace qt {

void install_dispatch() {
    qApp->installEventFilter(new input_watcher(qApp));
    loop().tasks_scheduled = false;
    schedule_tasks();
}

bool is_admitted(window& target, const event& what) {
    return !is_pumping() || (*loop().pump_filter)(target, what);
}

bool is_pumping() {
    return loop().pump_filter != nullptr;
}

void retire(QObject* object) {
    loop().retired.emplace_back(object);
}

void delete_retired_objects() {
    // Taking the list out lets destructors retire more, which the next round deletes. If a parent
    // and its child are both retired, deleting the parent nulls the child's QPointer.
    while (!loop().retired.empty()) {
        for (const QPointer<QObject>& object : std::exchange(loop().retired, {}))
            delete object.data();
    }
}

void call_before_stop(std::function<void()> release) {
    loop().releases.push_back(std::move(release));
}

void announce_stop() {
    loop().tasks.clear();
    for (const auto& release : std::exchange(loop().releases, {}))
        release();
}

modal_wait::modal_wait() {
    ++loop().modal_waits;
}

modal_wait::~modal_wait() {
    --loop().modal_waits;
}

void run_modal_script(const std::function<void()>& script) {
    const QScopedValueRollback nested(loop().modal_scripts, loop().modal_scripts + 1);
    script();
}

bool turn_event_loop(bool wait_for_events) {
    QApplication::processEvents(wait_for_events ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    if (loop().modal_scripts > 0)
        return false;
    // `processEvents` does not carry out `deleteLater` here, so those deletions are sent by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete_retired_objects();
    // Called through a copy, since the handler may replace itself with `set_idle_handler` while it
    // runs.
    const std::function<bool()> idle = loop().idle_handler;
    const bool idle_again = idle && idle();
    return idle_again || !loop().tasks.empty();
}

} // namespace qt

} // namespace solvane::platform
