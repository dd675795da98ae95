// The client area of a window: shows its backing image, and turns Qt's input into events.
#pragma once

#include "platform/event.h"
#include "platform/qt/raster_surface.h"

#include <QWidget>

#include <functional>

namespace solvane::platform::qt {

class canvas_owner {
public:
    virtual void deliver(const event& what) = 0;
    // True when the key was a command, and is used up.
    virtual bool run_accelerator(const key_event& pressed) = 0;
    virtual void canvas_resized() = 0;

protected:
    ~canvas_owner() = default;
};

class canvas_widget final : public QWidget {
public:
    canvas_widget(canvas_owner& owner, extent size, color background);

    // The owner is going; the widget may linger.
    void disown() { owner_ = nullptr; }

    [[nodiscard]] raster_surface& backing() { return backing_; }
    [[nodiscard]] point pointer_position() const { return pointer_; }
    void set_composition_test(std::function<bool()> composes);

    [[nodiscard]] QSize sizeHint() const override { return preferred_size_; }
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    bool event(QEvent* what) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }
    void paintEvent(QPaintEvent* what) override;
    void keyPressEvent(QKeyEvent* what) override;
    void inputMethodEvent(QInputMethodEvent* what) override;
    void wheelEvent(QWheelEvent* what) override;

    void deliver(const platform::event& what);
    void deliver_mouse(mouse_action action, const QMouseEvent& what);
    void deliver_focus(const QFocusEvent& what);
    bool handle_dead_key(const QKeyEvent& pressed);
    void update_composition();

    canvas_owner* owner_;
    raster_surface backing_;
    QSize preferred_size_;
    bool repaint_requested_ = false;
    point pointer_;
    QPoint wheel_rest_;
    std::function<bool()> composition_test_;
    bool composes_ = true;
    std::optional<char> last_dead_key_;
};

} // namespace solvane::platform::qt
