// The format text of a surface or contour plot, which is the text of its node: the two stored
// layouts, their dialog forms, and the conversions between them.
#pragma once

#include "plots/plot_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

enum class plot_shading { white = 0, color = 1, gray = 3 };

inline constexpr int max_contours = 99;

// Sizes are in document pixels. Titles are as shown: with blanks, and empty for none.
struct surface_format {
    int rotation = 10; // degrees
    int tilt = 35;
    int light_azimuth = 0;
    int light_elevation = 60;
    int vertical_scale = 90; // percent
    int height = 240;
    int width = 240;
    bool hide_lines = false;
    bool patch = false;
    bool show_axes = true;
    bool show_border = true;
    plot_shading shading = plot_shading::white;
    plot_title_flags title_flags;
    std::string title;

    bool operator==(const surface_format&) const = default;
};

struct contour_axis_format {
    bool grid_lines = false;
    bool numbered = true;
    bool auto_grid = true;
    int intervals = 4;
    double minimum = -1;
    double maximum = 1;

    bool operator==(const contour_axis_format&) const = default;
};

struct contour_format {
    int height = 240;
    int width = 240;
    contour_axis_format x; // along the matrix rows
    contour_axis_format y;
    bool contour_lines = true;
    bool numbered_contours = true;
    bool automatic_contours = true;
    int contour_count = 14;
    plot_shading shading = plot_shading::white;
    plot_title_flags title_flags;
    std::string title;

    bool operator==(const contour_format&) const = default;
};

struct plot3d_size {
    int width = 0; // document pixels
    int height = 0;
};

struct plot3d_title {
    plot_title_flags flags;
    std::string text;
};

// Readers give missing fields their defaults and bound the others.
[[nodiscard]] surface_format read_surface_format(std::string_view text);
[[nodiscard]] contour_format read_contour_format(std::string_view text);
[[nodiscard]] std::string write_surface_format(const surface_format& format);
[[nodiscard]] std::string write_contour_format(const contour_format& format);

// True for the contour layout, in its present or its older form without a title.
[[nodiscard]] bool is_contour_format(std::string_view text);

// The text of a new 3-D plot, a contour plot or a surface as last chosen.
[[nodiscard]] std::string_view default_plot3d_format();
void set_new_plot3d_contour(bool contour);

// These take either layout. Those that rewrite return the new text.
[[nodiscard]] plot3d_size plot3d_format_size(std::string_view text);
[[nodiscard]] plot3d_title plot3d_title_of_format(std::string_view text);
[[nodiscard]] std::string rewrite_plot3d_format_size(std::string_view text, int width, int height);
[[nodiscard]] std::string upgrade_old_contour_format(std::string_view text);
[[nodiscard]] std::string clear_surface_axes(std::string_view text);

// The dialog forms, which the surfaceformat and contourformat commands carry, and their conversion
// to stored texts (nothing for a text that is no such form).
[[nodiscard]] std::string format_surface_dialog_text(const surface_format& format);
[[nodiscard]] std::string format_contour_dialog_text(const contour_format& format);
[[nodiscard]] std::optional<std::string> convert_old_surface_format(std::string_view dialog_text);
[[nodiscard]] std::optional<std::string> convert_contour_dialog_text(std::string_view dialog_text);

} // namespace solvane
