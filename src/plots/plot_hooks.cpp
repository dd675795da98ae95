// Binds plots, collects what is evaluated for them, and writes their automatic limits back into the equation.
#include "plots/plot_hooks.h"

#include "core/base/memory.h"
#include "core/base/text.h"
#include "core/tree/eqn_region.h"
#include "core/tree/tree_walk.h"
#include "equation/syntax/tree_queries.h"
#include "eval/binding/binder.h"
#include "eval/binding/checks.h"
#include "eval/binding/lists.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"
#include "graphics/fonts/font_tag.h"
#include "plots/plot3d_format.h"
#include "plots/plot_data.h"
#include "plots/plot_format.h"
#include "plots/plot_nodes.h"
#include "resources/message.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace solvane {
namespace {

// A point counts as two values, and so does the start of each trace after the first.
constexpr std::size_t max_stored_values = 21000;
// So 10 points in one trace count 20, and 10 points spread over two traces count 22.
constexpr std::size_t values_per_point = 2;
// A surface is plotted from one matrix, or from this many of equal shape.
constexpr int parametric_matrices = 3;

// Starts inside out, so the first value included becomes both minimum and maximum. A NaN compares
// false both ways and changes neither.
struct running_range {
    double minimum = std::numeric_limits<double>::max();
    double maximum = std::numeric_limits<double>::lowest();

