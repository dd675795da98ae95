// The letters of an EQ field's instruction that show as its base text.

#include "text/rtf_equations.h"

#include "platform/encoding.h"

#include <cstddef>
#include <utility>

namespace solvane {
namespace {

constexpr std::string_view equation_field_name = "EQ";
// Equations are written a few brackets deep; an instruction nested deeper is no equation.
constexpr int deepest_brackets = 16;

bool is_letter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}
bool is_digit(char character) {
    return character >= '0' && character <= '9';
}
bool is_blank(char character) {
    return character == ' ' || character == '\t';
}

class equation_reader {
public:
    explicit equation_reader(std::string_view instruction) : text_(instruction) {}

    std::optional<std::vector<bool>> read() {
        skip_blanks();
        const std::string_view name = text_.substr(at_, equation_field_name.size());
        if (!platform::same_ignoring_case(name, equation_field_name) ||
            (at_ + name.size() < text_.size() && is_letter(text_[at_ + name.size()])))
            return std::nullopt;
        at_ += name.size();
        const std::vector<std::size_t> shown = elements(0);
        if (too_deep_)
            return std::nullopt;
        std::vector<bool> letters(text_.size(), false);
        for (const std::size_t letter : shown)
            letters[letter] = true;
        return letters;
    }

private:
    // Up to the end of an argument, inside brackets, or of the instruction. Blanks between the elements of the
    // instruction itself are not text.
    std::vector<std::size_t> elements(int depth) {
        std::vector<std::size_t> shown;
        while (at_ < text_.size()) {
            const char character = text_[at_];
            if (depth > 0 && (character == ')' || character == ',' || character == ';'))
                break;
            if (character == '\\' && at_ + 1 < text_.size() && is_letter(text_[at_ + 1])) {
                const std::vector<std::size_t> part = element(depth);
                shown.insert(shown.end(), part.begin(), part.end());
            } else if (character == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] == '*') {
                at_ += 2;
                skip_format_switch();
            } else if (character == '\\') {
                if (at_ + 1 < text_.size())
                    shown.push_back(at_ + 1); // an escaped bracket, comma or backslash
                at_ += 2;
            } else if (depth == 0 && is_blank(character)) {
                ++at_;
            } else {
                shown.push_back(at_++);
            }
        }
        return shown;
    }

    // A switch, its options, and its arguments if brackets follow.
    std::vector<std::size_t> element(int depth) {
        ++at_;
        const std::size_t name_at = at_;
        while (at_ < text_.size() && is_letter(text_[at_]))
            ++at_;
        const bool overstrike = at_ - name_at == 1 && (text_[name_at] == 'o' || text_[name_at] == 'O');
        skip_options();
        skip_blanks();
        if (at_ >= text_.size() || text_[at_] != '(')
            return {};
        if (depth >= deepest_brackets) {
            too_deep_ = true;
            at_ = text_.size();
            return {};
        }
        ++at_;
        std::vector<std::vector<std::size_t>> arguments;
        for (;;) {
            arguments.push_back(elements(depth + 1));
            if (at_ >= text_.size() || text_[at_++] == ')')
                break;
        }
        if (overstrike)
            return std::move(arguments.back());
        std::vector<std::size_t> shown;
        for (const std::vector<std::size_t>& argument : arguments)
            shown.insert(shown.end(), argument.begin(), argument.end());
        return shown;
    }

    // Such as `\ad`, `\up 11`, `\ai4` and a bracket's sign, `\bc\{`.
    void skip_options() {
        while (at_ + 1 < text_.size() && text_[at_] == '\\' && is_letter(text_[at_ + 1])) {
            ++at_;
            while (at_ < text_.size() && is_letter(text_[at_]))
                ++at_;
            while (at_ < text_.size() && (is_blank(text_[at_]) || is_digit(text_[at_])))
                ++at_;
            if (at_ + 1 < text_.size() && text_[at_] == '\\' && !is_letter(text_[at_ + 1]) && text_[at_ + 1] != '*')
                at_ += 2;
        }
    }

    // A field's own switch, `\* word` or `\* "words"`, which formats the field and shows nothing.
    void skip_format_switch() {
        skip_blanks();
        if (at_ < text_.size() && text_[at_] == '"') {
            const std::size_t end = text_.find('"', at_ + 1);
            at_ = end == std::string_view::npos ? text_.size() : end + 1;
            return;
        }
        while (at_ < text_.size() && !is_blank(text_[at_]) && text_[at_] != '\\')
            ++at_;
    }

    void skip_blanks() {
        while (at_ < text_.size() && is_blank(text_[at_]))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool too_deep_ = false;
};

} // namespace

std::optional<std::vector<bool>> equation_base_letters(std::string_view instruction) {
    return equation_reader(instruction).read();
}

} // namespace solvane
