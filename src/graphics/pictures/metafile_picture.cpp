// Drawing, exchanging and storing metafile pictures.
#include "graphics/pictures/metafile_picture.h"

#include "core/documents/draw_origin.h"
#include "graphics/draw/draw_state.h"
#include "graphics/pictures/binary.h"
#include "graphics/pictures/packed_text.h"
#include "graphics/pictures/picture_format.h"
#include "graphics/pictures/wmf.h"
#include "graphics/pictures/wmf_player.h"
#include "platform/clipboard.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace solvane {

using platform::extent;
using platform::rect;

namespace {

// Plays metafiles into the document, converts their sizes between himetric and document units, and
// moves them to and from placeable bytes, the clipboard and worksheet records. A placeable header
// is dropped on reading, so its size moves into the picture's extents and its bounds, where
// needed, into records put before the others. One import is held between calls:
// `import_clipboard_metafile` fills it, the size and mode functions read it, and
// `take_clipboard_metafile` hands its bits over once.
constexpr std::uint32_t placeable_key = 0x9AC6CDD7;
constexpr int default_grid_steps = 20;
constexpr std::int64_t largest_himetric = std::int64_t{himetric_per_inch} * 1000;
// A whole number of pixels at every zoom, which is a whole percentage.
constexpr int own_size_box = 10000;

// Replaced by each import and emptied by `free_metafile_import`. After a take it still exists, but
// with empty bits.
std::optional<metafile_picture> imported_metafile;

// The sign is dropped, as bounds may run either way, and the limit is applied before the cast so
// that the result fits an `int`. Fractions are cut off, and `per_inch` must not be 0.
int himetric_of(std::int64_t length, std::int64_t per_inch) {
    return static_cast<int>(std::min(std::abs(length) * himetric_per_inch / per_inch, largest_himetric));
}

// The first origin and extent that the records state.
std::optional<rect> stated_window(std::string_view bits) {
    std::optional<platform::point> origin;
    std::optional<extent> size;
    for (const wmf::record& record : wmf::records_of(bits)) {
        binary_reader in(record.parameters);
        // These records hold y before x. The two values are read from every record but used only
        // for the two codes below.
        const int y = in.s16();
        const int x = in.s16();
        if (record.code == wmf::function::set_window_origin && !origin)
            origin = {x, y};
        else if (record.code == wmf::function::set_window_extent && !size && x != 0 && y != 0)
            size = {x, y};
    }
    // An origin alone gives no window; an extent alone gives one that starts at (0, 0).
    if (!size)
        return std::nullopt;
    return platform::rect_at(origin.value_or(platform::point{}), *size);
}

// A mode of physical units sets a scale that the bounds must not override: the records then draw as they would without
// the header, from the corner of a box of the header's size.
bool sets_physical_units(std::string_view bits) {
    return std::ranges::any_of(wmf::records_of(bits), [](const wmf::record& record) {
        const auto mode = static_cast<map_mode>(binary_reader(record.parameters).u16());
        // Relies on the physical modes standing side by side in `map_mode`, from `low_metric` to
        // `twips`.
        return record.code == wmf::function::set_map_mode && mode >= map_mode::low_metric && mode <= map_mode::twips;
    });
}

// The header that gave the bounds is not kept, so the records must say them.
std::string with_window(std::string_view bits, const rect& bounds) {
    // The two window records go first, so that they are in force before anything is drawn. They
    // create no objects, and the object count of the old header can therefore be used again.
    std::string records;
    const auto put_pair = [&records](wmf::function code, int x, int y) {
        std::string parameters;
        put_s16(parameters, y);
        put_s16(parameters, x);
        wmf::put_record(records, code, parameters);
    };
    put_pair(wmf::function::set_window_origin, bounds.left, bounds.top);
    put_pair(wmf::function::set_window_extent, bounds.width(), bounds.height());
    for (const wmf::record& record : wmf::records_of(bits))
        wmf::put_record(records, record.code, record.parameters);
    return wmf::whole_metafile(records, wmf::object_count(bits));
}

// The height is fixed, and the width follows the picture's shape where that is known.
void give_default_size(metafile_picture& picture) {
    const extent size = document_to_himetric({default_grid_steps * grid_step_x, default_grid_steps * grid_step_y});
    picture.x_extent = size.width;
    picture.y_extent = size.height;
    if (const std::optional<rect> window = stated_window(picture.bits)) {
        // A window of 200 by 100 gives a width of twice the height. Extents may be negative, hence
        // the absolute value, and the clamp keeps a very narrow shape from getting a width of 0,
        // which would count as no size.
        const std::int64_t width = std::abs(std::int64_t{size.height} * window->width() / window->height());
        picture.x_extent = static_cast<int>(std::clamp<std::int64_t>(width, 1, largest_himetric));
    }
}

} // namespace

void free_metafile_picture(metafile_picture* picture) {
    delete picture;
}

void play_metafile_picture(const metafile_picture& picture, int x, int y) {
    // Unlike `draw_metafile_picture`, this passes no mapping mode and sets no clip, and (x, y) is
    // the corner of a box of fixed size.
    play_wmf(picture.bits, document_surface(), platform::rect_at({x, y}, {own_size_box, own_size_box}));
}

void draw_metafile_picture(const metafile_picture& picture, int width, int height) {
    const sheet_point origin = get_draw_origin();
    const rect box = platform::rect_at({origin.column, origin.row}, {width, height});
    platform::surface& target = select_draw_target();
    // Must come before the clip: it puts the target's state back on leaving the function, so that
    // later drawing is not cut to this box.
    const platform::saved_state saved(target);
    target.clip(box);
    play_wmf(picture.bits, target, box, picture.mapping_mode);
}