    void include(double value) {
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }
};

// Of the points of the plot that is being evaluated; for a polar plot y is the radius's magnitude.
struct plot_range_state {
    running_range x;
    running_range y;
};

// Shared by all plots: cplot widens it, and set_auto_axis_limits takes the result and empties it.
// The points of two plots must therefore not be collected at the same time.
plot_range_state plot_ranges;

bool is_empty(const expr_node* node) {
    return node->is(node_kind::null);
}

// The copy_keep flag on a limit marks a placeholder that holds an automatic value, as opposed to a
// limit the user typed.
bool is_automatic(const expr_node* limit) {
    return limit == nullptr || limit->flags.copy_keep;
}

// ---- Binding

// An axis that was shown whole after a zoom goes back to automatic limits.
void forget_zoomed_limits(axis_format& format, const axis_nodes& axis) {
    if (format.autoscale || !format.zoomed)
        return;
    // Cleared so that limits typed later are not thrown away at the next evaluation.
    format.zoomed = false;
    for (expr_node* limit : {axis.upper, axis.lower}) {
        if (!is_empty(limit))
            replace_by_placeholder(limit);
    }
}

// Prepares an automatic limit and returns true; a typed limit is left alone and returns false, and
// bind_limit then binds it like any expression.
bool mark_auto_placeholder(expr_node* limit, const expr_node* list) {
    if (!is_empty(limit) && !limit->flags.copy_keep)
        return false;
    // A limit that shows no number or has no value yet can only be filled by evaluating the plot,
    // so an evaluation is demanded.
    if (is_empty(limit) || limit->value == nullptr)
        eval_state.must_evaluate = true;
    if (limit->value == nullptr)
        fresh_node_value(limit);
    limit->flags.copy_keep = true;
    limit->flags.constant = true;
    // The limit takes its dimensions from the last item of the list, the right operand of the
    // sequence. Any item would serve, since evaluate_plot_axis requires them all to agree.
    copy_node_dimensions(limit, list->is(node_kind::sequence) ? list->right : list);
    return true;
}

bool check_scalar(eqn_region* region, expr_node* node) {
    if (!flag_nodes_with_property(region, node, message::range_not_allowed))
        return false;
    // Catches arrays and ranges that are already known as values, beyond what the property test
    // above finds in the tree.
    if (node->value != nullptr && node->value->entry.has(value_type::array | value_type::range))
        return set_eval_error(region, node, message::non_scalar_value);
    return true;
}

// Such as a zoom leaves as a limit: it is taken in the base units of whatever is plotted.
bool is_bare_number(const expr_node* limit) {
    // Numbers are name nodes too, told apart by their first character: "2.5", ".5" and "-3" are
    // numbers, "cm" is a variable. A limit such as 5*cm is thus not bare and has its units
    // checked.
    const auto is_variable = [](const expr_node* node) {
        return node->is(node_kind::name) && !node->text.empty() && !is_digit(node->text[0]) && node->text[0] != '.' &&
               node->text[0] != '-';
    };
    return find_node(limit, is_variable) == nullptr;
}

bool bind_limit(eqn_region* region, expr_node* limit, expr_node* list) {
    if (mark_auto_placeholder(limit, list))
        return true;
    // The order matters: the dimensions can be compared only once the limit has been bound.
    return bind_node(region, limit) && check_scalar(region, limit) &&
           (is_bare_number(limit) || check_units_compatible(region, list, node_dimensions(limit)));
}

bool bind_marker(eqn_region* region, expr_node* marker, expr_node* list) {
    // An empty marker is simply unused. Unlike a limit, a bare number gets no exemption from the
    // units check here.
    return is_empty(marker) || (bind_node(region, marker) && check_scalar(region, marker) &&
                                check_units_compatible(region, list, node_dimensions(marker)));
}

bool evaluate_plot_axis(eqn_region* region, const axis_nodes& axis) {
    if (count_list_items(axis.list) > max_plot_traces)
        return set_eval_error(region, axis.list, message::too_many_arguments);
    if (!bind_node(region, axis.list))
        return false;
    // Both limits are bound before either result is tested, so a fault in the upper one does not
    // leave the lower placeholder unprepared.
    const bool upper_bound = bind_limit(region, axis.upper, axis.list);
    const bool lower_bound = bind_limit(region, axis.lower, axis.list);
    if (!upper_bound || !lower_bound || !bind_marker(region, axis.marker1, axis.list) ||
        !bind_marker(region, axis.marker2, axis.list))
        return false;
    // All the traces share the axis, so they must share its units.
    const expr_node* last = axis.list->is(node_kind::sequence) ? axis.list->right : axis.list;
    return check_units_compatible(region, axis.list, node_dimensions(last));
}

int expression_count(const axis_nodes& axis) {
    // The bounds matter because the count is also taken before evaluate_plot_axis has refused a
    // list that is too long: 20 items count as 16, and an empty list as 1.
    return std::clamp(count_list_items(axis.list), 1, max_plot_traces);
}

// Only the count and the automatic flags are known at this point; ranges and limits keep their
// zeros until the points have been evaluated.
plot_axis_data fresh_axis_data(const axis_nodes& axis) {
    return {.expression_count = expression_count(axis),
            .upper_automatic = is_automatic(axis.upper),
            .lower_automatic = is_automatic(axis.lower)};
}

// ---- Automatic limits

// True when the placeholder shows something new.
bool set_limit_placeholder(expr_node* limit, double value) {
    if (!limit->flags.copy_keep)
        return false;
    if (limit->value == nullptr)
        fresh_node_value(limit);
    value_entry& entry = limit->value->entry;
    // The same number shown again is no change. Reporting it as one would make
    // set_auto_axis_limits announce new limits after every evaluation.
    if (!is_empty(limit) && entry.has_real() && entry.re == value)
        return false;
    // The placeholder becomes a number in the equation but keeps copy_keep, so it still counts as
    // automatic next time.
    limit->kind = node_kind::name;
    limit->font_tag = font_tag_number(font_tag::constants);
    entry.set_real(value);
    rebuild_limit_text(limit);
    return true;
}

bool write_auto_limits(plot_axis_data& data, const axis_nodes& axis, const running_range& range) {
    data.minimum = range.minimum;
    data.maximum = range.maximum;
    data.upper_automatic = is_automatic(axis.upper);
    data.lower_automatic = is_automatic(axis.lower);
    // Typed limits are passed over here, as eval_plot_limits supplies their values.
    if (data.upper_automatic)
        data.upper = range.maximum;
    if (data.lower_automatic)
        data.lower = range.minimum;
    // The upper result is held in a variable and the lower call stands first in the return, so
    // that || cannot skip either placeholder.
    const bool upper_changed = set_limit_placeholder(axis.upper, range.maximum);
    return set_limit_placeholder(axis.lower, range.minimum) || upper_changed;
}

bool plot_log_limit_error(eqn_region* region, const axis_format& format, expr_node* lower, double minimum) {
    // Zero is refused as well as negative numbers. A typed lower limit is not judged here,
    // whatever the data's minimum.
    if (!format.log_scale || !is_automatic(lower) || minimum > 0)
        return false;
    set_eval_error(region, lower, message::must_be_positive);
    return true;
}

// ---- Matrices

bool is_matrix(const value_entry& entry) {
    // Both dimensions must exceed 1, so a vector is no matrix.
    return entry.is_array() && entry.array.rows > 1 && entry.array.cols > 1;
}

message check_matrices(std::span<const value_entry> entries, bool contour) {
    // The two count tests also turn away an empty span, which must happen before front() is used
    // below.
    if (entries.size() != 1 && contour)
        return message::only_one_array_allowed;
    if (entries.size() != 1 && entries.size() != parametric_matrices)
        return message::must_be_array;
    if (!is_matrix(entries.front()))
        return message::must_be_multidimensional;
    const array_value& first = entries.front().array;
    const auto same_shape = [&first](const value_entry& entry) {
        return entry.is_array() && entry.array.rows == first.rows && entry.array.cols == first.cols;
    };
    if (!std::ranges::all_of(entries, same_shape))
        return message::array_size_mismatch;
    // Three matrices are stored as one array, so their joint size has to fit: 3 * rows * cols may
    // not exceed max_array_elements.
    if (entries.size() == parametric_matrices && parametric_matrices * first.size() > max_array_elements)
        return message::matrix_too_large;
    return message::none;
}

// Stores the real parts, one matrix above the other, as the node's value.
message store_matrices(std::span<const value_entry> entries, expr_node* plot) {
    const int rows = entries.front().array.rows;
    const int cols = entries.front().array.cols;
    const int stacked_rows = rows * static_cast<int>(entries.size());
    const int bytes = stacked_rows * cols * static_cast<int>(sizeof(double));
    auto* elements = static_cast<double*>(buy(bytes));
    // The node's value is touched only after this test, so a failed allocation leaves it as it
    // was.
    if (elements == nullptr)
        return message::out_of_memory;

    double* next = elements;
    // Elements are laid out column by column, each column running through all the matrices. Three
    // 2 by 2 matrices A, B and C make a 6 by 2 array whose first column is A's first column, then
    // B's, then C's.
    for (int col = 0; col < cols; ++col) {
        for (const value_entry& entry : entries) {
            for (int row = 0; row < rows; ++row)
                *next++ = entry.array.at(row, col).re;
        }
    }
    value_entry& stored = fresh_node_value(plot)->entry;
    stored.type = value_type::array | value_type::real | value_type::owned;
    stored.array = {elements, nullptr, stacked_rows, cols, stacked_rows, bytes};
    // Tells three stacked matrices from one tall matrix, which the stored shape alone cannot do.
    stored.parametric = entries.size() == parametric_matrices;
    return message::none;
}

} // namespace

