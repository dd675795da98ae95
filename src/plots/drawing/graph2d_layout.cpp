// Lays out an X-Y or polar plot. From left to right: the y label, the y arguments, the y numbers, the box and the
// y markers. From the box down: the x numbers, the x markers, the x arguments, the x label, the legend.
// Arguments that are hidden keep their room, so that the box stays where it is when the plot is clicked.
#include "plots/drawing/graph2d.h"

#include "core/documents/grid.h"
#include "core/tree/expr_node.h"

#include <algorithm>

namespace solvane {
namespace {

// Turns a plot's format and the sizes of its arguments into positions. compute_layout enlarges the
// box where the arguments need it, loads the data, adds up the columns left of the box, then hands
// a running bottom edge from row to row below it. compute_box shares the margin methods and finds
// the same box again from the node's edges. Hiding comes last, because it moves nodes that the
// placing methods have just put down.
constexpr int out_of_sight = -10000;
constexpr int gap = 3;

int width_of(const expr_node* node) {
    return node->layout_box.right - node->layout_box.left;
}

int height_of(const expr_node* node) {
    return node->layout_box.bottom - node->layout_box.top;
}

void place(expr_node* node, int top, int left) {
    move_box(top - node->layout_box.top, left - node->layout_box.left, node->layout_box);
}

int width_of(const std::optional<graph_label>& label) {
    return label ? label->width() : 0;
}

// Rounds up to whole grid steps: with a step of 20, 100 pixels take 5 and 101 take 6. Contents
// that need more than max_plot_size steps stick out of the box.
int steps_holding(int pixels, int grid_step) {
    return std::min((pixels + grid_step - 1) / grid_step, max_plot_size);
}

// The pairs only hold the arguments together; without a box of their own they leave those in the plot's frame.
void clear_pair_boxes(expr_node* axis) {
    for (expr_node* pair : {axis, axis->left, axis->left->left, axis->left->right})
        pair->layout_box = {};
}

void set_hidden(expr_node* node, bool hidden) {
    node->flags.hidden = hidden;
    // The right edge lands on out_of_sight whatever the width: a node 40 wide starts at -10040.
    // Showing it again needs no move here, as each layout places it first.
    if (hidden)
        place(node, 0, out_of_sight - width_of(node));
}

bool is_automatic(const expr_node* limit) {
    return limit->flags.copy_keep || limit->is(node_kind::null);
}

// Where a marker's expression stands: by its line, or at a third of the way while it has none.
double marker_fraction(const std::optional<grfAxis>& axis, const expr_node* marker, double value, int index) {
    // The first marker falls back to 1/3 and the second to 2/3, so they stand apart. A value
    // outside the range does too, as its line would miss the box.
    if (!axis || marker->is(node_kind::null) || !axis->range().holds(value))
        return (index + 1) / 3.0;
    return axis->range().fraction_of_value(value);
}

} // namespace

void grfGraph2D::compute_layout(bool editing) {
    clear_pair_boxes(plot_->left);
    clear_pair_boxes(plot_->right);
    fit_box_to_arguments();
    load_data();

    const int arguments_right = (y_label_ ? y_label_->width() + gap : 0) + y_arguments_width();
    const int left = arguments_right + y_numbers_width();
    const int top = margin_above();
    const plot_box box{left, top, left + format_.width * grid_step_x, top + format_.height * grid_step_y};

    place_y_arguments(box, arguments_right);
    // Raised powers of ten push the digits under the box down, so the row grows by the highest.
    // Polar angles stand round the circle and add nothing here.
    const int x_powers = x_axis_ && !is_polar() ? x_axis_->highest_power() : 0;
    int bottom = box.bottom + (x_format().numbered ? font_.height * 6 / 5 + x_powers : gap);
    bottom = place_markers(box, bottom);
    bottom = place_x_arguments(box, bottom);
    bottom += (x_label_ ? x_label_->height() : 0) + legend_height() + title_height_below();
    plot_->layout_box = {0, 0, bottom, box.right + margin_right(), 0, 0};
    hide_placeholders(editing);
}

// Works back from the node's right edge, so both margins have to come out as they did in the
// layout; otherwise the box would shift away from its arguments.
plot_box grfGraph2D::compute_box() const {
    const int right = plot_->layout_box.right - margin_right();
    const int top = plot_->layout_box.top + margin_above();
    return {right - format_.width * grid_step_x, top, right, top + format_.height * grid_step_y};
}

void grfGraph2D::fit_box_to_arguments() {
    const axis_nodes& x = nodes_.x;
    const axis_nodes& y = nodes_.y;
    const int y_stack = height_of(y.upper) + height_of(y.list) + height_of(y.lower) + 2 * font_.height;
    const int x_limits = is_polar() ? 0 : width_of(x.lower) + width_of(x.upper);
    const int x_row = x_limits + width_of(x.list) + 2 * font_.char_width;
    // A polar plot counts three quarters of its width, then takes the larger of width and height
    // for both sides: 400 by 200 pixels becomes 300 by 300 before rounding. A square one does not
    // shrink, as its height outweighs the reduced width.
    const int wanted_width = format_.width * grid_step_x * (is_polar() ? 3 : 4) / 4;

    const int height = std::max({format_.height * grid_step_y, y_stack, y_label_ ? y_label_->height() : 0});
    const int width = std::max({wanted_width, x_row, width_of(title_), width_of(x_label_)});
    // The result is kept in the format, so a box that grew for a long argument stays large when
    // the argument gets shorter.
    format_.height = steps_holding(is_polar() ? std::max(width, height) : height, grid_step_y);
    format_.width = steps_holding(is_polar() ? std::max(width, height) : width, grid_step_x);
}

int grfGraph2D::y_numbers_width() const {
    if (is_polar())
        return x_format().numbered ? 5 * font_.char_width : gap;
    if (!y_format().numbered)
        return 2 * gap;
    const int widest = y_axis_ ? y_axis_->widest_axis_number() : 0;
    // Five characters are the least, so short numbers do not move the box. At 7 pixels each that
    // is 35; a number 40 wide takes 40 + 4 + 6 = 50.
    return std::max(5 * font_.char_width, widest + grfAxis::number_gap + 2 * gap);
}

int grfGraph2D::sample_width() const {
    return 3 * font_.char_width;
}

int grfGraph2D::y_arguments_width() const {
    const int limits = std::max(width_of(nodes_.y.upper), width_of(nodes_.y.lower)) + 2 * gap;
    return std::max(limits, width_of(nodes_.y.list) + 2 * gap + sample_width());
}

int grfGraph2D::margin_above() const {
    const bool title_above = title_ && !format_.title_flags.placed_below();
    const int clearance = is_polar() && x_format().numbered ? font_.height : font_.height / 2;
    return title_above ? title_->height() + gap + clearance : font_.height;
}

int grfGraph2D::margin_right() const {
    int margin = (is_polar() ? 4 : 3) * font_.char_width;
    // place_markers puts the y markers one gap beyond this distance from the box. The two have to
    // agree, or a wide marker would stick out of the node.
    const int marker_left = is_polar() ? margin : gap;
    for (const expr_node* marker : {nodes_.y.marker1, nodes_.y.marker2}) {
        if (shows_marker(y_format(), marker))
            margin = std::max(margin, marker_left + width_of(marker) + 2 * gap);
    }
    return std::max(margin, legend_width() - format_.width * grid_step_x);
}

int grfGraph2D::legend_height() const {
    return format_.hide_legend ? 0 : trace_count() * font_.height + font_.height / 4;
}

int grfGraph2D::legend_width() const {
    int widest = 0;
    for (int trace = 0; !format_.hide_legend && trace < trace_count(); ++trace)
        widest = std::max(widest, graph_label::small_text(legend_text(format_, trace)).width());
    return sample_width() + grid_step_x + widest + gap;
}

int grfGraph2D::title_height_below() const {
    return title_ && format_.title_flags.placed_below() ? title_->height() + gap : 0;
}

void grfGraph2D::place_y_arguments(const plot_box& box, int right) {
    const axis_nodes& y = nodes_.y;
    place(y.upper, box.top - font_.height / 3, right - gap - width_of(y.upper));
    place(y.lower, box.bottom + font_.height / 3 - height_of(y.lower), right - gap - width_of(y.lower));
    place(y.list, (box.top + box.bottom - height_of(y.list)) / 2, right - sample_width() - gap - width_of(y.list));
}

int grfGraph2D::place_x_arguments(const plot_box& box, int top) {
    const axis_nodes& x = nodes_.x;
    int ascent = 0;
    for (const expr_node* node : {x.lower, x.list, x.upper})
        ascent = std::max(ascent, node->layout_box.anchor_row - node->layout_box.top);

    const int upper_left = box.right - width_of(x.upper);
    const int centred = (box.left + box.right - width_of(x.list)) / 2;
    // The list is centred, moved left to clear the upper limit, but not onto the lower one. In a
    // box from 100 to 300 with limits 20 and 60 wide, a list of 100 is centred at 150, may start
    // no later than 137 and no earlier than 123, so it goes to 137.
    const int clear_of_limits =
        std::max(box.left + width_of(x.lower) + gap, std::min(centred, upper_left - gap - width_of(x.list)));
    anchor_box(top + ascent, box.left, x.lower->layout_box);
    anchor_box(top + ascent, is_polar() ? centred : clear_of_limits, x.list->layout_box);
    anchor_box(top + ascent, upper_left, x.upper->layout_box);
    return std::max({x.lower->layout_box.bottom, x.list->layout_box.bottom, x.upper->layout_box.bottom}) + gap;
}

// Returns the bottom of the row of x markers, which starts at `top`.
int grfGraph2D::place_markers(const plot_box& box, int top) {
    const plot_data* data = plot_data_of(plot_);
    const std::optional<grfAxis> no_axis;
    int bottom = top;
    for (const int index : {0, 1}) {
        expr_node* x = index == 0 ? nodes_.x.marker1 : nodes_.x.marker2;
        expr_node* y = index == 0 ? nodes_.y.marker1 : nodes_.y.marker2;
        const plot_point at =
            box.at(marker_fraction(is_polar() ? no_axis : x_axis_, x, data ? data->x.markers[index] : 0, index),
                   marker_fraction(is_polar() ? no_axis : y_axis_, y, data ? data->y.markers[index] : 0, index));
        // Centred under its line, but at most one character past the box: a marker 40 wide at 295,
        // with the box ending at 300 and characters of 8, starts at 268, not 275.
        const int x_left =
            std::min(static_cast<int>(at.x) - width_of(x) / 2, box.right + font_.char_width - width_of(x));
        place(x, top, std::max(x_left, 0));
        const int y_left = box.right + (is_polar() ? 4 * font_.char_width : gap) + gap;
        place(y, std::max(static_cast<int>(at.y) - height_of(y) / 2, 0), y_left);
        // A marker that is not shown for its axis adds no height. An empty one that is hidden only
        // until the plot is edited keeps its room, so the rows below stay put.
        if (shows_marker(x_format(), x))
            bottom = std::max(bottom, x->layout_box.bottom + gap);
    }
    return bottom;
}

bool grfGraph2D::shows_error() const {
    return plot_->parent != nullptr && is_error_kind(plot_->parent->kind);
}

// An error brings out markers that are filled in even where the axis does not show them.
bool grfGraph2D::shows_marker(const axis_format& axis, const expr_node* marker) const {
    return axis.show_markers || (shows_error() && !marker->is(node_kind::null));
}

void grfGraph2D::hide_placeholders(bool editing) {
    const bool error = shows_error();
    const bool finished = !editing && !error;
    const auto hide_axis = [&](const axis_nodes& axis, const axis_format& format, bool has_limits) {
        for (expr_node* limit : {axis.upper, axis.lower}) {
            // An X-Y limit that is not automatic stays in view when autoscaling is off, even
            // beside numbers.
            const bool numbers_say_it = format.numbered && (is_polar() || format.autoscale || is_automatic(limit));
            // The angle of a polar plot has no limits, so these two come out only on an error, and
            // only if they are not automatic.
            set_hidden(limit, has_limits ? finished && numbers_say_it : !error || is_automatic(limit));
        }
        for (expr_node* marker : {axis.marker1, axis.marker2})
            set_hidden(marker, !shows_marker(format, marker) || (finished && marker->is(node_kind::null)));
        set_hidden(axis.list, finished && format_.hide_arguments);
    };
    hide_axis(nodes_.x, x_format(), !is_polar());
    hide_axis(nodes_.y, y_format(), true);
}

} // namespace solvane
