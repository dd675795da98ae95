// The base text of an EQ field: which letters of its instruction show, and what is made between them.

#include "text/rtf_equations.h"

#include "core/base/text.h"
#include "platform/encoding.h"
#include "text/font_state.h"
#include "text/rtf_tokens.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace solvane {
namespace {

constexpr std::string_view equation_field_name = "EQ";
// Equations are written a few brackets deep; an instruction nested deeper is no equation.
constexpr int deepest_brackets = 16;
// A script that names no distance moves its text by two points; RTF counts in half points.
constexpr int default_script_points = 2;
constexpr int half_points_per_point = 2;
// The square root sign, which the text draws in the face Symbol.
constexpr std::string_view root_sign = "\\u8730 ";

// Where a raised part begins a form: a reader takes it into a raised digit before it, as in x²¹/₂, and a root's
// index into any digit before it, as in 2³√x; then the two are kept apart. A fraction after a digit on the line
// reads as the number and its fraction.
enum class raised_start { none, numerator, index };

// What an element, or a run of them, shows of the base text, which it writes in place as it is read; and what it
// is like, which the forms that hold it look at.
struct base_part {
    std::size_t items = 0; // letters shown and texts made
    std::size_t from = 0;  // of the instruction, where it stands
    std::size_t to = 0;
    bool faithful = true;
    bool letters = true;   // letters and digits alone
    bool one_term = true;  // a slash or a root needs no brackets round it: letters alone, or a bracket
    bool raised = false;   // a raised text alone, blanks aside, as a ruby's annotation is
    bool lowered = false;  // a lowered text alone, blanks aside
    bool nonblank = false; // shows more than blanks
    raised_start starts = raised_start::none;
    equation_neighbour ends = equation_neighbour::other;

    [[nodiscard]] bool empty() const { return items == 0; }

    void add(base_part&& other) {
        faithful = faithful && other.faithful;
        if (other.empty())
            return;
        if (empty())
            starts = other.starts;
        ends = other.ends;
        one_term = empty() ? other.one_term : one_term && letters && other.letters;
        letters = letters && other.letters;
        if (other.nonblank) {
            raised = !nonblank && other.raised;
            lowered = !nonblank && other.lowered;
        }
        nonblank = nonblank || other.nonblank;
        items += other.items;
    }
};

// The base text, letter by letter of the instruction, as its parts write it.
struct base_text {
    std::vector<equation_letter> letters;

    void show(base_part& part, std::size_t at) {
        letters[at].shown = true;
        ++part.items;
    }

    void make(base_part& part, std::size_t at, std::string_view rtf) {
        if (rtf.empty())
            return;
        letters[at].made += rtf;
        ++part.items;
    }

