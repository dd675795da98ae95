// The RTF reader: the translation of the words that we know into coded text, above the tokens of `rtf_tokens.h`.

#include "text/rtf_reader.h"

#include "core/base/text.h"
#include "platform/code_pages.h"
#include "platform/encoding.h"
#include "text/coded_text.h"
#include "text/font_groups.h"
#include "text/rtf_equations.h"
#include "text/rtf_fields.h"
#include "text/rtf_letters.h"
#include "text/rtf_list_tables.h"
#include "text/rtf_numbering.h"
#include "text/rtf_tokens.h"
#include "text/rtf_words.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace solvane {
namespace {

constexpr std::string_view style_sheet = "stylesheet";

// Groups that hold no running text, by the start of their first word. A field shows its result, and keeps its
// instruction (such as a link's address) to itself. What is there for readers that know no nested tables repeats
// what those tables' own words say.
constexpr std::string_view hidden_destinations[] = {
    "colortbl", style_sheet, "pict", "atnid", "footnote", "annotation", "header", "footer", "info",
    "fldinst",  "xe",        "bxe",  "ixe",   "txe",      "rxe",        "tc",     "bkmk",   "nonesttables",
};

// The hidden destinations by their first letter, in ASCII, and empty where a letter begins fewer.
constexpr std::size_t most_hidden_to_a_letter = 4;
constexpr auto hidden_by_first_letter = [] {
    std::array<std::array<std::string_view, most_hidden_to_a_letter>, 128> table{};
    for (const std::string_view name : hidden_destinations)
        *std::ranges::find(table.at(static_cast<unsigned char>(name.front())), std::string_view()) = name;
    return table;
}();

// Of the groups marked `\*`, which a reader may pass over whole, those whose text is shown. Some programs mark every
// field's result so, and a shape's instructions hold the words of a text box.
constexpr std::string_view shown_marked_destinations[] = {"fldrslt", "shpinst"};

// Of a shape, its properties (names and values), and the result that repeats a text box's words for readers that
// know no shapes; by their whole first word.
constexpr std::string_view hidden_shape_parts[] = {"sp", "shprslt"};

// Of a shape's instructions only its text box is shown, and in a group of shapes the shapes it holds: some writers
// keep more there, such as a frame's properties written out as words.
constexpr std::string_view shape_instructions = "shpinst";
constexpr std::string_view text_box_text = "shptxt";
constexpr std::string_view shown_shape_parts[] = {text_box_text, "shp", "shpgrp"};

// A character style: the words of its formatting, and the style that it is based on.
struct style_word {
    std::string name;
    std::optional<int> number;
};

struct character_style {
    std::vector<style_word> words;
    std::optional<int> based_on;
};

// The properties of a nested table's row, which end that row.
constexpr std::string_view nested_row_properties = "nesttableprops";

// Whether the word, with no number, is one of these.
template <std::size_t count>
bool is_word_of(const std::string_view (&words)[count], const rtf_token& word) {
    return !word.number && std::ranges::find(words, word.name) != std::end(words);
}

std::string halve_rtf_number(const measure_word& measure, int half_points) {
    return rtf_code_string(measure.code, std::clamp(half_points / 2, measure.least_points, largest_font_points));
}

constexpr int largest_byte = 0xFF;
constexpr int document_character_set = 1; // RTF's set of the document's own code page

// Tables nested deeper than this are read as if they lay at this depth.
constexpr int largest_table_depth = 64;

// A Unicode letter is written as its number, followed by a stand-in for readers that do not know it. The number is
// a signed 16-bit one, so that those above 32767 come negative.
constexpr int first_code_unit = -32768;
constexpr int last_code_unit = 65535;
constexpr int code_units = 65536;
constexpr int usual_stand_in_length = 1;

// RTF's size where the text gives none, in half points.
constexpr int rtf_default_half_points = 24;

// What numbers the paragraphs of a group: a list of the list table, by the number of its use (`\lsN`) and its level
// (`\ilvlN`), or else the older numbering given with the paragraph, by its place among those read.
struct paragraph_numbering {
    std::optional<int> list;
    int level = 0;
    std::optional<std::size_t> old;
};

// What a group sets for its text, and for the groups inside it.
struct group_state {
    int stand_in_length = usual_stand_in_length;
    std::optional<int> font;        // the RTF number of the font in force; none for the document's default
    std::optional<int> half_points; // the size in force, where the text gives one
    script_position script = script_position::none;
    int script_base = 0;  // the position, in points, that the script is moved from: the line's, but in an equation
    rtf_font_state coded; // what its text is drawn in, as coded text says it
    bool hidden = false;  // `\v`: the writer does not show it
    bool deleted = false; // a tracked deletion, which the writer no longer shows either
    bool carries_change = false;     // some code has been written inside it
    int change_depth = 0;            // how many groups that carry a change hold its text, itself once it does
    bool shape_instructions = false; // directly inside a shape's instructions
    bool styled = false;             // a character style has set some of its state
    letter_kinds kinds;              // the kind of the letters, and the properties of each kind
    paragraph_numbering numbering;   // a paragraph's property, which `\plain` keeps
    std::optional<int> list_font;    // of a list text, the font that its list's level names
    // What its letters are written in, worked out where the state changes rather than for each letter: how their
    // font's bytes are read, and their state, that of their kind where it has properties of its own. The state is
    // worked out at the first letter after a change, since it names its face, and a face that is named becomes
    // one of the program's faces, which its files list.
    byte_reading reading;
    std::optional<rtf_font_state> letters;
};

// Of the text written so far, a group that is open and the state in force in it.
struct written_group {
    rtf_font_state state;
    std::optional<std::size_t> owner; // the RTF group (by its depth) whose brace opened it; none outside every group
};

// The state stack keeps five levels, the outermost outside every group. The reader opens groups up to one short of
// its last, which is left for a letter that is shown in another face (`{\fN x}`); deeper formatting is written as
// codes in the group that is open, and undone by codes where it ends.
constexpr std::size_t largest_written_depth = rtf_stack::level_count - 2;

// Whether a state can become another by codes alone, without returning a part to the Text font's value.
bool codes_can_reach(const rtf_font_state& from, const rtf_font_state& to) {
    return (!from.face || to.face) && (!from.points || to.points) && (!from.bold || to.bold) &&
           (!from.italic || to.italic) && (!from.underline || to.underline);
}

// The codes that make one state another where `codes_can_reach`. No position is the same as none.
std::string codes_between(const rtf_font_state& from, const rtf_font_state& to) {
    const auto changed = [](const auto& old, const auto& now) { return old != now ? now : std::nullopt; };
    std::string codes = emit_font_codes({.face = changed(from.face, to.face),
                                         .points = changed(from.points, to.points),
                                         .bold = changed(from.bold, to.bold),
                                         .italic = changed(from.italic, to.italic),
                                         .underline = changed(from.underline, to.underline),
                                         .position = changed(from.position, to.position)});
    if (from.position.value_or(0) != 0 && to.position.value_or(0) == 0)
        codes += rtf_code_string(rtf_code::raise, 0);
    return codes;
}

class rtf_reader {
public:
    rtf_reader(std::string_view body, const face_indexer& index_of_face, rtf_binary_data binary)
        : input_(body, binary), index_of_face_(index_of_face) {
        letters_changed();
    }
    rtf_reader(const rtf_reader&) = delete; // its codes of raised letters ask this reader
    rtf_reader& operator=(const rtf_reader&) = delete;

