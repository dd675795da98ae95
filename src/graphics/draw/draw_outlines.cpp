// Strokes and discs are turned into outlines, which the target fills with smoothed edges.
#include "graphics/draw/draw_outlines.h"

#include "core/documents/draw_origin.h"
#include "graphics/draw/draw_text.h"
#include "graphics/draw/target.h"
#include "graphics/fonts/style_fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace solvane {

namespace {

// The sign whose letters are being gathered, and where its shapes have left ink so far.
struct sign_in_hand {
    bool open = false;
    std::optional<platform::rect> ink;
};

sign_in_hand sign;

void note_ink(const platform::rect& area) {
    if (sign.open && !area.empty())
        sign.ink = sign.ink ? united(*sign.ink, area) : area;
}

platform::rect covering(std::span<const platform::fine_point> corners) {
    double left = corners.front().x;
    double top = corners.front().y;
    double right = left;
    double bottom = top;
    for (const platform::fine_point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(right)),
            static_cast<int>(std::ceil(bottom))};
}

} // namespace

// Only paper keeps a text that can be read back; on the screen nothing is gathered.
sign_letters::sign_letters(std::string_view letters, int baseline, std::optional<int> joined_at)
    : outermost_(is_printing() && !sign.open), letters_(letters), baseline_(baseline + get_draw_origin().row),
      joined_at_(joined_at ? std::optional(*joined_at + get_draw_origin().column) : std::nullopt) {
    if (outermost_)
        sign = {true, std::nullopt};
}

sign_letters::~sign_letters() {
    if (!outermost_)
        return;
    std::optional<platform::rect> ink = sign.ink;
    sign = {};
    if (!ink || !draw_state.band_has_text || draw_state.previewing)
        return;
    if (joined_at_)
        ink->right = std::max(ink->right, *joined_at_);
    platform::surface& target = select_draw_target();
    const platform::font before = std::exchange(target.state.font, get_style_font(get_current_font()));
    target.unseen_letters(*ink, baseline_, letters_);
    target.state.font = before;
}

void fill_outline(std::span<const fine_point> outline) {
    if (!graphics_wanted() || outline.empty())
        return;
    const sheet_point origin = get_draw_origin();
    std::vector<platform::fine_point> corners;
    corners.reserve(outline.size());
    for (const fine_point& point : outline)
        corners.push_back({point.x + origin.column, point.y + origin.row});
    note_ink(covering(corners));
    select_draw_target().fill_curves({&corners, 1}, current_platform_color());
}

void fill_stroke(std::span<const stroke_point> centre_line) {
    const std::size_t count = centre_line.size();
    std::vector<fine_point> outline(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const fine_point before = centre_line[i > 0 ? i - 1 : i].at;
        const fine_point after = centre_line[i + 1 < count ? i + 1 : i].at;
        const double length = std::hypot(after.x - before.x, after.y - before.y);
        const double scale = length > 0 ? centre_line[i].width / 2 / length : 0;
        const fine_point aside{(after.y - before.y) * scale, (before.x - after.x) * scale};
        const fine_point at = centre_line[i].at;
        outline[i] = {at.x + aside.x, at.y + aside.y};
        outline[2 * count - 1 - i] = {at.x - aside.x, at.y - aside.y};
    }
    fill_outline(outline);
}

void fill_stroke(fine_point from, fine_point to, double width) {
    fill_stroke(std::array{stroke_point{from, width}, stroke_point{to, width}});
}

void fill_disc(fine_point centre, double radius) {
    std::array<fine_point, 16> outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / outline.size();
        outline[i] = {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    }
    fill_outline(outline);
}

void fill_block(const draw_rect& area) {
    fill_block(area, get_color(draw_state.current_color));
}

// A thin rectangle can fall between the pixels of a zoomed view, whereas a line always shows, and evenly thick.
void fill_block(const draw_rect& area, color_value color) {
    const platform::rect block = at_origin(area);
    if (!graphics_wanted() || block.empty())
        return;
    note_ink(block);
    const platform::color ink = platform::color::from_packed(color);
    if (block.height() == 1)
        target_with({ink}).line({block.left, block.top}, {block.right, block.top});
    else if (block.width() == 1)
        target_with({ink}).line({block.left, block.top}, {block.left, block.bottom});
    else
        select_draw_target().fill_rect(block, {ink});
}

