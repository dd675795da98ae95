// The format of the picture at the cursor, and sketches.
#include "graphics/pictures/picture_region.h"

#include "core/base/busy.h"
#include "core/documents/draw_origin.h"
#include "core/files/file_version.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/layout/paint.h"
#include "eval/values/value_entry.h"
#include "graphics/pictures/bitmap_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace solvane {

namespace {

// Works on the picture at the cursor and draws sketches. The queries take the node at the cursor
// or one that is passed in, and give an empty result when it is of another kind.
// `apply_picture_format` goes the other way: it checks the dialog's text as a sketch format, then
// rewrites the node's own text in the form its kind needs. A sketch is drawn from a bitmap or from
// a list of coordinates; the list is gone through twice, first for its range and then to place the
// points and join them with lines.
constexpr double pen_up = 1e10;
constexpr std::size_t points_per_poll = 64;

bool is_bitmap_node(const expr_node* node) {
    return node_is(node, node_kind::bitmap) || node_is(node, node_kind::picture);
}

// Written so that what is not a number lifts the pen too.
bool is_pen_down(double a, double b) {
    // The comparisons alone would let minus infinity through, and one such value would make the
    // range infinite.
    return a < pen_up && b < pen_up && std::isfinite(a) && std::isfinite(b);
}

// The range of the values seen so far. It starts inside out, so the first value sets both ends.
// With no values, or with equal ones only, it has no extent, and `fraction` must not be called, as
// it divides by the extent.
struct value_span {
    double least = std::numeric_limits<double>::max();
    double most = std::numeric_limits<double>::lowest();

    void include(double value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }

    [[nodiscard]] bool has_extent() const { return most > least; }
    [[nodiscard]] double fraction(double distance) const { return distance / (most - least); }
};

// From the middle of the picture, in lengths of its side. A negative magnification mirrors.
double magnified(double fraction, double magnification, double centre) {
    // The result is 0 for the point that comes to the middle. With a magnification of 2 and a
    // centre of 0.25, that is fraction 0.25. With -1 and 0.25 it is 0.75, because the centre is
    // then counted from the opposite edge.
    return magnification * (magnification >= 0 ? fraction - centre : fraction + centre - 1);
}

int truncated(double coordinate) {
    // Converting NaN or a number out of range to int is undefined. NaN is handled first because
    // clamping would let it through.
    return std::isnan(coordinate)
               ? 0
               : static_cast<int>(std::clamp<double>(coordinate, -largest_coordinate, largest_coordinate));
}

void apply_metafile_format_size(expr_node& node, const sketch_region_format& wanted) {
    // Starting from the node's own format keeps its byte count, mapping mode and natural size,
    // which the dialog's text doesn't carry.
    metafile_region_format format = parse_metafile_region_format(node.text);
    format.width = wanted.width;
    format.height = wanted.height;
    format.flags = wanted.flags;
    node.text = format_metafile_region_format(format);
}

void apply_bitmap_dialog_text(expr_node& node, std::string_view dialog_text) {
    node.text = bitmap_format_from_dialog_text(dialog_text).value_or(node.text);
}

} // namespace

std::optional<sketch_region_format> picture_format_fields() {
    const expr_node* node = cursor_top_expression();
    return node_is(node, node_kind::sketch) ? std::optional(parse_picture_format(node->text)) : std::nullopt;
}

std::optional<bitmap_region_format> scan_selected_bitmap_format() {
    const expr_node* node = cursor_top_expression();
    return is_bitmap_node(node) ? std::optional(scan_bitmap_region_format(node->text)) : std::nullopt;
}

std::optional<metafile_region_format> selected_metafile_format_fields() {
    const expr_node* node = cursor_top_expression();
    return node_is(node, node_kind::metafile) ? std::optional(parse_metafile_region_format(node->text)) : std::nullopt;
}

bool region_has_bitmap_object(const expr_node& node) {
    // A sketch may hold a bitmap as well. The type is checked before the `bitmap` member is read,
    // and the pointer itself may still be null.
    return (is_bitmap_node(&node) || node.is(node_kind::sketch)) && node.value != nullptr &&
           node.value->entry.has(value_type::bitmap) && node.value->entry.bitmap != nullptr;
}

