// Lines, areas and clipping.
#include "graphics/draw/draw_shapes.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/view.h"
#include "graphics/draw/target.h"

namespace solvane {

namespace {

// Turns row-first coordinates into fills, one-pixel lines and clip shapes on the surface that
// select_draw_target gives at the moment of the call. Lines take the current colour and are
// dropped where a printed band takes no graphics; fills name their own colour index and are not
// held back by the band. Only push_clip adds the region origin. It must be paired with pop_clip
// while the same target is selected, since the clip is kept in that surface's saved state.
constexpr int hairline = 0;

platform::pen line_pen(line_style style) {
    const platform::pen_style pattern = pen_style_of(style);
    return {current_platform_color(), pattern == platform::pen_style::solid ? 1 : hairline, pattern};
}

void draw_line_in_style(platform::point from, platform::point to, line_style style) {
    if (graphics_wanted())
        target_with(line_pen(style)).line(from, to);
}

void fill_with(color_index color, const draw_rect& area) {
    select_draw_target().fill_rect(platform::normalized(platform_rect(area)), {platform_color(color)});
}

} // namespace

platform::pen_style pen_style_of(line_style style) {
    switch (style) {
    case line_style::dotted: return platform::pen_style::dot;
    case line_style::dashed: return platform::pen_style::dash;
    case line_style::dash_dot: return platform::pen_style::dash_dot;
    default: return platform::pen_style::solid;
    }
}

void erase_rect(int top, int left, int bottom, int right) {
    fill_with(color_index::background, {top, left, bottom, right});
}

void erase_rect_normal_background(int top, int left, int bottom, int right) {
    fill_with(color_index::normal_background, {top, left, bottom, right});
}

void fill_client_background() {
    const platform::extent client = document_surface().size();
    // The size comes from the document's window, but the fill goes to the selected target. The
    // extra unit covers a fraction lost in the conversion, which could leave a strip at the right
    // or bottom edge.
    erase_rect(0, 0, unzoom_length(this_document, client.height) + 1, unzoom_length(this_document, client.width) + 1);
}

void set_line_style(line_style style) {
    draw_state.current_line_style = style;
}

void draw_styled_line(int y1, int x1, int y2, int x2) {
    draw_line_in_style({x1, y1}, {x2, y2}, draw_state.current_line_style);
}

void draw_dotted_line(int y1, int x1, int y2, int x2) {
    draw_line_in_style({x1, y1}, {x2, y2}, line_style::dotted);
}

void draw_dot(int y, int x) {
    // A line leaves out its last pixel, so going from row 5 to row 6 paints row 5 alone.
    draw_line_in_style({x, y}, {x, y + 1}, line_style::solid);
}

void push_clip(int top, int left, int bottom, int right, bool ellipse) {
    platform::surface& target = select_draw_target();
    // Saved before the clip is narrowed, as restoring is what widens it again.
    target.save();
    target.clip(platform::normalized(at_origin({top, left, bottom, right})),
                ellipse ? platform::clip_shape::ellipse : platform::clip_shape::rectangle);
}

void pop_clip() {
    select_draw_target().restore();
}

} // namespace solvane
