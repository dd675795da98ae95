// Writing and reading the pictures, objects and format texts of graphic nodes.
#include "equation/syntax/stored_pictures.h"

#include "core/base/stream.h"
#include "core/files/file_version.h"
#include "core/tree/expr_node.h"
#include "equation/syntax/stored_codes.h"
#include "eval/values/value_entry.h"
#include "eval/values/value_storage.h"
#include "exchange/objects.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/dib_record.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/picture_format.h"
#include "plots/plot3d_format.h"

namespace solvane {

namespace {

std::string in_braces(std::string_view text) {
    return std::string("{").append(text).append("}");
}

// Used for a node without a format text of its own. Every kind not named here gets the bitmap
// format.
std::string default_format_of(const expr_node& node) {
    switch (node.kind) {
    case node_kind::surface: return std::string(default_plot3d_format());
    case node_kind::sketch: return default_picture_format();
    case node_kind::metafile: return default_metafile_region_format();
    default: return default_bitmap_region_format();
    }
}

// An object is followed by a picture of it, for readers that cannot load it.
bool write_object(stream& out, const expr_node& node) {
    if (!save_object(out, node))
        return false;
    const bitmap_picture* picture = object_picture(node);
    // An object without a picture is still written completely.
    if (picture == nullptr)
        return true;
    const bitmap_region_format format{.height = picture->display_height, .width = picture->display_width};
    // The braces and the record order matter: `find_rendering_format` recognises the format by
    // them, and the picture record must follow at once.
    return wrtrec(out, in_braces(format_bitmap_region_format(format))) && write_dib_record(out, *picture);
}

bool take_bitmap(expr_node& node, bitmap_picture* picture) {
    // Done before the null check, so that a node whose picture is lost still has a complete format
    // for its frame.
    pad_bitmap_region_format(node.text);
    if (picture == nullptr)
        return false;
    const platform::extent size = parse_bitmap_region_format(node.text);
    // The format's size wins only if both sides are positive. With a width of 0 and a height of
    // 50, the picture keeps the display size it came with.
    if (size.width > 0 && size.height > 0) {
        picture->display_width = size.width;
        picture->display_height = size.height;
    }
    give_node_picture(node, picture);
    return true;
}

// The format of the picture that follows an object's data, passing over any of that data that is left.
std::optional<std::string> find_rendering_format(stream& in, bool skip_data) {
    // With `skip_data`, records are passed over until a format, a record with the end code, or the
    // end of reading. Without it, only the next record is looked at.
    std::string record;
    do {
        const std::size_t start = stream_tell(in);
        if (read_record(in, record) != record_status::read)
            break;
        // The space tells a format from other text in braces. It also means at least three
        // characters, so the length below cannot wrap: "{a b}" has five and gives the three
        // inside.
        if (record.starts_with('{') && record.ends_with('}') && record.find(' ') != std::string::npos)
            return record.substr(1, record.size() - 2);
        // This record belongs to whatever follows the object, so the stream goes back to its start
        // for the next reader.
        if (!skip_data || record.find(stored::end_code) != std::string::npos) {
            stream_seek(in, start);
            break;
        }
    } while (true);
    return std::nullopt;
}

bool read_object(stream& in, expr_node& node, std::string_view header) {
    const std::size_t data_start = stream_tell(in);
    const bool loaded = check_object_header(header) && load_object(in, node, header);
    // A failed load may have stopped anywhere in the data. Going back to the start lets the search
    // below pass over it record by record.
    if (!loaded)
        stream_seek(in, data_start);
    const std::optional<std::string> format = find_rendering_format(in, !loaded);
    bitmap_picture* picture = format ? read_dib_record(in) : nullptr;
    // An object that cannot be loaded turns into an ordinary picture node showing its stored
    // rendering. Without a rendering the default format is used and the result is false.
    if (!loaded) {
        node.kind = node_kind::picture;
        node.text = format.value_or(default_bitmap_region_format());
        return take_bitmap(node, picture);
    }
    // A loaded object is complete without its picture, so a missing one is no failure. A picture
    // is read only after a format was found, so `*format` has a value here.
    if (picture != nullptr) {
        const platform::extent size = parse_bitmap_region_format(*format);
        set_object_picture(node, picture, size.width, size.height);
    }
    return true;
}

bool read_metafile(stream& in, expr_node& node) {
    metafile_picture* picture = load_metafile_record(in, node.text);
    if (picture != nullptr)
        give_node_picture(node, picture);
    return picture != nullptr;
}

// The oldest files counted columns in units twice as wide.
void convert_old_size(expr_node& node) {
    // Only the width is converted; the height passes through unchanged. Surfaces keep their size
    // in a different format text from the other kinds, hence the two ways.
    if (node.kind == node_kind::surface) {
        const plot3d_size size = plot3d_format_size(node.text);
        node.text = rewrite_plot3d_format_size(node.text, convert_old_position(size.width), size.height);
    } else {
        const platform::extent size = picture_record_size(node.text);
        set_picture_record_size(node.text, {convert_old_position(size.width), size.height});
    }
}

} // namespace

void give_node_picture(expr_node& node, bitmap_picture* picture) {
    // Type and pointer must be set together, because `node_bitmap` and `node_metafile` test the
    // type before they read the pointer.
    value_entry& entry = fresh_node_value(&node)->entry;
    entry.type = value_type::bitmap;
    entry.bitmap = picture;
}

void give_node_picture(expr_node& node, metafile_picture* picture) {
    value_entry& entry = fresh_node_value(&node)->entry;
    entry.type = value_type::metafile;
    entry.metafile = picture;
}

bitmap_picture* node_bitmap(const expr_node& node) {
    return node.value != nullptr && node.value->entry.type == value_type::bitmap ? node.value->entry.bitmap : nullptr;
}

const metafile_picture* node_metafile(const expr_node& node) {
    return node.value != nullptr && node.value->entry.type == value_type::metafile ? node.value->entry.metafile
                                                                                   : nullptr;
}

// An object counts even if it has no picture to show.
bool has_stored_picture(const expr_node& leaf) {
    return leaf.object != nullptr || node_bitmap(leaf) != nullptr || node_metafile(leaf) != nullptr;
}

std::string graphic_data_prefix(const expr_node& node) {
    if (node.kind == node_kind::gui)
        return write_object_header(node);
    // Works on a copy, so writing does not change the node. The byte count is taken from the
    // metafile as it is now, not from what the text last held.
    std::string format = node.text.empty() ? default_format_of(node) : node.text;
    if (const metafile_picture* picture = node_metafile(node))
        set_metafile_format_byte_count(format, metafile_byte_size(*picture));
    return in_braces(format);
}

bool write_picture_data(stream& out, const expr_node& leaf) {
    if (leaf.kind == node_kind::gui)
        return write_object(out, leaf);
    if (const metafile_picture* picture = node_metafile(leaf))
        return save_metafile_record(out, *picture);
    // Reached for neither an object nor a metafile, so the leaf must hold a bitmap: the pointer is
    // used unchecked. `has_stored_picture` is the test to make beforehand.
    return write_dib_record(out, *node_bitmap(leaf));
}

bool read_graphic_data(stream& in, expr_node& node, std::string_view prefix) {
    // For an object the prefix is its header and not a format, so it is handed on and not kept as
    // the node's text.
    if (node.kind == node_kind::gui)
        return read_object(in, node, prefix);
    // Set before any record is read, because the readers below take the size and format from the
    // node's text.
    node.text = prefix;
    if (node.kind == node_kind::bitmap)
        return take_bitmap(node, load_bmp_from_document(in));
    if (node.kind == node_kind::picture)
        return take_bitmap(node, read_dib_record(in));
    if (node.kind == node_kind::metafile)
        return read_metafile(in, node);
    // Only kinds without picture records get this far. An empty format has no size to convert.
    if (reading_old_format() && !node.text.empty())
        convert_old_size(node);
    return true;
}

} // namespace solvane
