// The format commands of the surface or contour plot under the equation cursor. Without such a plot
// they do nothing.
#pragma once

#include "plots/plot3d_format.h"

#include <string_view>

namespace solvane {

// The command text that turns a surface plot into a contour plot, or the reverse.
inline constexpr std::string_view change_plot_kind_text = "CHANGE";

// Each is named for the kind that "CHANGE" leads to, not for the form that it reads.
void apply_contour_dialog_result(std::string_view text); // command surfaceformat: the surface form
void apply_surface_dialog_result(std::string_view text); // command contourformat: the contour form

void switch_plot_to_contour();
void switch_plot_to_surface();

// Forgets the settings kept for switching back; called when the cursor leaves the plot.
void free_plot3d_format_slots();

[[nodiscard]] bool current_plot_is_contour();
[[nodiscard]] surface_format read_surface_format_for_dialog();
[[nodiscard]] contour_format read_contour_format_for_dialog();

} // namespace solvane