namespace {

// Where a document place lies on the screen along one axis, in screen pixels, and back.
struct axis_view {
    double scale;
    int window_origin;
    int viewport_origin;

    [[nodiscard]] double to_screen(double place) const { return (place - window_origin) * scale + viewport_origin; }
    [[nodiscard]] double to_place(double screen) const { return (screen - viewport_origin) / scale + window_origin; }

    // The fine places of a stroke from `start` to `end`: it keeps its weight but begins on a whole pixel, as the stems
    // of letters do, so that the two bars of an equals sign stay apart. A fine place names the pixel whose middle it
    // is, half a pixel past the edge where the stroke begins.
    [[nodiscard]] std::pair<double, double> stroke(int start, int end) const {
        return stroke_from(first_pixel(start), end - start);
    }

    [[nodiscard]] double first_pixel(int start) const { return std::round(to_screen(start)); }
    [[nodiscard]] double weight(int length) const { return length * scale; }

    [[nodiscard]] std::pair<double, double> stroke_from(double first, int length) const {
        return {to_place(first - 0.5), to_place(first + weight(length) - 0.5)};
    }
};

axis_view axis_of(int viewport_extent, int window_extent, int window_origin, int viewport_origin) {
    const double scale = window_extent == 0 ? 1 : std::abs(static_cast<double>(viewport_extent) / window_extent);
    return {scale, window_origin, viewport_origin};
}

struct view_axes {
    axis_view across;
    axis_view down;

    // At 100 % and above a stroke is whole pixels, as a block is.
    [[nodiscard]] bool smoothed() const {
        return (across.scale < 1 || down.scale < 1) && across.scale != 0 && down.scale != 0;
    }
};

view_axes axes_of(const platform::surface& target) {
    const platform::mapping& view = target.state.mapping;
    return {
        axis_of(view.viewport_extent.width, view.window_extent.width, view.window_origin.x, view.viewport_origin.x),
        axis_of(view.viewport_extent.height, view.window_extent.height, view.window_origin.y, view.viewport_origin.y)};
}

// The stroke of `block` whose top is on the row of pixels `first_row`.
void fill_smoothed_stroke(platform::surface& target, const view_axes& axes, const platform::rect& block,
                          double first_row) {
    const auto [left, right] = axes.across.stroke(block.left, block.right);
    const auto [top, bottom] = axes.down.stroke_from(first_row, block.bottom - block.top);
    const std::vector<platform::fine_point> outline{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    target.fill_curves({&outline, 1}, current_platform_color());
}

} // namespace

void fill_sign_block(const draw_rect& area) {
    fill_sign_bars({&area, 1});
}

void fill_sign_bars(std::span<const draw_rect> bars) {
    platform::surface& target = select_draw_target();
    const view_axes axes = axes_of(target);
    if (!axes.smoothed()) {
        for (const draw_rect& bar : bars)
            fill_block(bar);
        return;
    }
    if (!graphics_wanted())
        return;
    std::vector<platform::rect> blocks;
    std::vector<double> rows;
    for (const draw_rect& bar : bars) {
        const platform::rect block = at_origin(bar);
        if (block.empty())
            continue;
        double first = axes.down.first_pixel(block.top);
        if (!blocks.empty()) {
            const double last_height = axes.down.weight(blocks.back().bottom - blocks.back().top);
            first = std::max(first, rows.back() + std::max(1.0, std::ceil(last_height)) + 1);
        }
        blocks.push_back(block);
        rows.push_back(first);
    }
    // The bars that moved apart keep their middle where it was.
    const double moved = blocks.empty() ? 0 : rows.back() - axes.down.first_pixel(blocks.back().top);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        fill_smoothed_stroke(target, axes, blocks[i], rows[i] - std::floor(moved / 2));
}

} // namespace solvane
