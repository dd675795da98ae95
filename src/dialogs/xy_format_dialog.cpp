// The format dialog of X-Y and polar plots: two axes, sixteen traces, and what is hidden.
#include "dialogs/plot_dialogs.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "platform/dialog.h"
#include "plots/plot_nodes.h"

#include <span>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog_action;

// Edits the format of an X-Y or polar plot and reports whether it is meant for the plot, the
// defaults or both. The format passes through a shared buffer that is loaded before the dialog
// opens; filling copies it into a working copy. Trace choices go into that copy at once, while
// axis and hide settings stay in the controls until OK. Acceptance checks everything, then copies
// the result back to the buffer, where it can be picked up together with the returned scope.
enum control_id {
    trace_list_id = static_cast<int>(xy_format_control::traces),
    legend_id = static_cast<int>(xy_format_control::legend),
    symbol_id = static_cast<int>(xy_format_control::symbol),
    line_id = static_cast<int>(xy_format_control::line),
    color_id = static_cast<int>(xy_format_control::color),
    type_id = static_cast<int>(xy_format_control::type),
    hide_arguments_id = 2212,
    hide_legend_id = 2213,
    legend_label_id = 2216,
    symbol_label_id,
    line_label_id,
    color_label_id,
    type_label_id,
    revert_id = 2222,
    commit_legend_id = 2223,
    use_for_defaults_id = static_cast<int>(xy_format_control::use_for_defaults),
};

// The controls of one axis, with a member pointer that picks its settings out of a plot_format.
// One set of functions can thus serve both axes by index.
struct axis_controls {
    platform::item_id log_scale;
    platform::item_id grid_lines;
    platform::item_id numbered;
    platform::item_id autoscale;
    platform::item_id show_markers;
    platform::item_id auto_grid;
    platform::item_id intervals;
    platform::item_id intervals_label;
    axis_format plot_format::*axis;
};

// Index 0 is the X or radial axis and index 1 the Y or angular one. The wording tables below must
// keep the same order.
constexpr std::array<axis_controls, 2> axes{{
    {xy_format_control::x_log_scale, 2202, 2204, 2224, 2248, xy_format_control::x_auto_grid,
     xy_format_control::x_intervals, 2230, &plot_format::first_axis},
    {2201, 2203, 2205, 2225, 2249, 2235, 2236, 2237, &plot_format::second_axis},
}};

// What differs between the axes of the two kinds of plot.
struct axis_wording {
    const char* title;
    // Shown in the greyed box while the grid is automatic. It is for display: read_axis stores 0
    // in that case.
    int usual_intervals;
    message bad_intervals;
};

constexpr std::array<axis_wording, 2> xy_wording{{
    {"&X-Axis:", 2, message::x_grids_out_of_range},
    {"&Y-Axis:", 2, message::y_grids_out_of_range},
}};

constexpr std::array<axis_wording, 2> polar_wording{{
    {"Ra&dial:", 4, message::radial_grids_out_of_range},
    {"An&gular:", 12, message::angular_grids_out_of_range},
}};

// In the order of their enumerations.
constexpr std::array symbol_names{"none", "x's", "+'s", "box", "dmnd"};
// take_choice casts a list index straight to the enumeration and name_of does the reverse, so a
// name out of place would show one choice and store another.
constexpr std::array line_names{"none", "solid", "dot", "dash", "dadot"};
constexpr std::array color_names{"red", "blu", "grn", "mag", "cya", "brn", "blk"};
constexpr std::array type_names{"lines", "points", "error", "bar", "step", "draw"};

// The smallest number that can be entered. A smaller stored number, such as 0, stands for an
// automatic grid.
constexpr int least_intervals = 2;
// Also passed to the list as its selection, to clear it. It must not be used as an index into the
// traces.
constexpr int no_trace = -1;

std::vector<std::string> entries_of(std::span<const char* const> names) {
    return {names.begin(), names.end()};
}

template <class Choice>
const char* name_of(std::span<const char* const> names, Choice choice) {
    // The choice must be smaller than the number of names, since it is used as the index as it
    // stands.
    return names[static_cast<std::size_t>(choice)];
}

