// Lines, areas, polygons and clipping.
#include "graphics/draw/draw_shapes.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/view.h"
#include "graphics/draw/target.h"

#include <algorithm>
#include <vector>

namespace solvane {

namespace {

constexpr int hairline = 0;

struct polygon_state {
    std::vector<platform::point> points;
    platform::color fill_color{0, 255, 255};
};

polygon_state polygon;

platform::pen_style pen_style_of(line_style style) {
    switch (style) {
    case line_style::dotted: return platform::pen_style::dot;
    case line_style::dashed: return platform::pen_style::dash;
    case line_style::dash_dot: return platform::pen_style::dash_dot;
    default: return platform::pen_style::solid;
    }
}

platform::pen line_pen(line_style style, int solid_width) {
    const platform::pen_style pattern = pen_style_of(style);
    return {current_platform_color(), pattern == platform::pen_style::solid ? solid_width : hairline, pattern};
}

platform::pen stroke_pen(int width) {
    return {current_platform_color(), std::max(width - 1, hairline)};
}

platform::surface& filling_target() {
    return target_with({current_platform_color()}, {current_platform_color()});
}

void draw_line_in_style(const line_ends& line, line_style style) {
    if (graphics_wanted())
        target_with(line_pen(style, 1)).line({line.x1, line.y1}, {line.x2, line.y2});
}

void fill_with(color_index color, const draw_rect& area) {
    select_draw_target().fill_rect(platform::normalized(platform_rect(area)), {platform_color(color)});
}

void draw_background_polygon() {
    const color_index inside = is_printing() ? color_index::white : color_index::background;
    platform::surface& target = target_with({current_platform_color(), hairline}, {platform_color(inside)});
    target.state.fill_rule = platform::fill_rule::alternate;
    target.polygon(polygon.points);
}

void draw_brush_polygon() {
    platform::surface& target = select_draw_target();
    target.state.fill_rule = platform::fill_rule::alternate;
    target.fill_polygon(polygon.points, {polygon.fill_color});
}

void draw_polyline() {
    if (polygon.points.size() > 1)
        target_with(line_pen(draw_state.current_line_style, hairline)).polyline(polygon.points);
    polygon.points.erase(polygon.points.begin(), polygon.points.end() - 1);
}

} // namespace

void erase_rect(int top, int left, int bottom, int right) {
    fill_with(color_index::background, {top, left, bottom, right});
}

void erase_rect_normal_background(int top, int left, int bottom, int right) {
    fill_with(color_index::normal_background, {top, left, bottom, right});
}

void fill_client_background() {
    const platform::extent client = document_surface().size();
    erase_rect(0, 0, unzoom_length(this_document, client.height) + 1, unzoom_length(this_document, client.width) + 1);
}

void set_line_style(line_style style) {
    draw_state.current_line_style = style;
}

void draw_styled_line(int y1, int x1, int y2, int x2) {
    draw_line_in_style({y1, x1, y2, x2}, draw_state.current_line_style);
}

void draw_dotted_line(int y1, int x1, int y2, int x2) {
    draw_line_in_style({y1, x1, y2, x2}, line_style::dotted);
}

void draw_dot(int y, int x) {
    draw_line_in_style({y, x, y + 1, x}, line_style::solid);
}

void draw_line_width(const line_ends& line, int width) {
    if (graphics_wanted())
        target_with(stroke_pen(width)).line({line.x1, line.y1}, {line.x2, line.y2});
}

void draw_arc(const arc_shape& arc, int width) {
    if (graphics_wanted())
        target_with(stroke_pen(width)).arc(platform_rect(arc.bounds), {arc.start.x, arc.start.y}, {arc.end.x, arc.end.y});
}

void fill_ellipse(const draw_rect& bounds) {
    if (graphics_wanted())
        filling_target().ellipse(platform_rect(bounds));
}

void fill_polygon(std::span<const draw_point> points) {
    if (!graphics_wanted())
        return;
    std::vector<platform::point> corners;
    for (const draw_point& point : points)
        corners.push_back({point.x, point.y});
    platform::surface& target = filling_target();
    target.state.fill_rule = platform::fill_rule::winding;
    target.polygon(corners);
}

void draw_ellipse_outline(const draw_rect& bounds, line_style style) {
    if (graphics_wanted())
        target_with(line_pen(style, 1)).ellipse(at_origin({bounds.top, bounds.left, bounds.bottom + 1, bounds.right + 1}));
}

void polygon_begin(int x, int y) {
    polygon.points.clear();
    polygon_add_point(x, y);
}

void polygon_add_point(int x, int y) {
    const sheet_point origin = get_draw_origin();
    polygon.points.push_back({x + origin.column, y + origin.row});
}

void polygon_flush() {
    if (polygon.points.empty())
        return;
    if (draw_state.current_line_style == line_style::background_fill)
        draw_background_polygon();
    else if (draw_state.current_line_style == line_style::brush_fill)
        draw_brush_polygon();
    else
        draw_polyline();
}

void set_fill_color_rgb(int red, int green, int blue) {
    polygon.fill_color = platform::color::from_packed(make_color_value(red, green, blue));
}

void push_clip(int top, int left, int bottom, int right, bool ellipse) {
    platform::surface& target = select_draw_target();
    target.save();
    target.clip(platform::normalized(at_origin({top, left, bottom, right})),
                ellipse ? platform::clip_shape::ellipse : platform::clip_shape::rectangle);
}

void pop_clip() {
    select_draw_target().restore();
}

} // namespace solvane
