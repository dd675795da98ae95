// Turning the change of a region's box into the size that each kind of graphic keeps.
#include "equation/edit/graphic_resize.h"

#include "core/documents/document.h"
#include "core/documents/grid.h"
#include "core/regions/region.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_moves.h"
#include "core/tree/eqn_region.h"
#include "equation/edit/keys.h"
#include "equation/results/output_table.h"
#include "equation/syntax/stored_pictures.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "exchange/objects.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/picture_format.h"
#include "plots/plot3d_format.h"
#include "plots/plot_format.h"

namespace solvane {

namespace {

// Applies the change of a region's box to the size kept in its top expression. The movement of the
// right and bottom edges is taken as growth, which may be negative, and resize_top picks the
// routine for the kind of node. Plots count whole grid steps, while surfaces, sketches, metafiles
// and bitmaps get a new extent of at least one grid step a side. Afterwards the equation is laid
// out again and painted. The query for the resize info uses the same test for output tables as the
// resizing itself.
platform::extent add_size_at_least_grid(platform::extent size, platform::extent added) {
    return {std::max(size.width + added.width, grid_step_x), std::max(size.height + added.height, grid_step_y)};
}

// The result leaf of an evaluation that shows a matrix in an output table, or null.
expr_node* table_leaf_of(const expr_node* top) {
    // The shape is tested from the top down, so `top->right->left` is not touched until both node
    // kinds are known.
    const bool has_result = node_is(top, node_kind::compute) && node_is(top->right, node_kind::ovalue);
    return has_result && spdsht_shows_matrix(top->right->left) ? top->right->left : nullptr;
}

// A plot counts in grid steps, and keeps its size rather than shrink to nothing.
void resize_plot_side(int& steps, int added_steps) {
    // A sum of zero or less leaves the old count: 3 steps with -3 added stays 3, while 3 with -2
    // becomes 1.
    if (steps + added_steps > 0)
        steps = std::min(steps + added_steps, max_plot_size);
}

void resize_plot(expr_node* plot, platform::extent added) {
    plot_format& format = plot_format_of_region(plot);
    // The division drops part of a step: if a grid step were 8, a growth of 20 would add 2 steps
    // and one of -7 none.
    resize_plot_side(format.width, added.width / grid_step_x);
    resize_plot_side(format.height, added.height / grid_step_y);
}

void resize_surface(expr_node* surface, platform::extent added) {
    const plot3d_size old_size = plot3d_format_size(surface->text);
    const platform::extent size = add_size_at_least_grid({old_size.width, old_size.height}, added);
    // The size lives inside the format text, so the whole text is replaced by one with the new
    // numbers.
    surface->text = rewrite_plot3d_format_size(surface->text, size.width, size.height);
}

void resize_bitmap(expr_node* node, platform::extent added) {
    if (bitmap_picture* picture = node_bitmap(*node))
        move_region_snapped(*picture, added.width, added.height);
    // The size in the node's text is updated even when the node has no picture object.
    set_bitmap_region_size(node->text, add_size_at_least_grid(parse_bitmap_region_format(node->text), added));
}

// The object and the table get the bare growth, without the minimum of a grid step. An expression
// that fits no branch keeps its size.
void resize_top(eqn_region& equation, platform::extent added) {
    expr_node* top = equation_top_expression(&equation);
    if (top->is(node_kind::plot))
        resize_plot(top, added);
    else if (top->is(node_kind::gui))
        set_object_bounds(equation, added.width, added.height);
    else if (top->is(node_kind::surface))
        resize_surface(top, added);
    else if (top->is(node_kind::sketch))
        set_picture_record_size(top->text, add_size_at_least_grid(picture_record_size(top->text), added));
    else if (top->is(node_kind::metafile))
        set_metafile_format_size(top->text, add_size_at_least_grid(metafile_format_size(top->text), added));
    else if (is_one_of(top, {node_kind::bitmap, node_kind::picture}))
        resize_bitmap(top, added);
    else if (expr_node* leaf = table_leaf_of(top))
        spdsht_resize(leaf, added.width, added.height);
}

} // namespace

graphic_resize_info graphic_region_resize_info(region_record* region) {
    const expr_node* top = equation_top_expression(region_data_of(region).equation());
    // Without an expression, or in a region that is the author's, both answers are false.
    if (top == nullptr || region_is_authors(region))
        return {};
    return {.resizable = is_graphic_node(top) || table_leaf_of(top) != nullptr,
            .keeps_aspect = top->is(node_kind::plot) && plot_region_kind(top) == plot_kind::polar};
}

// `region->bounds` must still hold the old box. If its right edge goes from 300 to 340 and its
// bottom from 200 to 190, the growth is 40 by -10.
void resize_graphic_region(region_record* region, const box& new_box) {
    eqn_region* equation = region_data_of(region).equation();
    if (equation == nullptr)
        return;
    resize_top(*equation, {new_box.right - region->bounds.right, new_box.bottom - region->bounds.bottom});
    mark_document_changed();
    // Without this flag the cached picture would be painted at its old size. It is taken back once
    // the new layout is on the screen.
    equation->flags.needs_layout = true;
    redisplay_equation(equation);
    equation->flags.needs_layout = false;
}

} // namespace solvane