// The legend is shown whole: the list's columns are as wide as what they hold.
std::string trace_list_line(const plot_format& format, int index) {
    // Tabs separate the columns of the list, so a tab inside a legend would push the rest of the
    // line one column over.
    const std::string legend = replace_char(legend_text(format, index), '\t', ' ');
    const trace_format& trace = format.traces[index];
    // Symbol and line apply to this type alone. For others the list shows "***", though the trace
    // keeps its old values until accept clears them.
    const bool lines = trace.type == trace_type::lines;
    return format_text("%s\t%s\t%s\t%s\t%s", legend.c_str(), lines ? name_of(symbol_names, trace.symbol) : "***",
                       lines ? name_of(line_names, trace.line) : "***", name_of(color_names, trace.color),
                       name_of(type_names, trace.type));
}

// Error traces must come as neighbours, two by two. Traces 0 and 1 pass, but with 0, 1 and 2 the
// third looks for its partner in trace 3 and the check fails.
bool error_traces_in_pairs(const plot_format& format) {
    const auto is_error = [&format](int trace) {
        // The bound answers for the partner of the last trace, which would lie past the end of the
        // array.
        return trace < max_plot_traces && format.traces[trace].type == trace_type::error_bars;
    };
    for (int trace = 0; trace < max_plot_traces; ++trace) {
        // The increment steps onto the partner, and the loop's own increment then moves past the
        // pair. It happens only if the first test holds, so other traces are visited one by one.
        if (is_error(trace) && !is_error(++trace))
            return false;
    }
    return true;
}

class xy_format_dialog {
public:
    xy_format_dialog(plot_kind kind, bool of_selected_plot) : kind_(kind), of_selected_plot_(of_selected_plot) {}

    [[nodiscard]] platform::dialog_form form() const {
        const message of_plot = is_polar() ? message::formatting_polar_plot : message::formatting_xy_plot;
        const message of_defaults = is_polar() ? message::default_polar_plot_format : message::default_xy_plot_format;
        return {message_text(of_selected_plot_ ? of_plot : of_defaults),
                column({
                    row({axis_group(0), axis_group(1)}),
                    traces_group(),
                    row({check(hide_arguments_id, "Hide &Arguments"), check(hide_legend_id, "&Hide Legend"), stretch(),
                         check(use_for_defaults_id, "&Use for Defaults")}),
                    button_row({button(revert_id, "&Revert"), ok_button(), cancel_button()}),
                })};
    }

    // Passes each event to its handler. The test for the trace list must come before the general
    // one for selections, which treats the id as one of the boxes for a trace's properties. Typing
    // in the legend box counts as an edit only while a trace is selected.
    void RECTGRAPHFMTDLG(platform::dialog& dialog, const platform::dialog_event& event) {
        // Stored before anything else, because the handlers reach the controls through this
        // pointer.
        dialog_ = &dialog;
        if (event.action == dialog_action::opened)
            fill();
        else if (event.action == dialog_action::clicked)
            on_click(event.id);
        else if (event.is(dialog_action::edited, legend_id))
            legend_edited_ = selected_ != no_trace;
        else if (event.is(dialog_action::selected, trace_list_id))
            select_trace(dialog.selection(trace_list_id));
        else if (event.action == dialog_action::selected)
            take_choice(event.id);
    }

    // Stays local unless accept finds the defaults box checked, so it has meaning once the dialog
    // has ended with OK.
    [[nodiscard]] plot_format_scope scope() const { return scope_; }

private:
    [[nodiscard]] bool is_polar() const { return kind_ == plot_kind::polar; }

    [[nodiscard]] const axis_wording& wording(std::size_t axis) const {
        return (is_polar() ? polar_wording : xy_wording)[axis];
    }

    [[nodiscard]] platform::control axis_group(std::size_t axis) const {
        const axis_controls& ids = axes[axis];
        // The angular axis gets neither a logarithmic scale nor markers, and neither polar axis
        // gets autoscale.
        const bool angular = is_polar() && axis == 1;
        std::vector<platform::control> boxes;
        if (!angular)
            boxes.push_back(check(ids.log_scale, "Log Scale"));
        boxes.push_back(check(ids.grid_lines, "Grid Lines"));
        boxes.push_back(check(ids.numbered, "Numbered"));
        if (!is_polar())
            boxes.push_back(check(ids.autoscale, "Autoscale"));
        if (!angular)
            boxes.push_back(check(ids.show_markers, "Show Markers"));
        boxes.push_back(check(ids.auto_grid, "Auto Grid"));
        return group(wording(axis).title, column({grid(2, std::move(boxes)), stretch(),
                                                  row({label("No. of Grids").with_id(ids.intervals_label),
                                                       edit(ids.intervals).wide(4), stretch()})}));
    }

