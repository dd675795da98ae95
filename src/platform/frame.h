// The main window: menu bar, bars, status bar, and a work area that holds the document windows. There is one.
#pragma once

#include "platform/bar.h"
#include "platform/menu.h"
#include "platform/window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace solvane::platform {

struct window_options {
    std::string title;
    extent size; // Of the client area; empty for a default.
    color background = white;
    bool scroll_bars = false;
    std::vector<menu_item> menu; // A popup's own menu bar, whose commands go to its handler.
};

enum class arrangement { cascade, tile, icons };

class frame {
public:
    virtual ~frame() = default;

    // The frame as a window: for its title, size and state. Its handler gets `command_event`, `close_event`,
    // `resize_event`, `activate_event` and `drop_event`. It has nothing to draw on.
    [[nodiscard]] virtual window& as_window() = 0;
    virtual void set_icon(const icon& picture) = 0;

    [[nodiscard]] virtual menu_bar& menus() = 0;
    // Looked up before a key goes to a document window, or when there is none; never in a popup or a dialog.
    // Ctrl+F4 and Ctrl+F6 (close and next window) are the frame's own.
    virtual void set_accelerators(std::vector<accelerator> table) = 0;

    // Bars and windows may outlive the frame; they then do nothing.
    [[nodiscard]] virtual std::unique_ptr<bar> create_bar(bar_side side, bar_handler handler) = 0;

    // Both kinds start hidden and send no event before they are shown: register the window, then show it with
    // `set_visible`, `set_state` or `focus`. The first `resize_event` comes within that call.
    [[nodiscard]] virtual std::unique_ptr<window> create_document_window(const window_options& options,
                                                                         event_handler handler) = 0;
    // A small window that floats above the frame.
    [[nodiscard]] virtual std::unique_ptr<window> create_popup_window(const window_options& options,
                                                                      event_handler handler) = 0;

    // Null when there is none. It may be minimized.
    [[nodiscard]] virtual window* active_document() const = 0;
    // From the front to the back.
    [[nodiscard]] virtual std::vector<window*> documents() const = 0;
    virtual void arrange_documents(arrangement how) = 0;
    [[nodiscard]] virtual extent work_area_size() const = 0;

    // While locked, the menus, the bars and the borders of document windows ignore the user.
    virtual void set_input_locked(bool locked) = 0;
};

// The frame starts hidden.
[[nodiscard]] std::unique_ptr<frame> create_frame(event_handler handler);

// A borderless window in the middle of the screen, hidden at first. A modal one shuts the frame off while it shows.
// Its first `paint_event` comes when it is shown, and it reaches the screen without the event loop.
[[nodiscard]] std::unique_ptr<window> create_splash_window(extent size, bool modal, event_handler handler);

} // namespace solvane::platform
