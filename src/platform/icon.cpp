// Building an icon's layers, and the paths of common shapes.
#include "platform/icon.h"

#include <initializer_list>
#include <utility>

namespace solvane::platform {

namespace {

// How far along its tangents the control points of a quarter circle lie.
constexpr double arc_handle = 0.5523;

// The space after each number separates it from the next number or command, so results can be
// joined as they are.
std::string command(char letter, std::initializer_list<double> numbers) {
    std::string text(1, letter);
    for (const double number : numbers)
        text.append(std::to_string(number)).append(" ");
    return text;
}

} // namespace

icon& icon::stroke(std::string path, icon_paint paint, double width) {
    layers.emplace_back(icon_shape{std::move(path), paint, width});
    return *this;
}

icon& icon::fill(std::string path, icon_paint paint) {
    // Width 0 marks a filled shape, so `stroke` called with 0 fills too.
    return stroke(std::move(path), paint, 0);
}

icon& icon::text(double centre_x, double baseline, std::string utf8, icon_lettering lettering) {
    layers.emplace_back(icon_text{centre_x, baseline, std::move(utf8), lettering});
    return *this;
}

std::string circle_path(double centre_x, double centre_y, double radius) {
    // With the radius at half the side, the straight edges shrink to nothing and four quarter arcs
    // remain.
    return box_path(centre_x - radius, centre_y - radius, centre_x + radius, centre_y + radius, radius);
}

std::string box_path(double left, double top, double right, double bottom, double corner_radius) {
    const double r = corner_radius;
    // Distance from the box's corner to each control point: a radius of 10 gives 4.477, so the
    // point lies 5.523 from the end of the arc.
    const double h = r * (1 - arc_handle);
    // Clockwise from the left end of the top edge. Radius 0 collapses the curves into the corners;
    // one above half the shorter side would make edges run backwards.
    return command('M', {left + r, top}) + command('H', {right - r}) +
           command('C', {right - h, top, right, top + h, right, top + r}) + command('V', {bottom - r}) +
           command('C', {right, bottom - h, right - h, bottom, right - r, bottom}) + command('H', {left + r}) +
           command('C', {left + h, bottom, left, bottom - h, left, bottom - r}) + command('V', {top + r}) +
           command('C', {left, top + h, left + h, top, left + r, top}) + "Z ";
}

} // namespace solvane::platform