    rtf_contents read() {
        while (read_token()) {
        }
        end_unfinished_letters({});
        // Normalising also closes the groups that an early end has left open.
        normalised_text normalised = reapply_text_fonts(text_);
        return {std::move(normalised.text), wrong_version_, too_deep_ || normalised.too_deep};
    }

private:
    // False at the end of the outermost group or of the input.
    bool read_token() {
        const rtf_token token = input_.next();
        end_unfinished_letters(token);
        switch (token.kind) {
        case rtf_token::type::end: return false;
        case rtf_token::type::close: return close_group();
        case rtf_token::type::open: open_group(); break;
        case rtf_token::type::character: append_text_character(token.character); break;
        case rtf_token::type::word: dispatch_rtf_code(token); break;
        }
        return true;
    }

    void open_group() {
        const rtf_destination group = destination_of_group(input_);
        if (group.name.starts_with("fonttbl")) {
            read_in_font_table();
        } else if (group.name == nested_row_properties) {
            read_nested_row_properties();
        } else if (group.name == "fldinst") {
            read_field_instruction();
        } else if (group.name == style_sheet) {
            read_style_sheet();
        } else if (read_numbering_group(group)) {
        } else if (is_hidden(group) || is_hidden_in_shape(group)) {
            input_.skip_rtf_group();
        } else {
            groups_.push_back(groups_.back());
            groups_.back().carries_change = false;
            groups_.back().styled = false;
            groups_.back().shape_instructions = group.name == shape_instructions;
            if (group.name == "listtext")
                groups_.back().list_font = font_of_list_text();
            else if (group.name == text_box_text)
                begin_text_box();
        }
    }

    // A group's brace is written only where a code was written inside it; what it changed without one, the pending
    // state undoes at the next character.
    bool close_group() {
        if (groups_.size() == 1)
            return false;
        if (!text_boxes_.empty() && text_boxes_.back().depth == innermost_group())
            end_text_box();
        if (written_.back().owner == innermost_group()) {
            text_ += '}';
            written_.pop_back();
        }
        groups_.pop_back();
        return true;
    }

    [[nodiscard]] std::size_t innermost_group() const { return groups_.size() - 1; }

    // The one place that writes control words. The group they are read in gets its brace here, if the text is not
    // nested too deep for it; else they are carried into the group of the text around, where a code that changes
    // nothing is left out. So is one that repeats what a character style has set: writers give a style's
    // formatting again after it.
    void write_codes(std::string_view codes) {
        if (codes.empty())
            return;
        mark_change();
        open_written_group();
        for_each_item(codes, [this](const coded_item& code) {
            const parsed_rtf_code word = parse_rtf_code(code.bytes);
            group_state& group = groups_.back();
            const rtf_font_state read_before = group.coded;
            apply_rtf_code(group.coded, word);
            written_group& written = written_.back();
            const rtf_font_state before = written.state;
            apply_rtf_code(written.state, word);
            const bool repeats_style = group.styled && group.coded == read_before && written.state == before;
            if (!repeats_style && (written.owner == innermost_group() || written.state != before))
                text_ += code.bytes;
        });
        letters_changed();
    }

    // Coded text would have to nest the groups that carry a change, each in the last; nested beyond the state
    // stack, the user is told, though their state is carried by codes.
    void mark_change() {
        group_state& group = groups_.back();
        if (group.carries_change)
            return;
        group.carries_change = true;
        too_deep_ = too_deep_ || ++group.change_depth >= rtf_stack::level_count;
    }

    void open_written_group() {
        if (written_.back().owner == innermost_group() || written_.size() > largest_written_depth)
            return;
        text_ += '{';
        written_.push_back({written_.back().state, innermost_group()});
    }

    // The one place through which every visible character is written: the pending state first, so that the text
    // is drawn as the groups read so far say. The text is hidden, and the characters dropped, where the writer
    // does not show them.
    std::string& text_for_visible() { return text_for_visible(groups_.back().coded); }

    // The state is taken by value: a paragraph's number, read first, opens groups of its own.
    std::string& text_for_visible(rtf_font_state wanted) {
        if (groups_.back().hidden || groups_.back().deleted || groups_.back().shape_instructions) {
            not_shown_.clear();
            return not_shown_;
        }
        if (!paragraph_.counted && !paragraph_.list_text && !writing_number_)
            number_paragraph();
        if (std::exchange(break_owed_, false))
            text_ += paragraph_end;
        write_pending_state(wanted);
        shown_from_ = text_.size();
        shown_position_ = wanted.position;
        return text_;
    }

    // Where the text written is in another state than the group read: groups that a part of the state must leave
    // are closed, and the rest is written as codes, in a group of its own where there is room.
    void write_pending_state(const rtf_font_state& wanted) {
        if (written_.back().state == wanted)
            return;
        while (written_.size() > 1 && !codes_can_reach(written_.back().state, wanted)) {
            text_ += '}';
            written_.pop_back();
        }
        const std::string codes = codes_between(written_.back().state, wanted);
        if (!codes.empty()) {
            open_written_group();
            text_ += codes;
        }
        written_.back().state = wanted;
    }

    [[nodiscard]] bool is_hidden_in_shape(const rtf_destination& group) const {
        return groups_.back().shape_instructions &&
               std::ranges::find(shown_shape_parts, group.name) == std::end(shown_shape_parts);
    }

    static bool is_hidden(const rtf_destination& group) {
        // Every group is looked at, so its name is compared only with those that begin with its first letter.
        const auto starts_group = [&](std::string_view name) { return !name.empty() && group.name.starts_with(name); };
        const auto first = group.name.empty() ? 0U : static_cast<unsigned char>(group.name.front());
        if (first < std::size(hidden_by_first_letter) &&
            std::ranges::any_of(hidden_by_first_letter[first], starts_group))
            return true;
        if (std::ranges::find(hidden_shape_parts, group.name) != std::end(hidden_shape_parts))
            return true;
        return group.marked &&
               std::ranges::find(shown_marked_destinations, group.name) == std::end(shown_marked_destinations);
    }

