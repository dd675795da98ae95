// What the desktop tells a window. Positions are device units from the top left corner of its client area.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace solvane::platform {

// A key that bears a character has the code of the one that it would type, a letter's in upper case; a key of the row
// of digits has its digit's on every layout. See `character_key`. The digits of the numeric keypad are `none`.
enum class key : int {
    none = 0,
    space = ' ',
    backspace = 0x100,
    tab,
    enter,
    escape,
    insert,
    del,
    home,
    end,
    page_up,
    page_down,
    left,
    up,
    right,
    down,
    shift,
    control,
    alt,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

[[nodiscard]] constexpr key character_key(char character) {
    const int code = static_cast<unsigned char>(character);
    return static_cast<key>(code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code);
}

struct modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;

    bool operator==(const modifiers&) const = default;
};

// A key went down, or repeats. If it types a character, a `character_event` follows.
struct key_event {
    key code = key::none;
    modifiers held;
};

// One printable Windows-1252 character, however it was typed (AltGr, a dead key, an input method). Enter, Tab,
// Backspace, Esc and keys pressed with Ctrl or Alt come only as `key_event`s, but for Ctrl+Backspace.
struct character_event {
    char character = 0;
};

// What Ctrl+Backspace types.
constexpr char delete_character = '\x7F';

// A double click comes as press, release, double_click, release. `leave`: the pointer has left the window.
enum class mouse_action { press, release, double_click, move, leave };
enum class mouse_button { none, left, right, middle };

struct mouse_event {
    mouse_action action = mouse_action::move;
    mouse_button button = mouse_button::none; // For a move, the button that is held down.
    point position;
    modifiers held;
};

struct wheel_event {
    orientation direction = orientation::vertical;
    int lines = 0; // Positive towards the end of the document.
    modifiers held;
};

enum class scroll_action { line_back, line_forward, page_back, page_forward, to_start, to_end, drag, drop };

// The user worked one of the window's scroll bars. The thumb stays where the program puts it.
struct scroll_event {
    orientation direction = orientation::vertical;
    scroll_action action = scroll_action::drop;
    int position = 0; // Of the thumb, for drag and drop.
};

// The area has been cleared to the window's background. Drawing is not clipped to it.
struct paint_event {
    rect area;
};

enum class window_state { normal, minimized, maximized };

struct resize_event {
    extent size;
    window_state state = window_state::normal;
};

struct focus_event {
    bool gained = false;
};

// A document window became, or ceased to be, the active one; or the frame or a popup did so on the desktop.
struct activate_event {
    bool active = false;
};

// The user asks to close the window. It stays until its owner destroys it.
struct close_event {};

// A menu item, an accelerator or a bar's button was chosen.
struct command_event {
    int id = 0;
};

// Files were dropped on the frame.
struct drop_event {
    std::vector<std::string> paths;
};

using event = std::variant<key_event, character_event, mouse_event, wheel_event, scroll_event, paint_event,
                           resize_event, focus_event, activate_event, close_event, command_event, drop_event>;

} // namespace solvane::platform
