// The fonts of text regions: the default one, changes to the selection, and what the font bar shows.

#include "text/text_fonts.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/files/record_strings.h"
#include "graphics/fonts/installed_fonts.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/font_groups.h"
#include "text/text_editor.h"
#include "text/text_region.h"
#include "text/text_runs.h"

#include <algorithm>
#include <cstdint>

namespace solvane {
namespace {

// Translates font requests into partial changes, in which an empty field means that the request
// says nothing about that property, and reports the font that the selection has in common. A
// change runs from a parsed record through font_change_of to change_selection_font, which settles
// position and size before the text is rewritten. The report goes the other way: it walks the
// codes of the selected span and merges the fonts it meets. Both work on the block, marks and
// caret held in text_editor. The default font takes a separate path that ends in wrapping all text
// regions again.
std::optional<bool> attribute_change(int value) {
    if (value != 0 && value != 1)
        return std::nullopt;
    return value == 1;
}

// The position stays in thirds of the size until the size is known.
std::optional<int> position_change(int thirds) {
    // No position differs from position 0, which is a real change that puts text back on the
    // baseline.
    if (thirds == font_info_record::no_position)
        return std::nullopt;
    // Only the low byte counts, read as signed, so 255 becomes -1 and 1 stays 1.
    return static_cast<std::int8_t>(thirds);
}

rtf_font_state font_change_of(const font_style_record& record) {
    rtf_font_state change{.bold = attribute_change(record.bold),
                          .italic = attribute_change(record.italic),
                          .underline = attribute_change(record.underline),
                          .position = position_change(record.tag)};
    if (record.face != font_info_record::no_change)
        change.face = intern_face_name(record.face);
    // A size of zero or less leaves the size open; one that is too large is capped, not refused.
    if (record.points > 0)
        change.points = std::min(record.points, largest_font_points);
    return change;
}

rtf_font_state state_of_character_at(int offset) {
    const text_block& block = *text_editor.cText;
    // Codes standing between the offset and the character are skipped first, so that the state
    // includes them.
    const int character = forward_skip_rtf_code(block.text, offset);
    return compute_state_at(block, position_of_offset(block, character)).get_current_font_info();
}

// Raised and lowered text is set in the largest size that is at most two thirds of its own.
std::optional<int> choose_reduced_size(const font_info_record& current, const rtf_font_state& change) {
    // The division rounds down: 12 points give a target of 8, and 10 points give 6. On the
    // baseline the present size itself is the target.
    const int target = change.position == 0 ? current.points : current.points * 2 / 3;
    const std::string& face = change.face ? *face_name_by_index(*change.face) : current.face;
    std::optional<int> chosen;
    for (const font_size_entry& size : load_font_sizes(face)) {
        // The first size is taken whatever it is, so a target below all sizes still yields one.
        // After that the last fitting entry wins, which is the largest only while the list
        // ascends.
        if (!chosen || size.points <= target)
            chosen = size.points;
    }
    return chosen;
}

// Leaves the same characters selected, with the caret at their start.
void change_selection_font(rtf_font_state change) {
    if (text_selection_empty())
        return;
    const text_block& block = *text_editor.cText;
    const text_span span = selected_span();
    if (change.position) {
        // The first selected character alone sets the measure, so one shift and one size go to the
        // whole selection.
        const font_info_record current = complete_font_state(state_of_character_at(span.from));
        // Thirds become points here, with the size divided first: at 10 points a third is 3, so -2
        // gives -6, which is raised.
        change.position =
            std::clamp(*change.position * (current.points / 3), -largest_font_points, largest_font_points);
        // Must follow the step above only in that position is known to be set; a size named by the
        // request itself is kept.
        if (!change.points)
            change.points = choose_reduced_size(current, change);
    }
    begin_text_edit();
    // Inserted codes move offsets within the text, so the ends are kept as character numbers and
    // turned back into positions after the change.
    const int start = charNumber(block, text_editor.marks.start);
    const int end = charNumber(block, text_editor.marks.end);
    change_text_font(span, change, start);
    select_text(text_editor.caret, toCharNumber(block, end));
}

// Once a property is mixed it stays so, because a later differing value only sets it to mixed
// again.
template <typename Value>
void merge_property(Value& common, const Value& other, const Value& mixed) {
    if (common != other)
        common = mixed;
}

// With the position still in points.
selection_font font_of(const rtf_font_state& state) {
    const font_info_record font = complete_font_state(state);
    return {font.face, font.points, font.bold, font.italic, font.underline, font.position};
}

selection_font get_text_selection_font_info() {
    const text_block& block = *text_editor.cText;
    if (text_selection_empty())
        return font_of(compute_state_at(block, text_editor.caret).get_current_font_info());

    const text_span span = selected_span();
    // A default selection_font holds the mixed value of every property.
    const selection_font mixed;
    selection_font common = font_of(state_of_character_at(span.from));
    rtf_stack state = compute_state_at(block, text_editor.marks.start);
    bool after_code = false;
    for_each_item(std::string_view(block.text).substr(span.from, span.to - span.from), [&](const coded_item& item) {
        if (item.is_code()) {
            // The font can change only at a code, so codes just update the state, and only the
            // first character after a group of them is compared.
            state.apply(item.bytes);
        } else if (after_code) {
            const selection_font font = font_of(state.get_current_font_info());
            merge_property(common.face, font.face, mixed.face);
            for (const auto property : {&selection_font::points, &selection_font::bold, &selection_font::italic,
                                        &selection_font::underline, &selection_font::position})
                merge_property(common.*property, font.*property, mixed.*property);
        }
        after_code = item.is_code();
    });
    return common;
}

} // namespace

void apply_font_to_text(std::string_view record) {
    if (const std::optional<font_style_record> style = parse_font_style_record(record))
        change_selection_font(font_change_of(*style));
    else
        report_internal_error("apply_font_to_text: bad data parameter");
}

void apply_symbol_font() {
    const rtf_font_state greek{.face = intern_face_name(default_font_face(font_tag::symbols))};
    if (!text_selection_empty()) {
        change_selection_font(greek);
        return;
    }
    const text_block& block = *text_editor.cText;
    const int number = charNumber(block, text_editor.caret);
    if (number == 0)
        return;
    // The character is selected for a moment so that the same routine as for a real selection can
    // change it. With the caret after five characters, this spans numbers 4 to 5.
    select_text(toCharNumber(block, number - 1), text_editor.caret);
    change_selection_font(greek);
    set_text_marks({});
    // Past the end of the Greek group, so that typing goes on in the font that was there before.
    const int after = text_offset(block, toCharNumber(block, number));
    place_text_caret(position_of_offset(block, forward_skip_rtf_code(block.text, after)));
}

void apply_baseline_offset(std::string_view thirds) {
    if (const std::optional<int> position = text_scanner(thirds).integer())
        change_selection_font({.position = position_change(*position)});
}

selection_font get_selection_font_info() {
    // With no text being edited, the result equals that of a selection mixed in every property.
    if (text_editor.cText == nullptr)
        return {};
    selection_font font = get_text_selection_font_info();
    // Points are reduced to a direction only after merging, so text raised by 3 and text raised by
    // 4 points together count as mixed.
    if (font.position != 0 && font.position != selection_font::mixed_position)
        font.position = font.position > 0 ? selection_font::lowered : selection_font::raised;
    return font;
}

int get_selection_font_flags() {
    return get_selection_font_info().position;
}

void change_default_text_font(std::string_view record) {
    const std::optional<font_style_record> style = parse_font_style_record(record);
    if (!style) {
        report_internal_error("change_default_text_font: bad data parameter");
        return;
    }
    // The record and set_font_style mark an unchanged face differently, hence the translation.
    const std::string_view face = style->face == font_info_record::no_change ? keep_face : style->face;
    set_font_style(font_tag::text, face, style->points, style->bold, style->italic, style->underline);
    mark_document_changed();
    // Must come after the new style is set, since text that leaves a property open takes it from
    // the Text tag when measured.
    rewrap_all_text_regions();
}

} // namespace solvane
