// The RTF reader: a tokenizer, and above it the translation of the words that we know.

#include "text/rtf_reader.h"

#include "core/base/text.h"
#include "text/coded_text.h"
#include "text/font_groups.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>

namespace solvane {
namespace {

struct rtf_token {
    enum class type { end, open, close, character, word };

    type kind = type::end;
    char character = '\0';
    std::string_view name; // of a word, without its backslash
    std::optional<int> number;
};

class rtf_tokenizer {
public:
    explicit rtf_tokenizer(std::string_view rtf) : rest_(rtf) {}

    rtf_token next() {
        take_while([](char character) { return character == '\n' || character == '\r'; });
        if (rest_.empty())
            return {};
        switch (const char character = take(1).front()) {
        case '{': return {rtf_token::type::open};
        case '}': return {rtf_token::type::close};
        case '\\': return read_control_word();
        default: return {rtf_token::type::character, character};
        }
    }

    [[nodiscard]] rtf_token peek() const { return rtf_tokenizer(*this).next(); }

    // Reads through the closing brace of the group that is open.
    void skip_rtf_group() {
        for (int depth = 1; depth > 0 && !rest_.empty();)
            depth += depth_change(next());
    }

    static int depth_change(const rtf_token& token) {
        return (token.kind == rtf_token::type::open ? 1 : 0) - (token.kind == rtf_token::type::close ? 1 : 0);
    }

private:
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    template <typename Predicate>
    std::string_view take_while(Predicate wanted) {
        return take(std::ranges::find_if_not(rest_, wanted) - rest_.begin());
    }

    rtf_token read_control_word() {
        if (rest_.empty())
            return {};
        if (needs_escape(rest_.front()))
            return {rtf_token::type::character, take(1).front()};
        if (rest_.front() == '\'')
            return read_hexadecimal();
        if (!is_letter(rest_.front()))
            return {.kind = rtf_token::type::word, .name = take(1)};

        const rtf_token word{.kind = rtf_token::type::word, .name = take_while(is_letter), .number = read_number()};
        if (rest_.starts_with(' '))
            take(1);
        return word;
    }

    std::optional<int> read_number() {
        int number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error == std::errc::invalid_argument)
            return std::nullopt;
        if (error == std::errc::result_out_of_range)
            number = rest_.starts_with('-') ? INT_MIN : INT_MAX;
        take(end - rest_.data());
        return number;
    }

    // Bad digits give the zero byte, which no text keeps. They never swallow a brace or a backslash.
    rtf_token read_hexadecimal() {
        constexpr std::size_t digit_count = 2;
        constexpr int base = 16;
        take(1);
        const std::string_view digits = take(std::min(rest_.substr(0, digit_count).find_first_of("{}\\"), digit_count));
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, base).ptr;
        const bool complete = static_cast<std::size_t>(end - digits.data()) == digit_count;
        return {rtf_token::type::character, complete ? static_cast<char>(byte) : '\0'};
    }

    std::string_view rest_;
};

// Groups that hold no running text, by the start of their first word.
constexpr std::string_view hidden_destinations[] = {
    "colortbl", "stylesheet", "pict", "atnid", "footnote", "annotation", "header", "footer", "info",
    "field",    "xe",         "bxe",  "ixe",   "txe",      "rxe",        "tc",     "bkmk",   "*",
};

// A word that switches an attribute on, and off when followed by 0.
struct attribute_word {
    std::string_view name;
    rtf_code on;
    rtf_code off;
};

constexpr attribute_word attribute_words[] = {
    {"b", rtf_code::bold, rtf_code::bold_off},
    {"i", rtf_code::italic, rtf_code::italic_off},
    {"ul", rtf_code::underline, rtf_code::underline_off},
    {"ulw", rtf_code::underline, rtf_code::underline_off},
    {"uld", rtf_code::underline, rtf_code::underline_off},
    {"uldb", rtf_code::underline, rtf_code::underline_off},
    {"ulnone", rtf_code::underline_off, rtf_code::underline_off},
};

// A word whose number is in half points.
struct measure_word {
    std::string_view name;
    rtf_code code;
    int least_points;
};

constexpr measure_word measure_words[] = {
    {"fs", rtf_code::size, 1},
    {"up", rtf_code::raise, 0},
    {"dn", rtf_code::lower, 0},
};

std::string halve_rtf_number(const measure_word& measure, int half_points) {
    return rtf_code_string(measure.code, std::clamp(half_points / 2, measure.least_points, largest_font_points));
}

