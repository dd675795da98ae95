// The frame's work area, and the document windows in it.
#pragma once

#include "platform/frame.h"

#include <QMdiArea>

namespace solvane::platform::qt {

class document_window;

// Keeps its own note of the active window, since Qt has none while the frame is hidden or another program has the
// keyboard.
class work_area final : public QMdiArea {
public:
    work_area();

    // `frame` is the widget that owns this one; the window keeps it alive.
    [[nodiscard]] std::unique_ptr<platform::window> create_window(std::shared_ptr<QWidget> frame,
                                                                  const window_options& options, event_handler handler);

    [[nodiscard]] platform::window* active() const;
    [[nodiscard]] std::vector<platform::window*> front_to_back() const;
    void arrange(arrangement how);

    // The work area's own keys, then the accelerators. True when the key is used up.
    bool run_key(const key_event& pressed);

    std::function<bool(const key_event&)> run_accelerator;
    bool borders_locked = false;

private:
    friend class document_window;

    void note_active(document_window* window);
    void remove(document_window& window);
    void activate_next();
    void line_up_icons();

    std::vector<document_window*> windows_; // From the front to the back.
    document_window* active_ = nullptr;
};

} // namespace solvane::platform::qt
