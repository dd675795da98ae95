// The body of a text region in a worksheet file: a header record and RTF, or in old files lines of plain text.

#include "core/base/messages.h"
#include "core/base/old_characters.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/files/file_version.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/print/page_layout.h"
#include "text/coded_text.h"
#include "text/font_groups.h"
#include "text/line_wrap.h"
#include "text/rtf_exchange.h"
#include "text/rtf_reader.h"
#include "text/text_block.h"
#include "text/text_region.h"
#include "text/text_runs.h"

#include <algorithm>
#include <cmath>

namespace solvane {
namespace {

constexpr char region_letter = 'a';
constexpr char paragraph_letter = 'b';
constexpr char page_break_letter = 'x';
constexpr std::string_view page_break_record = "C x1,1,0,0";

std::optional<text_kind> kind_of_letter(std::string_view header) {
    switch (header.empty() ? '\0' : header.front()) {
    case region_letter: return text_kind::region;
    case paragraph_letter: return text_kind::paragraph;
    case page_break_letter: return text_kind::page_break;
    default: return std::nullopt;
    }
}

void move_region_to_column(region_record& region, int column) {
    set_region_box(region, offset_box(0, column - region.bounds.left, region.bounds));
}

void move_region_to_page_origin(region_record& region) {
    move_region_to_column(region, page_get_origin_x(this_document));
}

text_block* finish_block(region_record& region, text_kind kind, int wrap_width, std::string text) {
    text_block& block = make_text_block(region, kind, std::clamp(wrap_width, text_min_width, text_max_width));
    block.text = std::move(text);
    wrap(block);
    update_text_region_box(block);
    return &block;
}

// ---- The current form

// The records up to the RTF's closing brace. Where there is no RTF, the next record is not ours to take.
std::string read_rtf_records(stream& input) {
    std::string rtf;
    if (!input.unread().starts_with('{'))
        return rtf;
    std::string record;
    int depth = 0;
    do {
        if (read_record(input, record) != record_status::read)
            break;
        depth += rtf_depth_change(record);
        rtf += record + '\n';
    } while (depth > 0);
    return rtf;
}

int wrap_width_of(std::string_view field, int pixels_per_unit, const region_record& region) {
    const std::optional<double> units = parse_real(field);
    if (!units)
        return default_wrap_width(region.bounds.left);
    return static_cast<int>(std::clamp<double>(std::floor(*units * pixels_per_unit + 0.5), 0, text_max_width));
}

// "Cg a12.5,40.0,57" has its widths in grid steps and "C a100,320,57" in pixels. Only the second, the wrap width, is
// needed: the width in use and the size of the text follow from the text.
text_block* txt_parse_3_0(stream& input, region_record& region, std::string_view header) {
    const bool in_grid_steps = header.starts_with("Cg");
    const std::string_view rest = trim_blanks(header.substr(in_grid_steps ? 2 : 1));
    const std::vector<std::string_view> fields = split_text(rest, ',');
    const std::optional<text_kind> kind = kind_of_letter(rest);
    if (!kind || fields.size() < 3)
        return nullptr;

    if (kind != text_kind::region)
        move_region_to_page_origin(region);
    const int wrap_width = wrap_width_of(fields[1], in_grid_steps ? grid_step_x : 1, region);
    const std::string rtf = kind == text_kind::page_break ? "" : read_rtf_records(input);
    return finish_block(region, *kind, wrap_width, read_rtf_into_text_region(rtf, rtf_binary_data::none));
}

// ---- The old form

// One line, to stand inside a group. A Greek letter interrupts that group with one of its own.
std::string convert_old_text(std::string_view line) {
    std::string text;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const int code = static_cast<unsigned char>(line[at]);
        if (reading_old_format() && is_mapped_symbol_char(code)) {
            text += "}{" + rtf_code_string(rtf_code::face, intern_face_name("Symbol"));
            append_coded_character(text, static_cast<char>(map_symbol_char(code)));
            text += "}{";
        } else if (line[at] == paragraph_end) {
            text += paragraph_end;
        } else {
            append_coded_character(text, line[at]);
            if (line.substr(at).starts_with("\\\\"))
                ++at;
        }
    }
    return text;
}

// The first of `count` numbers parted by commas; nothing unless all are there.
std::optional<int> first_of_numbers(std::string_view text, int count) {
    text_scanner fields(text);
    const std::optional<int> first = fields.integer();
    for (int field = 1; field < count; ++field) {
        if (!fields.literal(",") || !fields.integer())
            return std::nullopt;
    }
    return first;
}

// The header is "lines,size", or a kind letter and "lines,n,n,size".
text_block* txt_parse_old_swd(stream& input, region_record& region, std::string_view header) {
    constexpr int width_to_spare = 2;
    const std::optional<text_kind> kind = kind_of_letter(header);
    const std::optional<int> line_count = kind ? first_of_numbers(header.substr(1), 4) : first_of_numbers(header, 2);
    if (!line_count)
        show_warning(message::old_file_syntax_error);
    if (!line_count || kind == text_kind::page_break)
        return nullptr;

    set_font_style(font_tag::text, "Courier", keep_points, keep_attribute, keep_attribute, keep_attribute);
    std::string text;
    std::string record;
    int widest = 0;
    for (int line = 0; line < *line_count && read_record(input, record) == record_status::read; ++line) {
        const std::string converted = convert_old_text(record);
        widest = std::max(widest, measure_line_prefix('{' + converted, {}));
        text += converted;
    }
    text = reapply_text_fonts('{' + text + '}').text;

    if (kind != text_kind::paragraph)
        return finish_block(region, text_kind::region, widest + width_to_spare, std::move(text));
    move_region_to_column(region, std::min(region.bounds.left, 0));
    return finish_block(region, text_kind::paragraph, text_region_available_width(), std::move(text));
}

// Earlier versions reserve this much for the text: each display line with its hyphen mark and a terminator.
int stored_size(const text_block& block) {
    const auto hyphens =
        std::count_if(block.lines.begin(), block.lines.end(), [](const display_line& line) { return line.hyphenated; });
    return length_of(block.text) + text_line_count(block) + static_cast<int>(hyphens);
}

bool write_text_header(stream& output, const text_block& block) {
    const auto in_grid_steps = [](int pixels) { return static_cast<double>(pixels) / grid_step_x; };
    return wrtrec(output,
                  format_text("Cg %c%f,%f,%d", block.kind == text_kind::paragraph ? paragraph_letter : region_letter,
                              in_grid_steps(compute_text_region_box(block).right), in_grid_steps(block.wrap_width),
                              stored_size(block)));
}

} // namespace

text_block* read_text_region(stream& input, region_record& region) {
    std::string header;
    if (read_record(input, header) == record_status::read && !header.empty()) {
        if (header.front() == 'C')
            return txt_parse_3_0(input, region, header);
        if (is_digit(header.front()) || kind_of_letter(header))
            return txt_parse_old_swd(input, region, header);
    }
    return nullptr;
}

bool write_text_region(stream& output, const text_block* block) {
    if (block == nullptr)
        return true;
    if (block->kind == text_kind::page_break)
        return wrtrec(output, page_break_record);
    const string_table records = write_text_region_rtf(block->text, 0, length_of(block->text));
    return write_text_header(output, *block) &&
           std::ranges::all_of(records, [&](const std::string& record) { return wrtrec(output, record); });
}

} // namespace solvane