    // Each word finds its handler at once, by its name; most words of a writer's formatting are none that the text
    // holds, and cost that alone.
    void dispatch_rtf_code(const rtf_token& word) {
        const known_word* known = find_known_word(word.name);
        if (known == nullptr) {
            if (!reading_equation_ || !read_equation_word(word))
                read_note_format(word);
            return;
        }
        const bool numbered = word.number.has_value();
        if ((known->number == with_number::absent && numbered) || (known->number == with_number::present && !numbered))
            return;
        switch (known->handler) {
        case word_handler::paragraph_end: end_paragraph(word); break;
        case word_handler::numbering: read_numbering_word(word); break;
        case word_handler::tab: append_tab(); break;
        case word_handler::table_start: begin_table(); break;
        case word_handler::table_depth: nest_tables(*word.number); break;
        case word_handler::cell: end_cell(table_level::outermost); break;
        case word_handler::nested_cell: end_cell(table_level::innermost); break;
        case word_handler::row: end_row(); break;
        case word_handler::nested_row: end_nested_row(); break;
        case word_handler::field_instruction: skip_field_instruction(); break;
        case word_handler::plain: return_to_plain(); break;
        case word_handler::hidden:
            if (const std::optional<bool> hides = switch_of(word))
                groups_.back().hidden = *hides;
            break;
        case word_handler::deleted:
            if (const std::optional<bool> deletes = switch_of(word))
                groups_.back().deleted = *deletes;
            break;
        case word_handler::version: wrong_version_ = wrong_version_ || word.number != 1; break;
        case word_handler::code_page:
            if (*word.number > 0) {
                document_code_page_ = *word.number;
                document_fonts_changed();
            }
            break;
        case word_handler::character_set:
            document_code_page_ = character_set_words[known->index].code_page;
            document_fonts_changed();
            break;
        case word_handler::default_font:
            default_font_ = *word.number;
            document_fonts_changed();
            break;
        case word_handler::font: rtf_translate_font(*word.number); break;
        case word_handler::unicode_letter: read_unicode_letter(*word.number); break;
        case word_handler::stand_in_length: groups_.back().stand_in_length = std::max(*word.number, 0); break;
        case word_handler::character_style: apply_character_style(*word.number); break;
        case word_handler::script: move_script(script_words[known->index].position); break;
        case word_handler::symbol:
            letters_.append_letter(letter_target(), platform::to_unicode(symbol_words[known->index].character));
            break;
        case word_handler::letter_kind:
            if (groups_.back().kinds.read_word(word.name, word.number))
                letters_changed();
            break;
        case word_handler::attribute: translate_attribute(attribute_words[known->index], word); break;
        case word_handler::measure: translate_measure(measure_words[known->index], *word.number); break;
        }
    }

    // The character formatting returns to the Text font, shown. In a group of its own, as the program's own writer
    // gives it: the group's brace, or a new one in its place where the text was set otherwise; the pending state
    // leaves what the groups around it had set.
    void return_to_plain() {
        group_state& group = groups_.back();
        group = {.stand_in_length = group.stand_in_length,
                 .carries_change = group.carries_change,
                 .change_depth = group.change_depth,
                 .shape_instructions = group.shape_instructions,
                 .numbering = group.numbering,
                 .list_font = group.list_font};
        letters_changed();
        mark_change();
        if (written_.back().owner == innermost_group() && written_.back().state != rtf_font_state{}) {
            text_ += '}';
            written_.pop_back();
        }
        open_written_group();
    }

    // A word that switches something on, or off when followed by 0.
    static std::optional<bool> switch_of(const rtf_token& word) {
        if (word.number.value_or(0) != 0)
            return std::nullopt;
        return !word.number;
    }

    static std::optional<script_position> script_of(const rtf_token& word) {
        const auto* found = std::ranges::find(script_words, word.name, &script_word::name);
        if (found == std::end(script_words) || word.number)
            return std::nullopt;
        return found->position;
    }

    // A tab byte is written by programs that do not spell it `\tab`.
    void append_text_character(char character) {
        if (character == '\t') {
            letters_.end_bytes();
            append_tab();
        } else {
            const byte_reading reading = groups_.back().reading;
            letters_.append_font_byte(letter_target(), character, reading);
        }
    }

    // The bytes of a letter follow one another, and the two halves of a surrogate pair have only their stand-ins
    // and the stand-in count between them.
    void end_unfinished_letters(const rtf_token& next) {
        if (!letters_.waits_for_more())
            return;
        if (next.kind != rtf_token::type::character)
            letters_.end_bytes();
        if (next.kind != rtf_token::type::word || (next.name != "u" && next.name != "uc"))
            letters_.end_surrogate();
    }

    solvane::letter_target letter_target() {
        group_state& group = groups_.back();
        if (!group.letters)
            group.letters = state_of_letters_in(group);
        // Taken first: a paragraph's number, written before its first letter, opens groups of its own.
        const byte_reading::kind face = group.reading.how;
        return {text_for_visible(*group.letters), index_of_face_, codes_of_place_,
                face == byte_reading::kind::symbol_face, face == byte_reading::kind::face_signs};
    }

    // The innermost group's letters follow its font, kind and state: each change to them comes here.
    void letters_changed() { work_out_letters(groups_.back()); }

    // The font table, the default font and the code page are the document's: every open group follows them.
    void document_fonts_changed() {
        for (group_state& group : groups_)
            work_out_letters(group);
    }

    void work_out_letters(group_state& group) const {
        group.reading = reading_of_font_in(group);
        group.letters.reset();
    }

    // The letters' font: that of their kind, where it is given one.
    byte_reading reading_of_font_in(const group_state& group) const {
        const associated_properties* kind = group.kinds.of_letters();
        const std::optional<int> number = kind != nullptr && kind->font ? kind->font
                                          : group.font                  ? group.font
                                                                        : default_font_;
        return reading_of_font(font_entry(number), document_code_page_);
    }

    const rtf_font_entry* font_entry(std::optional<int> number) const {
        const auto font = number ? font_table_.find(*number) : font_table_.end();
        return font != font_table_.end() ? &font->second : nullptr;
    }

    // What the letters of the run are drawn in: the usual properties, and those of their kind where it has them.
    rtf_font_state state_of_letters_in(const group_state& group) const {
        rtf_font_state state = group.coded;
        const associated_properties* kind = group.kinds.of_letters();
        if (kind == nullptr)
            return state;
        if (const rtf_font_entry* font = font_entry(kind->font); font != nullptr && !font->face.empty())
            state.face = index_of_face_(font->face);
        if (kind->half_points && group.script == script_position::none)
            state.points = std::clamp(*kind->half_points / 2, 1, largest_font_points);
        if (kind->bold && (*kind->bold || state.bold))
            state.bold = kind->bold;
        if (kind->italic && (*kind->italic || state.italic))
            state.italic = kind->italic;
        return state;
    }

