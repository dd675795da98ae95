// Scroll bars.
#include "platform/qt/scroll_bar.h"

#include "platform/qt/dispatch.h"
#include "platform/qt/toolkit.h"

#include <QApplication>
#include <QStyle>
#include <QWheelEvent>

namespace solvane::platform {

namespace {

// Keeps the thumb where the program last put it: a user's step is reported with the position it
// would reach, then undone until the program calls set_position. Dragging is the exception, since
// the thumb must follow the pointer. Qt's signals all pass through one report function, and the
// setters block signals so that the program's own changes are not reported back.
constexpr int thumbs_per_track = 10;

// Other actions, such as a plain move of the slider, give nothing here; dragging is reported
// through sliderMoved instead.
std::optional<scroll_action> step_of(int action) {
    switch (action) {
    case QScrollBar::SliderSingleStepSub: return scroll_action::line_back;
    case QScrollBar::SliderSingleStepAdd: return scroll_action::line_forward;
    case QScrollBar::SliderPageStepSub: return scroll_action::page_back;
    case QScrollBar::SliderPageStepAdd: return scroll_action::page_forward;
    case QScrollBar::SliderToMinimum: return scroll_action::to_start;
    case QScrollBar::SliderToMaximum: return scroll_action::to_end;
    default: return std::nullopt;
    }
}

class stepping_scroll_bar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

private:
    void wheelEvent(QWheelEvent* what) override {
        // Collects small turns until they make a step. With three lines to a notch, 120 * 3 = 360
        // gives three steps, while a touchpad's 20 gives 60 and waits for more. Both directions
        // count, so either wheel moves either bar.
        rest_ += (what->angleDelta().x() + what->angleDelta().y()) * QApplication::wheelScrollLines();
        for (; rest_ >= QWheelEvent::DefaultDeltasPerStep; rest_ -= QWheelEvent::DefaultDeltasPerStep)
            triggerAction(SliderSingleStepSub);
        for (; rest_ <= -QWheelEvent::DefaultDeltasPerStep; rest_ += QWheelEvent::DefaultDeltasPerStep)
            triggerAction(SliderSingleStepAdd);
    }

    int rest_ = 0;
};

} // namespace

int scroll_bar_thickness() {
    qt::ensure_application();
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

namespace qt {

native_scroll_bar::native_scroll_bar(QWidget& parent, orientation direction,
                                     std::function<void(const scroll_event&)> handler)
    : widget_(new stepping_scroll_bar(direction == orientation::vertical ? Qt::Vertical : Qt::Horizontal, &parent)) {
    QScrollBar* const bar = widget_;
    // Without tracking, a drag moves the slider's position but leaves the value alone.
    bar->setTracking(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setAttribute(Qt::WA_NoMousePropagation);
    bar->setCursor(Qt::ArrowCursor);
    const auto report = [bar, direction, handler = std::move(handler)](scroll_action action) {
        // Read before it is put back. With a value of 40 and a page of 10, paging forward reports
        // 50 and returns the slider to 40, so Qt finds no change to make.
        const int position = bar->sliderPosition();
        if (action != scroll_action::drag)
            bar->setSliderPosition(bar->value());
        if (!is_pumping())
            handler({direction, action, position});
    };
    QObject::connect(bar, &QScrollBar::actionTriggered, [report](int action) {
        if (const std::optional<scroll_action> step = step_of(action))
            report(*step);
    });
    QObject::connect(bar, &QScrollBar::sliderMoved, [report] { report(scroll_action::drag); });
    QObject::connect(bar, &QScrollBar::sliderReleased, [report] { report(scroll_action::drop); });
}

// The parent may have deleted the widget already, which empties the pointer, and at exit the
// application may be gone. The handler runs inside the bar's signals, so the widget is retired
// rather than deleted on the spot.
native_scroll_bar::~native_scroll_bar() {
    if (!widget_ || qApp == nullptr)
        return;
    widget_->blockSignals(true);
    widget_->hide();
    retire(widget_);
}

void native_scroll_bar::set_range(int first, int last, int page) {
    if (!widget_)
        return;
    const QSignalBlocker quiet(widget_);
    if (first != widget_->minimum() || last != widget_->maximum())
        widget_->setRange(first, last);
    // Without a page size, a tenth of the range is used, but at least 1: a range from 0 to 200
    // gives 20.
    widget_->setPageStep(page > 0 ? page : std::max(1, (last - first) / thumbs_per_track));
}

void native_scroll_bar::set_position(int position) {
    if (!widget_)
        return;
    // A thumb that is held stays under the pointer; moving it would be reported as one more drag.
    const int held_at = widget_->sliderPosition();
    const QSignalBlocker quiet(widget_);
    widget_->setValue(position);
    if (widget_->isSliderDown())
        widget_->setSliderPosition(held_at);
}

// The value rather than the slider's place, so during a drag this is still what the program last
// set.
int native_scroll_bar::position() const {
    return widget_ ? widget_->value() : 0;
}

void native_scroll_bar::set_visible(bool visible) {
    if (widget_)
        widget_->setVisible(visible);
}

void native_scroll_bar::set_bounds(const rect& area) {
    if (widget_)
        widget_->setGeometry(to_qt(area));
}

} // namespace qt

} // namespace solvane::platform
