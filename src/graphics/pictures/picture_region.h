// Picture nodes: the Picture Format command, what its dialog asks, and the drawing of sketches.
#pragma once

#include "graphics/pictures/picture_format.h"

#include <optional>
#include <span>
#include <string_view>

namespace solvane {

struct bitmap_picture;
struct expr_node;

// The format of the picture at the equation cursor, each only for its own kind of picture.
[[nodiscard]] std::optional<sketch_region_format> picture_format_fields();
[[nodiscard]] std::optional<bitmap_region_format> scan_selected_bitmap_format();
[[nodiscard]] std::optional<metafile_region_format> selected_metafile_format_fields();

// Whether the node is a bitmap picture or a sketch, and its value holds a bitmap.
[[nodiscard]] bool region_has_bitmap_object(const expr_node& node);
// Each is empty for any other node.
[[nodiscard]] platform::extent region_bitmap_natural_size(const expr_node& node);
[[nodiscard]] platform::extent region_metafile_natural_size(const expr_node& node);

// Applies the dialog's text to the picture in the equation that holds the cursor. An unsound text changes nothing.
void apply_picture_format(std::string_view dialog_text);

// A sketch whose value is a bitmap, half a grid step in from the region origin.
void draw_sketch(const bitmap_picture& picture);
// A sketch of strokes at the region origin: pairs of coordinates, where one of 1e10 or more lifts the pen.
void draw_sketch(std::span<const double> coordinates, std::string_view format);

} // namespace solvane