    // Where a letter of a face of signs comes in a face of letters: the face of its list's level, or else the face
    // of signs that its kinds name, or else the face Symbol. A level whose font the font table lacks (LibreOffice
    // leaves out those that only lists use) shows its signs as bullets.
    byte_reading reading_of_signs_in_force() const {
        const group_state& group = groups_.back();
        if (group.list_font && font_entry(group.list_font) == nullptr)
            return {.how = byte_reading::kind::list_bullets};
        std::vector<int> fonts = group.kinds.fonts();
        if (group.list_font)
            fonts.insert(fonts.begin(), *group.list_font);
        for (const int number : fonts) {
            const byte_reading reading = reading_of_font(font_entry(number), document_code_page_);
            if (reading.how == byte_reading::kind::symbol_face || reading.how == byte_reading::kind::face_signs)
                return reading;
        }
        return symbol_signs;
    }

    // Of the list text whose group has just opened: the font of its paragraph's level, by the list and level given
    // before it or, failing that, right after it, before the paragraph's text.
    std::optional<int> font_of_list_text() const {
        paragraph_numbering numbering = groups_.back().numbering;
        rtf_tokenizer ahead = input_;
        ahead.skip_rtf_group();
        for (rtf_token token = ahead.next(); token.kind == rtf_token::type::word; token = ahead.next()) {
            if (token.name == "ls" && token.number)
                numbering.list = token.number;
            else if (token.name == "ilvl" && token.number)
                numbering.level = *token.number;
            else if (is_word_of(paragraph_words, token) || token.name == "pard")
                break;
        }
        return numbering.list ? list_numbers_.font_of(*numbering.list, numbering.level) : std::nullopt;
    }

    void append_tab() { text_for_visible().append(blanks_in_a_tab, ' '); }

    // A table begins with its first row's properties or its first paragraph, whichever comes first.
    void begin_table() {
        if (cell_starts_.empty())
            cell_starts_.push_back(text_.size());
    }

    // A paragraph of a table nested in a cell says how deep it lies; a deeper one begins a table there.
    void nest_tables(int depth) {
        if (depth > 0)
            begin_table();
        while (static_cast<int>(cell_starts_.size()) < std::min(depth, largest_table_depth))
            cell_starts_.push_back(text_.size());
    }

    enum class table_level { outermost, innermost };

    // A table's cell gives what a typed Tab gives, which keeps the cells of a row apart on its line. The cell ends
    // its last paragraph itself: a writer that ends that paragraph too would put each cell on a line of its own.
    // A cell of the outermost table also ends the tables nested in it.
    void end_cell(table_level level) {
        if (level == table_level::outermost && cell_starts_.size() > 1)
            cell_starts_.resize(1);
        if (!cell_starts_.empty()) {
            const std::size_t last = text_.find_last_not_of("{}");
            if (last != std::string::npos && last >= cell_starts_.back() && text_[last] == paragraph_end)
                text_.erase(last, 1);
        }
        append_tab();
        begin_table();
        cell_starts_.back() = text_.size();
        finish_paragraph();
    }

    // A table's row ends a paragraph.
    void end_row() {
        paragraph_.counted = true; // it ends no paragraph of its own
        text_for_visible() += paragraph_end;
        paragraph_ = {};
        cell_starts_.clear();
    }

    // The row of a nested table ends a paragraph of the cell that holds it.
    void end_nested_row() {
        paragraph_.counted = true;
        text_for_visible() += paragraph_end;
        paragraph_ = {};
        if (!cell_starts_.empty())
            cell_starts_.pop_back();
    }

    // Nothing of a nested row's properties is shown, but the word that ends the row is among them.
    void read_nested_row_properties() {
        bool ends_row = false;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            ends_row = ends_row || (token.name == "nestrow" && !token.number);
        }
        if (ends_row)
            end_nested_row();
    }

    // An instruction that has no group of its own runs to the field's result, or to the end of the field.
    void skip_field_instruction() {
        std::string instruction;
        for (rtf_token token = input_.peek(); !ends_group(token) && !starts_field_result(); token = input_.peek()) {
            token = input_.next();
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if (token.kind == rtf_token::type::character)
                instruction += token.character;
        }
        show_symbol_field(instruction);
    }

    // Of the group of a field's instruction, whose opening brace is read.
    void read_field_instruction() {
        const rtf_tokenizer start = input_;
        std::string instruction;
        for (int depth = 1; depth > 0;) {
            const rtf_token token = input_.next();
            if (token.kind == rtf_token::type::end)
                break;
            depth += rtf_tokenizer::depth_change(token);
            if (token.kind == rtf_token::type::character)
                instruction += token.character;
        }
        show_symbol_field(instruction);
        show_equation_base(start, instruction);
    }

    // A field's instruction is not shown, but that of a symbol field gives its letter, which is shown in place of
    // the result: some writers leave the result empty, and those who fill it write the same letter there.
    void show_symbol_field(std::string_view instruction) {
        const std::optional<symbol_field> field = symbol_field_of(instruction);
        if (!field)
            return;
        append_symbol(*field);
        skip_field_result();
    }

    // A field's face is another writer's: a face of signs there shows its signs.
    void append_symbol(const symbol_field& field) {
        const rtf_font_entry face{.face = field.face, .character_set = document_character_set};
        const byte_reading reading =
            field.face.empty() ? groups_.back().reading : reading_of_font(&face, document_code_page_);
        const std::optional<char> face_byte = face_byte_of_letter(static_cast<char32_t>(field.number), reading);
        const char byte = face_byte.value_or(static_cast<char>(field.number));
        const bool is_sign = face_byte_of_letter(static_cast<char32_t>(field.number), symbol_signs).has_value();
        if (!face_byte && is_sign) {
            letters_.append_code_unit(letter_target(), static_cast<char32_t>(field.number), reading,
                                      reading_of_signs_in_force());
        } else if (!face_byte && (field.unicode || field.number > largest_byte)) {
            letters_.append_letter(letter_target(), static_cast<char32_t>(field.number));
        } else if (platform::same_ignoring_case(field.face, greek_face)) {
            letters_.append_letter(letter_target(), platform::symbol_to_unicode(byte));
        } else {
            letters_.append_font_byte(letter_target(), byte, reading);
        }
        letters_.end_bytes();
    }

    void skip_field_result() {
        rtf_tokenizer ahead = input_;
        const rtf_token token = ahead.next();
        if (token.kind == rtf_token::type::open && destination_of_group(ahead).name == "fldrslt") {
            input_.next();
            input_.skip_rtf_group();
        } else if (token.kind == rtf_token::type::word && token.name == "fldrslt") {
            for (rtf_token next = input_.peek(); !ends_group(next); next = input_.peek()) {
                if (input_.next().kind == rtf_token::type::open)
                    input_.skip_rtf_group();
            }
        }
    }

