// Keeps the format records of X-Y and polar plots: those of the nodes, the documents' defaults and the dialogs' copy.
#include "plots/plot_format.h"

#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "core/tree/node_payload.h"
#include "equation/edit/editor_state.h"
#include "plots/plot_nodes.h"
#include "plots/plot_tools.h"

#include <memory>

namespace solvane {
namespace {

constexpr int plot_kind_count = 2;
constexpr int drawn_line_styles = 4;

// The unique pointers own the default records. `current` owns nothing and may point at a default
// or at a plot node's record, so records are freed through free_plot_format, which clears it.
struct plot_format_state {
    std::array<std::array<std::unique_ptr<plot_format>, plot_kind_count>, document_slot_count> defaults;
    plot_format dialog_buffer;
    plot_format* current = nullptr;
    plot_kind current_kind = plot_kind::xy;
};

plot_format_state state;

// Gives the slot itself, not the record, so that callers can fill, release or replace what it
// holds.
std::unique_ptr<plot_format>& default_slot(int document, plot_kind kind) {
    return state.defaults[resolve_document(document)][static_cast<std::size_t>(kind)];
}

std::string default_legend(int trace) {
    return format_text("trace %d", trace + 1);
}

// Works on const and mutable trees alike, and gives null when the right operands run out.
template <class Node>
Node* plot_at_or_below(Node* node) {
    while (node != nullptr && !node->is(node_kind::plot))
        node = right_operand(node);
    return node;
}

// The label goes into the dialog buffer, and then the whole buffer goes to the edited plot. The
// buffer must already hold that plot's record, or the plot's other settings are overwritten too.
void set_axis_label(axis_format& axis, std::string_view label, bool show) {
    axis.label = label.substr(0, max_plot_title_length);
    axis.show_label = show;
    store_dialog_plot_format();
}

} // namespace

std::array<trace_format, max_plot_traces> default_trace_formats() {
    std::array<trace_format, max_plot_traces> traces;
    for (int trace = 0; trace < max_plot_traces; ++trace) {
        // Adding 1 skips trace_line::none. Trace 7 gets 1 + 7 % 4 = 4, dash_dot, and colour 7 % 7
        // = 0, red. A pair of style and colour comes back only after 28 traces, so all 16 differ.
        traces[trace].line = static_cast<trace_line>(1 + trace % drawn_line_styles);
        traces[trace].color = static_cast<trace_color>(trace % trace_color_count);
    }
    return traces;
}

plot_format* new_plot_format() {
    return new plot_format;
}

void copy_plot_format(plot_format& destination, const plot_format& source) {
    destination = source;
    for (int trace = 0; trace < max_plot_traces; ++trace) {
        // A legend that is blank or spells its own default is emptied, and legend_text makes it
        // again from the trace number. "trace 3" is dropped from trace 2 but kept on trace 5.
        if (!is_custom_legend(source.traces[trace].legend, trace))
            destination.traces[trace].legend.clear();
    }
}

void free_plot_format(plot_format* format) {
    // Otherwise current_plot_format could hand out a deleted record.
    if (state.current == format)
        state.current = nullptr;
    delete format;
}

bool is_custom_legend(std::string_view legend, int trace) {
    return legend.find_first_not_of(' ') != std::string_view::npos && legend != default_legend(trace);
}

void set_legend_text(plot_format& format, int trace, std::string_view legend) {
    // The test sees the whole legend, before it is cut to max_legend_length.
    format.traces[trace].legend = is_custom_legend(legend, trace) ? legend.substr(0, max_legend_length) : "";
}

std::string legend_text(const plot_format& format, int trace) {
    const std::string& legend = format.traces[trace].legend;
    return legend.empty() ? default_legend(trace) : legend;
}

plot_kind current_plot_kind() {
    return state.current_kind;
}

void set_current_plot_kind(plot_kind kind) {
    state.current_kind = kind;
}

plot_format& plot_format_of_region(expr_node* node) {
    expr_node* plot = plot_at_or_below(node);
    if (plot == nullptr)
        return default_plot_format_current(current_plot_kind());
    if (plot->format == nullptr) {
        // The node gets a copy of its own, so later changes to the document's default do not reach
        // this plot.
        plot->format = new_plot_format();
        copy_plot_format(*plot->format, default_plot_format_created(this_document, current_plot_kind()));
    }
    state.current = plot->format;
    return *plot->format;
}

plot_format* current_plot_format() {
    // Painting any other plot makes that one current, so the edited plot is asked for first.
    const expr_node* edited = edited_plot();
    return edited != nullptr && edited->format != nullptr ? edited->format : state.current;
}

plot_kind plot_region_kind(const expr_node* node) {
    // Climbing to the root first lets any node of the equation be asked about, even one that lies
    // beside or below the plot. Nothing is created here: a plot without a record reports the
    // current kind.
    while (node != nullptr && node->parent != nullptr)
        node = node->parent;
    const expr_node* plot = plot_at_or_below(node);
    if (plot == nullptr)
        return plot_kind::xy;
    return plot->format != nullptr ? plot->format->kind : current_plot_kind();
}

const plot_format* default_plot_format_slot(int document, plot_kind kind) {
    return default_slot(document, kind).get();
}

plot_format& default_plot_format_created(int document, plot_kind kind) {
    std::unique_ptr<plot_format>& slot = default_slot(document, kind);
    if (!slot) {
        slot = std::make_unique<plot_format>();
        // A new record is X-Y by default, so a polar default has to be told its kind.
        slot->kind = kind;
    }
    return *slot;
}

plot_format& default_plot_format_current(plot_kind kind) {
    state.current = &default_plot_format_created(this_document, kind);
    return *state.current;
}

void set_default_plot_format(plot_format* format) {
    if (format == nullptr)
        return;
    std::unique_ptr<plot_format>& slot = default_slot(this_document, format->kind);
    // The old default is released to free_plot_format rather than left to reset, which would
    // delete it without clearing `current`. The new record must not be the one already in the
    // slot, as that is freed first.
    free_plot_format(slot.release());
    slot.reset(format);
}

void free_default_plot_formats(int document) {
    for (std::unique_ptr<plot_format>& slot : state.defaults[resolve_document(document)])
        free_plot_format(slot.release());
}

plot_format& plot_format_dialog_buffer() {
    return state.dialog_buffer;
}

void load_default_plot_format_for_dialog(plot_kind kind) {
    copy_plot_format(state.dialog_buffer, default_plot_format_current(kind));
}

void load_plot_format_for_dialog(plot_kind kind) {
    if (expr_node* plot = edited_plot())
        copy_plot_format(state.dialog_buffer, plot_format_of_region(plot));
    else
        load_default_plot_format_for_dialog(kind);
}

void store_dialog_plot_format() {
    expr_node* plot = edited_plot();
    // With no edited plot, the change stays in the dialog buffer alone.
    if (plot == nullptr)
        return;
    copy_plot_format(plot_format_of_region(plot), state.dialog_buffer);
    eqn_region* equation = eqn_editor.edited_equation;
    // The error may have been the old format's, such as a logarithmic axis for data that reach zero.
    if (equation->flags.has_error)
        equation->flags.needs_recalc = true;
    mark_document_changed();
    redraw_current_plot();
}

void reset_plot_format_defaults() {
    plot_format& buffer = state.dialog_buffer;
    // Labels and title are cleared in the buffer itself before the copy, so the dialogs lose them
    // as well as the default. The buffer's own kind picks the default that is replaced.
    for (axis_format* axis : {&buffer.first_axis, &buffer.second_axis}) {
        axis->show_label = true;
        axis->label.clear();
    }
    buffer.title.clear();
    buffer.title_flags = {};
    copy_plot_format(default_plot_format_created(this_document, buffer.kind), buffer);
    mark_document_changed();
}

void set_plot_title(std::string_view title, plot_title_flags flags) {
    state.dialog_buffer.title = title.substr(0, max_plot_title_length);
    state.dialog_buffer.title_flags = flags;
    store_dialog_plot_format();
}

void set_x_axis_label(std::string_view label, bool show) {
    set_axis_label(state.dialog_buffer.first_axis, label, show);
}

void set_y_axis_label(std::string_view label, bool show) {
    set_axis_label(state.dialog_buffer.second_axis, label, show);
}

const node_payload plot_format_payload{
    .free =
        [](expr_node& node) {
            if (node.format != nullptr)
                free_plot_format(node.format);
        },
    .copy =
        [](expr_node& copy, const expr_node& source) {
            if (source.format == nullptr)
                return;
            // Each node needs a record of its own, because the free hook deletes it with no regard
            // to other nodes.
            copy.format = new_plot_format();
            copy_plot_format(*copy.format, *source.format);
        },
};

} // namespace solvane
