// Packing and unpacking format words, and reading the texts of the "format" command.
#include "equation/results/result_format.h"

#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/files/settings.h"
#include "core/tree/expr_node.h"
#include "equation/edit/changes.h"
#include "equation/edit/editor_state.h"
#include "equation/syntax/tree_queries.h"
#include "eval/units/dimensions.h"

#include <algorithm>
#include <vector>

namespace solvane {

namespace {

// Moves display formats between three forms: a settings structure, a packed word kept on a node,
// and a text of key=value fields. The global settings live in `formats`; a word of 0 stands for
// them, and other words are unpacked on top of them. numfmt_apply_format_string sends local text
// to the word at the cursor and other text to the globals. Local text is merged into the unpacked
// word and packed again, while global text goes through numfmt_set_globals, which brings the
// values into range, and then advances the generation.
constexpr std::string_view local_keyword = " LOCAL ";
// Unpacking indexes this string and packing searches it from the end, so d packs as 1, o as 2 and
// h as 3, while a code of 0 still reads as d.
constexpr std::string_view radix_letters = "ddoh"; // by radix code; 0 is never written, so a local word is never 0
// Covers precision, exponential threshold, complex tolerance and radix. Trailing zeros and matrix
// display lie above these bits.
constexpr result_format short_form_bits = 0xFFFF;
constexpr std::size_t longest_dimension_name = 19;

// `largest` is the limit when packing and the mask when unpacking, so it has to be one less than a
// power of two.
struct word_field {
    int shift;
    int largest;

    [[nodiscard]] constexpr int of(result_format word) const { return static_cast<int>(word >> shift) & largest; }

    // Clamping keeps a value from spilling into the next field: a field of one bit turns 5 into 1
    // and -2 into 0.
    [[nodiscard]] constexpr result_format holding(int value) const {
        return static_cast<result_format>(std::clamp(value, 0, largest)) << shift;
    }
};

// The shifts leave four bits each for precision and exponential threshold and six for complex
// tolerance, and the maxima must fit in them. Moving a field would change the meaning of words
// that nodes already hold.
constexpr word_field precision_field{0, max_precision};
constexpr word_field threshold_field{4, max_exponential_threshold};
constexpr word_field tolerance_field{8, max_complex_tolerance};
constexpr word_field radix_field{14, 3};
constexpr word_field trailing_zeros_field{16, 1};
constexpr word_field matrix_display_field{17, 1};

struct format_state {
    result_format_settings globals;
    unsigned generation = 0;
};

format_state formats;

bool is_radix_letter(char letter) {
    return radix_letters.find(to_lower(letter)) != std::string_view::npos;
}

// Both cases of a letter give the same code, so a word does not remember capitals. An unknown
// letter counts as d. The search runs from the end because the first d stands at the reserved
// index 0.
int radix_code_of_letter(char letter) {
    return static_cast<int>(radix_letters.rfind(is_radix_letter(letter) ? to_lower(letter) : 'd'));
}

// Reads "key=value" fields in their fixed order. A field that is missing keeps the value that it has.
class field_reader {
public:
    explicit field_reader(std::string_view text) : scanner_(text) {}

    void read(std::string_view key, char& letter) {
        if (!scanner_.literal(key))
            return;
        // Just the first character of the word counts, and an empty word leaves the letter as it
        // was.
        if (const std::string_view word = scanner_.word(); !word.empty())
            letter = word.front();
    }

    void read(std::string_view key, int& number) {
        if (scanner_.literal(key))
            number = scanner_.integer().value_or(number);
    }

    void read(std::string_view key, bool& on) {
        // The present state goes in as 1 or 0, so a missing or unreadable number keeps it. A
        // number that is read turns the setting on when positive.
        int number = on ? 1 : 0;
        read(key, number);
        on = number > 0;
    }

    // The words before the next field, five at most.
    std::vector<std::string> read_dimension_names() {
        std::vector<std::string> names;
        // The look ahead uses a copy of the scanner, so finding `tr=` does not consume it and the
        // later read still meets it.
        while (!scanner_.at_end() && names.size() < base_dimension_count && !text_scanner(scanner_).literal("tr="))
            names.emplace_back(scanner_.word().substr(0, longest_dimension_name));
        return names;
    }

