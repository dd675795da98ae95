// The tables of names that differ between the program and the symbolic processor, and the escapes for the rest.

#include "eval/symbolic/processor_names.h"

#include "core/base/number_text.h"
#include "core/base/text.h"
#include "core/commands/command_code.h"
#include "equation/results/result_format.h"
#include "equation/syntax/operator_table.h"
#include "numeric/builtins/catalogue.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

// This text and character_escape are passed to a %s format through data(), so both must stay
// zero-terminated literals.
constexpr std::string_view font_prefix = "MFNT_";
constexpr std::size_t font_prefix_length = 8; // with two digits and an underscore
constexpr std::string_view point_escape = "_SLVNCOSMETIC_";
constexpr std::string_view apostrophe_escape = "_MQ_";
constexpr std::string_view greek_escape = "_MGRK_";
constexpr std::string_view character_escape = "_MCHR_";

struct name_escape {
    char character;
    std::string_view escape;
};

// Used in both directions, by escaped() and by take_unescaped_character(), so a new row takes
// effect on the way out and on the way back.
constexpr name_escape name_escapes[] = {{'.', point_escape}, {'\'', apostrophe_escape}, {'\\', greek_escape}};

struct constant_name {
    std::string_view ours;
    std::string_view theirs;
    bool keeps_font; // an ordinary name of ours that would mean something to the processor
};

// Rows that do not keep the font serve mainly the way in: gamma is read as \g, but \g goes out in
// escaped form. The exceptions are the three names that translate_name_out() tests for itself.
constexpr constant_name kernel_constant_table[] = {
    {"\\p", "Pi", false},
    {"\\g", "gamma", false},
    {"e", "E", false},
    {"\\\xA5", "infinity", false},
    {"I", "_Solvane_I_I", true},
    {"E", "_Solvane_E_E", true},
    {"%", "_Solvane_percent", true},
    {"\\F", "Heaviside", false},
    {"Pi", "_Solvane_Pi", true},
    {"in", "_Solvane_in", true},
};

struct function_name {
    function_id id;
    std::string_view theirs;
};

constexpr std::string_view no_counterpart = "NULL";

// Read by id on the way out and by name on the way in. The row for root matters only on the way
// in, because builtin_id_of_call_name() never gives that id.
constexpr function_name kernel_function_name_table[] = {
    {function_id::im, "Im"},
    {function_id::re, "Re"},
    {function_id::acos, "arccos"},
    {function_id::acosh, "arccosh"},
    {function_id::angle, "&angle"},
    {function_id::asin, "arcsin"},
    {function_id::asinh, "arcsinh"},
    {function_id::atan, "arctan"},
    {function_id::atanh, "arctanh"},
    {function_id::cols, "slvn_coldim"},
    {function_id::cos, "cos"},
    {function_id::cosh, "cosh"},
    {function_id::erf, "erf"},
    {function_id::exp, "exp"},
    {function_id::identity, "array"},
    {function_id::if_function, "&if"},
    {function_id::intercept, "&intercept"},
    {function_id::interp, "&interp"},
    {function_id::length, "&length"},
    {function_id::ln, "ln"},
    {function_id::log, "slvn_log"},
    {function_id::max, "slvn_max"},
    {function_id::mean, "average"},
    {function_id::min, "slvn_min"},
    {function_id::mod, "slvn_mod"},
    {function_id::root, "solve"},
    {function_id::rows, "slvn_rowdim"},
    {function_id::sin, "sin"},
    {function_id::sinh, "sinh"},
    {function_id::slope, "&slope"},
    {function_id::stdev, "sdev"},
    {function_id::tan, "tan"},
    {function_id::tanh, "tanh"},
    {function_id::var, "var"},
    {function_id::gamma, "GAMMA"},
    {function_id::step, "Heaviside"},
    {function_id::tr, "slvn_trace"},
    {function_id::sort, "&sort"},
    {function_id::eigenvals, "slvn_eigenvals"},
    {function_id::sec, "sec"},
    {function_id::csc, "csc"},
    {function_id::cot, "cot"},
    {function_id::sech, "sech"},
    {function_id::csch, "csch"},
    {function_id::coth, "coth"},
    {function_id::capital_fft, no_counterpart},
    {function_id::capital_ifft, no_counterpart},
    {function_id::capital_cfft, no_counterpart},
    {function_id::capital_icfft, no_counterpart},
};

