// The surface with fixed metrics.
#include "support/recording_surface.h"

#include <algorithm>
#include <iterator>

namespace solvane::test {

using platform::point;
using platform::rect;

namespace {

// Top left and bottom right, in the surface's own units; note() turns them into device units.
std::vector<point> corners_of(const rect& area) {
    return {{area.left, area.top}, {area.right, area.bottom}};
}

} // namespace

// Gives copies, in the order of drawing, so they stay valid when more is drawn.
std::vector<drawn_item> recording_surface::items_of(primitive kind) const {
    std::vector<drawn_item> found;
    std::ranges::copy_if(items, std::back_inserter(found),
                         [kind](const drawn_item& item) { return item.kind == kind; });
    return found;
}

std::vector<std::string> recording_surface::texts() const {
    std::vector<std::string> found;
    for (const drawn_item& item : items_of(primitive::text))
        found.push_back(item.text);
    return found;
}

void recording_surface::clip(const rect& area, platform::clip_shape /*shape*/) {
    note(primitive::clip, corners_of(area));
}

void recording_surface::polyline(std::span<const point> points) {
    note(primitive::polyline, {points.begin(), points.end()});
}

void recording_surface::polygon(std::span<const point> points) {
    note(primitive::polygon, {points.begin(), points.end()});
}

void recording_surface::rectangle(const rect& area) {
    note(primitive::rectangle, corners_of(area));
}

void recording_surface::ellipse(const rect& bounds) {
    note(primitive::ellipse, corners_of(bounds));
}

// The bounds come first, then start and end, so an arc has four points and its ends are at 2 and
// 3.
void recording_surface::arc(const rect& bounds, point start, point end, platform::arc_shape /*shape*/) {
    note(primitive::arc, {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}, start, end});
}

void recording_surface::text(point baseline, std::string_view characters) {
    note(primitive::text, {baseline}, characters);
}

// Counts bytes, blanks included, so widths add up exactly when a text is split.
int recording_surface::text_width(std::string_view characters) const {
    return static_cast<int>(characters.size()) * metrics().average_width;
}

platform::font_metrics recording_surface::metrics() const {
    // Whole-number division throughout: a font of height 10 has ascent 10, descent 2, height 12
    // and characters 5 wide.
    const int em = state.font.height;
    return {.height = em + em / 4,
            .ascent = em,
            .descent = em / 4,
            .internal_leading = em / 4,
            .average_width = (em + 1) / 2};
}

// The box is relative to the start of the baseline, with y growing downwards. At height 10, " ab "
// has first 1 and end 3, so the ink runs from 5 to 14 and from -10 to 0; italic moves the right
// edge to 16. Blanks at either end only shift or shorten it, and a text without ink gives an empty
// box.
platform::rect recording_surface::text_ink(std::string_view characters) const {
    const std::size_t first = characters.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t end = characters.find_last_not_of(' ') + 1;
    const platform::font_metrics font = metrics();
    const int lean = state.font.italic ? font.ascent / 5 : 0;
    return {static_cast<int>(first) * font.average_width, -font.ascent,
            static_cast<int>(end) * font.average_width - 1 + lean, 0};
}

void recording_surface::draw_image(const rect& target, const platform::image& /*picture*/) {
    note(primitive::image, corners_of(target));
}

// Every drawing call ends here. The points are mapped with the mapping in force now, and the state
// is stored with the item, so later changes of font or mapping do not alter what was noted.
void recording_surface::note(primitive kind, std::vector<point> points, std::string_view characters) {
    for (point& place : points)
        place = state.mapping.to_device(place);
    items.push_back({kind, std::move(points), std::string(characters), state});
}

} // namespace solvane::test
