// The data that graphic nodes add to the stored form: a format text in braces and, for a picture, records after it.
#pragma once

#include <string>
#include <string_view>

namespace solvane {

class stream;
struct bitmap_picture;
struct expr_node;
struct metafile_picture;

// The node takes the picture over.
void give_node_picture(expr_node& node, bitmap_picture* picture);
void give_node_picture(expr_node& node, metafile_picture* picture);
// Null when the node's value is no picture of that sort.
[[nodiscard]] bitmap_picture* node_bitmap(const expr_node& node);
[[nodiscard]] const metafile_picture* node_metafile(const expr_node& node);

[[nodiscard]] bool has_stored_picture(const expr_node& leaf);
// With its braces.
[[nodiscard]] std::string graphic_data_prefix(const expr_node& node);
// True on success.
[[nodiscard]] bool write_picture_data(stream& out, const expr_node& leaf);

// Completes a graphic node from its prefix (without the braces) and from the records at the stream's position.
// False when a picture could not be read; the node is then a frame without an image.
[[nodiscard]] bool read_graphic_data(stream& in, expr_node& node, std::string_view prefix);

} // namespace solvane
