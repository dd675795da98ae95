// The header lines of worksheets, region buffers and regions.

#include "core/files/header_records.h"

#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/files/file_version.h"
#include "core/regions/region_kind.h"

#include <algorithm>
#include <limits>

namespace solvane {
namespace {

constexpr std::string_view paste_keyword = "PAST";

std::uint32_t scan_unsigned(text_scanner& fields) {
    constexpr long long largest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(std::clamp(fields.long_integer().value_or(0), 0LL, largest));
}

bool starts_region(std::string_view line) {
    const region_type type = region_kind_from_keyword(record_keyword(line));
    return type == region_type::equation || type == region_type::text;
}

} // namespace

worksheet_header scan_worksheet_header(std::string_view line) {
    text_scanner fields(line);
    worksheet_header header;
    header.keyword = record_keyword(fields.word());
    header.version = scan_unsigned(fields);
    header.left = fields.integer().value_or(0);
    header.right = fields.integer().value_or(0);
    header.id_counter = scan_unsigned(fields);
    header.author_threshold = scan_unsigned(fields);
    return header;
}

std::string format_file_header(const worksheet_header& header) {
    return format_text(".%s %u %d %d %u %u", header.keyword.c_str(), header.version, header.left, header.right,
                       header.id_counter, header.author_threshold);
}

std::string format_paste_header(int left_overhang) {
    return format_file_header({std::string(paste_keyword), current_file_version, left_overhang});
}

std::optional<region_header> scan_region_header(std::string_view line) {
    text_scanner fields(line);
    region_header header;
    header.keyword = record_keyword(fields.word());
    for (int* field : {&header.row, &header.column, &header.serial, &header.flags}) {
        const std::optional<int> number = fields.integer();
        if (!number)
            return std::nullopt;
        *field = *number;
    }
    return header;
}

std::string format_region_header(const region_header& header) {
    return format_text(".%s %d %d %d %d", header.keyword.c_str(), header.row, header.column, header.serial,
                       header.flags);
}

std::string_view record_keyword(std::string_view line) {
    return line.starts_with('.') ? line.substr(1, count_leading_nonblanks(line) - 1) : std::string_view{};
}

std::optional<std::string> skip_to_dot_record(stream& in) {
    for (std::string line; read_record(in, line) == record_status::read;) {
        if (line.starts_with('.'))
            return line;
    }
    return std::nullopt;
}

std::optional<worksheet_header> open_region_buffer(stream& in) {
    const std::size_t start = stream_tell(in);
    const std::optional<std::string> line = skip_to_dot_record(in);
    if (!line)
        return std::nullopt;
    if (starts_region(*line)) {
        stream_seek(in, start);
        return worksheet_header{std::string(paste_keyword), plain_buffer_version, grid_step_x};
    }
    if (record_keyword(*line) != paste_keyword)
        return std::nullopt;
    worksheet_header header = scan_worksheet_header(*line);
    header.left = std::clamp(header.left, 0, largest_coordinate);
    return header;
}

region_type peek_region_kind(stream& in) {
    const std::size_t start = stream_tell(in);
    const std::string line = skip_to_dot_record(in).value_or("");
    stream_seek(in, start);
    return starts_region(line) ? region_kind_from_keyword(record_keyword(line)) : region_type::none;
}

int count_region_records(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(split_text(text, '\n'), starts_region));
}

} // namespace solvane