extent document_to_himetric(extent size) {
    return {himetric_of(size.width, units_per_inch_x), himetric_of(size.height, units_per_inch_y)};
}

extent metafile_extent_to_document(extent himetric) {
    const auto convert = [](std::int64_t length, int per_inch) {
        // Rounds up, where `himetric_of` rounds down, so that a length other than 0 never becomes
        // 0.
        return static_cast<int>((std::abs(length) * per_inch + himetric_per_inch - 1) / himetric_per_inch);
    };
    return {convert(himetric.width, units_per_inch_x), convert(himetric.height, units_per_inch_y)};
}

std::string placeable_metafile_bytes(const metafile_picture& picture) {
    const extent size = metafile_extent_to_document({picture.x_extent, picture.y_extent});
    const rect window = stated_window(picture.bits).value_or(platform::rect_at({}, size));
    // Chosen so that the window's width divided by it gives the picture's width in inches: a
    // window 2000 wide on a picture of one inch gives 2000. A picture without width falls back to
    // the document's own units.
    const int per_inch = size.width > 0 ? std::abs(window.width()) * units_per_inch_x / size.width : units_per_inch_x;
    std::string header;
    put_u32(header, placeable_key);
    // The first 0 is the handle and the last two make up the spare 32-bit field. The units per
    // inch are kept at 1 or more because `parse_placeable_metafile` takes no size from a 0.
    for (const int field : {0, window.left, window.top, window.right, window.bottom, std::max(per_inch, 1), 0, 0})
        put_s16(header, field);
    std::uint16_t checksum = 0;
    // The exclusive or of the ten 16-bit words written so far, so it must be worked out before the
    // checksum itself is added.
    for (binary_reader in(header); !in.rest().empty();)
        checksum ^= in.u16();
    put_u16(header, checksum);
    return header + picture.bits;
}

std::optional<metafile_picture> parse_placeable_metafile(std::string_view bytes) {
    metafile_picture picture;
    rect bounds;
    binary_reader in(bytes);
    if (in.u32() == placeable_key) {
        in.u16(); // a handle
        // Values in braces are evaluated from left to right, which ties each one to its place in
        // the file.
        bounds = {in.s16(), in.s16(), in.s16(), in.s16()};
        // With 0 units per inch the extents stay 0, and the picture gets a default size further
        // down.
        if (const int per_inch = in.u16(); per_inch > 0) {
            picture.x_extent = himetric_of(bounds.width(), per_inch);
            picture.y_extent = himetric_of(bounds.height(), per_inch);
        }
        in.take(sizeof(std::uint32_t) + sizeof(std::uint16_t)); // a spare field and the checksum
        // Without the key, `bytes` is left whole and is tried as a plain metafile.
        bytes = in.rest();
    }
    if (!wmf::has_header(bytes))
        return std::nullopt;
    const bool has_size = picture.x_extent > 0 && picture.y_extent > 0;
    // Bounds are written into the records only when the header gave a usable size and the records
    // set neither a window nor physical units themselves.
    const bool needs_window = has_size && !stated_window(bytes) && !sets_physical_units(bytes);
    picture.bits = needs_window ? with_window(bytes, bounds) : std::string(bytes);
    // Has to follow the setting of `bits`, since the default width is worked out from the window
    // found there.
    if (!has_size)
        give_default_size(picture);
    return picture;
}

bool import_clipboard_metafile() {
    // An earlier import is replaced even when this one fails, so the size and mode never describe
    // old data.
    imported_metafile =
        parse_placeable_metafile(platform::clipboard_data(platform::clipboard_format::metafile).value_or(""));
    return imported_metafile.has_value();
}

extent clipboard_metafile_size() {
    return imported_metafile ? metafile_extent_to_document({imported_metafile->x_extent, imported_metafile->y_extent})
                             : extent{};
}

map_mode clipboard_metafile_map_mode() {
    return imported_metafile ? imported_metafile->mapping_mode : map_mode::unknown;
}

metafile_picture* take_clipboard_metafile() {
    // The size and the mode stay behind, for whoever asks after the taking.
    if (!imported_metafile || imported_metafile->bits.empty())
        return nullptr;
    metafile_picture& source = *imported_metafile;
    // `std::exchange` leaves the bits surely empty, which is how a second take is recognised and
    // gets null. The caller owns the result.
    return new metafile_picture{source.x_extent, source.y_extent, source.mapping_mode, std::exchange(source.bits, {})};
}

void free_metafile_import() {
    imported_metafile.reset();
}

long metafile_byte_size(const metafile_picture& picture) {
    // The bytes before packing, without the placeable header that `placeable_metafile_bytes` adds.
    return static_cast<long>(picture.bits.size());
}

bool save_metafile_record(stream& output, const metafile_picture& picture) {
    begin_packed_write();
    // A picture without bits fails here, and the packed write is ended only when all its bytes
    // went out.
    return !picture.bits.empty() && write_packed_bytes(output, picture.bits) && end_packed_write(output);
}

metafile_picture* load_metafile_record(stream& input, std::string_view format) {
    const metafile_region_format fields = parse_metafile_region_format(format);
    // Also keeps a negative count from turning into a huge size in the cast below.
    if (fields.byte_count <= 0)
        return nullptr;
    begin_packed_read(input);
    std::string bits = read_packed_bytes(input, static_cast<std::size_t>(fields.byte_count));
    if (std::ssize(bits) != fields.byte_count)
        return nullptr;
    // The extents stay 0, as nothing read here gives them; `draw_metafile_picture` does not need
    // them, because its caller passes the size.
    return new metafile_picture{0, 0, fields.mapping_mode, std::move(bits)};
}

} // namespace solvane
