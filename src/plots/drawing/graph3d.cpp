// The size, the title and the data of 3-D plots.
#include "plots/drawing/graph3d.h"

#include "core/base/busy.h"
#include "core/documents/grid.h"
#include "core/tree/expr_node.h"
#include "equation/layout/paint.h"
#include "eval/values/value_entry.h"
#include "graphics/draw/draw_text.h"

namespace solvane {
namespace {

// Prepares what the 3-D plots have in common before their own drawing starts. The constructor
// reads size and title from the node's format text; set_region_size then stacks title, plot area
// and operand and stores the node's box. plot_area and draw_title work from that stored box, so
// they need the layout first.
constexpr int side_margin = 1;
constexpr int title_gap = 2;

} // namespace

bool drawing_interrupted() {
    flush_region_bitmap();
    if (!poll_user_interrupt())
        return false;
    request_region_repaint();
    return true;
}

grfGraph3D::grfGraph3D(expr_node* plot) : plot_(plot) {
    // The text is written back to the node, so size and title below are read from the upgraded
    // format.
    plot->text = upgrade_old_contour_format(plot->text.empty() ? default_plot3d_format() : plot->text);
    size_ = plot3d_format_size(plot->text);
    const plot3d_title title = plot3d_title_of_format(plot->text);
    if (title.flags.show && !title.text.empty())
        title_ = graph_label::title(title.text);
    title_below_ = title.flags.placed_below();
}

int grfGraph3D::title_height() const {
    return title_ ? title_->height() + title_gap : 0;
}

void grfGraph3D::set_region_size() {
    box& operand = plot_->left->layout_box;
    const int indent = font_char_width() + side_margin;
    const int width = std::max({size_.width, operand.right - operand.left + indent, title_ ? title_->width() : 0});
    // plot_area repeats this offset for a title above; change both together, or the plot would
    // overlap its title or operand.
    const int operand_top = (title_below_ ? 0 : title_height()) + size_.height + grid_step_y;
    move_box(operand_top - operand.top, indent - operand.left, operand);
    const int bottom = operand.bottom + (title_below_ ? title_height() : 0);
    plot_->layout_box = {0, 0, bottom, width + 2 * side_margin, 0, width - font_char_width()};
}

plot_box grfGraph3D::plot_area() const {
    const int left = plot_->layout_box.left;
    const int top = plot_->layout_box.top + (title_below_ ? 0 : title_height());
    return {left + side_margin, top, left + size_.width, top + size_.height};
}

std::optional<plot_matrix> grfGraph3D::load_data() const {
    if (plot_->value == nullptr || !plot_->value->entry.is_array())
        return std::nullopt;
    const array_value& array = plot_->value->entry.array;
    // A single row or column spans no area, so 2 by 2 is the smallest matrix that is drawn.
    if (array.re == nullptr || array.rows < 2 || array.cols < 2)
        return std::nullopt;
    return plot_matrix{{array.re, static_cast<std::size_t>(array.size())}, array.rows, array.cols};
}

void grfGraph3D::draw_title() const {
    if (!title_)
        return;
    const box& whole = plot_->layout_box;
    // A title below ends at the node's bottom: 20 high with the bottom at 200, it starts at 180,
    // and the operand ends at 178, title_gap above it.
    const double top = title_below_ ? whole.bottom - title_->height() : whole.top;
    title_->draw(title_->below({(whole.left + whole.right) / 2.0, top}));
}

} // namespace solvane
