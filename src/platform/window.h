// A window that the program draws in: a document window or a popup. The frame makes them (see frame.h).
#pragma once

#include "platform/cursor.h"
#include "platform/event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

class surface;
class window;

// A handler may destroy its window.
using event_handler = std::function<void(window& target, const event& what)>;

class scroll_bar {
public:
    virtual ~scroll_bar() = default;

    // The thumb goes from `first` to `last`; `page` only sizes it.
    virtual void set_range(int first, int last, int page = 0) = 0;
    virtual void set_position(int position) = 0;
    [[nodiscard]] virtual int position() const = 0;
    virtual void set_visible(bool visible) = 0;
    // For a child scroll bar: its place in the window's client area.
    virtual void set_bounds(const rect& area) = 0;
};

[[nodiscard]] int scroll_bar_thickness();

// Destroying the object closes the window.
class window {
public:
    virtual ~window() = default;

    // Drawing.

    // The backing image of the client area. Draw on it at any time; its state lasts from one use to the next.
    [[nodiscard]] virtual surface& canvas() = 0;
    [[nodiscard]] virtual extent client_size() const = 0;
    virtual void set_background(color background) = 0;
    // Asks for a `paint_event`, which comes when the program is next idle. Areas are in device units.
    virtual void invalidate(const rect& area) = 0;
    void invalidate() { invalidate(rect_at({}, client_size())); }
    // Withdraws all such requests.
    virtual void validate() = 0;
    // Delivers the `paint_event` now, if one is due.
    virtual void update() = 0;
    // Moves the pixels within `area`, and returns the strips that this uncovers. They are cleared to the background,
    // and are the caller's to repaint.
    virtual std::vector<rect> scroll(int dx, int dy, const rect& area) = 0;

    // Place and state.

    virtual void set_title(std::string_view title) = 0;
    [[nodiscard]] virtual std::string title() const = 0;
    virtual void set_visible(bool visible) = 0;
    [[nodiscard]] virtual bool is_visible() const = 0;
    virtual void set_state(window_state state) = 0;
    [[nodiscard]] virtual window_state state() const = 0;
    // A document window with its border, within the frame's work area; any other's client area, on the screen.
    [[nodiscard]] virtual rect bounds() const = 0;
    virtual void set_bounds(const rect& area) = 0;
    virtual void set_maximum_client_size(extent size) = 0;
    // Only a hint: some desktops do not tell a program where its windows are.
    [[nodiscard]] virtual point to_screen(point in_client) const = 0;

    // Input.

    // Also makes a document window the active one.
    virtual void focus() = 0;
    [[nodiscard]] virtual bool has_focus() const = 0;
    virtual void set_cursor(cursor shape) = 0;
    // Where the mouse was last seen. A window captures the mouse from a press until the release, so this and the
    // positions of its events may lie outside it.
    [[nodiscard]] virtual point pointer_position() const = 0;
    // While `composes` returns false, a dead key such as '^' types its own character at once and no accent is formed;
    // a blank or a repeat that follows it is swallowed.
    virtual void set_composition_test(std::function<bool()> composes) = 0;
    // Calls the handler now.
    virtual void send(const event& what) = 0;

    // Scroll bars.

    // One of the two at the window's edges, which report through `scroll_event`.
    [[nodiscard]] virtual scroll_bar& edge_scroll_bar(orientation direction) = 0;
    // One inside the client area, shown at once. It may outlive the window.
    [[nodiscard]] virtual std::unique_ptr<scroll_bar>
    create_scroll_bar(orientation direction, const rect& area, std::function<void(const scroll_event&)> handler) = 0;

    // Expires when the window is destroyed.
    [[nodiscard]] std::weak_ptr<void> lifetime() const { return lifetime_; }

private:
    std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

} // namespace solvane::platform
