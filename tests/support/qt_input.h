// Keys and clicks for the driver, sent the way the desktop sends them.
#pragma once

#include "platform/event.h"
#include "support/event_turns.h"

#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>

namespace solvane::test {

// To the widget that has the keyboard within `window`.
void type_character(QWidget& window, char character);
void press_keys(QWidget& window, std::string_view names);

void send_mouse(QWidget& target, const platform::mouse_event& what);

void save_screenshot(QWidget& widget, const std::string& png_path);

template <typename Thing>
Thing& required(Thing* thing, std::string_view what) {
    if (thing == nullptr)
        throw std::runtime_error("there is no " + std::string(what));
    return *thing;
}

} // namespace solvane::test