void free_plot_data(plot_data* data) {
    delete data;
}

bool evaluate_plot2d_operands(eqn_region* region, expr_node* plot) {
    // Comes first because the axis nodes are looked up in the completed tree.
    complete_plot_arguments(plot);
    plot_format& format = plot_format_of_region(plot);
    forget_zoomed_limits(format.first_axis, plot2d_axis_nodes(plot).x);
    forget_zoomed_limits(format.second_axis, plot2d_axis_nodes(plot).y);

    // Looked up again because forget_zoomed_limits may have replaced limit nodes.
    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    plot_trace_counts& counts = region->plot;
    // The counts are stored in the region before binding starts, and y_pass is true just while the
    // Y axis is being bound. It is cleared even if that fails, and the X axis is then not bound at
    // all.
    counts = {.y_pass = true, .y_count = expression_count(nodes.y), .x_count = expression_count(nodes.x)};
    counts.trace_count = counts.y_count;
    const bool y_bound = evaluate_plot_axis(region, nodes.y);
    counts.y_pass = false;
    return y_bound && evaluate_plot_axis(region, nodes.x);
}

// Gives the plot an empty point store with its axis counts. It has to run before cplot, which
// drops its points when the plot has no data.
void prepare_plot_node(expr_node* plot) {
    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    value_entry& entry = fresh_node_value(plot)->entry;
    entry.type = value_type::plot;
    entry.plot = new plot_data;
    entry.plot->x = fresh_axis_data(nodes.x);
    entry.plot->y = fresh_axis_data(nodes.y);
}