platform::extent region_bitmap_natural_size(const expr_node& node) {
    if (!region_has_bitmap_object(node))
        return {};
    return {node.value->entry.bitmap->bitmap_width, node.value->entry.bitmap->bitmap_height};
}

platform::extent region_metafile_natural_size(const expr_node& node) {
    if (!node.is(node_kind::metafile))
        return {};
    const metafile_region_format format = parse_metafile_region_format(node.text);
    return {format.natural_width, format.natural_height};
}

void apply_picture_format(std::string_view dialog_text) {
    expr_node* node = cursor_top_expression();
    // All kinds of picture use the same dialog text, and an incomplete one changes nothing.
    // Metafiles and bitmaps take only the size and the box from it; the magnifications and centres
    // matter to sketches alone.
    const std::optional<std::string> sketch_text = picture_format_from_dialog_text(dialog_text);
    if (reading_old_format() || node == nullptr || !sketch_text)
        return;
    const sketch_region_format wanted = parse_picture_format(*sketch_text);
    if (node->is(node_kind::metafile))
        apply_metafile_format_size(*node, wanted);
    else if (is_bitmap_node(node))
        apply_bitmap_dialog_text(*node, bitmap_format_to_dialog_text({wanted.height, wanted.width, 0, wanted.flags}));
    else if (node->is(node_kind::sketch))
        node->text = *sketch_text;
    // The picture may have a new size, so the equation around it has to be laid out again.
    if (eqn_editor.edited_equation != nullptr)
        eqn_editor.edited_equation->flags.needs_layout = true;
}

void draw_sketch(const bitmap_picture& picture) {
    const saved_draw_origin saved;
    // Half a grid step down and to the right. The sketch drawn from coordinates starts at the
    // origin itself.
    set_draw_origin(get_draw_origin() + sheet_point{grid_step_y / 2, grid_step_x / 2});
    draw_picture(picture);
}

void draw_sketch(std::span<const double> coordinates, std::string_view format_text) {
    // The coordinates come in pairs, across and then up; an odd one at the end is ignored.
    const std::size_t count = coordinates.size() / 2;
    value_span across;
    value_span upwards;
    for (std::size_t i = 0; i < count; ++i) {
        if (is_pen_down(coordinates[2 * i], coordinates[2 * i + 1])) {
            across.include(coordinates[2 * i]);
            upwards.include(coordinates[2 * i + 1]);
        }
    }
    // A single point, or points all in one row or column, draw nothing: scaling them would divide
    // by zero.
    if (!across.has_extent() || !upwards.has_extent())
        return;

    const sketch_region_format format = parse_picture_format(format_text);
    // Values grow upwards but rows grow downwards, so the row is measured from the largest value.
    // With the default format of 240 by 240, the top left corner of the range lands at row 0,
    // column 0, and the bottom right one at row 239, column 240.
    const auto place = [&](double a, double b) {
        const double down =
            magnified(upwards.fraction(upwards.most - b), format.vertical_magnification, format.vertical_centre);
        const double right =
            magnified(across.fraction(a - across.least), format.horizontal_magnification, format.horizontal_centre);
        return sheet_point{truncated((down + 0.5) * (format.height - 1)),
                           truncated((right + 0.5) * format.width - 1) + 1};
    };
    std::optional<sheet_point> previous;
    for (std::size_t i = 0; i < count; ++i) {
        // The first check comes at the 64th point. An interrupt leaves the sketch half drawn, so a
        // repaint is asked for.
        if ((i + 1) % points_per_poll == 0 && poll_user_interrupt())
            return request_region_repaint();
        const double a = coordinates[2 * i];
        const double b = coordinates[2 * i + 1];
        const std::optional<sheet_point> here = is_pen_down(a, b) ? std::optional(place(a, b)) : std::nullopt;
        if (previous && here)
            line_at_origin(previous->row, previous->column, here->row, here->column);
        // Set even when the pen is up, so that no line crosses the gap. Of the points A, pen up,
        // B, C only B and C are joined.
        previous = here;
    }
}

} // namespace solvane
