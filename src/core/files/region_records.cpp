// Reading and writing runs of region records.

#include "core/files/region_records.h"

#include "books/edited_sections.h"
#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/files/attribute_block.h"
#include "core/files/file_version.h"
#include "core/files/header_records.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"

#include <cstdlib>
#include <utility>

namespace solvane {
namespace {

// Ids and flags are stored as signed 16-bit numbers.
int stored_word(std::uint32_t value) {
    return static_cast<std::int16_t>(value);
}

std::uint32_t widened_word(int stored) {
    return static_cast<std::uint32_t>(std::int32_t{static_cast<std::int16_t>(stored)});
}

} // namespace

bool region_reader::read_region_record(std::string_view line) {
    if (region_kind_from_keyword(record_keyword(line)) == region_type::attributes) {
        read_region_attributes(last_read_, in_);
        return true;
    }
    region_record* region = read_region_header(line);
    if (region == nullptr) {
        report_damage();
        return false;
    }
    read_body(region);
    return true;
}

void region_reader::read_remaining_records() {
    while (!memory_reserves_low()) {
        const std::optional<std::string> line = skip_to_dot_record(in_);
        if (!line || !read_region_record(*line))
            return;
    }
}

region_record* region_reader::read_region_header(std::string_view line) {
    const std::optional<region_header> header = scan_region_header(line);
    return header && advance_position(*header) ? link_new_region(*header) : nullptr;
}

bool region_reader::advance_position(const region_header& header) {
    const bool old_format = purpose_ != purpose::paste && reading_old_format();
    const std::int64_t column_step = old_format ? convert_old_position(grid_step_x) : grid_step_x;
    const std::int64_t row = position_.row + header.row * std::int64_t{grid_step_y};
    const std::int64_t column = position_.column + header.column * column_step;
    if (std::abs(row) > largest_coordinate || std::abs(column) > largest_coordinate)
        return false;
    position_ = {static_cast<int>(row), static_cast<int>(column)};
    return true;
}

region_record* region_reader::link_new_region(const region_header& header) {
    // A keyword that is not known is taken for a text's.
    const bool is_equation = region_kind_from_keyword(header.keyword) == region_type::equation;
    region_record* region =
        new_region_record(box_at(position_), is_equation ? region_type::equation : region_type::text, nullptr);
    if (purpose_ != purpose::load) {
        region->id = next_region_id();
    } else if (header.serial != 0 && !reading_old_format()) {
        region->id = widened_word(header.serial);
        region->flags = widened_word(header.flags);
    }
    if (purpose_ == purpose::paste)
        rcbl_insert(this_document, region);
    else
        rcbl_append(this_document, region);
    return region;
}

void region_reader::read_body(region_record* region) {
    region->data = region_kind_descriptor(region->type).read(in_, *region);
    last_read_ = region->data ? region : nullptr;
    if (last_read_ != nullptr) {
        // A region that reached above the top of the page has gone down; those that follow keep their distance.
        position_ = anchor_point(region->bounds);
        if (purpose_ != purpose::load)
            extend_marked_range(region);
        return;
    }

    const bool was_text = region->type == region_type::text;
    lost_text_region_ = lost_text_region_ || was_text;
    remove_region(region);
    // The caller reports low memory and a text that could not be pasted. The reader of old texts gives its own
    // warning, and drops their page breaks on purpose.
    if (!memory_reserves_low() && !(was_text && (purpose_ == purpose::paste || reading_old_format())))
        report_damage();
}

void region_reader::report_damage() {
    if (stream_error(in_))
        report_read_error(in_);
    else if (!std::exchange(damage_reported_, true))
        show_error_message(message::invalid_document_file);
}

bool region_writer::write_region_record(const region_record& region) {
    // An editor is only just starting it, or has nothing in it yet or any more.
    if (!region.data || is_empty_active_equation(region))
        return true;
    const region_kind& kind = region_kind_descriptor(region.type);
    const sheet_point anchor = anchor_point(region.bounds);
    const sheet_point offset = anchor - std::exchange(position_, anchor);

    region_header header{std::string(kind.keyword), offset.row / grid_step_y, offset.column / grid_step_x};
    if (purpose_ == purpose::worksheet) {
        header.serial = stored_word(region.id);
        header.flags = stored_word(region.flags);
    }
    if (!wrtrec(out_, format_region_header(header)) || !kind.write(out_, region.data))
        return false;
    if (region.attributes && book_writing_flag())
        write_region_attributes(out_, region);
    return !stream_error(out_);
}

} // namespace solvane