// A name of ours that equals one of these gets a font prefix even in the variables font. That
// keeps it apart from the processor's own word, and is_usable_word() lets the prefixed form pass
// when it comes back.
constexpr std::string_view processor_words[] = {"diff", "D", "D\1", "sum", "int", "where", "product"};

// For the letters a to z of the Symbol font.
constexpr std::array<std::string_view, 26> greek_letter_name_table{
    "alpha", "beta",  "chi",     "delta", "epsilon", "phi",     "gamma", "eta",   "iota",
    "phi",   "kappa", "lambda",  "mu",    "nu",      "omicron", "pi",    "theta", "rho",
    "sigma", "tau",   "upsilon", "omega", "omega",   "xi",      "psi",   "zeta"};

// The member pointer chooses the column to search, so one table can be read in either direction.
// The first match wins, and null means that there is none.
template <class Row, std::size_t count, class Key, class Field>
const Row* find_row(const Row (&table)[count], const Key& key, Field Row::*field) {
    const Row* row = std::ranges::find(table, key, field);
    return row == std::end(table) ? nullptr : row;
}

bool take_prefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

std::string font_prefix_of(font_tag tag) {
    // Two digits keep the prefix at font_prefix_length characters: number 3 gives MFNT_03_. A
    // number above 99 would break the fixed width on which reading relies.
    return format_text("%s%02d_", font_prefix.data(), font_tag_number(tag));
}

// The number in a font prefix at the start of the text.
std::optional<int> leading_font_number(std::string_view text) {
    // The length is tested before the last character of the prefix is looked at, so a short text
    // is not read past its end.
    if (!text.starts_with(font_prefix) || text.size() < font_prefix_length || text[font_prefix_length - 1] != '_')
        return std::nullopt;
    const std::string_view digits = text.substr(font_prefix.size(), 2);
    return is_all_digits(digits) ? parse_integer(digits) : std::nullopt;
}

std::string escaped(std::string_view name) {
    std::string text;
    for (const char c : name) {
        // Characters with a row of their own get its escape. Other bytes above 127 go out as
        // numbers, so that A5 in hexadecimal becomes _MCHR_165_. The cast keeps such bytes from
        // counting as negative where char is signed.
        if (const name_escape* row = find_row(name_escapes, c, &name_escape::character))
            text += row->escape;
        else if (const auto code = static_cast<unsigned char>(c); code > 127)
            text += format_text("%s%u_", character_escape.data(), code);
        else
            text += c;
    }
    return text;
}

// The text must not be empty. At least one character is taken from it on each call, which is what
// ends the loop in translate_name_in().
char take_unescaped_character(std::string_view& text) {
    for (const name_escape& row : name_escapes) {
        if (take_prefix(text, row.escape))
            return row.character;
    }
    text_scanner scanner(text);
    if (scanner.literal(character_escape)) {
        // The scanner works on its own view, so an escape without its number or closing underscore
        // leaves `text` alone, and its first underscore is taken as a plain character.
        if (const std::optional<int> code = scanner.integer(); code && scanner.literal("_")) {
            text = scanner.rest();
            return static_cast<char>(*code);
        }
    }
    const char plain = text.front();
    text.remove_prefix(1);
    return plain;
}

bool may_stand_in_name(char c) {
    const int code = static_cast<unsigned char>(c);
    // The backslash is let through because it marks the Greek letters, as in \p. Blanks and
    // control characters are refused before is_name_char() is asked.
    return c == '\\' || (code > ' ' && is_name_char(static_cast<command_code>(code)));
}

std::string without_trailing_zeros(std::string number) {
    // One digit is kept behind the point: 2.500 becomes 2.5 and 3.000 becomes 3.0. A number
    // without a point is not touched, so 100 keeps its zeros.
    if (const std::size_t point = number.find('.'); point != std::string::npos)
        number.resize(std::min(number.size(), std::max(number.find_last_not_of('0'), point + 1) + 1));
    return number;
}

std::optional<function_id> builtin_id_of_call_name(std::string_view name) {
    // Ids are counted from 1. Since root is passed over, translate_call_out() treats a call of it
    // like that of any function that is not built in.
    for (int number = 1; number <= builtin_function_count; ++number) {
        const auto id = static_cast<function_id>(number);
        if (builtin_name(id) == name && id != function_id::root)
            return id;
    }
    return std::nullopt;
}