    // A part that the form around it does not show.
    void leave_out(const base_part& part) {
        std::fill(letters.begin() + static_cast<std::ptrdiff_t>(part.from),
                  letters.begin() + static_cast<std::ptrdiff_t>(part.to), equation_letter());
    }
};

std::string word_of(std::string_view name, std::optional<int> number = std::nullopt) {
    std::string word = '\\' + std::string(name);
    if (number)
        word += std::to_string(*number);
    return word + ' ';
}

// Made for every fraction and index, so once.
const std::string& superscript_opening() {
    static const std::string opening = '{' + word_of(equation_superscript);
    return opening;
}

const std::string& fraction_bar_on_line() {
    static const std::string bar = "}/{" + word_of(equation_subscript);
    return bar;
}

base_part unfaithful() {
    base_part part;
    part.faithful = false;
    return part;
}

base_part shown_letter(base_text& text, std::size_t at, char letter) {
    const bool term_letter = is_letter(letter) || is_digit(letter) || letter == '.';
    base_part part{.letters = term_letter,
                   .one_term = term_letter,
                   .nonblank = !is_blank(letter),
                   .ends = is_digit(letter) ? equation_neighbour::digit : equation_neighbour::other};
    text.show(part, at);
    return part;
}

// A form that begins raised, after what it would run into, begins with a blank.
void keep_apart(base_text& text, equation_neighbour before, base_part& form, std::size_t at) {
    const bool runs_in = (form.starts == raised_start::numerator && before == equation_neighbour::raised_digit) ||
                         (form.starts == raised_start::index && before != equation_neighbour::other);
    if (runs_in)
        text.make(form, at, " ");
}

// Such as `\ad`, `\up 11`, `\co4` and a bracket's sign, `\bc\{`.
struct switch_option {
    std::string_view name;
    std::optional<int> number;
    std::optional<char> sign;
};

struct switch_arguments {
    std::vector<base_part> parts;
    std::vector<std::size_t> separators; // the opening bracket, the commas, the closing bracket
};

// Options are named in either case, as switches are.
const switch_option* last_option(const std::vector<switch_option>& options, std::string_view name) {
    const switch_option* last = nullptr;
    for (const switch_option& option : options) {
        if (platform::same_ignoring_case(option.name, name))
            last = &option;
    }
    return last;
}

// In brackets where a slash or a root sign would otherwise take in less or more than the part.
std::string_view bracket_unless(bool one_term, std::string_view bracket) {
    return one_term ? std::string_view() : bracket;
}

std::string escaped_sign(char sign) {
    return sign == '\\' || sign == '{' || sign == '}' ? std::string{'\\', sign} : std::string{sign};
}

// A bracket's sign of its own: an opening one is closed by its pair, any other by itself.
char closing_sign_of(char opening) {
    constexpr std::pair<char, char> pairs[] = {{'(', ')'}, {'[', ']'}, {'{', '}'}, {'<', '>'}};
    const auto* found = std::ranges::find(pairs, opening, &std::pair<char, char>::first);
    return found != std::end(pairs) ? found->second : opening;
}

// `\o`: the base of a ruby, whose other arguments are raised text over it. Any other overstrike draws its parts over
// one another, which text cannot, as does one of text raised over text lowered, which combines the two in one place.
base_part overstrike(base_text& text, switch_arguments arguments) {
    const base_part& base = arguments.parts.back();
    const bool ruby = !base.raised && !base.lowered &&
                      std::all_of(arguments.parts.begin(), arguments.parts.end() - 1,
                                  [](const base_part& part) { return part.raised || !part.nonblank; });
    if (!ruby)
        return unfaithful();
    for (auto annotation = arguments.parts.begin(); annotation != arguments.parts.end() - 1; ++annotation)
        text.leave_out(*annotation);
    return std::move(arguments.parts.back());
}

// `\s`: one text, raised or lowered by the points that its option gives. Several texts stand over one another.
base_part script(base_text& text, const std::vector<switch_option>& options, switch_arguments arguments) {
    if (arguments.parts.size() != 1)
        return unfaithful();
    base_part part = std::move(arguments.parts.front());
    const switch_option* up = last_option(options, "up");
    const switch_option* down = last_option(options, "do");
    if (up == nullptr && down == nullptr)
        return part;
    const bool raised = up != nullptr && (down == nullptr || down < up); // the later of the two counts
    // No text is moved further than the largest size of a font, which also keeps a writer's wild number in range.
    const int points = std::clamp((raised ? up : down)->number.value_or(default_script_points), 0, largest_font_points);
    const int half_points = points * half_points_per_point;
    text.make(part, arguments.separators.front(), '{' + word_of(raised ? equation_raise : equation_lower, half_points));
    text.make(part, arguments.separators.back(), "}");
    part.letters = part.one_term = false;
    part.raised = raised;
    part.lowered = !raised;
    part.nonblank = true;
    part.starts = raised_start::none;
    part.ends =
        raised && part.ends != equation_neighbour::other ? equation_neighbour::raised_digit : equation_neighbour::other;
    return part;
}

// `\f`: on the line, its numerator raised and its denominator lowered about a slash, so that after a number it is
// still read apart from it, as in 3¹/₂; inside another form the two in one line, in brackets where they need them.
base_part fraction(base_text& text, switch_arguments arguments, bool on_line) {
    if (arguments.parts.size() != 2)
        return unfaithful();
    const auto& separators = arguments.separators;
    const bool numerator_term = on_line || arguments.parts[0].one_term;
    const bool denominator_term = on_line || arguments.parts[1].one_term;
    base_part part;
    text.make(part, separators[0], on_line ? superscript_opening() : bracket_unless(numerator_term, "("));
    if (on_line) {
        text.make(part, separators[1], fraction_bar_on_line());
    } else {
        text.make(part, separators[1],
                  std::string(bracket_unless(numerator_term, ")")) + "/" +
                      std::string(bracket_unless(denominator_term, "(")));
    }
    text.make(part, separators[2], on_line ? "}" : bracket_unless(denominator_term, ")"));
    const raised_start numerator_starts = numerator_term ? arguments.parts[0].starts : raised_start::none;
    const equation_neighbour denominator_ends = denominator_term ? arguments.parts[1].ends : equation_neighbour::other;
    part.add(std::move(arguments.parts[0]));
    part.add(std::move(arguments.parts[1]));
    part.letters = part.one_term = part.raised = false;
    part.nonblank = true;
    part.starts = on_line ? raised_start::numerator : numerator_starts;
    part.ends = on_line ? equation_neighbour::other : denominator_ends;
    return part;
}

// `\r`: the root sign before the radicand, and the index, if there is one, raised before the sign.
base_part root(base_text& text, switch_arguments arguments) {
    const std::size_t count = arguments.parts.size();
    if (count != 1 && count != 2)
        return unfaithful();
    const auto& separators = arguments.separators;
    const bool radicand_term = arguments.parts.back().one_term;
    base_part part;
    if (count == 2) {
        text.make(part, separators[0], superscript_opening());
        text.make(part, separators[1], "}" + std::string(root_sign) + std::string(bracket_unless(radicand_term, "(")));
    } else {
        text.make(part, separators[0], std::string(root_sign) + std::string(bracket_unless(radicand_term, "(")));
    }
    text.make(part, separators.back(), bracket_unless(radicand_term, ")"));
    const equation_neighbour radicand_ends = radicand_term ? arguments.parts.back().ends : equation_neighbour::other;
    for (base_part& argument : arguments.parts)
        part.add(std::move(argument));
    part.letters = part.one_term = part.raised = false;
    part.nonblank = true;
    part.starts = count == 2 ? raised_start::index : raised_start::none;
    part.ends = radicand_ends;
    return part;
}

// `\b`: its text in round brackets, or in the signs that its options give. Of a bracket on one side only the writer
// may mean either that the other side has none or that it is round.
base_part bracket(base_text& text, const std::vector<switch_option>& options, switch_arguments arguments) {
    const switch_option* both = last_option(options, "bc");
    const switch_option* left = last_option(options, "lc");
    const switch_option* right = last_option(options, "rc");
    if (arguments.parts.size() != 1 || (both == nullptr && (left == nullptr) != (right == nullptr)))
        return unfaithful();
    const auto sign_of = [](const switch_option* option) { return option != nullptr ? option->sign : std::nullopt; };
    std::optional<char> opening = '(';
    std::optional<char> closing = ')';
    if (both != nullptr) {
        opening = sign_of(both);
        closing = opening ? std::optional(closing_sign_of(*opening)) : std::nullopt;
    } else if (left != nullptr) {
        opening = sign_of(left);
        closing = sign_of(right);
    }
    const auto is_sign = [](std::optional<char> sign) {
        return sign && static_cast<unsigned char>(*sign) > ' ' && static_cast<unsigned char>(*sign) < 0x7F &&
               !is_letter(*sign) && !is_digit(*sign);
    };
    if (!is_sign(opening) || !is_sign(closing))
        return unfaithful();
    base_part part;
    text.make(part, arguments.separators.front(), escaped_sign(*opening));
    part.add(std::move(arguments.parts.front()));
    text.make(part, arguments.separators.back(), escaped_sign(*closing));
    part.letters = part.raised = false;
    part.one_term = part.nonblank = true;
    part.starts = raised_start::none;
    part.ends = equation_neighbour::other;
    return part;
}

// `\l`: its texts as they are written, with the commas between them.
base_part list(base_text& text, switch_arguments arguments) {
    base_part part;
    for (std::size_t i = 0; i < arguments.parts.size(); ++i) {
        if (i > 0)
            text.show(part, arguments.separators[i]);
        part.add(std::move(arguments.parts[i]));
    }
    part.letters = part.one_term = part.raised = false;
    part.nonblank = true;
    return part;
}

// `\d`: a space before the next text, which shows nothing; drawn as a line, it is more than that.
base_part displacement(const std::vector<switch_option>& options, const switch_arguments* arguments) {
    const bool empty = arguments == nullptr || std::ranges::all_of(arguments->parts, &base_part::empty);
    return empty && last_option(options, "li") == nullptr ? base_part() : unfaithful();
}

class equation_reader {
public:
    equation_reader(std::string_view instruction, equation_neighbour before) : text_(instruction), before_(before) {}

