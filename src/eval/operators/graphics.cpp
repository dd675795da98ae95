// Feeds plots with evaluated points, and sketches with the contents of their files.
#include "eval/operators/graphics.h"

#include "core/base/paths.h"
#include "core/files/data_files.h"
#include "eval/binding/lists.h"
#include "eval/operators/evaluate.h"
#include "eval/values/array_builder.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/picture_format.h"
#include "numeric/kernels/number_tables.h"
#include "platform/files.h"
#include "plots/plot_data.h"
#include "plots/plot_hooks.h"
#include "plots/plot_nodes.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr std::string_view bitmap_extension = ".bmp";
constexpr std::string_view strokes_extension = ".sws";
// The bound applies to what was read from the file. The closing value is added after the cut, so
// the stored column can have 16004 rows.
constexpr std::size_t most_stroke_values = 16003;
// Also the bound for coordinates: load_strokes turns 1e12 into 1e10 and -1e12 into -1e10.
constexpr double pen_up = 1e10;

// An empty place has no value, and the plot works out an automatic limit itself.
void eval_plot_limit(eqn_region* region, expr_node* limit, double& value) {
    // The tests run from left to right, so only a limit that is present and not marked copy_keep
    // is evaluated. On each of these exits `value` keeps what it held before.
    if (limit == nullptr || limit->is(node_kind::null) || limit->flags.copy_keep ||
        !eval_subexpression(region, limit)) {
        return;
    }
    // A complex number with a zero imaginary part passes; an array or a number such as 2+3i is
    // blamed on the limit itself.
    if (!top_entry().is_scalar() || top_entry().im != 0) {
        set_eval_error(region, limit, message::must_be_real);
        return;
    }
    value = top_entry().re;
    // A name's node leads to the cell of the variable, which already holds this value, so popping
    // is enough. For any other expression the value is kept in the limit's own node.
    if (limit->is(node_kind::name)) {
        pop_entry();
    } else {
        store_top_in_variable(limit);
    }
}

// The limits of both axes come before the markers, the left operand's first, so that the first of them that fails
// is the one reported.
void eval_plot_limits(eqn_region* region, const plot2d_nodes& axes, plot_data& values) {
    // No test is needed between the calls: once one has failed, eval_subexpression refuses the
    // later ones and their values stay untouched.
    eval_plot_limit(region, axes.y.lower, values.y.lower);
    eval_plot_limit(region, axes.y.upper, values.y.upper);
    eval_plot_limit(region, axes.x.lower, values.x.lower);
    eval_plot_limit(region, axes.x.upper, values.x.upper);
    eval_plot_limit(region, axes.y.marker1, values.y.markers[0]);
    eval_plot_limit(region, axes.y.marker2, values.y.markers[1]);
    eval_plot_limit(region, axes.x.marker1, values.x.markers[0]);
    eval_plot_limit(region, axes.x.marker2, values.x.markers[1]);
}

void load_bitmap(eqn_region* region, expr_node* sketch, const std::string& path) {
    // The walk comes here at each evaluation of the sketch, but a bitmap already in the node is
    // kept and the file is not read again.
    if (sketch->value != nullptr && sketch->value->entry.has(value_type::bitmap)) {
        return;
    }
    bitmap_picture* bitmap = load_bmp_file(path);
    if (bitmap == nullptr) {
        set_eval_error(region, sketch, message::unable_to_load_picture);
        return;
    }
    // The node gets a fresh value only after the load has succeeded, so a failed load leaves the
    // earlier value in place.
    value_entry& value = fresh_node_value(sketch)->entry;
    value.type = value_type::bitmap;
    value.bitmap = bitmap;
    // Reached only when a bitmap has just been loaded. The record then takes the bitmap's own
    // height and width, with every other field at 0.
    if (picture_autosize_flag(sketch->text)) {
        sketch->text = format_picture_record({.height = bitmap->bitmap_height,
                                              .width = bitmap->bitmap_width,
                                              .vertical_magnification = 0,
                                              .horizontal_magnification = 0,
                                              .vertical_centre = 0,
                                              .horizontal_centre = 0,
                                              .flags = 0});
    }
}

// One value more than were read ends the list: 0 at the end of the file, else the last one again.
void load_strokes(eqn_region* region, expr_node* sketch, const std::string& path) {
    const std::optional<std::string> text = platform::read_file(path);
    if (!text) {
        set_eval_error(region, sketch, message::file_not_found);
        return;
    }
    kernels::number_list numbers = kernels::parse_number_list(*text);
    std::vector<double>& values = numbers.values;
    // The minimum makes this a cut and never an extension, so a short list gains no zeros here.
    values.resize(std::min(values.size(), most_stroke_values));
    // A complete list 1, 2, 3 becomes 1, 2, 3, 0, while one whose reading stopped early becomes 1,
    // 2, 3, 3. An empty list becomes a single 0, and testing for it first keeps back() from being
    // called on an empty vector.
    values.push_back(numbers.complete || values.empty() ? 0 : values.back());

    array_builder strokes(static_cast<int>(values.size()), 1);
    // There is at least one value by now, so an empty span means that the builder has no storage
    // to fill. The sketch's value is then left alone.
    if (const std::span<double> coordinates = strokes.real_part(); !coordinates.empty()) {
        std::ranges::transform(values, coordinates.begin(), [](double x) { return std::clamp(x, -pen_up, pen_up); });
        // Nothing on the stack is consumed: the column is pushed as a new entry, from which the
        // next call stores it in the sketch's node.
        strokes.replace_top_entries(0);
        store_top_in_variable(sketch);
    }
}

} // namespace

void xy_plot_op(eqn_region* region, expr_node* plot) {
    const plot2d_nodes axes = plot2d_axis_nodes(plot);
    // Ranges and limits are set up once, at the first step of the iteration, and the later points
    // reuse them. The plot data must already hang on the node's value.
    if (eval_state.iteration_index == 0) {
        reset_plot_ranges();
        eval_plot_limits(region, axes, *plot->value->entry.plot);
    }
    // The y value goes on the stack first and x above it, the order in which cplot finds them. If
    // y fails, evaluating x does nothing, so one test after both is enough.
    evaluate_node(region, plot_trace_item(axes.y.list, eval_state.current_trace));
    evaluate_node(region, plot_trace_item(axes.x.list, eval_state.current_trace));
    if (!evaluation_failed()) {
        cplot(region, plot);
    }
}

void surface_plot_op(eqn_region* region, expr_node* plot) {
    plot3d_matrix_operator(region, plot);
}

void read_picture_or_data_file(eqn_region* region, expr_node* sketch) {
    const std::string& name = sketch->left->text;
    // Slot 0 means that no slot could be given to the name, and the error goes to the operand that
    // holds the name, not to the sketch.
    const int slot = data_file_slot(name);
    if (slot == 0) {
        set_eval_error(region, sketch->left, message::too_many_files);
    } else if (has_bmp_extension(get_data_file_path(name))) {
        load_bitmap(region, sketch, data_file_full_path(slot, bitmap_extension));
    } else {
        load_strokes(region, sketch, data_file_full_path(slot, strokes_extension));
    }
}

} // namespace solvane