    bool starts_field_result() const {
        rtf_tokenizer ahead = input_;
        const rtf_token token = ahead.next();
        if (token.kind == rtf_token::type::word)
            return token.name == "fldrslt";
        return token.kind == rtf_token::type::open && destination_of_group(ahead).name == "fldrslt";
    }

    // Raised and lowered text: the program's own codes for it follow the size in force. Its end restores the size,
    // or, where the text gives none, leaves the text after it in the Text font's size, as the text before it was:
    // no code returns to that, so the pending state closes the groups that hold the script's codes.
    void move_script(script_position script) {
        group_state& group = groups_.back();
        if (script == group.script)
            return;
        group.script = script;
        group.script_base = 0;
        if (script != script_position::none) {
            write_codes(script_codes());
        } else if (group.half_points) {
            write_codes(rtf_code_string(rtf_code::size, points_in_force()) + rtf_code_string(rtf_code::raise, 0));
        } else {
            group.coded.points.reset();
            group.coded.position.reset();
        }
        letters_changed();
    }

    int points_in_force() const {
        return std::clamp(groups_.back().half_points.value_or(rtf_default_half_points) / 2, 1, largest_font_points);
    }

    std::string script_codes() const {
        const group_state& group = groups_.back();
        return script_codes_of(group.script == script_position::raised ? platform::letter_place::raised
                                                                       : platform::letter_place::lowered,
                               points_in_force(), group.script_base);
    }

    // An equation's base text asks for the same few codes at every part, raising and lowering them in turn: the
    // last of each are made once.
    const std::string& script_codes_of(platform::letter_place place, int points, int from_position) const {
        made_script_codes& made = made_script_codes_[place == platform::letter_place::raised ? 0 : 1];
        if (!made.codes || made.place != place || made.points != points || made.from_position != from_position)
            made = {place, points, from_position, script_codes_in(place, points, from_position)};
        return *made.codes;
    }

    // The words by which an equation's base text moves its parts from the level of the text around them.
    [[gnu::noinline]] bool read_equation_word(const rtf_token& word) {
        group_state& group = groups_.back();
        const int around = group.coded.position.value_or(0);
        if ((word.name == equation_raise || word.name == equation_lower) && word.number) {
            const int points = std::clamp(*word.number / 2, 0, largest_font_points);
            write_codes(position_codes(around + (word.name == equation_raise ? -points : points)));
        } else if ((word.name == equation_superscript || word.name == equation_subscript) && !word.number) {
            group.script = word.name == equation_superscript ? script_position::raised : script_position::lowered;
            group.script_base = around;
            write_codes(script_codes());
            letters_changed();
        } else {
            return false;
        }
        return true;
    }

    std::string script_codes(rtf_code direction) const {
        return script_codes_of(direction == rtf_code::raise ? platform::letter_place::raised
                                                            : platform::letter_place::lowered,
                               points_in_force(), 0);
    }

    void translate_attribute(const attribute_word& attribute, const rtf_token& word) {
        if (word.number.value_or(0) == 0)
            write_codes(rtf_code_string(word.number ? attribute.off : attribute.on));
    }

    // Inside raised or lowered text a size changes the codes that raise or lower it, which follow the size in force.
    void translate_measure(const measure_word& measure, int half_points) {
        const bool size = measure.code == rtf_code::size;
        if (size && groups_.back().script != script_position::none) {
            groups_.back().half_points = half_points;
            write_codes(script_codes());
            return;
        }
        write_codes(halve_rtf_number(measure, half_points));
        if (size)
            groups_.back().half_points = half_points;
    }

    // The writer's stand-in is for readers that do not know the letter; a letter that the text holds in no form
    // becomes a question mark.
    void read_unicode_letter(int number) {
        if (number < first_code_unit || number > last_code_unit)
            return;
        const auto unit = static_cast<char32_t>(number < 0 ? number + code_units : number);
        const bool is_sign = face_byte_of_letter(unit, symbol_signs).has_value();
        const byte_reading reading = groups_.back().reading;
        letters_.append_code_unit(letter_target(), unit, reading, is_sign ? reading_of_signs_in_force() : symbol_signs);
        skip_stand_in();
    }

    // Each character, word or group counts one, a byte of a double-byte letter too; the stand-in ends with its
    // group.
    void skip_stand_in() {
        for (int left = groups_.back().stand_in_length; left > 0 && !ends_group(input_.peek()); --left) {
            if (input_.next().kind == rtf_token::type::open)
                input_.skip_rtf_group();
        }
    }

    void rtf_translate_font(int number) {
        groups_.back().font = number;
        const auto font = font_table_.find(number);
        if (font != font_table_.end() && !font->second.face.empty())
            write_codes(rtf_code_string(rtf_code::face, index_of_face_(font->second.face)));
        letters_changed();
    }

    // What has been read of an entry of the font table.
    struct font_entry_reading {
        std::optional<int> number;
        rtf_font_entry font;
        std::string face;
    };

