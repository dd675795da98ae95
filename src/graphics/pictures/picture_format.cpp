// Reading and writing the format texts of pictures.
#include "graphics/pictures/picture_format.h"

#include "core/base/text.h"
#include "core/documents/grid.h"

#include <algorithm>
#include <cstdlib>

namespace solvane {

using platform::extent;

namespace {

// Converts between format texts and structs: a `format_reader` takes the fields in order, and
// `format_text` prints them back. The setters parse the whole text, change their part and print it
// again, so a short text comes back with its missing fields filled in from the defaults. Stored
// texts may be incomplete, but dialog texts carry labels and are refused unless every field is
// there. Sketches and metafiles store their size in grid steps, bitmaps in document units. In the
// texts height comes before width, while an `extent` is built with width first.
constexpr int bitmap_format_fields = 4;

// Reads fields in turn. After the first that is missing, the others keep their values.
class format_reader {
public:
    explicit format_reader(std::string_view text) : scanner_(text) {}

    [[nodiscard]] bool complete() const { return complete_; }

    format_reader& after(std::string_view label) {
        // After a failure the label is not even looked for, and `complete_` can't become true
        // again.
        complete_ = complete_ && scanner_.literal(label);
        return *this;
    }

    format_reader& number(int& field) { return store(field, scanner_.integer()); }
    format_reader& number(long& field) { return store(field, scanner_.long_integer()); }
    format_reader& number(double& field) { return store(field, scanner_.real()); }

    // A length that the text gives in units of `step`.
    format_reader& length(int& field, int step = 1) {
        std::optional<int> steps = scanner_.integer();
        // Clamping before multiplying keeps the product from overflowing or passing
        // `largest_coordinate`. A negative count becomes 0.
        if (steps)
            steps = std::clamp(*steps, 0, largest_coordinate / step) * step;
        return store(field, steps);
    }

    format_reader& box_flag(int& flags) {
        // An answer that starts with 'n' or 'N' means no border, and any other word means a
        // border. The whole of `flags` is replaced, not just the border bit.
        const std::string_view answer = after("box=").scanner_.word();
        complete_ = complete_ && !answer.empty();
        if (complete_)
            flags = to_lower(answer.front()) == 'n' ? 0 : picture_border_flag;
        return *this;
    }

private:
    template <typename Field, typename Value>
    format_reader& store(Field& field, const std::optional<Value>& value) {
        // The scanner has already moved when this runs, even after an earlier failure. What it
        // found is then dropped, so a later number can't slip into the wrong field.
        complete_ = complete_ && value.has_value();
        if (complete_)
            field = static_cast<Field>(*value);
        return *this;
    }