    // The legend's label stands over the list, whose letter it is; the others stand over their boxes.
    [[nodiscard]] static platform::control traces_group() {
        return group("Traces",
                     column({
                         label("&Legend Label").with_id(legend_label_id),
                         list(trace_list_id)
                             .wide(74)
                             .tall(6)
                             .with_headings({"Legend Label", "Symbol", "Line", "Color", "Trace type"}),
                         grid(6, {stretch(), stretch(), label("&Symbol").with_id(symbol_label_id),
                                  label("Li&ne").with_id(line_label_id), label("&Color").with_id(color_label_id),
                                  label("&Trace type").with_id(type_label_id),
                                  edit(legend_id).wide(16).limit(max_legend_length), button(commit_legend_id, "&ok"),
                                  combo(symbol_id, entries_of(symbol_names)), combo(line_id, entries_of(line_names)),
                                  combo(color_id, entries_of(color_names)), combo(type_id, entries_of(type_names))}),
                     }));
    }

    void fill() {
        // Always starts from the buffer, so the same function serves both for opening and for
        // revert.
        edited_ = plot_format_dialog_buffer();
        for (std::size_t axis = 0; axis < axes.size(); ++axis)
            fill_axis(axis);
        std::vector<std::string> lines;
        lines.reserve(max_plot_traces);
        for (int trace = 0; trace < max_plot_traces; ++trace)
            lines.push_back(trace_list_line(edited_, trace));
        dialog_->set_entries(trace_list_id, lines);
        dialog_->set_checked(hide_arguments_id, edited_.hide_arguments);
        dialog_->set_checked(hide_legend_id, edited_.hide_legend);
        // With no plot selected, the format can go nowhere but to the defaults. With one, the box
        // is left alone, so a revert keeps the user's choice.
        if (!of_selected_plot_)
            dialog_->set_checked(use_for_defaults_id, true);
        select_trace(no_trace);
        dialog_->focus(trace_list_id);
    }

    void fill_axis(std::size_t axis) {
        const axis_controls& ids = axes[axis];
        const axis_format& format = edited_.*ids.axis;
        dialog_->set_checked(ids.log_scale, format.log_scale);
        dialog_->set_checked(ids.grid_lines, format.grid_lines);
        dialog_->set_checked(ids.numbered, format.numbered);
        dialog_->set_checked(ids.autoscale, format.autoscale);
        dialog_->set_checked(ids.show_markers, format.show_markers);
        // A stored 0 checks the box, and the call below then replaces the "0" in the text with the
        // usual number. A stored 5 leaves the box unchecked and the 5 open to editing.
        dialog_->set_checked(ids.auto_grid, format.grid_intervals < least_intervals);
        dialog_->set_text(ids.intervals, std::to_string(format.grid_intervals));
        update_grid_controls(axis);
    }

    // A logarithmic axis has its grid at the decades, so its grid is always automatic.
    void update_grid_controls(std::size_t axis) {
        const axis_controls& ids = axes[axis];
        const bool log = dialog_->is_checked(ids.log_scale);
        const bool automatic = log || dialog_->is_checked(ids.auto_grid);
        // The check set for a logarithmic axis remains when the logarithmic scale is switched off;
        // the user then clears it to enter a number.
        dialog_->set_checked(ids.auto_grid, automatic);
        dialog_->set_enabled(ids.auto_grid, !log);
        dialog_->set_enabled(ids.intervals, !automatic);
        dialog_->set_enabled(ids.intervals_label, !automatic);
        // Overwrites whatever was typed, so a number does not survive a switch to automatic and
        // back.
        if (automatic)
            dialog_->set_text(ids.intervals, std::to_string(wording(axis).usual_intervals));
    }

