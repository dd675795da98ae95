// The RTF writer.

#include "text/rtf_writer.h"

#include "core/base/text.h"
#include "text/coded_text.h"
#include "text/font_state.h"

namespace solvane {
namespace {

// Gathers running text into records, broken at a blank where possible and never inside a control word.
class record_accumulator {
public:
    explicit record_accumulator(string_table& records) : records_(records) {}

    void emit_rtf_record_text(std::string_view text) {
        // A piece is added whole, so a control word or escaped character never straddles two
        // records. It must not be empty, since its first character is read here.
        const bool at_blank =
            pending_.size() >= shortest_record && (is_blank(text.front()) || is_blank(pending_.back()));
        // With 250 bytes pending, a piece of 4 still fits and one of 5 starts a new record. A
        // single piece longer than the limit is not cut and gets a record of its own.
        if (at_blank || pending_.size() + text.size() > longest_record)
            flush_rtf_record();
        pending_ += text;
    }

    void flush_rtf_record() {
        if (!pending_.empty())
            records_.push_back(pending_);
        pending_.clear();
    }

private:
    static constexpr std::size_t shortest_record = 40;
    static constexpr std::size_t longest_record = 254;

    string_table& records_;
    std::string pending_;
};

void write_rtf_font_table(string_table& records, const string_table& faces) {
    records.emplace_back("{\\fonttbl");
    for (std::size_t index = 0; index < faces.size(); ++index) {
        std::string face = faces[index];
        // A semicolon ends a face's entry in the font table, so one inside the name would cut it
        // short.
        std::erase_if(face, [](char character) { return needs_escape(character) || character == ';'; });
        records.push_back("{\\f" + std::to_string(index) + "\\fnil " + face + ";}");
    }
    records.emplace_back("}");
}

// RTF measures in half points.
std::string code_as_rtf(std::string_view code) {
    const parsed_rtf_code word = parse_rtf_code(code);
    switch (word.code) {
    case rtf_code::size:
    case rtf_code::raise:
    // A size of 12 points becomes 24.
    case rtf_code::lower: return rtf_code_string(word.code, 2 * word.number);
    case rtf_code::underline_off: return "\\ulnone ";
    default: return std::string(code);
    }
}

} // namespace

string_table write_rtf_text(std::string_view text, int from, int to, const rtf_fonts& fonts) {
    string_table records{"{\\rtf1\\ansi \\deff" + std::to_string(fonts.default_face)};
    write_rtf_font_table(records, fonts.faces);

    record_accumulator body(records);
    body.emit_rtf_record_text("{\\plain ");
    int offset = 0;
    for_each_item(text, [&](const coded_item& item) {
        // Codes outside the range are written too, and their length counts towards the offset, so
        // both bounds are positions in the coded text. An item belongs to the range by where it
        // begins.
        if (item.is_code())
            body.emit_rtf_record_text(code_as_rtf(item.bytes));
        else if (offset >= from && offset < to)
            body.emit_rtf_record_text(item.character() == paragraph_end ? "\\par " : item.bytes);
        offset += item.size();
    });
    body.emit_rtf_record_text("}");
    // The outer group's brace goes straight into the records, so pending text must be there first.
    body.flush_rtf_record();
    records.emplace_back("}");
    return records;
}

} // namespace solvane
