// The base text of an EQ field, the form in which other programs write ruby and other laid-out text as a field whose
// result they leave to the reader. Its instruction is the word EQ and elements: text, and switches such as
// `\o\ad(\s\up 11(ruby),Base)` whose arguments, in brackets and apart by commas, are elements again.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// The words by which the base text raises and lowers its parts. RTF's own words move text from the line; these move
// it from the level of the text around, so that a part inside a raised part, or an equation in raised text, is moved
// by both. A number of half points, as `\upN` and `\dnN` take; or as a script, as `\super` and `\sub` move it.
inline constexpr std::string_view equation_raise = "equp";
inline constexpr std::string_view equation_lower = "eqdn";
inline constexpr std::string_view equation_superscript = "eqsuper";
inline constexpr std::string_view equation_subscript = "eqsub";

// What a letter of the instruction becomes in the base text: the RTF that the reading makes in its place, such as the
// slash of a fraction where its comma stands, and then, when it shows, the letter itself.
struct equation_letter {
    std::string made;
    bool shown = false;
};

// What the text shows right before the equation, on its level or raised, which a raised part may run into.
enum class equation_neighbour { other, digit, raised_digit };

// The base text, letter by letter of the instruction; a letter outside ASCII may stand as any letter. Of a ruby
// (`\o` over raised text) its base; a fraction as its parts apart by a slash, a root with its sign, raised and lowered
// text raised and lowered, a bracket with its signs, a list as it is written. None where the instruction is not an
// equation's, nests its brackets too deep to be one, or holds a form that its base text would not show faithfully:
// an array, an integral, a box, a stack or an overstrike, which ran their parts together as other text. A numerator
// raised after a raised digit, or a root's raised index after any digit, begins with a blank, which keeps the digit
// from reading as its first figure or as the power of the digit.
[[nodiscard]] std::optional<std::vector<equation_letter>>
equation_base_text(std::string_view instruction, equation_neighbour before = equation_neighbour::other);

// The RTF of an equation's base text. The instruction's groups and words stand as its writer wrote them, and those
// that the reading makes, such as a raised numerator, are opened around the letters alone, inside the instruction's
// groups: a writer who formats a part of the equation, or saved it in pieces, ends a group of the instruction inside
// a part, and a made group that spanned it would end there instead, leaving the rest of the part on the line.
class equation_base_rtf {
public:
    explicit equation_base_rtf(std::string_view start) : text_(start) {}

    // A brace or a word of the instruction; a word that its delimiter ended gets a blank.
    void add_instruction(std::string_view rtf, bool ends_word = false);
    // What the reading makes before a letter: the openings and ends of its groups, and signs such as a slash.
    void add_made(std::string_view rtf);
    // A letter that shows, in the groups made around it.
    void add_letter(std::string_view rtf, bool ends_word = false);
    [[nodiscard]] std::string finish();

private:
    void add_made_word(std::string_view rtf);
    void close_made();

    std::string text_;
    std::vector<std::string> made_; // the openings of the made groups that are open, the outermost first
    bool made_written_ = false;     // whether they are open in the text
};

} // namespace solvane