    // Shows a trace in the controls under the list; a legend that was typed but not committed is dropped.
    void select_trace(int index) {
        selected_ = index;
        legend_edited_ = false;
        const bool any = index != no_trace;
        // With no trace selected, the reference is bound to trace 0 just to be valid; its values
        // are not shown, because each call of show is then disabled.
        const trace_format& trace = edited_.traces[any ? index : 0];
        // A label is greyed with its box, since its letter cannot move to it then.
        const auto show = [this](int id, int label_id, bool enabled, auto choice) {
            // A disabled box is emptied, so that it does not display a choice that has no effect.
            dialog_->select(id, enabled ? static_cast<int>(choice) : -1);
            dialog_->set_enabled(id, enabled);
            dialog_->set_enabled(label_id, enabled);
        };
        // Needed because the call can come from code as well as from a click in the list; with no
        // trace it removes the highlight.
        dialog_->select(trace_list_id, index);
        dialog_->set_text(legend_id, any ? legend_text(edited_, index) : "");
        dialog_->set_enabled(legend_id, any);
        dialog_->set_enabled(commit_legend_id, any);
        show(symbol_id, symbol_label_id, any && trace.type == trace_type::lines, trace.symbol);
        show(line_id, line_label_id, any && trace.type == trace_type::lines, trace.line);
        show(color_id, color_label_id, any, trace.color);
        show(type_id, type_label_id, any, trace.type);
    }

    // Rewrites the line in the list, then refreshes the controls, since a new type can change
    // which of them apply: going from lines to bar greys symbol and line. Requires a selected
    // trace.
    void show_changed_trace() {
        dialog_->set_entry(trace_list_id, selected_, trace_list_line(edited_, selected_));
        select_trace(selected_);
    }

    void take_choice(int id) {
        const int choice = dialog_->selection(id);
        // A negative number means that the box has no selection, and casting it would store a
        // value outside the enumeration.
        if (selected_ == no_trace || choice < 0)
            return;
        trace_format& trace = edited_.traces[selected_];
        if (id == symbol_id)
            trace.symbol = static_cast<trace_symbol>(choice);
        else if (id == line_id)
            trace.line = static_cast<trace_line>(choice);
        else if (id == color_id)
            trace.color = static_cast<trace_color>(choice);
        else if (id == type_id)
            trace.type = static_cast<trace_type>(choice);
        show_changed_trace();
    }

    [[nodiscard]] std::string typed_legend() const {
        const std::string typed = dialog_->text(legend_id);
        // An empty box stands for the legend the trace already has, so committing it does not
        // blank the legend.
        return typed.empty() ? legend_text(edited_, selected_) : typed;
    }

    void commit_legend() {
        if (selected_ == no_trace)
            return;
        // The text must be stored before the refresh below, which fills the box from the stored
        // legend and clears the mark of an uncommitted edit.
        set_legend_text(edited_, selected_, typed_legend());
        show_changed_trace();
    }

    // A click that belongs to none of the buttons is taken for a check box, so a new button needs
    // its own branch here. Cancel needs no work.
    void on_click(int id) {
        if (id == platform::ok_id)
            accept();
        else if (id == commit_legend_id)
            commit_legend();
        else if (id == revert_id)
            revert();
        else if (id != platform::cancel_id)
            on_check_box(id);
    }

    void on_check_box(int id) {
        // Clicking a check box also ends work on a trace, and a legend typed but not committed
        // goes with it.
        select_trace(no_trace);
        // Puts the check back if the user has just cleared it: without a plot, the defaults are
        // the one target.
        if (!of_selected_plot_)
            dialog_->set_checked(use_for_defaults_id, true);
        for (std::size_t axis = 0; axis < axes.size(); ++axis) {
            // Both axes are updated whichever box was clicked, as the state follows entirely from
            // the boxes. It must come before the next test, which moves to a box that this call
            // enables.
            update_grid_controls(axis);
            if (id == axes[axis].auto_grid && !dialog_->is_checked(id))
                dialog_->select_dialog_edit(axes[axis].intervals);
        }
    }

    // Back to the document's defaults, but for the texts, which this dialog does not show.
    void revert() {
        load_default_plot_format_for_dialog(kind_);
        plot_format& buffer = plot_format_dialog_buffer();
        // The texts are still held in the working copy. They must be carried over before fill,
        // which replaces that copy with the buffer.
        buffer.first_axis.label = edited_.first_axis.label;
        buffer.second_axis.label = edited_.second_axis.label;
        buffer.title = edited_.title;
        fill();
    }

