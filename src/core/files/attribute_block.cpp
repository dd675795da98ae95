// The stored form of a region's hyperlink.

#include "core/files/attribute_block.h"

#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/files/header_records.h"
#include "core/files/transfer_files.h"
#include "core/regions/region.h"
#include "equation/syntax/stored_form.h"
#include "exchange/clipboard.h"

#include <algorithm>
#include <array>
#include <utility>

namespace solvane {
namespace {

constexpr std::string_view block_start = ".ATT";
constexpr std::string_view block_end = ".ATT_END";
constexpr std::string_view status_record = ".STATUS";

enum class target_form { none, rest_of_line, following_lines };

struct action_record {
    region_action action;
    std::string_view keyword;
    std::string_view word; // empty when the target follows the keyword
    target_form target;
};

// A plain GOTO comes after those with a fixed argument, since it takes any.
constexpr std::array<action_record, 10> action_records{{
    {region_action::previous_section, "GOTO", "PREV_DOC", target_form::none},
    {region_action::next_section, "GOTO", "NEXT_DOC", target_form::none},
    {region_action::contents, "GOTO", "TOC", target_form::none},
    {region_action::index, "GOTO", "INDEX", target_form::none},
    {region_action::page_up, "GOTO", "PREV_PAGE", target_form::none},
    {region_action::page_down, "GOTO", "NEXT_PAGE", target_form::none},
    {region_action::go_to, "GOTO", "", target_form::rest_of_line},
    {region_action::paste_direct, "PASTE", "DIRECT", target_form::following_lines},
    {region_action::paste_file, "PASTE", "FILE", target_form::rest_of_line},
    {region_action::popup, "POPUP", "", target_form::rest_of_line},
}};

// What follows the first word and the one blank after it.
std::string_view after_first_word(std::string_view text) {
    return text.substr(std::min(count_leading_nonblanks(text) + 1, text.size()));
}

bool is_action_keyword(std::string_view keyword) {
    return std::ranges::find(action_records, keyword, &action_record::keyword) != action_records.end();
}

bool argument_fits(const action_record& record, std::string_view argument) {
    if (record.target == target_form::none)
        return equal_ignoring_case(trim_blanks(argument), record.word);
    return record.word.empty() || text_scanner(argument).word() == record.word;
}

void read_action(std::string_view line, region_attributes& attributes) {
    const std::string_view argument = after_first_word(line);
    for (const action_record& record : action_records) {
        if (record.keyword != record_keyword(line) || !argument_fits(record, argument))
            continue;
        attributes.action = record.action;
        attributes.target_text.clear();
        if (record.target == target_form::rest_of_line)
            attributes.target_text = record.word.empty() ? argument : after_first_word(argument);
        return;
    }
}

void append_line(std::string& text, std::string_view line) {
    if (!text.empty())
        text += '\n';
    text += line;
}

void write_action(stream& out, const region_attributes& attributes) {
    const auto record = std::ranges::find(action_records, attributes.action, &action_record::action);
    if (record == action_records.end())
        return;
    std::string text = "." + std::string(record->keyword);
    if (!record->word.empty())
        text += " " + std::string(record->word);
    if (record->target == target_form::rest_of_line)
        text += " " + attributes.target_text;
    else if (record->target == target_form::following_lines && !attributes.target_text.empty())
        append_line(text, attributes.target_text);
    wrtrec(out, text);
}

bool starts_with_picture(stream& in) {
    if (!open_region_buffer(in) || peek_region_kind(in) != region_type::equation || !skip_to_dot_record(in))
        return false;
    const node_kind kind = find_extended_kind(in);
    return kind == node_kind::bitmap || kind == node_kind::picture || kind == node_kind::metafile;
}

} // namespace

void read_region_attributes(region_record* region, stream& in) {
    region_attributes attributes = region != nullptr && region->attributes ? *region->attributes : region_attributes{};
    bool status_seen = false;
    bool action_seen = false;
    for (std::string line; read_record(in, line) == record_status::read;) {
        const std::string_view keyword = record_keyword(line);
        if (keyword == record_keyword(block_end))
            break;
        if (keyword == record_keyword(status_record)) {
            if (!std::exchange(status_seen, true))
                attributes.status_text = after_first_word(line);
        } else if (is_action_keyword(keyword)) {
            if (!std::exchange(action_seen, true))
                read_action(line, attributes);
        } else if (attributes.action == region_action::paste_direct) {
            append_line(attributes.target_text, line);
        }
    }
    if (region != nullptr)
        region->attributes = std::make_unique<region_attributes>(std::move(attributes));
}

void write_region_attributes(stream& out, const region_record& region) {
    if (!region.attributes)
        return;
    wrtrec(out, block_start);
    if (!region.attributes->status_text.empty())
        wrtrec(out, std::string(status_record) + " " + region.attributes->status_text);
    write_action(out, *region.attributes);
    wrtrec(out, block_end);
}

bool paste_direct_text_ok(stream& in) {
    const bool has_records = skip_to_dot_record(in).has_value();
    stream_seek(in, 0);
    const bool is_picture = starts_with_picture(in);
    stream_seek(in, 0);
    if (is_picture)
        show_warning(message::cannot_paste_bitmap_directly);
    return has_records && !is_picture;
}

std::optional<std::string> load_paste_direct_text() {
    stream buffer(clipboard_get_regions().value_or(""));
    if (!paste_direct_text_ok(buffer))
        return std::nullopt;
    std::string text;
    for (std::string line; read_record(buffer, line) == record_status::read;) {
        // A block inside the stored text would end the block that holds it.
        if (record_keyword(line) == record_keyword(block_start))
            read_region_attributes(nullptr, buffer);
        else
            append_line(text, line);
    }
    return text;
}

bool write_paste_direct_text(std::string_view text) {
    std::optional<stream> file = open_output_file(get_paste_file_path());
    return file && wrtrec(*file, text) && close_output_stream(*file);
}

} // namespace solvane