constexpr std::size_t longest_face_name = 63;

class rtf_reader {
public:
    rtf_reader(std::string_view body, const face_indexer& index_of_face)
        : input_(body), index_of_face_(index_of_face) {}

    rtf_contents read() {
        while (read_token()) {
        }
        // Normalising also closes the groups that `\plain` or an early end has left open.
        normalised_text normalised = reapply_text_fonts(text_);
        return {std::move(normalised.text), wrong_version_, normalised.too_deep};
    }

private:
    // False at the end of the outermost group or of the input.
    bool read_token() {
        const rtf_token token = input_.next();
        switch (token.kind) {
        case rtf_token::type::end: return false;
        case rtf_token::type::close: return close_group();
        case rtf_token::type::open: open_group(); break;
        case rtf_token::type::character: append_coded_character(text_, token.character); break;
        case rtf_token::type::word: dispatch_rtf_code(token); break;
        }
        return true;
    }

    void open_group() {
        const std::string_view first_word = input_.peek().name;
        const auto starts_group = [&](std::string_view name) { return first_word.starts_with(name); };
        if (starts_group("fonttbl")) {
            read_in_font_table();
        } else if (std::ranges::any_of(hidden_destinations, starts_group)) {
            input_.skip_rtf_group();
        } else {
            ++open_groups_;
            text_ += '{';
        }
    }

    bool close_group() {
        if (open_groups_ == 0)
            return false;
        --open_groups_;
        text_ += '}';
        return true;
    }

    void dispatch_rtf_code(const rtf_token& word) {
        if (word.name == "par" && !word.number) {
            text_ += paragraph_end;
        } else if (word.name == "plain") {
            text_ += seen_plain_ ? "}{" : "{";
            seen_plain_ = true;
        } else if (word.name == "rtf") {
            wrong_version_ = wrong_version_ || word.number != 1;
        } else if (word.name == "f" && word.number) {
            rtf_translate_font(*word.number);
        } else {
            translate_attribute(word);
            translate_measure(word);
        }
    }

    void translate_attribute(const rtf_token& word) {
        const auto* attribute = std::ranges::find(attribute_words, word.name, &attribute_word::name);
        if (attribute != std::end(attribute_words) && word.number.value_or(0) == 0)
            text_ += rtf_code_string(word.number ? attribute->off : attribute->on);
    }

    void translate_measure(const rtf_token& word) {
        const auto* measure = std::ranges::find(measure_words, word.name, &measure_word::name);
        if (measure != std::end(measure_words) && word.number)
            text_ += halve_rtf_number(*measure, *word.number);
    }

    void rtf_translate_font(int number) {
        const auto font = font_table_.find(number);
        if (font != font_table_.end() && !font->second.empty())
            text_ += rtf_code_string(rtf_code::face, index_of_face_(font->second));
    }

    void read_in_font_table() {
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open)
                read_font_entry();
        }
    }

    void read_font_entry() {
        std::optional<int> number;
        std::string face;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if (token.name == "f")
                number = token.number;
            else if (belongs_to_face_name(token, face))
                face += token.character;
        }
        if (number)
            font_table_[*number] = face.substr(0, std::min(face.find(';'), longest_face_name));
    }

    static bool belongs_to_face_name(const rtf_token& token, std::string_view so_far) {
        const auto byte = static_cast<unsigned char>(token.character);
        return byte > ' ' || (byte == ' ' && !so_far.empty());
    }

    static bool ends_group(const rtf_token& token) {
        return token.kind == rtf_token::type::close || token.kind == rtf_token::type::end;
    }

    rtf_tokenizer input_;
    const face_indexer& index_of_face_;
    std::map<int, std::string> font_table_;
    std::string text_;
    int open_groups_ = 0; // besides the outermost, whose braces are not kept
    bool seen_plain_ = false;
    bool wrong_version_ = false;
};

} // namespace

rtf_contents read_rtf_text(std::string_view rtf, const face_indexer& index_of_face) {
    if (!rtf.starts_with('{'))
        return {};
    return rtf_reader(rtf.substr(1), index_of_face).read();
}

int rtf_depth_change(std::string_view line) {
    rtf_tokenizer input(line);
    int change = 0;
    for (rtf_token token = input.next(); token.kind != rtf_token::type::end; token = input.next())
        change += rtf_tokenizer::depth_change(token);
    return change;
}

} // namespace solvane