    std::optional<std::vector<equation_letter>> read() {
        skip_blanks();
        const std::string_view name = text_.substr(at_, equation_field_name.size());
        if (!platform::same_ignoring_case(name, equation_field_name) ||
            (at_ + name.size() < text_.size() && is_letter(text_[at_ + name.size()])))
            return std::nullopt;
        at_ += name.size();
        base_text text{std::vector<equation_letter>(text_.size())};
        const base_part base = elements(text, 0, true);
        if (too_deep_ || !base.faithful)
            return std::nullopt;
        return std::move(text.letters);
    }

private:
    // Up to the end of an argument, inside brackets, or of the instruction. Blanks between the elements of the
    // instruction itself are not text. On the line, a form is read among the text, not inside another form's part.
    base_part elements(base_text& text, int depth, bool on_line) {
        const equation_neighbour before = depth == 0 ? before_ : equation_neighbour::other;
        base_part shown;
        while (at_ < text_.size()) {
            const char character = text_[at_];
            if (depth > 0 && (character == ')' || character == ',' || character == ';'))
                break;
            if (character == '\\' && at_ + 1 < text_.size() && is_letter(text_[at_ + 1])) {
                const std::size_t form_at = at_;
                base_part form = element(text, depth, on_line);
                keep_apart(text, shown.empty() ? before : shown.ends, form, form_at);
                shown.add(std::move(form));
            } else if (character == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] == '*') {
                at_ += 2;
                skip_format_switch();
            } else if (character == '\\') {
                if (at_ + 1 < text_.size())
                    shown.add(shown_letter(text, at_ + 1, text_[at_ + 1])); // an escaped bracket, comma or backslash
                at_ += 2;
            } else if (depth == 0 && is_blank(character)) {
                ++at_;
            } else {
                shown.add(shown_letter(text, at_, character));
                ++at_;
            }
        }
        return shown;
    }