    // False, after saying so, when the number of intervals is refused.
    bool read_axis(std::size_t axis) {
        const axis_controls& ids = axes[axis];
        axis_format& format = edited_.*ids.axis;
        format.log_scale = dialog_->is_checked(ids.log_scale);
        format.grid_lines = dialog_->is_checked(ids.grid_lines);
        format.numbered = dialog_->is_checked(ids.numbered);
        format.autoscale = dialog_->is_checked(ids.autoscale);
        format.show_markers = dialog_->is_checked(ids.show_markers);
        // Accepting the dialog ends any zoomed state of the axis.
        format.zoomed = false;
        // Zero is the stored form of an automatic grid, and it stays when the function returns
        // just below.
        format.grid_intervals = 0;
        if (dialog_->is_checked(ids.auto_grid))
            return true;
        // Text that is no number becomes 0 and fails the range test below, just as a typed "1"
        // does.
        format.grid_intervals = parse_integer(dialog_->text(ids.intervals)).value_or(0);
        if (format.grid_intervals >= least_intervals && format.grid_intervals <= max_grid_intervals)
            return true;
        dialog_->select_dialog_edit(ids.intervals);
        show_error_message(wording(axis).bad_intervals);
        return false;
    }

    void accept() {
        // Settled before the copy to the buffer, so that an accepted legend is part of it. If the
        // answer is no, the stored legend stays as it was.
        if (legend_edited_ && ask_yes_no(format_message(message::use_uncommitted_legend, typed_legend().c_str())))
            commit_legend();
        // This and the axis checks return without closing, so the user can correct the entry with
        // the other edits intact.
        if (!error_traces_in_pairs(edited_)) {
            show_error_message(message::error_trace_needs_pair);
            return;
        }
        // The second axis is not read when the first is refused, so one message appears at a time.
        if (!read_axis(0) || !read_axis(1))
            return;
        // Done only after the checks. Until then a trace switched from lines to bar and back gets
        // its old symbol and line again.
        for (trace_format& trace : edited_.traces) {
            if (trace.type != trace_type::lines) {
                trace.symbol = trace_symbol::none;
                trace.line = trace_line::none;
            }
        }
        edited_.hide_arguments = dialog_->is_checked(hide_arguments_id);
        edited_.hide_legend = dialog_->is_checked(hide_legend_id);
        edited_.kind = kind_;
        // The edits reach the shared buffer here and not earlier, after each check has passed.
        copy_plot_format(plot_format_dialog_buffer(), edited_);
        if (dialog_->is_checked(use_for_defaults_id))
            scope_ = of_selected_plot_ ? plot_format_scope::both : plot_format_scope::defaults;
        dialog_->close();
    }

    plot_kind kind_;
    bool of_selected_plot_;
    platform::dialog* dialog_ = nullptr;
    // The working copy. Its axis and hide settings can lag behind the controls until accept reads
    // them.
    plot_format edited_;
    int selected_ = no_trace;
    // True from typing in the legend box until the legend is committed or any trace, or none, is
    // selected.
    bool legend_edited_ = false;
    plot_format_scope scope_ = plot_format_scope::local;
};

} // namespace

std::optional<plot_format_scope> run_xy_format_dialog(plot_kind kind) {
    const expr_node* plot = edited_plot();
    // An edited plot decides the kind itself and overrides the argument; without one, the argument
    // picks which defaults are edited.
    if (plot != nullptr)
        kind = plot_region_kind(plot);
    // Must come before the dialog opens, since fill takes its values from the buffer.
    load_plot_format_for_dialog(kind);
    xy_format_dialog dialog(kind, plot != nullptr);
    // The object is bound by pointer, so the handler sets the scope on this very object, which is
    // asked for it below. Binding it by value would leave that scope in a copy.
    if (platform::run_dialog(dialog.form(), std::bind_front(&xy_format_dialog::RECTGRAPHFMTDLG, &dialog)) !=
        platform::ok_id)
        return std::nullopt;
    return dialog.scope();
}

} // namespace solvane
