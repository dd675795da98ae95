// The picture that shows while the program starts, and again as the About box.

#include "shell/splash.h"

#include "platform/frame.h"
#include "platform/surface.h"
#include "resources/icons.h"
#include "shell/services.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace solvane {
namespace {

constexpr platform::extent splash_size{480, 280};
constexpr platform::color night{0x14, 0x2B, 0x4D};
constexpr platform::color rule{0x1F, 0x3B, 0x63};
constexpr platform::color haze{0xB8, 0xCB, 0xE6};
constexpr platform::color amber{0xFF, 0xC1, 0x4D};

// A null window means that neither the start-up picture nor the About box is open. about_mode
// decides whether keys and clicks close it and whether the frame is activated afterwards.
struct splash_state {
    std::unique_ptr<platform::window> window;
    bool about_mode = false;
};

splash_state state;

void draw_graph_paper(platform::surface& canvas) {
    constexpr int pitch = 20;
    canvas.fill_rect(platform::rect_at({}, splash_size), {night});
    canvas.state.pen = {rule};
    // The edges get no line: x runs from 20 to 460, which makes 23 vertical lines, and y from 20
    // to 260, which makes 13 horizontal ones.
    for (int x = pitch; x < splash_size.width; x += pitch)
        canvas.line({x, 0}, {x, splash_size.height});
    for (int y = pitch; y < splash_size.height; y += pitch)
        canvas.line({0, y}, {splash_size.width, y});
}

void draw_damped_wave(platform::surface& canvas) {
    constexpr int fineness = 16; // points are whole numbers, so the curve is drawn large and scaled down
    constexpr int axis = 190;
    constexpr double amplitude = 52;
    constexpr double period = 110;
    constexpr double decay_length = 210;

    std::vector<platform::point> points;
    for (int x = 0; x <= splash_size.width; ++x) {
        // At x = 0 the sine is 0, so y is 190 and the stored point is (0, 3040). At x = 27 y is
        // about 235.7, stored as 3771, which keeps the fraction that whole pixels would lose.
        const double y = axis + amplitude * std::exp(-x / decay_length) * std::sin(2 * std::numbers::pi * x / period);
        points.push_back({x * fineness, static_cast<int>(y * fineness)});
    }
    // Restores the canvas on return; otherwise the icon and the text painted next would also be
    // scaled down by 16.
    const platform::saved_state saved(canvas);
    canvas.state.mapping.window_extent = {fineness, fineness};
    canvas.state.pen = {amber, 3 * fineness};
    canvas.polyline(points);
}

void write(platform::surface& canvas, platform::point at, int height, platform::color color, std::string_view text) {
    canvas.state.font.height = height;
    canvas.state.text_color = color;
    canvas.text(at, text);
}

void paint_splash(platform::surface& canvas) {
    // The paper fills the whole picture, so it has to be drawn before everything else.
    draw_graph_paper(canvas);
    draw_damped_wave(canvas);
    platform::draw_icon(canvas, platform::rect_at({40, 40}, {76, 76}), program_icon());
    write(canvas, {134, 82}, 44, platform::white, "Solvane");
    write(canvas, {136, 108}, 16, haze, "Electronic books with live mathematics");
    write(canvas, {372, 258}, 13, haze, "Version 5.01");
}

void handle_splash_event(platform::window& window, const platform::event& what) {
    const auto* mouse = std::get_if<platform::mouse_event>(&what);
    // The keypad's digits come only as characters, and its 1 leaves the box open.
    const auto* typed = std::get_if<platform::character_event>(&what);
    // A mouse press alone does not count; the box goes when the button is released.
    const bool dismissed = std::holds_alternative<platform::key_event>(what) ||
                           (typed != nullptr && typed->character != '1') ||
                           (mouse != nullptr && mouse->action == platform::mouse_action::release);
    // Keys and clicks are ignored during start-up, while a close event works in both modes.
    // Closing destroys the window that is handling this event, so nothing after that call may use
    // it.
    if (std::holds_alternative<platform::paint_event>(what))
        paint_splash(window.canvas());
    else if (std::holds_alternative<platform::close_event>(what) || (state.about_mode && dismissed))
        close_splash_window();
}

} // namespace

void show_splash_window() {
    state = {platform::create_splash_window(splash_size, false, handle_splash_event), false};
    state.window->set_visible(true);
}

void show_about_box() {
    // Both pictures share one record, so a request while either is open does nothing.
    if (state.window != nullptr)
        return;
    state = {platform::create_splash_window(splash_size, true, handle_splash_event), true};
    state.window->set_title("About Solvane");
    state.window->focus();
}

void close_splash_window() {
    state.window.reset();
    // The window is gone before the frame is activated, and clearing the flag keeps a repeated
    // call from activating it again.
    if (std::exchange(state.about_mode, false))
        activate_frame();
}

} // namespace solvane
