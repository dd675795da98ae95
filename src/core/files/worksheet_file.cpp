// Reading and writing worksheets: a header line, the settings, then the regions.

#include "core/files/worksheet_file.h"

#include "books/edited_sections.h"
#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/files/file_version.h"
#include "core/files/header_records.h"
#include "core/files/region_records.h"
#include "core/files/settings.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "equation/edit/cursor.h"
#include "eval/recalc/solve_blocks.h"
#include "graphics/print/page_layout.h"

#include <algorithm>
#include <unordered_set>

namespace solvane {
namespace {

constexpr std::string_view worksheet_keyword = "SLVN";
constexpr std::string_view older_worksheet_keyword = "SWD";
constexpr std::string_view settings_keyword = "CMD";

// A version's leading digits name the release; files of any later release are refused.
constexpr std::uint32_t versions_per_release = 1000000;

constexpr int editable_inches_across = 8;
// Ids up to this value raise the document's id counter in settle_region_ids(); larger ones are
// kept but leave the counter alone.
constexpr std::uint32_t largest_serial = 0x7FFF;

bool is_worksheet_keyword(std::string_view keyword) {
    return keyword == worksheet_keyword || keyword == older_worksheet_keyword;
}

std::optional<worksheet_header> read_acceptable_header(stream& in) {
    const worksheet_header header = scan_worksheet_header(skip_to_dot_record(in).value_or(""));
    // Tested before the keyword, so that a failed read is not reported as a wrong kind of file.
    if (stream_error(in))
        return std::nullopt;
    if (!is_worksheet_keyword(header.keyword)) {
        show_error_message(message::not_a_document);
        return std::nullopt;
    }
    // Integer division leaves only the release. Were the current version 3000005, a file of
    // 3999999 would give 3 and pass, while 4000000 would give 4 and be refused.
    if (header.version / versions_per_release > current_file_version / versions_per_release) {
        show_error_message(message::document_too_new);
        return std::nullopt;
    }
    return header;
}

int column_of_steps(int steps) {
    // The count is limited before it is multiplied, so a huge number in a header cannot overflow,
    // and a negative one becomes column 0.
    return std::clamp(steps, 0, largest_coordinate / grid_step_x) * grid_step_x;
}

// The settings of a file that is inserted into another document are skipped.
void read_records(stream& in, region_reader::purpose purpose, sheet_point offset) {
    if (reading_old_format())
        show_warning(message::earlier_version_document);
    region_reader regions(in, purpose, offset);
    // Three things end the loop: low memory, no further dot record, or a record that the region
    // reader turns down. The function returns nothing, so its callers test memory_reserves_low()
    // again to learn of the first.
    while (!memory_reserves_low()) {
        const std::optional<std::string> line = skip_to_dot_record(in);
        if (!line)
            break;
        if (record_keyword(*line) != settings_keyword) {
            if (!regions.read_region_record(*line))
                break;
        } else if (purpose == region_reader::purpose::load) {
            // Skips the dot and the keyword: of ".CMD X" the first 1 + 3 characters go and " X" is
            // executed.
            execute_setting_line(std::string_view(*line).substr(1 + settings_keyword.size()), in,
                                 line_trust::settings_only);
        }
    }
    // Done however the loop ended, since the list may have changed: the equation cursor is left
    // pointing at nothing, and an earlier scan for solve blocks no longer counts.
    set_eqn_cursor(nullptr, nullptr, caret_at_x(0));
    invalidate_solve_block_scan();
}

// Gives the regions that came without an id the lowest free ones, and makes sure that the counter
// never gives out an id that is in use.
void settle_region_ids(const worksheet_header& header) {
    // All ids must be known before the first is given out, hence two passes. With ids 0, 1, 0, 3
    // the first gap is 2 and the next 4, so the list becomes 2, 1, 4, 3 and the counter ends at 4
    // or at the header's higher value.
    std::unordered_set<std::uint32_t> taken;
    std::uint32_t highest = header.id_counter;
    for (const region_record& region : regions_of(this_document)) {
        taken.insert(region.id);
        if (region.id <= largest_serial)
            highest = std::max(highest, region.id);
    }
    std::uint32_t fresh = 0;
    for (region_record& region : regions_of(this_document)) {
        // Runs until the region has an id. `fresh` only grows, so an id given here cannot come up
        // again and need not be added to `taken`.
        while (region.id == 0) {
            if (!taken.contains(++fresh))
                region.id = fresh;
        }
    }

    document_slot& slot = document_at();
    slot.region_id_counter = std::max(highest, fresh);
    slot.author_id_threshold = 0;
    // Uses the counter set just above when the header holds no threshold, so the order of these
    // assignments matters.
    if (in_book_window())
        slot.author_id_threshold = header.author_threshold != 0 ? header.author_threshold : slot.region_id_counter;
}

// Old files count their columns from the page's left edge, and their regions were smaller.
void load_old_format_records(stream& in) {
    // The origin is 0 only while the records are read. Afterwards it is put back and the regions
    // move by the same amount: with an origin of 100, one stored at column 40 ends at 140.
    const int origin = page_get_origin_x(this_document);
    page_set_origin_x(this_document, 0);
    read_records(in, region_reader::purpose::load, {});
    page_set_origin_x(this_document, origin);
    shift_regions_horizontally(this_document, origin);
    separate_overlapping_regions(this_document);
}

bool read_worksheet_body(stream& in) {
    const std::optional<worksheet_header> header = read_acceptable_header(in);
    if (!header)
        return false;
    // Must outlive the reading of the records, because reading_old_format() is asked again further
    // down, without being handed the header.
    const file_version_scope version(header->version);
    if (reading_old_format()) {
        load_old_format_records(in);
    } else {
        // The header holds both edges in grid steps, as header_of_current_document() writes them;
        // here they become columns again.
        page_set_origin_x(this_document, column_of_steps(header->left));
        page_set_right_edge(this_document, column_of_steps(header->right));
        read_records(in, region_reader::purpose::load, {});
    }
    // Also done when memory ran short, because the regions read so far stay in the document and
    // need ids.
    settle_region_ids(*header);
    if (!memory_reserves_low())
        return true;
    show_error_message(message::out_of_memory_reading);
    return false;
}

worksheet_header header_of_current_document() {
    const document_slot& slot = document_at();
    return {.keyword = std::string(worksheet_keyword),
            .version = current_file_version,
            .left = page_get_origin_x(this_document) / grid_step_x,
            .right = page_get_right_edge(this_document) / grid_step_x,
            .id_counter = slot.region_id_counter,
            .author_threshold = book_writing_flag() ? slot.author_id_threshold : 0};
}

bool write_records(stream& out) {
    if (!wrtrec(out, format_file_header(header_of_current_document())) || !write_settings_records(out, true))
        return false;
    region_writer regions(out, region_writer::purpose::worksheet, {});
    for (const region_record& region : regions_of(this_document)) {
        if (!regions.write_region_record(region))
            return false;
    }
    return true;
}

} // namespace

bool read_worksheet(int doc, stream& in) {
    // Everything below works on `this_document` and document_at(), so the document must be made
    // current first.
    const document_scope scope(doc);
    // Both flags get their old values back on every return, whereas `read_failed` keeps its new
    // value for later readers.
    const scoped_value reading(worksheet_reading.reading_file, true);
    const scoped_value loading(worksheet_reading.loading_document, true);
    worksheet_reading.read_failed = !read_worksheet_body(in);
    if (const region_record* last = rcbl_last_record(this_document)) {
        // The last region in list order sets the limit, after a failed read too, since what was
        // read stays.
        document_at().row_limit = last->bounds.anchor_row;
        document_at().column_limit = editable_inches_across * units_per_inch_x;
    } else if (!in_book_window()) {
        // A worksheet saved empty is opened as empty as it was: open to edits. A section takes none.
        document_at().row_limit = doc_row_limit(this_document);
        document_at().column_limit = doc_col_limit(this_document);
    }
    return !worksheet_reading.read_failed;
}

bool open_worksheet_file(int doc, std::string_view path) {
    // A string_view need not end in a zero character, so the name is copied for the message's
    // c_str().
    const std::string name(path);
    if (std::optional<stream> file = open_input_file(name))
        return read_worksheet(doc, *file);
    worksheet_reading.read_failed = true;
    show_error_message(message::cannot_open_document, name.c_str());
    return false;
}

bool append_worksheet(stream& in, sheet_point offset) {
    const std::optional<worksheet_header> header = read_acceptable_header(in);
    if (!header)
        return false;
    // `loading_document` is left as it is, unlike in read_worksheet(): these regions join a
    // document that already has contents.
    const scoped_value reading(worksheet_reading.reading_file, true);
    const file_version_scope version(header->version);
    read_records(in, region_reader::purpose::insert, offset);
    if (memory_reserves_low()) {
        show_error_message(message::out_of_memory_inserting);
        // The inserted regions are selected, so deleting the selection takes the partial insertion
        // back out.
        cut_marked_region();
        return false;
    }
    if (reading_old_format())
        separate_overlapping_regions(this_document);
    return true;
}

bool is_worksheet_file(std::string_view path) {
    std::optional<stream> file = open_input_file(std::string(path));
    if (!file)
        return false;
    // Lines before the first one with a dot are passed over, and that one alone decides; a file
    // without any is no worksheet.
    while (const std::optional<std::string> line = stream_gets(*file)) {
        if (line->starts_with('.'))
            return is_worksheet_keyword(record_keyword(*line));
    }
    return false;
}

bool write_worksheet(int doc, stream& out) {
    const document_scope scope(doc);
    if (write_records(out))
        return true;
    // The same failure means a full memory for a stream kept there and a file problem for any
    // other, so the kind chooses the message.
    show_error_message(out.kind() == stream_kind::memory ? message::not_enough_memory : message::problem_saving_file);
    return false;
}

bool save_worksheet_file(int doc, std::string_view path, bool compressed) {
    // Calls write_records() and not write_worksheet(), which shows a message of its own; the user
    // would then see two for one failure.
    return write_file_safely(path, compressed, [doc](stream& out) {
        const document_scope scope(doc);
        return write_records(out);
    });
}

bool write_file_safely(std::string_view path, bool compressed, const std::function<bool(stream&)>& write) {
    const std::string name(path);
    std::optional<stream> file = compressed ? open_compressed_output_file(name) : open_output_file(name);
    if (!file) {
        show_error_message(message::unable_to_open, name.c_str());
        return false;
    }
    // Closing counts as part of the writing, since the last of the data may fail to arrive only
    // then. It is not reached when `write` has failed.
    if (write(*file) && close_output_stream(*file))
        return true;
    show_error_message(message::problem_saving_file);
    return false;
}

} // namespace solvane