    // A switch, its options, and its arguments if brackets follow.
    base_part element(base_text& text, int depth, bool on_line) {
        ++at_;
        const std::size_t name_at = at_;
        while (at_ < text_.size() && is_letter(text_[at_]))
            ++at_;
        const char name = at_ - name_at == 1 ? to_lower(text_[name_at]) : '\0';
        const std::vector<switch_option> options = read_options();
        skip_blanks();
        if (at_ >= text_.size() || text_[at_] != '(')
            return name == 'd' ? displacement(options, nullptr) : unfaithful();
        if (depth >= deepest_brackets) {
            too_deep_ = true;
            at_ = text_.size();
            return {};
        }
        // A ruby's base, a bracket's text and a list's stay on the line; the parts of other forms are moved.
        const bool parts_on_line = on_line && (name == 'o' || name == 'b' || name == 'l');
        std::optional<switch_arguments> arguments = read_arguments(text, depth, parts_on_line);
        if (!arguments)
            return unfaithful();
        switch (name) {
        case 'o': return overstrike(text, std::move(*arguments));
        case 's': return script(text, options, std::move(*arguments));
        case 'f': return fraction(text, std::move(*arguments), on_line);
        case 'r': return root(text, std::move(*arguments));
        case 'b': return bracket(text, options, std::move(*arguments));
        case 'l': return list(text, std::move(*arguments));
        case 'd': return displacement(options, &*arguments);
        default: return unfaithful(); // an array, an integral, a box, or a switch of no known form
        }
    }