    text_scanner scanner_;
    bool complete_ = true;
};

char box_letter(int flags) {
    return (flags & picture_border_flag) != 0 ? 'y' : 'n';
}

int steps_rounded_up(int length, int step) {
    // Needs a length that is not negative. With a step of 8, 30 gives 37 / 8 = 4 steps and 32
    // gives 39 / 8 = 4 as well.
    return (length + step - 1) / step;
}

} // namespace

int snap_to_natural(int length, int natural, int step) {
    // A difference of exactly one step is left alone, since truncating to the grid always loses
    // less than that.
    return std::abs(length - natural) < step ? natural : length;
}

std::string default_picture_format() {
    // The same values as a default `sketch_region_format`, with the size in grid steps; the 3 is
    // the border and autosize bits together.
    return "30    30    1    1    0.5   0.5      3" + std::string(29, ' ');
}

std::string format_picture_record(const sketch_region_format& format) {
    // The division drops any part of a grid step: with a step of 8, a height of 245 is stored as
    // 30 and reads back as 240. The magnifications and centres keep six decimals.
    return format_text("%5d %5d %f %f %f %f %d", format.height / grid_step_y, format.width / grid_step_x,
                       format.vertical_magnification, format.horizontal_magnification, format.vertical_centre,
                       format.horizontal_centre, format.flags);
}

sketch_region_format parse_picture_format(std::string_view text) {
    sketch_region_format format;
    format_reader in(text);
    // The calls must follow the order of the fields in the text. In "30 x" the height is read, the
    // width fails, and everything from the width on keeps its default.
    in.length(format.height, grid_step_y).length(format.width, grid_step_x);
    in.number(format.vertical_magnification).number(format.horizontal_magnification);
    in.number(format.vertical_centre).number(format.horizontal_centre).number(format.flags);
    return format;
}

extent picture_record_size(std::string_view text) {
    const sketch_region_format format = parse_picture_format(text);
    return {format.width, format.height};
}

void set_picture_record_size(std::string& text, extent size) {
    sketch_region_format format = parse_picture_format(text);
    format.width = size.width;
    format.height = size.height;
    text = format_picture_record(format);
}

bool picture_has_border(std::string_view text) {
    // A text too short to hold the flags counts as having a border, because the default flags
    // include it.
    return (parse_picture_format(text).flags & picture_border_flag) != 0;
}

bool picture_autosize_flag(std::string_view text) {
    return (parse_picture_format(text).flags & picture_autosize_flag_bit) != 0;
}

std::string picture_format_to_dialog_text(const sketch_region_format& format) {
    return format_text("mag=%f,%f center=%f,%f size=%d,%d box=%c", format.vertical_magnification,
                       format.horizontal_magnification, format.vertical_centre, format.horizontal_centre,
                       format.height / grid_step_y, format.width / grid_step_x, box_letter(format.flags));
}

std::optional<std::string> picture_format_from_dialog_text(std::string_view dialog_text) {
    sketch_region_format format;
    format_reader in(dialog_text);
    in.after("mag=").number(format.vertical_magnification).after(",").number(format.horizontal_magnification);
    in.after("center=").number(format.vertical_centre).after(",").number(format.horizontal_centre);
    in.after("size=").length(format.height, grid_step_y).after(",").length(format.width, grid_step_x);
    if (!in.box_flag(format.flags).complete())
        return std::nullopt;
    // Printing from the struct stores the clamped size, not the numbers as they were typed.
    return format_picture_record(format);
}

std::string default_bitmap_region_format() {
    // Here 30 is a length in document units, not in grid steps as in the other two default texts.
    return "30    30    0    0" + std::string(24, ' ');
}

std::string format_bitmap_region_format(const bitmap_region_format& format) {
    return format_text("%5d %5d %ld %d", format.height, format.width, format.bit_size, format.flags);
}

bitmap_region_format scan_bitmap_region_format(std::string_view text) {
    bitmap_region_format format;
    format_reader(text).length(format.height).length(format.width).number(format.bit_size).number(format.flags);
    return format;
}

extent parse_bitmap_region_format(std::string_view text) {
    const bitmap_region_format format = scan_bitmap_region_format(text);
    return {format.width, format.height};
}

void set_bitmap_region_size(std::string& text, extent size) {
    bitmap_region_format format = scan_bitmap_region_format(text);
    format.width = size.width;
    format.height = size.height;
    text = format_bitmap_region_format(format);
}

int bitmap_region_flags(std::string_view text) {
    return scan_bitmap_region_format(text).flags;
}

void pad_bitmap_region_format(std::string& text) {
    text_scanner scanner(text);
    int fields = 0;
    // Counts the leading numbers, four at most. "30 40" gives 2 and becomes "30 40 0 0". The text
    // is changed only after the scanner has been used for the last time.
    while (fields < bitmap_format_fields && scanner.long_integer())
        ++fields;
    // An empty text has always been given one field more than it needs.
    if (fields == 0 && scanner.at_end())
        fields = -1;
    for (; fields < bitmap_format_fields; ++fields)
        text += " 0";
}

std::string bitmap_format_to_dialog_text(const bitmap_region_format& format) {
    // Rounding up keeps the whole bitmap inside the size shown. With a step of 8, a height of 30
    // shows as 4, which reads back from the dialog text as 32.
    return format_text("size=%d,%d bit_size=%ld box=%c", steps_rounded_up(format.height, grid_step_y),
                       steps_rounded_up(format.width, grid_step_x), format.bit_size, box_letter(format.flags));
}

std::optional<std::string> bitmap_format_from_dialog_text(std::string_view dialog_text) {
    bitmap_region_format format;
    format_reader in(dialog_text);
    in.after("size=").length(format.height, grid_step_y).after(",").length(format.width, grid_step_x);
    if (!in.after("bit_size=").number(format.bit_size).box_flag(format.flags).complete())
        return std::nullopt;
    return format_bitmap_region_format(format);
}

std::string default_metafile_region_format() {
    // The first two numbers are grid steps and the last two document units. The -1 is
    // `map_mode::unknown`.
    return "30    30    0    0     -1    30      30" + std::string(32, ' ');
}

std::string new_metafile_format(extent size, map_mode mode) {
    // The size is also stored as the natural size, which is not truncated. That lets parsing
    // restore the exact size when it is not a whole number of grid steps.
    return format_metafile_region_format({size.height, size.width, 0, 0, mode, size.height, size.width});
}

std::string format_metafile_region_format(const metafile_region_format& format) {
    return format_text("%5d %5d %ld %d %d %d %d", format.height / grid_step_y, format.width / grid_step_x,
                       format.byte_count, format.flags, static_cast<int>(format.mapping_mode), format.natural_height,
                       format.natural_width);
}

metafile_region_format parse_metafile_region_format(std::string_view text) {
    metafile_region_format format;
    // The reader has no overload for `map_mode`, so the number goes through an int. The cast
    // accepts values that the enum doesn't name.
    int mode = static_cast<int>(format.mapping_mode);
    format_reader in(text);
    in.length(format.height, grid_step_y).length(format.width, grid_step_x);
    in.number(format.byte_count).number(format.flags).number(mode);
    in.length(format.natural_height).length(format.natural_width);
    format.mapping_mode = static_cast<map_mode>(mode);
    // This has to wait until the natural size has been read. With a step of 8, a height of 245 is
    // stored as 30 and read as 240, and a natural height of 245, only 5 away, brings back 245.
    format.height = snap_to_natural(format.height, format.natural_height, grid_step_y);
    format.width = snap_to_natural(format.width, format.natural_width, grid_step_x);
    return format;
}

extent metafile_format_size(std::string_view text) {
    const metafile_region_format format = parse_metafile_region_format(text);
    return {format.width, format.height};
}

void set_metafile_format_size(std::string& text, extent size) {
    metafile_region_format format = parse_metafile_region_format(text);
    format.width = size.width;
    format.height = size.height;
    // The new size may still read back as the natural one. With a step of 8 and a natural width of
    // 245, a width of 250 is stored as 31, read as 248 and snapped to 245.
    text = format_metafile_region_format(format);
}

int metafile_format_flags(std::string_view text) {
    return parse_metafile_region_format(text).flags;
}

void set_metafile_format_byte_count(std::string& text, long count) {
    metafile_region_format format = parse_metafile_region_format(text);
    // `load_metafile_record` reads as many bytes as this field says, so it has to match the bits
    // that are saved with the text.
    format.byte_count = count;
    text = format_metafile_region_format(format);
}

} // namespace solvane
