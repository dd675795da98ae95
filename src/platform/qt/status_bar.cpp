// The status bar's fields.
#include "platform/qt/status_bar.h"

#include "platform/qt/toolkit.h"
#include "platform/status_bar.h"

#include <QPainter>
#include <QPointer>
#include <QStatusBar>

#include <array>
#include <chrono>

namespace solvane::platform {

namespace {

using std::chrono::steady_clock;

// A text that has waited this long for its paint shows that the event loop is not running.
constexpr std::chrono::milliseconds longest_wait{100};
constexpr int text_margin = 6;

// Kept apart from the widget, so a text can be set and read before the widget exists or after it
// is gone.
struct field_state {
    std::string text;
    status_tone tone = status_tone::normal;
    QPointer<QWidget> widget;
};

// One time serves the four fields: it is set by the first change that waits for a paint, and
// cleared when any field paints.
struct status_state {
    std::array<field_state, 4> fields;
    std::optional<steady_clock::time_point> unpainted_since;
};

status_state status;

// The field's number is its index, so the enumeration must stay within the four entries; at throws
// otherwise.
field_state& state_of(status_field field) {
    return status.fields.at(static_cast<std::size_t>(field));
}

// Lighter than a QLabel, which has the whole frame laid out again at each change of its text.
class field_widget final : public QWidget {
public:
    field_widget(status_field field, const char* widest_text) : field_(field), widest_text_(widest_text) {
        state_of(field).widget = this;
    }

    // The width comes from the widest expected text, not the current one, so a change of text
    // never alters the layout.
    [[nodiscard]] QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(widest_text_) + 2 * text_margin, fontMetrics().height()};
    }

    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void paintEvent(QPaintEvent* /*what*/) override {
        // A paint shows that events are being handled, so the wait starts afresh.
        status.unpainted_since.reset();
        const field_state& state = state_of(field_);
        // Judged by whether the text is lighter than its ground, to choose a red that can be read
        // on either.
        const bool dark =
            palette().color(QPalette::Window).lightness() < palette().color(QPalette::WindowText).lightness();
        QPainter painter(this);
        if (state.tone == status_tone::alert)
            painter.setPen(dark ? QColor(255, 120, 120) : QColor(200, 0, 0));
        const QRect area = rect().adjusted(text_margin, 0, -text_margin, 0);
        // Line breaks and runs of spaces become single spaces, and text that is too long ends in
        // an ellipsis.
        const QString text =
            fontMetrics().elidedText(qt::display_text(state.text).simplified(), Qt::ElideRight, area.width());
        painter.drawText(area, Qt::AlignVCenter | (field_ == status_field::mode ? Qt::AlignRight : Qt::AlignLeft),
                         text);
    }

    status_field field_;
    const char* widest_text_;
};

} // namespace

void set_status_text(status_field field, std::string_view text, status_tone tone) {
    field_state& state = state_of(field);
    // An unchanged text costs no repaint.
    if (state.text == text && state.tone == tone)
        return;
    state.text = text;
    state.tone = tone;
    if (!state.widget)
        return;
    state.widget->update();
    // Normally the update above is enough. If texts change at 0, 50 and 120 ms with no paint
    // between, the third finds a wait of more than 100 ms and repaints the whole bar at once,
    // which makes progress visible during long work.
    const steady_clock::time_point now = steady_clock::now();
    if (!status.unpainted_since)
        status.unpainted_since = now;
    else if (now - *status.unpainted_since > longest_wait)
        state.widget->parentWidget()->repaint();
}

std::string status_text(status_field field) {
    return state_of(field).text;
}

void qt::add_status_fields(QStatusBar& bar) {
    // Permanent, since Qt hides the others whenever a menu offers a status tip.
    bar.addPermanentWidget(new field_widget(status_field::page, "Page 0000"));
    // Its widest text is empty, so it asks for just its margins, 12 pixels, and the stretch gives
    // it the width that the others leave.
    bar.addPermanentWidget(new field_widget(status_field::message, ""), 1);
    bar.addPermanentWidget(new field_widget(status_field::mode, "MEMORY "));
    bar.addPermanentWidget(new field_widget(status_field::busy, "MM"));
    bar.setSizeGripEnabled(false);
}

} // namespace solvane::platform