    // From the opening bracket; none where the closing one is missing.
    std::optional<switch_arguments> read_arguments(base_text& text, int depth, bool on_line) {
        // Most forms take one or two arguments, whose room is made at once.
        constexpr std::size_t most_arguments = 2;
        switch_arguments arguments;
        arguments.parts.reserve(most_arguments);
        arguments.separators.reserve(most_arguments + 1);
        arguments.separators.push_back(at_++);
        for (;;) {
            const std::size_t from = at_;
            base_part& part = arguments.parts.emplace_back(elements(text, depth + 1, on_line));
            part.from = from;
            part.to = at_;
            if (at_ >= text_.size())
                return std::nullopt;
            arguments.separators.push_back(at_);
            if (text_[at_++] == ')')
                return arguments;
        }
    }

    std::vector<switch_option> read_options() {
        std::vector<switch_option> options;
        while (at_ + 1 < text_.size() && text_[at_] == '\\' && is_letter(text_[at_ + 1])) {
            switch_option& option = options.emplace_back();
            const std::size_t name_at = ++at_;
            while (at_ < text_.size() && is_letter(text_[at_]))
                ++at_;
            option.name = text_.substr(name_at, at_ - name_at);
            skip_blanks();
            const std::size_t number_at = at_;
            while (at_ < text_.size() && is_digit(text_[at_]))
                ++at_;
            if (at_ > number_at)
                option.number = parse_integer(text_.substr(number_at, at_ - number_at));
            skip_blanks();
            if (at_ + 1 < text_.size() && text_[at_] == '\\' && !is_letter(text_[at_ + 1]) && text_[at_ + 1] != '*') {
                option.sign = text_[at_ + 1];
                at_ += 2;
            }
        }
        return options;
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
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }

    std::string_view text_;
    equation_neighbour before_;
    std::size_t at_ = 0;
    bool too_deep_ = false;
};

} // namespace

std::optional<std::vector<equation_letter>> equation_base_text(std::string_view instruction,
                                                               equation_neighbour before) {
    return equation_reader(instruction, before).read();
}

void equation_base_rtf::add_instruction(std::string_view rtf, bool ends_word) {
    close_made();
    text_ += rtf;
    if (ends_word)
        text_ += ' ';
}

void equation_base_rtf::add_made(std::string_view rtf) {
    if (rtf.empty())
        return;
    rtf_tokenizer made(rtf, rtf_binary_data::none);
    for (;;) {
        const char* from = made.position();
        const rtf_token token = made.next();
        if (token.kind == rtf_token::type::end)
            return;
        if (token.kind == rtf_token::type::open) {
            close_made();
            made_.emplace_back("{");
        } else if (token.kind == rtf_token::type::close) {
            close_made();
            if (!made_.empty())
                made_.pop_back();
        } else if (token.kind == rtf_token::type::word && !is_letter_word(token) && !made_.empty()) {
            add_made_word(word_rtf(made, from, token));
        } else {
            add_letter(word_rtf(made, from, token));
        }
    }
}

void equation_base_rtf::add_letter(std::string_view rtf, bool ends_word) {
    if (!made_written_) {
        for (const std::string& opening : made_)
            text_ += opening;
        made_written_ = true;
    }
    text_ += rtf;
    if (ends_word)
        text_ += ' ';
}

std::string equation_base_rtf::finish() {
    close_made();
    return std::move(text_);
}

void equation_base_rtf::add_made_word(std::string_view rtf) {
    made_.back() += rtf;
    if (made_written_)
        text_ += rtf;
}

void equation_base_rtf::close_made() {
    if (made_written_)
        text_.append(made_.size(), '}');
    made_written_ = false;
}

} // namespace solvane
