// What all windows have in common: a canvas with scroll bars, inside an outer widget that bears the title.
#pragma once

#include "platform/frame.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/scroll_bar.h"

namespace solvane::platform::qt {

class widget_window : public window, protected canvas_owner {
public:
    // Takes the outer widget over. Whoever derives puts `body` into it.
    widget_window(QWidget* outer, const window_options& options, event_handler handler);
    ~widget_window() override;

    [[nodiscard]] surface& canvas() override { return canvas_->backing(); }
    [[nodiscard]] extent client_size() const override { return canvas_->backing().size(); }
    void set_background(color background) override { background_ = background; }
    void invalidate(const rect& area) override;
    void validate() override { invalid_ = {}; }
    void update() override;
    std::vector<rect> scroll(int dx, int dy, const rect& area) override;

    void set_title(std::string_view title) override;
    [[nodiscard]] std::string title() const override { return title_; }
    void set_visible(bool visible) override;
    [[nodiscard]] bool is_visible() const override { return !outer_->isHidden(); }
    void set_state(window_state state) override;
    [[nodiscard]] window_state state() const override;
    [[nodiscard]] rect bounds() const override;
    void set_bounds(const rect& area) override;
    void set_maximum_client_size(extent size) override;
    [[nodiscard]] point to_screen(point in_client) const override;

    void focus() override;
    [[nodiscard]] bool has_focus() const override { return canvas_->hasFocus(); }
    void set_cursor(cursor shape) override;
    [[nodiscard]] point pointer_position() const override { return canvas_->pointer_position(); }
    void set_composition_test(std::function<bool()> composes) override;
    void send(const event& what) override;

    [[nodiscard]] scroll_bar& edge_scroll_bar(orientation direction) override;
    [[nodiscard]] std::unique_ptr<scroll_bar>
    create_scroll_bar(orientation direction, const rect& area,
                      std::function<void(const scroll_event&)> handler) override;

    // As `send`, but a pump has its say first.
    void deliver(const event& what) override;

    // The window is being destroyed: nothing that its widgets do reaches it any more.
    void detach();

    [[nodiscard]] QWidget& outer() const { return *outer_; }
    // For a window whose widgets lie within this one's, and which may outlive it.
    [[nodiscard]] const std::shared_ptr<QWidget>& shared_outer() const { return outer_; }
    [[nodiscard]] QWidget& client() const { return *canvas_; }

protected:
    [[nodiscard]] QWidget& body() const { return *body_; }

    bool run_accelerator(const key_event& /*pressed*/) override { return false; }
    void canvas_resized() override;
    // Sees the outer widget's events first; true keeps one from it.
    virtual bool intercept(QEvent& what);
    // After the window has been shown, or its state or bounds changed.
    virtual void settle_layout();

private:
    class watcher;

    void resize_backing(extent size, double density);
    void paint_when_admitted();

    std::shared_ptr<event_handler> handler_;
    std::string title_;
    color background_;
    std::shared_ptr<QWidget> outer_;
    QWidget* body_;
    canvas_widget* canvas_;
    watcher* watcher_;
    native_scroll_bar horizontal_bar_;
    native_scroll_bar vertical_bar_;
    rect invalid_;
    bool paint_scheduled_ = false;
    std::optional<resize_event> last_resize_;
};

} // namespace solvane::platform::qt