    [[nodiscard]] bool at_end() const { return scanner_.at_end(); }
    [[nodiscard]] bool comes_next(std::string_view key) const { return text_scanner(scanner_).literal(key); }

private:
    text_scanner scanner_;
};

// Lines from before there was a temperature have only four names.
void apply_dimension_names(std::vector<std::string> names) {
    // Fewer than four names change nothing. Four are padded with an empty fifth, so that names[4]
    // below exists.
    if (names.size() + 1 < base_dimension_count)
        return;
    names.resize(base_dimension_count);
    parse_dimension_names(" M=" + names[0] + " L=" + names[1] + " T=" + names[2] + " Q=" + names[3] + " K=" + names[4],
                          settings_reading());
}

} // namespace

const result_format_settings& numfmt_get_defaults() {
    return formats.globals;
}

// Numbers are clamped and letters checked after the plain copy. A capital radix letter is kept,
// unlike in a packed word, and an imaginary letter other than j becomes i. The generation does not
// move here.
void numfmt_set_globals(const result_format_settings& settings) {
    result_format_settings& globals = formats.globals;
    globals = settings;
    globals.radix = is_radix_letter(settings.radix) ? settings.radix : 'd';
    globals.imaginary_letter = settings.imaginary_letter == 'j' ? 'j' : 'i';
    globals.precision = std::clamp(settings.precision, 0, max_precision);
    globals.exponential_threshold = std::clamp(settings.exponential_threshold, 0, max_exponential_threshold);
    globals.complex_tolerance = std::clamp(settings.complex_tolerance, 0, max_complex_tolerance);
    globals.zero_threshold = std::clamp(settings.zero_threshold, 0, max_zero_threshold);
}

void numfmt_save_settings(result_format_settings& copy) {
    copy = formats.globals;
}

// Expects a copy made by numfmt_save_settings, because nothing is clamped here.
void numfmt_restore_settings(const result_format_settings& copy) {
    formats.globals = copy;
}

result_format_settings numfmt_word_fields(result_format word) {
    result_format_settings settings = formats.globals;
    if (word == 0)
        return settings;
    // The imaginary letter and the zero threshold have no bits in a word, so they stay as copied
    // from the globals.
    settings.radix = radix_letters[radix_field.of(word)];
    settings.precision = precision_field.of(word);
    settings.exponential_threshold = threshold_field.of(word);
    settings.complex_tolerance = tolerance_field.of(word);
    settings.trailing_zeros = trailing_zeros_field.of(word) != 0;
    settings.matrix_display = matrix_display_field.of(word) != 0;
    return settings;
}

// Radix d, precision 3, exponential threshold 3 and complex tolerance 10, with both switches off,
// give 0x4000 + 0x3 + 0x30 + 0xA00 = 0x4A33. Trailing zeros would add 0x10000.
result_format numfmt_pack(const result_format_settings& settings) {
    return radix_field.holding(radix_code_of_letter(settings.radix)) | precision_field.holding(settings.precision) |
           threshold_field.holding(settings.exponential_threshold) |
           tolerance_field.holding(settings.complex_tolerance) | trailing_zeros_field.holding(settings.trailing_zeros) |
           matrix_display_field.holding(settings.matrix_display);
}

// The word of an ovalue on the right goes before the evaluation's own, and all its bits are
// returned. The evaluation must not be null.
result_format evaluation_format_word(const expr_node* evaluation) {
    return (node_is(evaluation->right, node_kind::ovalue) ? evaluation->right : evaluation)->wide_value;
}

// Climbs from the node itself to the nearest compute node. The cut to 16 bits drops trailing zeros
// and matrix display; with no such node the answer is 0, the global format.
result_format result_format_word_of(const expr_node* node) {
    while (node != nullptr && !node->is(node_kind::compute))
        node = node->parent;
    return node != nullptr ? node->wide_value & short_form_bits : 0;
}

std::optional<result_format_settings> get_cursor_format_fields() {
    const result_format* word = result_format_location(eqn_editor.cursorBoxNode);
    if (word == nullptr)
        return std::nullopt;
    return numfmt_word_fields(*word);
}

// The order of the fields has to match the reads in numfmt_apply_local.
std::string local_format_text(const result_format_settings& settings) {
    return format_text(" LOCAL rd=%c ct=%d et=%d pr=%d tr=%d vm=%d", settings.radix, settings.complex_tolerance,
                       settings.exponential_threshold, settings.precision, settings.trailing_zeros,
                       settings.matrix_display);
}

// Adds im= and zt=, which a local text lacks because a word cannot hold them. The order has to
// match numfmt_read_global_line; dimension names are not written.
std::string global_format_text(const result_format_settings& settings) {
    return format_text(" rd=%c ct=%d im=%c et=%d zt=%d pr=%d tr=%d vm=%d", settings.radix, settings.complex_tolerance,
                       settings.imaginary_letter, settings.exponential_threshold, settings.zero_threshold,
                       settings.precision, settings.trailing_zeros, settings.matrix_display);
}

bool is_local_format_text(std::string_view text) {
    return text.starts_with(local_keyword);
}

void numfmt_apply_format_string(std::string_view text) {
    if (is_local_format_text(text)) {
        numfmt_apply_local(text);
        return;
    }
    numfmt_read_global_line(text);
    // A global change can alter results throughout the document, so the kept images go before the
    // view is refreshed. numfmt_read_global_line itself repaints nothing.
    discard_all_region_images();
    refresh_document_view();
}

void numfmt_apply_local(std::string_view text) {
    result_format* word = result_format_location(eqn_editor.cursorBoxNode);
    if (word == nullptr || !is_local_format_text(text))
        return;
    // Starting from the settings in force fixes the fields that the text leaves out. After " LOCAL
    // pr=5" on a word of 0, the other packed fields hold the global values of that moment and no
    // longer follow the globals.
    result_format_settings settings = numfmt_word_fields(*word);
    // A key is found only when it comes next. In "pr=3 ct=8" the read of ct= meets pr= and passes,
    // precision becomes 3, and the ct= behind it is not read.
    field_reader fields(text.substr(local_keyword.size()));
    fields.read("rd=", settings.radix);
    fields.read("ct=", settings.complex_tolerance);
    fields.read("et=", settings.exponential_threshold);
    fields.read("pr=", settings.precision);
    fields.read("tr=", settings.trailing_zeros);
    fields.read("vm=", settings.matrix_display);
    *word = numfmt_pack(settings);
    mark_document_changed();
    eqn_result_display_changed();
}

void numfmt_read_global_line(std::string_view text) {
    result_format_settings settings = formats.globals;
    field_reader fields(text);
    fields.read("rd=", settings.radix);
    fields.read("ct=", settings.complex_tolerance);
    fields.read("im=", settings.imaginary_letter);
    fields.read("et=", settings.exponential_threshold);
    fields.read("zt=", settings.zero_threshold);
    // Asked before pr= is read, because reading moves past it. Without pr= no names are looked for
    // and the line does not count as an old form.
    const bool complete = fields.comes_next("pr=");
    fields.read("pr=", settings.precision);

    const std::vector<std::string> names = complete ? fields.read_dimension_names() : std::vector<std::string>{};
    // The two oldest forms come from before there were output tables.
    if (complete && fields.at_end() && (names.empty() || names.size() + 1 == base_dimension_count)) {
        // Otherwise a line that ends at pr=, or after four names, would inherit both settings from
        // the previous globals. A line with five names is not treated as old, and fields missing
        // from it keep their values.
        settings.trailing_zeros = false;
        settings.matrix_display = true;
    }
    fields.read("tr=", settings.trailing_zeros);
    fields.read("vm=", settings.matrix_display);

    numfmt_set_globals(settings);
    apply_dimension_names(names);
    // A kept layout that notes its generation, as result_layout does, can tell by this that it was
    // made under earlier global settings.
    ++formats.generation;
}

unsigned format_generation() {
    return formats.generation;
}

} // namespace solvane
