// Puts trial limits into a plot, and keeps them or takes them out again.
#include "plots/plot_zoom.h"

#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/tree/owned_tree.h"
#include "equation/edit/equation_region.h"
#include "equation/syntax/tree_queries.h"
#include "eval/units/dimensions.h"
#include "eval/values/value_storage.h"
#include "graphics/fonts/font_tag.h"
#include "plots/plot_data.h"
#include "plots/plot_format.h"
#include "plots/plot_nodes.h"
#include "plots/plot_tools.h"
#include "resources/message.h"

#include <memory>

namespace solvane {
namespace {

// Runs one zoom of the edited plot on a single file-wide state. zoom_begin copies the limits and
// axis data into it; zoom_in and zoom_full_view then replace limit nodes in the live plot, and
// zoom_unzoom puts copies of the saved ones back. These three ask zoomed_plot first, so a plot
// that is no longer the edited one is left alone. zoom_accept and zoom_cancel finish by clearing
// the state, after which a new zoom needs zoom_begin again.
struct saved_axis {
    owned_tree upper;
    owned_tree lower;
    plot_axis_data data;
};

struct zoom_state {
    const expr_node* plot = nullptr; // only compared: the plot may be gone
    saved_axis x;
    saved_axis y;
    // Emptied by show_step, so a second zoom_in needs newly chosen limits.
    std::optional<zoom_limits> pending;
    bool changed = false; // the plot shows trial limits
};

zoom_state state;

// Null when the plot that the zoom began with is no longer the edited one.
expr_node* zoomed_plot() {
    expr_node* plot = edited_plot();
    // Callers dereference plot_data_of without a test, so a plot without data counts as gone too.
    return plot != nullptr && plot == state.plot && plot_data_of(plot) != nullptr ? plot : nullptr;
}

bool is_polar(const expr_node* plot) {
    return plot_region_kind(plot) == plot_kind::polar;
}

// Copies the trees, because the steps replace the plot's own limit nodes.
saved_axis save_axis(const axis_nodes& axis, const plot_axis_data& data) {
    return {owned_tree(copy_expr_tree(axis.upper)), owned_tree(copy_expr_tree(axis.lower)), data};
}

// With a null limit the old node stays in the plot.
void put_limit(expr_node* old_limit, expr_node* limit) {
    if (limit == nullptr)
        return;
    // The dimensions come from the old node, so they are taken over before it is replaced.
    copy_node_dimensions(limit, old_limit);
    replace_node(old_limit, limit);
}

// Inserts copies of the saved trees, which stay owned by the state, so that unzooming works more
// than once.
void restore_axis(const axis_nodes& axis, plot_axis_data& data, const saved_axis& saved) {
    put_limit(axis.upper, copy_expr_tree(saved.upper.get()));
    put_limit(axis.lower, copy_expr_tree(saved.lower.get()));
    data = saved.data;
}

// Returns the limit as the plot now shows it, with six digits.
double put_typed_limit(expr_node* old_limit, double value) {
    // The value is read back from the text so that the data agrees with the node: 3.14159265 is
    // shown as 3.14159 and returned as 3.14159. If the text does not parse, the full value is
    // returned.
    const std::string text = format_text("%.6lg", value);
    put_limit(old_limit, parse_number_string(text));
    return parse_real(text).value_or(value);
}

// Unlike a typed limit, this is a name node without a name that carries the unrounded value
// itself.
void put_automatic_limit(expr_node* old_limit, double value) {
    expr_node* limit = new_name_node({});
    if (limit == nullptr)
        return;
    limit->flags.copy_keep = true;
    limit->font_tag = font_tag_number(font_tag::constants);
    // The value has to be in the node before its text is rebuilt.
    fresh_node_value(limit)->entry.set_real(value);
    rebuild_limit_text(limit);
    put_limit(old_limit, limit);
}

void type_upper(const axis_nodes& axis, plot_axis_data& data, double value) {
    data.upper = put_typed_limit(axis.upper, value);
    data.upper_automatic = false;
}

void type_lower(const axis_nodes& axis, plot_axis_data& data, double value) {
    data.lower = put_typed_limit(axis.lower, value);
    data.lower_automatic = false;
}

void show_whole_axis(const axis_nodes& axis, plot_axis_data& data) {
    put_automatic_limit(axis.upper, data.maximum);
    put_automatic_limit(axis.lower, data.minimum);
    data.upper_automatic = true;
    data.lower_automatic = true;
}

void apply_limits(expr_node* plot, const zoom_limits& limits) {
    // One fetch is enough here because no limit is replaced twice; a later step must fetch the
    // nodes again.
    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    plot_data& data = *plot_data_of(plot);
    type_upper(nodes.y, data.y, limits.y_maximum);
    if (!is_polar(plot)) {
        type_lower(nodes.y, data.y, limits.y_minimum);
        type_upper(nodes.x, data.x, limits.x_maximum);
        type_lower(nodes.x, data.x, limits.x_minimum);
    }
}

// Puts back the limits, automatic or typed, that the plot had when the zoom began.
void zoom_restore_saved_limits(const expr_node* plot) {
    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    restore_axis(nodes.x, plot_data_of(plot)->x, state.x);
    restore_axis(nodes.y, plot_data_of(plot)->y, state.y);
}

// Dropping the pending limits also keeps zoom_accept from applying them over the step just shown.
void show_step(const expr_node* plot, plot_mouse_mode xy_mode, plot_mouse_mode polar_mode, bool changed) {
    set_plot_mouse_mode(is_polar(plot) ? polar_mode : xy_mode);
    state.pending.reset();
    state.changed = changed;
    redraw_current_plot();
}

// Marks the format as zoomed, so that the next calculation knows where the limits came from.
void load_plot_format_for_zoom(plot_kind kind) {
    // Loading first keeps the format's other settings as they were when the buffer is stored back.
    load_plot_format_for_dialog(kind);
    plot_format& format = plot_format_dialog_buffer();
    format.second_axis.zoomed = true;
    // Depends on the mode that the last step set, so this must run before zoom_end resets it.
    format.second_axis.autoscale = get_plot_mouse_mode() != plot_mouse_mode::polar_full_view;
    if (kind == plot_kind::xy) {
        format.first_axis.zoomed = true;
        format.first_axis.autoscale = true;
    }
    store_dialog_plot_format();
}

void zoom_end() {
    state = {};
    set_plot_mouse_mode(plot_mouse_mode::none);
}

} // namespace

void zoom_begin() {
    state = {};
    set_plot_mouse_mode(plot_mouse_mode::zoom_open);
    const expr_node* plot = edited_plot();
    const plot_data* data = plot != nullptr ? plot_data_of(plot) : nullptr;
    // With no plot, state.plot stays null and the later steps find nothing to zoom.
    if (data == nullptr)
        return;
    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    state.plot = plot;
    state.x = save_axis(nodes.x, data->x);
    state.y = save_axis(nodes.y, data->y);
}

void set_pending_zoom(std::optional<zoom_limits> limits) {
    state.pending = limits;
}

void zoom_in() {
    expr_node* plot = zoomed_plot();
    if (plot == nullptr || !state.pending) {
        status_show_message(message::select_region_to_zoom);
        return;
    }
    apply_limits(plot, *state.pending);
    show_step(plot, plot_mouse_mode::xy_zoomed, plot_mouse_mode::polar_zoomed, true);
}

void zoom_unzoom() {
    const expr_node* plot = zoomed_plot();
    if (plot == nullptr)
        return;
    // With nothing changed, the step still drops the pending limits and redraws.
    if (state.changed)
        zoom_restore_saved_limits(plot);
    show_step(plot, plot_mouse_mode::xy_unzoomed, plot_mouse_mode::polar_unzoomed, false);
}

void zoom_full_view() {
    const expr_node* plot = zoomed_plot();
    if (plot == nullptr)
        return;
    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    show_whole_axis(nodes.y, plot_data_of(plot)->y);
    if (!is_polar(plot))
        show_whole_axis(nodes.x, plot_data_of(plot)->x);
    show_step(plot, plot_mouse_mode::xy_full_view, plot_mouse_mode::polar_full_view, true);
}

void zoom_accept() {
    // A successful zoom_in sets changed, so the format is marked below even if no step came
    // before.
    if (state.pending)
        zoom_in();
    if (const expr_node* plot = zoomed_plot(); plot != nullptr && state.changed)
        load_plot_format_for_zoom(plot_region_kind(plot));
    zoom_end();
    redraw_current_plot();
}

void zoom_cancel() {
    // Must come before zoom_end, which destroys the saved limits.
    zoom_unzoom();
    zoom_end();
}

} // namespace solvane
