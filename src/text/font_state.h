// The font that the codes of a text select, and the stack of such states that its braces open and close.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

// What is absent is as in the Text font tag. The same record describes a change: what is absent is then kept.
struct rtf_font_state {
    std::optional<int> face; // index into the face-name table
    std::optional<int> points;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<int> position; // in points: positive lowered, negative raised

    friend bool operator==(const rtf_font_state&, const rtf_font_state&) = default;
};

inline constexpr int largest_font_points = 500;

enum class rtf_code {
    unknown,
    plain,
    bold,
    bold_off,
    italic,
    italic_off,
    face,
    size,
    underline,
    underline_off,
    lower,
    raise,
};

struct parsed_rtf_code {
    rtf_code code = rtf_code::unknown;
    int number = 0;
};

// Reads a control word, with or without its blank.
[[nodiscard]] parsed_rtf_code parse_rtf_code(std::string_view word);

// The control word with its blank. `number` is for the codes that take one.
[[nodiscard]] std::string rtf_code_string(rtf_code code, int number = 0);

// Applies one control word, with or without its blank, to a state; or one read already.
void apply_rtf_code(rtf_font_state& state, std::string_view word);
void apply_rtf_code(rtf_font_state& state, parsed_rtf_code word);

// The control words that select whatever is present in `state`.
[[nodiscard]] std::string emit_font_codes(const rtf_font_state& state);

// Groups nested too deeply are counted but have no state of their own: they show in that of the last level.
class rtf_stack {
public:
    static constexpr int level_count = 5;

    [[nodiscard]] const rtf_font_state& get_current_font_info() const;
    [[nodiscard]] bool rtf_stack_nested() const { return depth_ > 0; }
    [[nodiscard]] bool overflowed() const { return depth_ >= level_count; }

    // Applies one brace or control word, and all those of a text.
    void apply(std::string_view code);
    void process_rtf_codes(std::string_view text);

    friend bool operator==(const rtf_stack&, const rtf_stack&) = default;

private:
    void push_rtf_state();
    void pop_rtf_state();

    std::array<rtf_font_state, level_count> levels_;
    int depth_ = 0;
};

} // namespace solvane
