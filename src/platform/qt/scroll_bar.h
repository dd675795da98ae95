// A scroll bar that reports what the user does and leaves the thumb to the program.
#pragma once

#include "platform/window.h"

#include <QPointer>
#include <QScrollBar>

namespace solvane::platform::qt {

class native_scroll_bar final : public scroll_bar {
public:
    native_scroll_bar(QWidget& parent, orientation direction, std::function<void(const scroll_event&)> handler);
    ~native_scroll_bar() override;

    void set_range(int first, int last, int page) override;
    void set_position(int position) override;
    [[nodiscard]] int position() const override;
    void set_visible(bool visible) override;
    void set_bounds(const rect& area) override;

    [[nodiscard]] QScrollBar* widget() const { return widget_; }

private:
    QPointer<QScrollBar> widget_;
};

} // namespace solvane::platform::qt
