// The numbers that another program's RTF leaves to the reader to make: those of list paragraphs, from the list table
// or from the older numbering given with each paragraph, and the automatic marks of notes. A number is made as RTF,
// for the reader to read where the paragraph's text begins, so that its letters take the forms that other letters
// take.

#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace solvane {

// How a number is written.
enum class number_format {
    decimal,            // 1, 2, 3
    decimal_two_digits, // 01, 02, 03
    upper_roman,        // I, II, III
    lower_roman,        // i, ii, iii
    upper_letter,       // A, B, … Z, AA, BB
    lower_letter,       // a, b, … z, aa, bb
    signs,              // *, †, ‡, §, **, ††
    none,               // no number at all, as for a bullet
};

// The letters of a number; a number below 1 is written in figures whatever the format.
[[nodiscard]] std::u32string formatted_number(int number, number_format format);

// RTF's number of a list level's format (`\levelnfcN`); formats that have no form here are written in figures.
[[nodiscard]] number_format list_number_format(int rtf_format);

// The RTF of letters, each a `\uN` where it is not ASCII, and of the characters that RTF escapes.
[[nodiscard]] std::string rtf_of_letters(std::u32string_view letters);

// A level's text: RTF as the writer gave it, and at each place of a level's number that number.
struct list_text_piece {
    std::string rtf;
    std::optional<int> level; // the number of this level is written here, instead of the RTF
};

// What follows a list's number, before the paragraph's text.
enum class number_follower { tab, space, nothing };

struct list_level {
    number_format format = number_format::decimal;
    int start = 1;
    std::vector<list_text_piece> text;
    std::optional<int> font; // the RTF font of its number
    number_follower follower = number_follower::tab;
};

// The largest number of levels a list has.
inline constexpr int list_level_count = 9;

struct list_definition {
    std::vector<list_level> levels;
};

// A list's use in the text, by its own number (`\lsN`): the list, and where the counting starts again at its first
// paragraph, the number it starts from, by level.
struct list_override {
    int list = 0;
    std::array<std::optional<int>, list_level_count> starts;
};

// The older numbering, given with each paragraph (`{\*\pn …}`): a level of an outline, the paragraphs of a simple
// list, a bullet, or a paragraph that continues the list without a number.
struct old_numbering {
    enum class kind { outline, body, bullet, continued };

    kind how = kind::body;
    int level = 1; // of an outline, 1 to 9
    number_format format = number_format::decimal;
    int start = 1;
    std::string before; // RTF of the text before the number, and after it
    std::string after;
    std::optional<int> font;

    bool operator==(const old_numbering&) const = default;
};

// A paragraph's number, ready to be read: RTF, in the font where one is named.
struct paragraph_number {
    std::string rtf;
    std::optional<int> font;
};

// Counts the paragraphs of a document's lists, as their writer counts them: each level of a list counts its
// paragraphs, other lists' paragraphs and paragraphs without a number in between, and a paragraph of a level starts
// the levels below it again. The older numbering counts a simple list until a paragraph without a number, and an
// outline's levels through the whole text.
class list_numbers {
public:
    void define_list(int number, list_definition list) { lists_[number] = std::move(list); }
    void define_override(int number, const list_override& use) { overrides_[number] = {use}; }

    // Whether the list table has the list that a paragraph names.
    [[nodiscard]] bool has_list(int override_number) const;
    // The RTF font that a level of the list that a paragraph names gives its text, where it names one.
    [[nodiscard]] std::optional<int> font_of(int override_number, int level) const;

    // Counts a paragraph; the number, where the paragraph shows one and it is wanted.
    std::optional<paragraph_number> count_list_paragraph(int override_number, int level, bool wanted);
    std::optional<paragraph_number> count_old_paragraph(const old_numbering& numbering, bool wanted);
    void count_unnumbered_paragraph() { body_count_.reset(); }

private:
    struct level_count {
        int number = 0;
        bool started = false;
    };
    struct override_use {
        list_override use;
        bool used = false;
    };

    std::map<int, list_definition> lists_;
    std::map<int, override_use> overrides_;
    std::map<int, std::array<level_count, list_level_count>> counts_; // by list
    std::array<level_count, list_level_count> outline_counts_{};
    std::optional<std::pair<old_numbering, int>> body_count_; // the simple list counted, and its last number
};

// The automatic marks of notes: footnotes and endnotes are counted apart, each in its document's format.
class note_numbers {
public:
    void set_format(bool endnotes, number_format format) { kind(endnotes).format = format; }
    void set_start(bool endnotes, int start) { kind(endnotes).start = start; }

    // Counts a note.
    std::u32string next_mark(bool endnote);

private:
    struct count {
        number_format format;
        int start = 1;
        bool counted = false;
        int last = 0;
    };

    count& kind(bool endnotes) { return endnotes ? endnotes_ : footnotes_; }

    count footnotes_{number_format::decimal};
    count endnotes_{number_format::lower_roman};
};

} // namespace solvane