std::string greek_letter_text(char letter) {
    // The letter must lie between a and z in either case, as it indexes the table. A capital gives
    // a capitalized name: A becomes `Alpha`.
    std::string name(greek_letter_name_table[to_lower(letter) - 'a']);
    if (letter != to_lower(letter))
        name.front() = to_upper(name.front());
    return '`' + name + '`';
}

} // namespace

std::string translate_name_out(const tagged_name& name, bool force_prefix) {
    const constant_name* constant = find_row(kernel_constant_table, name.text, &constant_name::ours);
    // These leave under the processor's own names, whatever their font and even when a prefix is
    // forced. The one exception is e in the Greek font, which is an ordinary name.
    if (name.text == "\\p" || name.text == "\\\xA5" || (name.text == "e" && name.tag != font_tag::greek_variables))
        return std::string(constant->theirs);
    // A prefix records a font other than that of variables, so that translate_name_in() can
    // restore it. Numbers do without one unless it is forced, since they come back in the
    // constants font anyway.
    const bool needs_prefix = force_prefix || (name.tag != font_tag::variables && !is_decimal_number(name.text)) ||
                              std::ranges::count(processor_words, name.text) > 0;
    return (needs_prefix ? font_prefix_of(name.tag) : "") +
           (constant && constant->keeps_font ? std::string(constant->theirs) : escaped(name.text));
}

std::string translate_call_out(const tagged_name& name) {
    const std::optional<function_id> id = builtin_id_of_call_name(name.text);
    if (!id)
        return translate_name_out(name, true);
    if (const function_name* row = find_row(kernel_function_name_table, *id, &function_name::id))
        return std::string(row->theirs);
    // A built-in function without a row is marked with an ampersand, which the reader drops again
    // when the name comes back.
    return "&" + (name.tag == font_tag::variables ? "" : font_prefix_of(name.tag)) + name.text;
}

std::optional<tagged_name> translate_name_in(std::string_view token) {
    tagged_name name;
    // The prefix must go before the escapes are undone, as it stands at the very front. A number
    // that belongs to no font makes the name unusable.
    if (const std::optional<int> number = leading_font_number(token)) {
        const std::optional<font_tag> tag = font_tag_from_number(*number);
        if (!tag)
            return std::nullopt;
        name.tag = *tag;
        token.remove_prefix(font_prefix_length);
    }
    while (!token.empty())
        name.text += take_unescaped_character(token);
    // Refuses a token that is only a prefix, as well as one that holds a character no name may
    // have.
    if (name.text.empty() || !std::ranges::all_of(name.text, may_stand_in_name))
        return std::nullopt;

    if (name.text == "I")
        return tagged_name{{'1', numfmt_get_defaults().imaginary_letter}, font_tag::constants};
    if (is_decimal_number(name.text))
        return tagged_name{without_trailing_zeros(name.text), font_tag::constants};
    // Constants are looked up before functions, and this order counts: Heaviside stands in both
    // tables and is read as the constant \F. Rows that keep the font return with the one from the
    // prefix.
    if (const constant_name* row = find_row(kernel_constant_table, name.text, &constant_name::theirs))
        return tagged_name{std::string(row->ours), row->keeps_font ? name.tag : font_tag::variables};
    if (const function_name* row = find_row(kernel_function_name_table, name.text, &function_name::theirs))
        name.text = builtin_name(row->id);
    return name;
}

// Works through a whole reply, not a single name, and produces text for people to read. Font
// prefixes vanish and Greek letters are spelled out between backquotes.
std::string decode_kernel_name(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::string_view before = text;
        // font_tag_count stands for a missing prefix. It must lie above the number of user_7, or
        // plain text would lose characters here.
        if (leading_font_number(text).value_or(font_tag_count) <= font_tag_number(font_tag::user_7)) {
            text.remove_prefix(font_prefix_length);
            continue;
        }
        if (take_prefix(text, point_escape)) {
            plain += '.';
            continue;
        }
        // A test that fails may already have removed its escape, so the text is set back to
        // `before` ahead of the next attempt. _MGRK_a gives `alpha`, and _MQ_x gives `'x`.
        if (take_prefix(text, greek_escape) && !text.empty() && is_letter(text.front())) {
            plain += greek_letter_text(text.front());
        } else if (text = before; take_prefix(text, apostrophe_escape) && !text.empty()) {
            plain += {'`', '\'', text.front(), '`'};
        } else {
            text = before;
            plain += text.front();
        }
        // Drops the one character that each of the three branches has used. The cases above that
        // continue have removed their own text already.
        text.remove_prefix(1);
    }
    return plain;
}

} // namespace solvane
