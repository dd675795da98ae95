// Document windows: their activation, order and arrangement.
#include "platform/qt/work_area.h"

#include "platform/event_loop.h"
#include "platform/qt/dispatch.h"
#include "platform/qt/style.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/widget_window.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <algorithm>

namespace solvane::platform::qt {

// A window whose outer widget is a sub-window of the work area. It refers to the area by a plain
// reference and holds the frame, which owns the area, so that the reference stays good.
class document_window final : public widget_window {
public:
    document_window(work_area& area, std::shared_ptr<QWidget> frame, const window_options& options,
                    event_handler handler)
        : widget_window(new QMdiSubWindow, options, std::move(handler)), area_(area), frame_(std::move(frame)) {
        sub_window().setWidget(&body());
        sub_window().setWindowIcon(frame_->windowIcon());
        area_.addSubWindow(&sub_window());
        sub_window().hide();
        const QSize wanted = sub_window().sizeHint();
        // An area not yet on the screen has no useful viewport size, so the hint is then taken
        // whole. Otherwise a hint of 600 by 460 in a viewport of 500 by 700 becomes 500 by 460.
        sub_window().resize(area_.isVisible() ? wanted.boundedTo(area_.viewport()->size()) : wanted);
    }

    ~document_window() override {
        if (qApp != nullptr)
            area_.remove(*this);
    }

    [[nodiscard]] QMdiSubWindow& sub_window() const { return static_cast<QMdiSubWindow&>(outer()); }

    void focus() override {
        // Showing and activating both run handlers that may destroy this window, so its lifetime
        // is tested before each further step.
        const std::weak_ptr<void> alive = lifetime();
        if (!is_visible())
            set_visible(true);
        if (!alive.expired())
            activate();
        if (!alive.expired())
            widget_window::focus();
    }

    void activate() {
        const std::weak_ptr<void> alive = lifetime();
        area_.setActiveSubWindow(&sub_window());
        // Qt may send no activation signal while the frame is hidden or inactive, so the note is
        // made here too. If the signal has already made it, this call returns at once.
        if (!alive.expired())
            area_.note_active(this);
    }

private:
    bool run_accelerator(const key_event& pressed) override { return area_.run_key(pressed); }

    bool intercept(QEvent& what) override {
        const bool clicks = what.type() == QEvent::MouseButtonPress || what.type() == QEvent::MouseButtonDblClick;
        // While the borders are locked, presses that reach the sub-window itself are swallowed, so
        // they cannot drag it, resize it or work its title buttons.
        return (clicks && area_.borders_locked) || widget_window::intercept(what);
    }

    work_area& area_;
    std::shared_ptr<QWidget> frame_;
};

work_area::work_area() {
    setOption(DontMaximizeSubWindowOnActivation);
    setBackground(blend(palette().color(QPalette::Window), palette().color(QPalette::WindowText), 0.16));
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* activated) {
        // Qt passes null when no sub-window is active. That is not found, so `active_` keeps its
        // value. Nor is a window still under construction, which joins `windows_` later.
        const auto found = std::ranges::find(windows_, activated, [](document_window* w) { return &w->sub_window(); });
        if (found != windows_.end() && (*found)->is_visible())
            note_active(*found);
    });
}

std::unique_ptr<window> work_area::create_window(std::shared_ptr<QWidget> frame, const window_options& options,
                                                 event_handler handler) {
    auto created = std::make_unique<document_window>(*this, std::move(frame), options, std::move(handler));
    // A new window stands at the back until it is activated. The caller owns it; the plain pointer
    // here is erased by `remove`.
    windows_.push_back(created.get());
    return created;
}

window* work_area::active() const {
    return active_;
}

std::vector<window*> work_area::front_to_back() const {
    return {windows_.begin(), windows_.end()};
}

void work_area::activate_next() {
    // Taking the last one each time visits them all: A, B, C becomes C, A, B and then B, C, A.
    if (!windows_.empty())
        windows_.back()->focus();
}

void work_area::arrange(arrangement how) {
    // Restoring a maximized window would make it the active one.
    document_window* const was_active = active_;
    switch (how) {
    case arrangement::cascade: cascadeSubWindows(); break;
    case arrangement::tile: tileSubWindows(); break;
    case arrangement::icons: line_up_icons(); break;
    }
    if (was_active != nullptr)
        was_active->focus();
}

bool work_area::run_key(const key_event& pressed) {
    const bool is_window_key = pressed.held.control && (pressed.code == key::f4 || pressed.code == key::f6);
    if (!is_window_key)
        return run_accelerator && run_accelerator(pressed);
    // Ctrl+F4 and Ctrl+F6 are used up even when they may do nothing, so they never reach the
    // accelerators.
    if (active_ == nullptr || borders_locked || is_pumping())
        return true;
    if (pressed.code == key::f4)
        active_->send(close_event{});
    else
        activate_next();
    return true;
}

void work_area::note_active(document_window* window) {
    // The note and the order are both changed before any handler runs, so a handler that asks for
    // the active window or the order sees the new state.
    document_window* const old = std::exchange(active_, window);
    if (old == window)
        return;
    std::erase(windows_, window);
    windows_.insert(windows_.begin(), window);
    if (old != nullptr)
        old->deliver(activate_event{false});
    // The old window's handler may have activated another window or destroyed this one. `remove`
    // clears `active_` in that case, so this test also guards the pointer.
    if (active_ == window)
        window->deliver(activate_event{true});
}

// The next window hears of its activation later, when the owner of this one has finished with it.
void work_area::remove(document_window& window) {
    // The lists let go of the window before its widgets are touched, and `detach` comes before the
    // restoring and hiding, whose events would otherwise reach a window half destroyed.
    std::erase(windows_, &window);
    if (active_ == &window)
        active_ = nullptr;
    window.detach();
    // Without this, Qt would announce the next sub-window as active while this one is being taken
    // out.
    const QSignalBlocker quiet(this);
    // This gives the menu bar back its corners, and the frame its own title.
    if (window.sub_window().isMaximized())
        window.sub_window().showNormal();
    window.sub_window().hide();
    // Qt also takes away the sub-window's parent, so the frame no longer deletes it along with its
    // children.
    removeSubWindow(&window.sub_window());
    post_task([area = QPointer<work_area>(this)] {
        // By now the area may be gone, or another window may have been activated; then nothing is
        // left to do.
        if (area && area->active_ == nullptr && !area->windows_.empty() && area->windows_.front()->is_visible())
            area->windows_.front()->focus();
    });
}

void work_area::line_up_icons() {
    // The lower left corner of the next icon. In a viewport of 500 by 400, icons of 200 by 30 go
    // to (0, 370) and (200, 370); a third would end at 600, so it starts a new row at (0, 340). An
    // icon wider than the viewport stays at the start of its row, because x is 0 there.
    QPoint next(0, viewport()->height());
    for (QMdiSubWindow* sub_window : subWindowList()) {
        if (!sub_window->isMinimized())
            continue;
        if (next.x() > 0 && next.x() + sub_window->width() > viewport()->width())
            next = {0, next.y() - sub_window->height()};
        sub_window->move(next.x(), next.y() - sub_window->height());
        next.rx() += sub_window->width();
    }
}

} // namespace solvane::platform::qt