    // Each entry is a group of its own, or, as some programs write the table, runs without braces to its `;`.
    void read_in_font_table() {
        font_entry_reading entry;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open && !destination_of_group(input_).marked) {
                read_font_entry();
            } else if (token.kind == rtf_token::type::open) {
                input_.skip_rtf_group();
            } else {
                read_font_entry_part(entry, token);
                if (token.kind == rtf_token::type::character && token.character == ';')
                    store_font_entry(std::exchange(entry, {}));
            }
        }
        store_font_entry(std::move(entry));
        document_fonts_changed();
    }

    void read_font_entry() {
        font_entry_reading entry;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else
                read_font_entry_part(entry, token);
        }
        store_font_entry(std::move(entry));
    }

    static void read_font_entry_part(font_entry_reading& entry, const rtf_token& token) {
        if (token.name == "f")
            entry.number = token.number;
        else if (token.name == "fcharset")
            entry.font.character_set = token.number;
        else if (token.name == "cpg")
            entry.font.code_page = token.number;
        else if (belongs_to_face_name(token, entry.face))
            entry.face += token.character;
    }

    void store_font_entry(font_entry_reading entry) {
        entry.font.face = entry.face.substr(0, std::min(entry.face.find(';'), longest_face_name));
        if (entry.number)
            font_table_[*entry.number] = std::move(entry.font);
    }

    static bool belongs_to_face_name(const rtf_token& token, std::string_view so_far) {
        const auto byte = static_cast<unsigned char>(token.character);
        return byte > ' ' || (byte == ' ' && !so_far.empty());
    }

    // A character style (`\*\csN`) stands for the words of its formatting, and for those of the style it is based
    // on before them; the style sheet's other styles are the paragraphs', whose formatting their writers give
    // again with each paragraph.
    [[gnu::cold]] void read_style_sheet() {
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open)
                read_style();
        }
    }

    void read_style() {
        std::optional<int> number;
        character_style style;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if (token.kind != rtf_token::type::word)
                continue;
            else if (token.name == "cs" && token.number)
                number = token.number;
            else if (token.name == "sbasedon" && token.number)
                style.based_on = token.number;
            else if (is_style_formatting(token))
                style.words.push_back({std::string(token.name), token.number});
        }
        if (number)
            character_styles_[*number] = std::move(style);
    }

    // Of a style's words, those of the formatting that coded text holds and that writers give by a style alone:
    // bold, italic, underline, and raised and lowered text.
    static bool is_style_formatting(const rtf_token& word) {
        const bool attribute =
            std::ranges::find(attribute_words, word.name, &attribute_word::name) != std::end(attribute_words);
        return (attribute && word.number.value_or(0) == 0) || script_of(word) ||
               ((word.name == "up" || word.name == "dn") && word.number);
    }

    // The style's words are read where `\csN` stands, as if the text gave them there, so that the words after it
    // change what they set.
    void apply_character_style(int number) {
        constexpr std::size_t deepest_basis = 16;   // a style based on itself, by way of others, ends there
        std::vector<const character_style*> styles; // the style first, its bases after it
        for (std::optional<int> next = number; next && styles.size() < deepest_basis;) {
            const auto found = character_styles_.find(*next);
            if (found == character_styles_.end())
                break;
            styles.push_back(&found->second);
            next = found->second.based_on;
        }
        for (auto style = styles.rbegin(); style != styles.rend(); ++style) {
            for (const style_word& word : (*style)->words) {
                groups_.back().styled = true;
                dispatch_rtf_code({.kind = rtf_token::type::word, .name = word.name, .number = word.number});
            }
        }
    }

    // Lists, notes, text boxes and equations: what the writer leaves to the reader to make. What the reading of
    // every token passes is kept out of line, so that the common path stays small.

    // The groups that number paragraphs; false for a list text that shows text, which is then read as it stands.
    [[gnu::noinline]] bool read_numbering_group(const rtf_destination& group) {
        if (!group.name.starts_with('l') && !group.name.starts_with('p'))
            return false;
        if (group.name == "listtext" || group.name == "pntext")
            return read_list_text();
        if (group.name == "listtable")
            read_list_table(input_, groups_.back().stand_in_length, list_numbers_);
        else if (group.name == "listoverridetable")
            read_list_uses(input_, list_numbers_);
        else if (group.name == "pn")
            keep_old_numbering(read_old_numbering(input_, groups_.back().stand_in_length));
        else
            return false;
        return true;
    }

    // The paragraph's group keeps its older numbering. Writers give it with every paragraph, so one like the last few
    // read is not kept again.
    void keep_old_numbering(old_numbering numbering) {
        constexpr std::size_t recent_numberings = 8;
        const auto recent =
            old_numberings_.end() - static_cast<std::ptrdiff_t>(std::min(old_numberings_.size(), recent_numberings));
        const auto same = std::find(recent, old_numberings_.end(), numbering);
        groups_.back().numbering.old = static_cast<std::size_t>(same - old_numberings_.begin());
        if (same == old_numberings_.end())
            old_numberings_.push_back(std::move(numbering));
    }

    // The words of paragraphs' numbers and of notes' marks.
    [[gnu::noinline]] void read_numbering_word(const rtf_token& word) {
        paragraph_numbering& numbering = groups_.back().numbering;
        if (word.name == "pard" && !word.number)
            numbering = {};
        else if (word.name == "ls" && word.number)
            numbering.list = *word.number;
        else if (word.name == "ilvl" && word.number)
            numbering.level = std::clamp(*word.number, 0, list_level_count - 1);
        else if (word.name == "chftn" && !word.number)
            show_note_mark();
        else if (word.name == "fet" && word.number)
            endnotes_only_ = *word.number == 1;
        else if ((word.name == "ftnstart" || word.name == "aftnstart") && word.number)
            notes_.set_start(word.name.starts_with('a'), *word.number);
    }

    // The formats of notes' marks are a family of words, by their start.
    void read_note_format(const rtf_token& word) {
        if (const std::optional<std::pair<bool, number_format>> format = note_format_of(word))
            notes_.set_format(format->first, format->second);
    }

    // A list paragraph's number as its writer shows it. Some writers leave it empty, and the number to the reader;
    // some give it twice, for readers of the list table and for readers of the older numbering, and it is shown once.
    [[gnu::cold]] bool read_list_text() {
        if (!paragraph_.list_text && group_shows_text(input_)) {
            paragraph_.list_text = true;
            return false;
        }
        input_.skip_rtf_group();
        return true;
    }

    // A paragraph ends at its paragraph word, and not at a line, page or column broken inside it.
    [[gnu::noinline]] void end_paragraph(const rtf_token& word) {
        break_owed_ = false;
        text_for_visible() += paragraph_end;
        if (word.name != "line" && word.name != "page" && word.name != "column")
            finish_paragraph();
    }

    // A paragraph whose writer gave its number as text is counted at its end.
    void finish_paragraph() {
        if (!paragraph_.counted && !writing_number_)
            count_paragraph(false);
        paragraph_ = {};
    }

    // Where a paragraph's text begins: its number, if the writer left it to the reader, read as a list text in the
    // font that its level names.
    [[gnu::cold]] void number_paragraph() {
        if (const std::optional<paragraph_number> number = count_paragraph(true)) {
            writing_number_ = true;
            const std::optional<int> around = std::exchange(groups_.back().list_font, number->font);
            read_fragment(std::string(without_stand_ins) +
                          (number->font ? "\\f" + std::to_string(*number->font) + ' ' : std::string()) + number->rtf);
            groups_.back().list_font = around;
            writing_number_ = false;
        }
    }

    std::optional<paragraph_number> count_paragraph(bool shown) {
        paragraph_.counted = true;
        const paragraph_numbering& numbering = groups_.back().numbering;
        if (numbering.list && list_numbers_.has_list(*numbering.list))
            return list_numbers_.count_list_paragraph(*numbering.list, numbering.level, shown);
        if (numbering.old)
            return list_numbers_.count_old_paragraph(old_numberings_[*numbering.old], shown);
        list_numbers_.count_unnumbered_paragraph();
        return std::nullopt;
    }

    // Reads RTF that the reader has made, as a group of its own where the text stands.
    [[gnu::noinline]] void read_fragment(const std::string& rtf) {
        const std::string group = rtf + '}';
        const rtf_tokenizer around = std::exchange(input_, rtf_tokenizer(group, rtf_binary_data::none));
        groups_.push_back(groups_.back());
        groups_.back().carries_change = false;
        groups_.back().styled = false;
        groups_.back().shape_instructions = false;
        const std::size_t depth = groups_.size();
        while (groups_.size() >= depth && read_token()) {
        }
        while (groups_.size() >= depth && close_group()) {
        }
        input_ = around;
    }

    // Whether a group, whose opening brace is read, shows a letter other than blanks. Groups marked to be passed
    // over show none. A list text or a field's result is short: one that runs on is taken to show text, so that
    // such groups nested in one another are not looked through again at each level.
    [[gnu::noinline]] static bool group_shows_text(rtf_tokenizer ahead) {
        constexpr int most_tokens = 64;
        for (int depth = 1, left = most_tokens; depth > 0; --left) {
            if (left == 0)
                return true;
            const rtf_token token = ahead.next();
            switch (token.kind) {
            case rtf_token::type::end: return false;
            case rtf_token::type::close: --depth; break;
            case rtf_token::type::open:
                if (destination_of_group(ahead).marked)
                    ahead.skip_rtf_group();
                else
                    ++depth;
                break;
            case rtf_token::type::character:
                if (token.character != ' ' && token.character != '\t' && token.character != '\0')
                    return true;
                break;
            case rtf_token::type::word:
                if (is_letter_word(token))
                    return true;
                break;
            }
        }
        return false;
    }

    static constexpr std::string_view without_stand_ins = "\\uc0 ";

    // The format of footnotes' marks (`\ftnnar` and the others) and endnotes' (`\aftnnar`); formats that have no
    // form here are written in figures.
    static std::optional<std::pair<bool, number_format>> note_format_of(const rtf_token& word) {
        constexpr std::pair<std::string_view, number_format> formats[] = {
            {"ar", number_format::decimal},       {"alc", number_format::lower_letter},
            {"auc", number_format::upper_letter}, {"rlc", number_format::lower_roman},
            {"ruc", number_format::upper_roman},  {"chi", number_format::signs},
        };
        constexpr std::string_view footnotes_prefix = "ftnn";
        constexpr std::string_view endnotes_prefix = "aftnn";
        const bool endnotes = word.name.starts_with(endnotes_prefix);
        if (word.number || (!endnotes && !word.name.starts_with(footnotes_prefix)))
            return std::nullopt;
        const std::string_view name = word.name.substr((endnotes ? endnotes_prefix : footnotes_prefix).size());
        const auto* format = std::ranges::find(formats, name, &std::pair<std::string_view, number_format>::first);
        return std::pair{endnotes, format != std::end(formats) ? format->second : number_format::decimal};
    }

    // A note's automatic number, where the text refers to the note; that inside the note is left out with it.
    [[gnu::cold]] void show_note_mark() {
        for (const char32_t letter : notes_.next_mark(next_note_is_endnote()))
            letters_.append_letter(letter_target(), letter);
    }

    // Whether the note that follows its mark is an endnote, which writers mark (`\ftnalt`), or which every note
    // is in a document of endnotes alone (`\fet1`).
    [[gnu::cold]] [[nodiscard]] bool next_note_is_endnote() const {
        constexpr int look_ahead = 16;
        rtf_tokenizer ahead = input_;
        for (int left = look_ahead; left > 0; --left) {
            const rtf_token token = ahead.next();
            if (token.kind == rtf_token::type::open && destination_of_group(ahead).name == "footnote")
                return endnotes_only_ || note_is_endnote(ahead);
            if (token.kind == rtf_token::type::character || token.kind == rtf_token::type::end)
                break;
        }
        return endnotes_only_;
    }

    // Of a note whose opening brace `note` has passed: its first words say what kind it is.
    static bool note_is_endnote(rtf_tokenizer note) {
        for (rtf_token token = note.next(); token.kind == rtf_token::type::word; token = note.next()) {
            if (token.name == "ftnalt")
                return true;
        }
        return false;
    }

    // A text box's text is a paragraph of its own, apart from the text where the box stands, which goes on after
    // it: a break is owed before it and after it, unless the text there begins with one. The box numbers no
    // paragraph of the text around.
    [[gnu::cold]] void begin_text_box() {
        owe_break();
        text_boxes_.push_back({innermost_group(), std::exchange(paragraph_, {})});
        groups_.back().numbering = {};
    }

    [[gnu::cold]] void end_text_box() {
        owe_break();
        paragraph_ = text_boxes_.back().paragraph_around;
        text_boxes_.pop_back();
    }

    // Where the text shown last has not just ended its line.
    void owe_break() {
        const std::string_view shown = std::string_view(text_).substr(std::min(shown_from_, text_.size()));
        const int last = previous_character(shown, static_cast<int>(shown.size()));
        break_owed_ = break_owed_ || (last >= 0 && shown[static_cast<std::size_t>(last)] != paragraph_end);
    }

    // An EQ field whose result is empty shows its base text, read with the formatting of its instruction, where the
    // base text shows the equation faithfully.
    [[gnu::noinline]] void show_equation_base(rtf_tokenizer instruction, std::string_view characters) {
        if (!field_is_named(characters, "EQ") || field_result_shows_text())
            return;
        std::string letters;
        // The RTF of each token, as it stands in the instruction, and the letter it is.
        struct instruction_part {
            instruction_part(const char* from, const char* to, bool word, std::size_t letter)
                : rtf(from, static_cast<std::size_t>(to - from)), ends_word(word && !rtf.ends_with(' ')),
                  letter(letter) {}

            std::string_view rtf;
            bool ends_word; // a word that its delimiter did not end with a blank
            std::size_t letter;
        };
        constexpr std::size_t no_letter = std::string_view::npos;
        std::vector<instruction_part> parts;
        parts.reserve(characters.size() + characters.size() / 2);
        const auto rtf_of = [&](const char* from, const rtf_token& token, std::size_t letter) {
            parts.emplace_back(from, input_.position(), token.kind == rtf_token::type::word, letter);
        };
        rtf_tokenizer saved = std::exchange(input_, instruction);
        int stand_in_length = groups_.back().stand_in_length;
        // A field inside the instruction stands for its result, whose letters are text, not the instruction's
        // switches and brackets. One that shows nothing would leave its form without a part: then none is shown.
        struct inner_field {
            int depth; // of its group
            bool shows = false;
        };
        std::vector<inner_field> fields;
        bool faithful = true;
        for (int depth = 1;;) {
            const char* from = input_.position();
            const rtf_token token = input_.next();
            if (token.kind == rtf_token::type::end || (token.kind == rtf_token::type::close && --depth == 0))
                break;
            if (token.kind == rtf_token::type::close && !fields.empty() && depth < fields.back().depth) {
                const bool shows = fields.back().shows;
                fields.pop_back();
                faithful = faithful && shows;
                if (!fields.empty())
                    fields.back().shows = fields.back().shows || shows;
            }
            if (token.kind == rtf_token::type::open) {
                const rtf_destination group = destination_of_group(input_);
                const bool field_result = group.name == "fldrslt" && !fields.empty() && fields.back().depth == depth;
                if (!field_result && (group.name == "fldrslt" || group.marked || is_hidden(group) ||
                                      (group.name.starts_with("field") && group.name != "field"))) {
                    input_.skip_rtf_group();
                    continue;
                }
                ++depth;
                if (group.name == "field")
                    fields.push_back({depth});
            }
            if (token.kind == rtf_token::type::character || is_letter_word(token)) {
                rtf_of(from, token, letters.size());
                if (token.name == "u") {
                    for (int left = stand_in_length; left > 0 && input_.peek().kind == rtf_token::type::character;
                         --left)
                        input_.next();
                }
                const bool ascii = token.kind == rtf_token::type::character && token.character > ' ' &&
                                   static_cast<unsigned char>(token.character) < 0x7F;
                const char letter = ascii || token.character == ' ' ? token.character : 'A';
                if (fields.empty()) {
                    letters += letter;
                } else {
                    constexpr std::string_view instruction_signs = "\\(),; ";
                    constexpr char text_sign = '+'; // a sign of the text, which needs brackets round it as those do
                    letters += instruction_signs.find(letter) == std::string_view::npos ? letter : text_sign;
                    fields.back().shows = fields.back().shows || letter != ' ';
                }
            } else if (token.name == "uc" && token.number) {
                stand_in_length = std::max(*token.number, 0);
            } else if (token.kind != rtf_token::type::word || keeps_equation_word(token)) {
                rtf_of(from, token, no_letter);
            }
        }
        input_ = saved;
        if (!faithful || !fields.empty())
            return;
        const std::optional<std::vector<equation_letter>> shown = equation_base_text(letters, neighbour_of_field());
        if (!shown)
            return;
        equation_base_rtf base(without_stand_ins);
        for (const instruction_part& part : parts) {
            if (part.letter == no_letter) {
                base.add_instruction(part.rtf, part.ends_word);
                continue;
            }
            base.add_made((*shown)[part.letter].made);
            if ((*shown)[part.letter].shown)
                base.add_letter(part.rtf, part.ends_word);
        }
        reading_equation_ = true;
        read_fragment(base.finish());
        reading_equation_ = false;
        skip_field_result();
    }

    // What the text shows right before a field: a digit on the field's level, or raised from it.
    [[nodiscard]] equation_neighbour neighbour_of_field() const {
        const std::string_view shown = std::string_view(text_).substr(std::min(shown_from_, text_.size()));
        const int last = previous_character(shown, length_of(shown));
        if (last < 0 || !is_digit(item_at(shown, last).character()))
            return equation_neighbour::other;
        const int field_position = groups_.back().coded.position.value_or(0);
        const int digit_position = shown_position_.value_or(0);
        if (digit_position == field_position)
            return equation_neighbour::digit;
        return digit_position < field_position ? equation_neighbour::raised_digit : equation_neighbour::other;
    }

    // Of an equation's instruction, the words of formatting are read with its base text, and none of those that
    // break the text, begin a destination or stand for what the base text has no place for.
    static bool keeps_equation_word(const rtf_token& word) {
        constexpr std::string_view left_out[] = {"*",    "fldinst",  "fldrslt", "field",   "chftn", "bin",
                                                 "cell", "nestcell", "row",     "nestrow", "tab",   "plain"};
        constexpr std::string_view made_words[] = {equation_raise, equation_lower, equation_superscript,
                                                   equation_subscript};
        return !is_word_of(paragraph_words, word) && std::ranges::find(left_out, word.name) == std::end(left_out) &&
               std::ranges::find(made_words, word.name) == std::end(made_words);
    }

    // Whether the field's result, which follows its instruction, shows text.
    [[nodiscard]] bool field_result_shows_text() const {
        rtf_tokenizer ahead = input_;
        const rtf_token token = ahead.next();
        if (token.kind == rtf_token::type::open && destination_of_group(ahead).name == "fldrslt")
            return group_shows_text(ahead);
        return token.kind == rtf_token::type::word && token.name == "fldrslt" && group_shows_text(ahead);
    }

    rtf_tokenizer input_;
    const face_indexer& index_of_face_;
    rtf_letter_writer letters_;
    const std::function<std::string(platform::letter_place)> codes_of_place_ = [this](platform::letter_place place) {
        return script_codes(place == platform::letter_place::raised ? rtf_code::raise : rtf_code::lower);
    };
    std::map<int, rtf_font_entry> font_table_;
    std::map<int, character_style> character_styles_;
    std::optional<int> default_font_;
    int document_code_page_ = platform::windows_code_page;
    std::string text_;
    std::vector<std::size_t> cell_starts_;  // where the text of the open cell of each nested table began
    std::vector<group_state> groups_{1};    // of each open group, the outermost first
    std::vector<written_group> written_{1}; // of each group open in the text written, the outside first
    std::string not_shown_;                 // takes the characters that are hidden
    // Of the paragraph being read: whether its writer gave its number as text, and whether it has been counted.
    struct paragraph_progress {
        bool list_text = false;
        bool counted = false;
    };
    paragraph_progress paragraph_;
    struct text_box {
        std::size_t depth; // of its group
        paragraph_progress paragraph_around;
    };
    std::vector<text_box> text_boxes_; // being read, the outermost first
    list_numbers list_numbers_;
    std::vector<old_numbering> old_numberings_;
    note_numbers notes_;
    bool endnotes_only_ = false;
    bool writing_number_ = false;
    bool reading_equation_ = false;     // the base text of an equation, which moves its parts by words of its own
    std::size_t shown_from_ = 0;        // where the text that was shown last begins
    std::optional<int> shown_position_; // and where it is raised or lowered
    bool break_owed_ = false;           // a paragraph end, before the next text unless that is one
    bool too_deep_ = false;
    bool wrong_version_ = false;
    struct made_script_codes {
        platform::letter_place place{};
        int points = 0;
        int from_position = 0;
        std::optional<std::string> codes;
    };
    mutable std::array<made_script_codes, 2> made_script_codes_; // the codes of raised and of lowered letters made last
};

} // namespace

rtf_contents read_rtf_text(std::string_view rtf, const face_indexer& index_of_face, rtf_binary_data binary) {
    if (!rtf.starts_with('{'))
        return {};
    return rtf_reader(rtf.substr(1), index_of_face, binary).read();
}

int rtf_depth_change(std::string_view line) {
    rtf_tokenizer input(line, rtf_binary_data::none);
    int change = 0;
    for (rtf_token token = input.next(); token.kind != rtf_token::type::end; token = input.next())
        change += rtf_tokenizer::depth_change(token);
    return change;
}

std::size_t rtf_document_length(std::string_view rtf) {
    rtf_tokenizer input(rtf, rtf_binary_data::follows);
    int depth = 0;
    for (rtf_token token = input.next(); token.kind != rtf_token::type::end; token = input.next()) {
        depth += rtf_tokenizer::depth_change(token);
        if (token.kind == rtf_token::type::close && depth == 0)
            return rtf.size() - input.bytes_left();
    }
    return rtf.size();
}

} // namespace solvane
