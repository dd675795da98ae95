// The dialogs of plots and pictures: formats, title, axis labels, zoom and crosshair.
#pragma once

#include "plots/plot_format.h"

#include <optional>
#include <string>

namespace solvane {

// Where the edited plot_format_dialog_buffer is to be stored.
enum class plot_format_scope { local, defaults, both };

enum class xy_format_control {
    x_log_scale = 2200,
    traces = 2206,
    legend,
    symbol,
    line,
    color,
    type,
    use_for_defaults = 2227,
    x_auto_grid,
    x_intervals,
};

// Edits the selected X-Y or polar plot's format; with none selected, the default format of `kind`.
// Nothing when cancelled. The caller stores the buffer: store_dialog_plot_format for the plot (first),
// reset_plot_format_defaults for the defaults.
[[nodiscard]] std::optional<plot_format_scope> run_xy_format_dialog(plot_kind kind);

struct plot3d_dialog_result {
    bool contour = false; // post contourformat rather than surfaceformat
    std::string text;     // may be change_plot_kind_text, after which the caller runs the dialog again
};

// x_minimum is the contour dialog's, tilt the surface dialog's; both have change_kind.
enum class plot3d_format_control { x_minimum = 2231, tilt = 2404, change_kind = 2417 };

// Runs the surface or the contour dialog, whichever fits the selected plot. Nothing when there is nothing to post.
[[nodiscard]] std::optional<plot3d_dialog_result> run_surface_format_dialog();
[[nodiscard]] std::optional<std::string> run_contour_format_dialog();

enum class picture_format_control { show_border = 2300 };
// The argument of sketchformat.
[[nodiscard]] std::optional<std::string> run_picture_format_dialog();

// These apply their results themselves.
enum class graph_title_control { title = 5541, delete_title = 5546 };
enum class graph_title_kind { xy = 1, polar, contour, surface };
void run_graph_title_dialog(graph_title_kind kind);
enum class axis_label_control { y_label = 5552 };
void run_axis_label_dialog();

// zoom, unzoom and full_view are the buttons of the X-Y zoom; polar_zoom and polar_full_view, of the polar zoom.
enum class plot_zoom_control {
    x_minimum = 5501,
    y_maximum = 5505,
    zoom,
    unzoom,
    full_view = 5509,
    polar_zoom = 5534,
    polar_full_view = 5538,
};
enum class plot_crosshair_control { y_value = 5511, copy_x, radius = 5520, angle };

// Modeless; each does nothing while its dialog is open.
void open_xy_zoom_dialog();
void open_polar_zoom_dialog();
void open_xy_crosshair_dialog();
void open_polar_crosshair_dialog();

// Gives the focus to the open zoom dialog; false when there is none.
bool focus_open_zoom_dialog();

} // namespace solvane
