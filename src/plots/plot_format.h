// The format record of an X-Y or polar plot, each document's default records, and the working copy
// that the plot dialogs edit.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace solvane {

struct expr_node;

// The numbers of these enumerations are stored in worksheets.
enum class plot_kind { xy, polar };
enum class trace_symbol { none, cross, plus, box, diamond };
enum class trace_line { none, solid, dotted, dashed, dash_dot };
enum class trace_color { red, blue, green, magenta, cyan, brown, black };
enum class trace_type { lines, points, error_bars, bars, steps, draw };

inline constexpr int max_plot_traces = 16;
inline constexpr int trace_color_count = 7;
inline constexpr int max_grid_intervals = 99;
inline constexpr int max_plot_size = 3000;               // grid steps
inline constexpr std::size_t max_plot_title_length = 40; // axis labels too
inline constexpr std::size_t max_legend_length = 62;

// Whether and where the title of a plot of any kind is shown.
struct plot_title_flags {
    bool show = true;
    bool above = true;
    bool below = false;

    [[nodiscard]] static constexpr plot_title_flags from_bits(int bits) {
        return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    }

    [[nodiscard]] constexpr int bits() const { return (show ? 1 : 0) | (above ? 2 : 0) | (below ? 4 : 0); }
    [[nodiscard]] constexpr bool placed_below() const { return below && !above; }
    bool operator==(const plot_title_flags&) const = default;
};

struct axis_format {
    bool log_scale = false;
    bool grid_lines = false;
    bool numbered = true;
    bool autoscale = true;  // automatic limits snap outward to tick values
    bool zoomed = false;    // a zoom wrote the limits; not stored
    int grid_intervals = 0; // 0: automatic
    bool show_markers = false;
    bool show_label = true;
    std::string label;

    bool operator==(const axis_format&) const = default;
};

struct trace_format {
    std::string legend; // empty: the default legend
    trace_symbol symbol = trace_symbol::none;
    trace_line line = trace_line::solid;
    trace_color color = trace_color::red;
    trace_type type = trace_type::lines;

    bool operator==(const trace_format&) const = default;
};

// The built-in traces: line styles and colours in rotation.
[[nodiscard]] std::array<trace_format, max_plot_traces> default_trace_formats();

// Default-constructed, this is the built-in format.
struct plot_format {
    axis_format first_axis;  // x, or the radius
    axis_format second_axis; // y, or the angle (but its autoscale and zoomed govern the radius limits)
    std::array<trace_format, max_plot_traces> traces = default_trace_formats();
    bool hide_arguments = false;
    bool hide_legend = true;
    int width = 21; // of the plot box, in grid steps
    int height = 15;
    plot_kind kind = plot_kind::xy;
    plot_title_flags title_flags;
    std::string title;

    bool operator==(const plot_format&) const = default;
};

// A plot node owns its record through these three. Freeing null does nothing.
[[nodiscard]] plot_format* new_plot_format();
void copy_plot_format(plot_format& destination, const plot_format& source);
void free_plot_format(plot_format* format);

// Legends. `trace` counts from 0; a legend that is not custom is kept as no legend.
[[nodiscard]] bool is_custom_legend(std::string_view legend, int trace);
void set_legend_text(plot_format& format, int trace, std::string_view legend);
[[nodiscard]] std::string legend_text(const plot_format& format, int trace);

// The kind given to plot nodes that have no record yet.
[[nodiscard]] plot_kind current_plot_kind();
void set_current_plot_kind(plot_kind kind);

// The record of the plot node found by following right operands from `node`, made from the
// document's default if the node has none; with no plot node, that default. It becomes current.
plot_format& plot_format_of_region(expr_node* node);

// The edited plot's record, else the one last found by plot_format_of_region or default_plot_format_current; null
// once that is freed.
[[nodiscard]] plot_format* current_plot_format();

// The kind of the plot in the equation that `node` is part of; X-Y when there is none.
[[nodiscard]] plot_kind plot_region_kind(const expr_node* node);

// Document defaults. `document` is a slot number, -1 for the current one.
[[nodiscard]] const plot_format* default_plot_format_slot(int document, plot_kind kind); // null: none yet
plot_format& default_plot_format_created(int document, plot_kind kind);
plot_format& default_plot_format_current(plot_kind kind);
void set_default_plot_format(plot_format* format); // takes the record over; null is ignored
void free_default_plot_formats(int document);

// The record that the format, title and label dialogs and the zoom edit.
[[nodiscard]] plot_format& plot_format_dialog_buffer();
void load_default_plot_format_for_dialog(plot_kind kind);
void load_plot_format_for_dialog(plot_kind kind); // the edited plot's record, else the default
void store_dialog_plot_format();                  // into the edited plot
void reset_plot_format_defaults();                // into the document default, without labels and title
void set_plot_title(std::string_view title, plot_title_flags flags);
void set_x_axis_label(std::string_view label, bool show);
void set_y_axis_label(std::string_view label, bool show);

} // namespace solvane