void reset_plot_ranges() {
    plot_ranges = {};
}

bool cplot(eqn_region* region, expr_node* plot) {
    // The x value is on top of the stack and the y value below it, since y was pushed first.
    if (stack_entry(-1).is_array())
        return set_eval_error(region, plot2d_axis_nodes(plot).x.list, message::non_scalar_value);
    if (stack_entry(-2).is_array())
        return set_eval_error(region, plot2d_axis_nodes(plot).y.list, message::non_scalar_value);
    const data_point point{stack_entry(-1).re, stack_entry(-2).re};
    drop_entries(2);

    plot_data* data = plot_data_of(plot);
    // The two values have already been taken off the stack, so a point that is not wanted is
    // passed over without unbalancing it.
    if (data == nullptr || eval_state.range_subscript_done)
        return true;
    // Leaves room for the point and for a trace start, whether or not this point begins a trace.
    // With 20996 stored, the sum is exactly 21000 and the point is taken; with 20998 it is
    // refused.
    if (data->stored_values + 2 * values_per_point > max_stored_values)
        return set_eval_error(region, plot, message::too_many_points);

    const auto trace = static_cast<std::size_t>(eval_state.current_trace);
    // The trace number may run ahead of the list, and the resize then adds empty traces for those
    // passed over.
    if (trace >= data->traces.size()) {
        data->stored_values += trace > 0 ? values_per_point : 0;
        data->traces.resize(trace + 1);
    }
    data->traces[trace].push_back(point);
    data->stored_values += values_per_point;
    plot_ranges.x.include(point.x);
    // The point keeps its sign; only the range uses the magnitude. The format must exist by now,
    // which evaluate_plot2d_operands sees to.
    plot_ranges.y.include(plot->format->kind == plot_kind::polar ? std::abs(point.y) : point.y);
    return true;
}

bool set_auto_axis_limits(eqn_region* region, expr_node* plot) {
    // Taking the ranges also empties them, so the next plot starts afresh even when this call
    // returns early.
    plot_range_state ranges = std::exchange(plot_ranges, {});
    plot_data* data = plot_data_of(plot);
    if (data == nullptr || data->traces.empty())
        return false;

    const plot_format& format = plot_format_of_region(plot);
    const bool polar = format.kind == plot_kind::polar;
    // A constant radius would give a range of no width. A circle of radius 2 is therefore shown
    // from 0 to 2, but not on a logarithmic radius, which cannot start at 0. The radius is in
    // data->y, while its log_scale is in first_axis.
    if (polar && ranges.y.minimum == ranges.y.maximum && !format.first_axis.log_scale)
        ranges.y.minimum = 0;

    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    // Both axes are written before the logarithm test, so the placeholders show the data's limits
    // even when that test then reports an error.
    const bool y_changed = write_auto_limits(data->y, nodes.y, ranges.y);
    const bool x_changed = write_auto_limits(data->x, nodes.x, ranges.x);
    if (!polar && (plot_log_limit_error(region, format.second_axis, nodes.y.lower, ranges.y.minimum) ||
                   plot_log_limit_error(region, format.first_axis, nodes.x.lower, ranges.x.minimum)))
        return false;
    return y_changed || x_changed;
}

bool plot3d_matrix_operator(eqn_region* region, expr_node* plot) {
    const int count = std::min(count_list_items(strip_groups(plot->left)), value_stack.depth());
    // The span looks straight into the value stack, with the first matrix of the list at the
    // front.
    const std::span<const value_entry> entries(value_stack.top - count, value_stack.top);
    message error = check_matrices(entries, is_contour_format(plot->text));
    if (error == message::none)
        error = store_matrices(entries, plot);
    // Dropped only after the matrices have been copied, because `entries` points at these values.
    // It happens on errors too, so that the stack stays balanced.
    drop_entries(count);
    eval_state.current_plot_data = nullptr;
    return error == message::none || set_eval_error(region, plot->left, error);
}

} // namespace solvane
