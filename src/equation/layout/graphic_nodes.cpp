// A picture's format is its node's text, and the picture itself is the node's value. It lies half a grid step inside
// the node's box.
#include "equation/layout/graphic_nodes.h"

#include "core/documents/draw_origin.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/layout/layout_rules.h"
#include "equation/layout/paint.h"
#include "equation/syntax/stored_pictures.h"
#include "eval/values/value_entry.h"
#include "exchange/objects.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/picture_region.h"
#include "plots/plot3d_format.h"
#include "plots/plot_format.h"
#include "plots/plot_region.h"

#include <algorithm>

namespace solvane {

namespace {

// ---- Layout

box picture_box(platform::extent size) {
    // The whole grid step added each way leaves half a step on every side once `inside_frame`
    // shifts the drawing. With a step of 6, a picture 100 wide gets a box 106 wide and starts at
    // column 3.
    return {.bottom = size.height + grid_step_y, .right = size.width + grid_step_x};
}

// The bitmap follows the format's size, but snaps back to its own when that is near.
platform::extent fit_bitmap(bitmap_picture& bitmap, platform::extent wanted) {
    // Layout resizes the bitmap itself here, by the difference between the two sizes, and leaves
    // it alone when they already agree.
    if (wanted != platform::extent{bitmap.display_width, bitmap.display_height})
        move_region_snapped(bitmap, wanted.width - bitmap.display_width, wanted.height - bitmap.display_height);
    // The size is read back instead of returning `wanted`, because the snap may have settled on
    // another one and the box must fit the bitmap as it now is.
    return {bitmap.display_width, bitmap.display_height};
}

void layout_bitmap_picture(expr_node& node) {
    // The default is stored in the node and not merely used here, since drawing later reads the
    // border flag from the same text.
    if (node.text.empty())
        node.text = default_bitmap_region_format();
    const platform::extent size = parse_bitmap_region_format(node.text);
    // Without a bitmap the format's size alone makes the box, so the node still keeps its place in
    // the equation.
    bitmap_picture* bitmap = node_bitmap(node);
    node.layout_box = picture_box(bitmap != nullptr ? fit_bitmap(*bitmap, size) : size);
}

void layout_metafile_picture(expr_node& node) {
    if (node.text.empty())
        node.text = default_metafile_region_format();
    // No size has to be reconciled as for a bitmap: drawing hands this same format size to the
    // metafile.
    node.layout_box = picture_box(metafile_format_size(node.text));
}

// The name of the picture stands in its bottom left corner.
void layout_sketch(const node_context& at) {
    expr_node& node = at.node;
    if (node.text.empty())
        node.text = default_picture_format();
    platform::extent size = picture_record_size(node.text);
    // This bare size, with no grid margin, stands only when the node has no bitmap.
    box own{.bottom = size.height, .right = size.width};
    if (bitmap_picture* bitmap = node_bitmap(node)) {
        size = fit_bitmap(*bitmap, size);
        // The size the bitmap settled on goes back into the text, so that the format agrees with
        // the bitmap at the next layout.
        set_picture_record_size(node.text, size);
        own = picture_box(size);
    }

    box& name = node.left->layout_box;
    // A name larger than the picture enlarges the box. This must precede the move below, which is
    // measured from the final bottom edge.
    own.bottom = std::max(own.bottom, box_height(name) + 1);
    own.right = std::max(own.right, name.right + at.font.width);
    // The name has already been measured, as operands are laid out before their node. With
    // `own.bottom` at 100 and the name's bottom at 3 it moves down 96 rows, so its bottom lands on
    // row 99, one inside the edge.
    move_box(own.bottom - 1 - name.bottom, at.font.width, name);
    node.layout_box = own;
}

void layout_plot(expr_node& node) {
    // The current plot kind is shared state, so it is set before the plot is laid out. A plot
    // without a format leaves it as it was.
    if (node.format != nullptr)
        set_current_plot_kind(plot_region_kind(&node));
    layout_plot2d_region(&node);
}

// ---- Drawing

void draw_picture_frame(const expr_node& node, bool border) {
    const box& area = node.layout_box;
    if (border)
        draw_rect_lines(area.top, area.left, area.bottom, area.right);
}

class inside_frame : saved_draw_origin {
public:
    // The base is constructed before this body runs, so it meets the origin as it was before the
    // shift.
    inside_frame() { set_draw_origin(get_draw_origin() + sheet_point{grid_step_y / 2, grid_step_x / 2}); }
};

void draw_bitmap_holder(const expr_node& node) {
    // The frame is drawn before the origin shifts, because it follows the node's box and not the
    // picture. It appears even when there is no bitmap.
    draw_picture_frame(node, (bitmap_region_flags(node.text) & picture_border_flag) != 0);
    if (const bitmap_picture* bitmap = node_bitmap(node)) {
        // The object needs a name: an unnamed temporary would be destroyed before the picture is
        // drawn.
        const inside_frame origin;
        draw_picture(*bitmap);
    }
}

void draw_metafile_holder(const expr_node& node) {
    draw_picture_frame(node, (metafile_format_flags(node.text) & picture_border_flag) != 0);
    if (const metafile_picture* metafile = node_metafile(node)) {
        const inside_frame origin;
        const platform::extent size = metafile_format_size(node.text);
        draw_metafile_picture(*metafile, size.width, size.height);
    }
}

void draw_sketch_picture(const node_context& at) {
    const expr_node& node = at.node;
    // A sketch without a value gets a frame whatever its format says, so that its place stays
    // visible.
    draw_picture_frame(node, node.value == nullptr || picture_has_border(node.text));
    if (!at.equation.flags.calculated || node.value == nullptr)
        return;
    const value_entry& value = node.value->entry;
    // A bitmap takes precedence over an array. From an array only the first `rows` elements of
    // `re` are passed on, however many columns it has; a value that is neither draws nothing.
    if (const bitmap_picture* bitmap = node_bitmap(node))
        draw_sketch(*bitmap);
    else if (value.is_array() && value.array.re != nullptr)
        draw_sketch(std::span(value.array.re, value.array.rows), node.text);
}

void draw_surface_plot(const node_context& at) {
    expr_node& node = at.node;
    // The null test has to come first, as the parametric test below reads the value. A contour
    // format is checked before the parametric flag and so wins when both hold.
    if (node.value == nullptr || !at.equation.flags.calculated) {
        const plot3d_size size = plot3d_format_size(node.text);
        const box& area = node.layout_box;
        draw_rect_lines(area.top, area.left, area.top + size.height + 1, area.left + size.width + 2);
    } else if (is_contour_format(node.text)) {
        draw_contour_graph(&node);
    } else if (node.value->entry.parametric) {
        draw_param_graph(&node);
    } else {
        surface_graph_draw_region(&node);
    }
}

void draw_plot(const node_context& at) {
    if (plot_region_kind(&at.node) == plot_kind::polar)
        polar_graph_draw_region(&at.equation, &at.node);
    else
        xy_graph_draw_region(&at.equation, &at.node);
}

} // namespace

void layout_graphic_node(const node_context& at) {
    switch (plain_kind(at.node.kind)) {
    case node_kind::bitmap:
    case node_kind::picture: return layout_bitmap_picture(at.node);
    case node_kind::metafile: return layout_metafile_picture(at.node);
    case node_kind::sketch: return layout_sketch(at);
    case node_kind::plot: return layout_plot(at.node);
    case node_kind::surface: return layout_plot3d_region(&at.node);
    case node_kind::gui: object_region_size(at.node); return;
    default: return;
    }
}

void draw_graphic_node(const node_context& at) {
    switch (plain_kind(at.node.kind)) {
    case node_kind::bitmap:
    case node_kind::picture: draw_bitmap_holder(at.node); break;
    case node_kind::metafile: draw_metafile_holder(at.node); break;
    case node_kind::sketch: draw_sketch_picture(at); break;
    case node_kind::plot: draw_plot(at); break;
    case node_kind::surface: draw_surface_plot(at); break;
    case node_kind::gui: draw_object(at.node); break;
    // Returning here skips the reset below, so a node of another kind leaves the drawing colour
    // and line style untouched.
    default: return;
    }
    // The owner has drawn in colours and styles of its own.
    set_draw_color(color_index::equation);
    set_line_style(line_style::solid);
}

} // namespace solvane
