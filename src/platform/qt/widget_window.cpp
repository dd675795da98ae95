// A window's painting, size and events.
#include "platform/qt/widget_window.h"

#include "platform/event_loop.h"
#include "platform/qt/dispatch.h"
#include "platform/qt/toolkit.h"

#include <QApplication>
#include <QGridLayout>

#include <cmath>

namespace solvane::platform::qt {

namespace {

constexpr extent default_client_size{560, 400};

// These tell of a change that has happened, so a pump may put them off but must not lose them.
bool is_news(const event& what) {
    return std::holds_alternative<resize_event>(what) || std::holds_alternative<activate_event>(what);
}

} // namespace

// Made as a child of the outer widget, so it lives as long as that widget, which `shared_outer`
// can keep beyond the window. `detach` sets `owner` to null; from then on the filter lets every
// event through and a queued paint does nothing.
class widget_window::watcher final : public QObject {
public:
    explicit watcher(widget_window& window) : QObject(window.outer_.get()), owner(&window) {}

    widget_window* owner;

private:
    bool eventFilter(QObject* /*target*/, QEvent* what) override { return owner != nullptr && owner->intercept(*what); }
};

// The members depend on their declared order: `canvas_` takes `background_`, and `watcher_` takes
// `outer_` as its parent. An empty size, such as 0 by 0, gives way to 560 by 400.
widget_window::widget_window(QWidget* outer, const window_options& options, event_handler handler)
    : handler_(std::make_shared<event_handler>(std::move(handler))), background_(options.background),
      outer_(outer, retire), body_(new QWidget(outer)),
      canvas_(new canvas_widget(*this, rect_at({}, options.size).empty() ? default_client_size : options.size,
                                background_)),
      watcher_(new watcher(*this)),
      horizontal_bar_(*body_, orientation::horizontal, [this](const scroll_event& what) { deliver(what); }),
      vertical_bar_(*body_, orientation::vertical, [this](const scroll_event& what) { deliver(what); }) {
    auto* layout = new QGridLayout(body_);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(canvas_, 0, 0);
    layout->addWidget(vertical_bar_.widget(), 0, 1);
    layout->addWidget(horizontal_bar_.widget(), 1, 0);
    horizontal_bar_.set_visible(options.scroll_bars);
    vertical_bar_.set_visible(options.scroll_bars);
    body_->setAutoFillBackground(true);
    // Focus given to the body goes on to the canvas.
    body_->setFocusProxy(canvas_);
    widget_window::set_title(options.title);
    outer_->installEventFilter(watcher_);
}

widget_window::~widget_window() {
    // Once the application object is gone, the widgets are left alone.
    if (qApp == nullptr)
        return;
    // Detaching comes first, so that the events that hiding causes find no owner.
    detach();
    outer_->hide();
}

void widget_window::detach() {
    canvas_->disown();
    watcher_->owner = nullptr;
}

void widget_window::invalidate(const rect& area) {
    // The area is clipped to the client and joined to what already waits. An empty result posts
    // nothing and leaves the flag alone. Otherwise the first call sets the flag and posts one
    // paint, and later calls just add their area until `paint_when_admitted` clears the flag.
    invalid_ = united(invalid_, intersected(area, rect_at({}, client_size())));
    if (invalid_.empty() || std::exchange(paint_scheduled_, true))
        return;
    // With the watcher as context, Qt drops the call if the watcher is destroyed first. If just
    // the window has gone, the test of `owner` stops it.
    QMetaObject::invokeMethod(
        watcher_,
        [link = watcher_] {
            if (link->owner != nullptr)
                link->owner->paint_when_admitted();
        },
        Qt::QueuedConnection);
}

void widget_window::update() {
    if (invalid_.empty() || !is_visible())
        return;
    // Taken out before the handler runs, so whatever the handler invalidates counts towards the
    // next paint. While the window is hidden, the area stays where it is.
    const rect area = std::exchange(invalid_, {});
    canvas_->backing().clear(area, background_);
    canvas_->update();
    send(paint_event{area});
}

// Returns the strips that the caller must paint. With an area of 100 by 80 and dy = -10, the kept
// part is rows 0 to 70, and the one strip that is not empty is rows 70 to 80. A shift as large as
// the area's width or height keeps nothing, and the whole area is returned.
std::vector<rect> widget_window::scroll(int dx, int dy, const rect& area) {
    const rect whole = intersected(area, rect_at({}, client_size()));
    const auto shifted = [dx, dy](const rect& r) { return rect_at({r.left + dx, r.top + dy}, r.size()); };
    const bool keeps_some = std::abs(dx) < whole.width() && std::abs(dy) < whole.height();
    std::vector<rect> uncovered{whole};
    if (keeps_some) {
        const rect kept = intersected(shifted(whole), whole);
        canvas_->backing().move_pixels(whole, dx, dy);
        // The strips above and below take the full width, those at the sides just the kept rows,
        // so no corner is listed twice.
        uncovered = {{whole.left, whole.top, whole.right, kept.top},
                     {whole.left, kept.bottom, whole.right, whole.bottom},
                     {whole.left, kept.top, kept.left, kept.bottom},
                     {kept.right, kept.top, whole.right, kept.bottom}};
        // What still waited for its paint has moved too.
        invalidate(shifted(invalid_));
    }
    std::erase_if(uncovered, [](const rect& strip) { return strip.empty(); });
    // The strips are cleared here but not added to `invalid_`; painting them is left to the
    // caller.
    for (const rect& strip : uncovered)
        canvas_->backing().clear(strip, background_);
    canvas_->update();
    return uncovered;
}

void widget_window::set_title(std::string_view title) {
    title_ = title;
    outer_->setWindowTitle(display_text(title));
}

void widget_window::set_visible(bool visible) {
    // Showing a widget can run handlers that destroy this window, so its lifetime is tested before
    // a member is touched again.
    const std::weak_ptr<void> alive = lifetime();
    outer_->setVisible(visible);
    if (visible && !alive.expired())
        settle_layout();
}

void widget_window::set_state(window_state new_state) {
    const std::weak_ptr<void> alive = lifetime();
    switch (new_state) {
    case window_state::normal: outer_->showNormal(); break;
    case window_state::minimized: outer_->showMinimized(); break;
    case window_state::maximized: outer_->showMaximized(); break;
    }
    if (!alive.expired())
        settle_layout();
}

window_state widget_window::state() const {
    // Qt can hold both flags at once, for a window minimized from its maximized state, so this
    // test comes first.
    if (outer_->isMinimized())
        return window_state::minimized;
    return outer_->isMaximized() ? window_state::maximized : window_state::normal;
}

rect widget_window::bounds() const {
    return from_qt(outer_->geometry());
}

void widget_window::set_bounds(const rect& area) {
    outer_->setGeometry(to_qt(area));
}

void widget_window::set_maximum_client_size(extent size) {
    // What surrounds the canvas is added to the limit: an outer widget of 600 by 450 round a
    // canvas of 560 by 400 turns a limit of 800 by 600 into 840 by 650. Bounding the size before
    // the sum as well keeps a huge one from overflowing.
    const QSize border = (outer_->size() - canvas_->size()).expandedTo({0, 0});
    const QSize largest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    outer_->setMaximumSize((to_qt(size).boundedTo(largest) + border).boundedTo(largest));
}

point widget_window::to_screen(point in_client) const {
    return from_qt(canvas_->mapToGlobal(to_qt(in_client)));
}

void widget_window::focus() {
    if (!is_visible())
        set_visible(true);
    // Under a modal dialog the window is not raised. The canvas still gets the focus within its
    // window, and Qt applies it when that window becomes active.
    if (QApplication::activeModalWidget() == nullptr && !outer_->window()->isActiveWindow()) {
        outer_->window()->raise();
        outer_->window()->activateWindow();
    }
    canvas_->setFocus();
}

void widget_window::set_cursor(cursor shape) {
    canvas_->setCursor(to_qt(shape));
}

void widget_window::set_composition_test(std::function<bool()> composes) {
    canvas_->set_composition_test(std::move(composes));
}

void widget_window::send(const event& what) {
    // The handler must outlive its call, though it destroys the window.
    const std::shared_ptr<event_handler> handler = handler_;
    if (*handler)
        (*handler)(*this, what);
}

scroll_bar& widget_window::edge_scroll_bar(orientation direction) {
    return direction == orientation::vertical ? vertical_bar_ : horizontal_bar_;
}

std::unique_ptr<scroll_bar> widget_window::create_scroll_bar(orientation direction, const rect& area,
                                                             std::function<void(const scroll_event&)> handler) {
    auto bar = std::make_unique<native_scroll_bar>(*canvas_, direction, std::move(handler));
    bar->set_bounds(area);
    bar->set_visible(true);
    return bar;
}

void widget_window::deliver(const event& what) {
    // A refused resize or activation is posted for later; any other refused event, such as a
    // close, is dropped.
    if (is_admitted(*this, what))
        send(what);
    else if (is_news(what))
        post_event(*this, what);
}

void widget_window::canvas_resized() {
    if (!is_visible())
        return;
    // Until it is on the screen, the canvas has not been given its size.
    if (state() != window_state::minimized && canvas_->isVisible())
        resize_backing(from_qt(canvas_->size()), std::ceil(canvas_->devicePixelRatio()));
    const resize_event now{client_size(), state()};
    if (!last_resize_)
        window::invalidate();
    else if (last_resize_->size == now.size && last_resize_->state == now.state)
        return;
    // Noted before delivery, since the handler may resize the window again or destroy it.
    last_resize_ = now;
    deliver(now);
}

bool widget_window::intercept(QEvent& what) {
    switch (what.type()) {
    case QEvent::Close:
        // Ignored and kept from the widget, so Qt does not close it: the handler decides what a
        // close means.
        what.ignore();
        deliver(close_event{});
        return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // A document window's outer widget lies inside the frame and is no window to Qt; it hears
        // of its activation from `work_area::note_active`.
        if (outer_->isWindow())
            deliver(activate_event{what.type() == QEvent::WindowActivate});
        return false;
    case QEvent::Show:
    case QEvent::WindowStateChange:
    case QEvent::ScreenChangeInternal:
        // The filter runs before the widget has handled the event, so the layout is settled
        // afterwards, if the window still lives.
        post_task([this, alive = lifetime()] {
            if (!alive.expired())
                settle_layout();
        });
        return false;
    default: return false;
    }
}

void widget_window::settle_layout() {
    const std::weak_ptr<void> alive = lifetime();
    // Carries out a pending layout now, so that `canvas_resized` reads the final size.
    if (outer_->layout() != nullptr)
        outer_->layout()->activate();
    if (alive.expired())
        return;
    // This adds no area, but posts a paint for what was left waiting while the window was hidden.
    invalidate(invalid_);
    canvas_resized();
}

void widget_window::resize_backing(extent size, double density) {
    raster_surface& backing = canvas_->backing();
    // A new density counts as growth from nothing, so everything is invalidated.
    const extent old = backing.density() == density ? backing.size() : extent{};
    if (old == size)
        return;
    // This must precede `invalidate`, which clips to the size of the backing. Growing from 560 by
    // 400 to 600 by 400 marks columns 560 to 600; the second strip is then empty.
    backing.resize(size, density, background_);
    invalid_ = intersected(invalid_, rect_at({}, size));
    invalidate({old.width, 0, size.width, size.height});
    invalidate({0, old.height, size.width, size.height});
}

void widget_window::paint_when_admitted() {
    // Cleared first, so that an `invalidate` from here on can post the next paint.
    paint_scheduled_ = false;
    if (invalid_.empty() || !is_visible())
        return;
    const rect area = std::exchange(invalid_, {});
    if (is_admitted(*this, paint_event{area})) {
        // Joined with whatever was invalidated while the pump was asked, so one `update` paints
        // both.
        invalid_ = united(invalid_, area);
        update();
    }
}

} // namespace solvane::platform::qt
