// Icons as vectors: sharp at any scale, and in the colours of the desktop's theme.
//
//     icon().stroke("M5 12 H19 M13 6 L19 12 L13 18").text(6, 8, "x", {.size = 9, .italic = true})
#pragma once

#include "platform/geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace solvane::platform {

// An icon is drawn on a square of this many units, from the top left.
constexpr int icon_grid = 24;

// Colours that suit the theme, be it light or dark.
enum class ink { foreground, muted, paper, accent, red, green, amber };

using icon_paint = std::variant<ink, color>;

struct icon_lettering {
    double size = 14; // Of the em square.
    bool serif = true;
    bool bold = false;
    bool italic = false;
    icon_paint paint = ink::foreground;
};

struct icon_shape {
    std::string path;
    icon_paint paint;
    double stroke_width = 0; // 0 fills the path.
};

struct icon_text {
    double centre_x = 0;
    double baseline = 0;
    std::string utf8;
    icon_lettering lettering;
};

// Each call adds a layer on top. A path is written with the absolute commands of SVG: M L H V C Q Z.
struct icon {
    static constexpr double usual_stroke = 1.5;

    std::vector<std::variant<icon_shape, icon_text>> layers;

    icon& stroke(std::string path, icon_paint paint = ink::foreground, double width = usual_stroke);
    icon& fill(std::string path, icon_paint paint = ink::foreground);
    icon& text(double centre_x, double baseline, std::string utf8, icon_lettering lettering = {});
};

[[nodiscard]] std::string circle_path(double centre_x, double centre_y, double radius);
[[nodiscard]] std::string box_path(double left, double top, double right, double bottom, double corner_radius = 0);

class surface;

// Draws an icon at any size on a window, a canvas or an off-screen surface.
void draw_icon(surface& target, const rect& area, const icon& picture);

} // namespace solvane::platform
