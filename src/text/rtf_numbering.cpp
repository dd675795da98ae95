// Numbers of list paragraphs and of notes, as other programs count and write them.

#include "text/rtf_numbering.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace solvane {
namespace {

// Counts list paragraphs, older numbered paragraphs and notes, and turns each count into the RTF
// or the letters that are shown. A paragraph names a use, the use names a list, and the counts
// belong to the list, so that uses of one list go on from each other. Paragraphs have to be
// counted once each and in document order, because each count builds on the one before. Formatting
// is apart from counting: a number becomes letters first, and for paragraphs those letters then
// become RTF.
constexpr int decimal_base = 10;
// Roman numbers are written up to this; larger ones in figures.
constexpr int largest_roman = 3999;
// A letter, or a sign of notes, is repeated for each round of the alphabet: 27 is AA. Beyond so many rounds the
// number is written in figures, so that no mark grows without bound.
constexpr int most_repeats = 32;

// The number after another, which stays the largest there is once it is reached.
int next_number(int number) {
    // One more than INT_MAX would overflow, which is undefined for a signed number, and a start
    // taken from a document may be that large.
    return number < INT_MAX ? number + 1 : number;
}

std::u32string decimal(int number) {
    const bool negative = number < 0;
    // Widened before the sign is turned, because the smallest int has no positive counterpart in
    // int.
    long long rest = number;
    if (negative)
        rest = -rest;
    std::u32string digits;
    // The body runs before the test, so that 0 gives one digit and not an empty text. Digits come
    // from the right and go in front: 407 grows as 7, 07, 407.
    do {
        digits.insert(digits.begin(), static_cast<char32_t>(U'0' + rest % decimal_base));
        rest /= decimal_base;
    } while (rest > 0);
    return negative ? U"-" + digits : digits;
}

// The pairs such as `cm` and `iv` stand in the table in falling order with the rest, so taking the
// largest value that fits is enough: 1994 gives m, cm, xc, iv. A number below 1 would give an
// empty text; formatted_number keeps those away.
std::u32string roman(int number, bool upper) {
    struct numeral {
        int value;
        std::u32string_view letters;
    };
    constexpr numeral numerals[] = {{1000, U"m"}, {900, U"cm"}, {500, U"d"}, {400, U"cd"}, {100, U"c"},
                                    {90, U"xc"},  {50, U"l"},   {40, U"xl"}, {10, U"x"},   {9, U"ix"},
                                    {5, U"v"},    {4, U"iv"},   {1, U"i"}};
    std::u32string written;
    for (const numeral& part : numerals) {
        for (; number >= part.value; number -= part.value)
            written += part.letters;
    }
    if (upper)
        std::ranges::transform(written, written.begin(), [](char32_t letter) { return letter - U'a' + U'A'; });
    return written;
}

// The letter of the number's place in the alphabet, once for each round: 1 a, 26 z, 27 aa.
std::u32string repeated(int number, std::u32string_view alphabet) {
    // One is taken off first so that the last letter stays in its own round: 52 gives 51 / 26 + 1
    // = 2 repeats of place 25, zz. With 26 letters the last repeated number is 832, and 833 is in
    // figures. The number must be at least 1, or the place could be negative.
    const int size = static_cast<int>(alphabet.size());
    const int repeats = (number - 1) / size + 1;
    if (repeats > most_repeats)
        return decimal(number);
    return std::u32string(static_cast<std::size_t>(repeats), alphabet[static_cast<std::size_t>((number - 1) % size)]);
}

} // namespace

std::u32string formatted_number(int number, number_format format) {
    // Tested before the number, so that a level without numbers shows nothing for 0 or below as
    // well.
    if (format == number_format::none)
        return {};
    // Roman numerals and letters have no form for these, so they are figures in every format left:
    // 0 is 0, also with two digits. The helpers below rely on a number of at least 1.
    if (number < 1)
        return decimal(number);
    switch (format) {
    case number_format::decimal_two_digits: return number < decimal_base ? U"0" + decimal(number) : decimal(number);
    case number_format::upper_roman:
    case number_format::lower_roman:
        return number > largest_roman ? decimal(number) : roman(number, format == number_format::upper_roman);
    case number_format::upper_letter: return repeated(number, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case number_format::lower_letter: return repeated(number, U"abcdefghijklmnopqrstuvwxyz");
    case number_format::signs: return repeated(number, U"*\u2020\u2021\u00A7");
    default: return decimal(number);
    }
}

// A format with no case of its own, 0 among them, is counted in figures. Bullets give `none`:
// their sign stands in the level's text, and the number adds nothing to it.
number_format list_number_format(int rtf_format) {
    constexpr int leading_zero = 22;
    constexpr int bullet = 23;
    constexpr int no_number = 255;
    switch (rtf_format) {
    case 1: return number_format::upper_roman;
    case 2: return number_format::lower_roman;
    case 3: return number_format::upper_letter;
    case 4: return number_format::lower_letter;
    case leading_zero: return number_format::decimal_two_digits;
    case bullet:
    case no_number: return number_format::none;
    default: return number_format::decimal;
    }
}

std::string rtf_of_letters(std::u32string_view letters) {
    constexpr char32_t last_ascii = 0x7F;
    constexpr char32_t first_negative = 0x8000;
    constexpr int code_units = 0x10000;
    std::string rtf;
    for (const char32_t letter : letters) {
        if (letter == U'\\' || letter == U'{' || letter == U'}') {
            rtf += '\\';
            rtf += static_cast<char>(letter);
        } else if (letter >= U' ' && letter < last_ascii) {
            rtf += static_cast<char>(letter);
        } else if (letter < code_units) {
            const int unit = letter < first_negative ? static_cast<int>(letter) : static_cast<int>(letter) - code_units;
            rtf += "\\u" + std::to_string(unit) + '?';
        }
    }
    return rtf;
}

bool list_numbers::has_list(int override_number) const {
    const auto use = overrides_.find(override_number);
    return use != overrides_.end() && lists_.contains(use->second.use.list);
}

// A level outside the list gives no font here, where count_list_paragraph would clamp it to the
// nearest one.
std::optional<int> list_numbers::font_of(int override_number, int level) const {
    const auto use = overrides_.find(override_number);
    const auto list = use != overrides_.end() ? lists_.find(use->second.use.list) : lists_.end();
    if (list == lists_.end() || level < 0 || std::cmp_greater_equal(level, list->second.levels.size()))
        return std::nullopt;
    return list->second.levels[static_cast<std::size_t>(level)].font;
}

// Counts even when the number is not wanted, so that later paragraphs come out right. With starts
// of 1, paragraphs at levels 0, 1, 1, 0, 1 count 1, 1, 2, 2, 1: the second paragraph at level 0
// makes level 1 begin again.
std::optional<paragraph_number> list_numbers::count_list_paragraph(int override_number, int level, bool wanted) {
    const auto use = overrides_.find(override_number);
    if (use == overrides_.end())
        return std::nullopt;
    const auto list = lists_.find(use->second.use.list);
    if (list == lists_.end() || list->second.levels.empty())
        return std::nullopt;
    const std::vector<list_level>& levels = list->second.levels;
    level = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);

    std::array<level_count, list_level_count>& counts = counts_[use->second.use.list];
    // The start that the use gives goes before the list's own, also when a level begins again
    // under a higher one. `at` must be a level that the list has.
    const auto start_of = [&](int at) {
        return use->second.use.starts[static_cast<std::size_t>(at)].value_or(
            levels[static_cast<std::size_t>(at)].start);
    };
    // The first paragraph of a use begins again those levels that the use gives a start; its later
    // ones go on. After 1, 2, 3 in another use of the list, a use with a start of 1 gives 1, and
    // one with no start gives 4.
    if (!std::exchange(use->second.used, true)) {
        for (std::size_t at = 0; at < counts.size(); ++at) {
            if (use->second.use.starts[at])
                counts[at].started = false;
        }
    }
    level_count& count = counts[static_cast<std::size_t>(level)];
    count.number = count.started ? next_number(count.number) : start_of(level);
    count.started = true;
    for (std::size_t below = static_cast<std::size_t>(level) + 1; below < counts.size(); ++below)
        counts[below].started = false;
    if (!wanted)
        return std::nullopt;

    const list_level& format = levels[static_cast<std::size_t>(level)];
    paragraph_number number{.font = format.font};
    for (const list_text_piece& piece : format.text) {
        if (!piece.level) {
            number.rtf += piece.rtf;
        } else if (*piece.level < static_cast<int>(levels.size())) {
            // Each place takes the format of its own level, not the paragraph's: Roman above
            // figures gives II.3. A level not yet counted shows its start and stays uncounted.
            const auto at = static_cast<std::size_t>(*piece.level);
            const int shown = counts[at].started ? counts[at].number : start_of(*piece.level);
            number.rtf += rtf_of_letters(formatted_number(shown, levels[at].format));
        }
    }
    // Tested before the follower is added, or an empty number would still leave a tab.
    if (number.rtf.empty())
        return std::nullopt;
    constexpr std::string_view followers[] = {"\\tab ", " ", ""};
    number.rtf += followers[static_cast<int>(format.follower)];
    return number;
}

// A continued paragraph leaves all counts alone, and a bullet has none. Body numbers go on while
// the numbering equals that of the last body paragraph; one that differs, in the text before it
// for instance, begins at its own start. Outline levels count without that comparison.
std::optional<paragraph_number> list_numbers::count_old_paragraph(const old_numbering& numbering, bool wanted) {
    int number = 0;
    switch (numbering.how) {
    case old_numbering::kind::continued: return std::nullopt;
    case old_numbering::kind::bullet: break;
    case old_numbering::kind::body:
        number = body_count_ && body_count_->first == numbering ? next_number(body_count_->second) : numbering.start;
        body_count_ = {numbering, number};
        break;
    case old_numbering::kind::outline: {
        // Levels are given from 1 and kept from 0: level 3 is at index 2.
        const auto level = static_cast<std::size_t>(std::clamp(numbering.level, 1, list_level_count) - 1);
        level_count& count = outline_counts_[level];
        number = count.started ? next_number(count.number) : numbering.start;
        count = {number, true};
        for (std::size_t below = level + 1; below < outline_counts_.size(); ++below)
            outline_counts_[below].started = false;
        break;
    }
    }
    if (!wanted)
        return std::nullopt;
    paragraph_number text{.font = numbering.font};
    text.rtf = numbering.before;
    if (numbering.how != old_numbering::kind::bullet)
        text.rtf += rtf_of_letters(formatted_number(number, numbering.format));
    text.rtf += numbering.after;
    if (text.rtf.empty())
        return std::nullopt;
    // The older numbering names no follower, so a tab stands after each.
    text.rtf += "\\tab ";
    return text;
}

std::u32string note_numbers::next_mark(bool endnote) {
    // A reference, so that the count is kept for the next note of the same kind. The start is used
    // for the first mark alone. Signs from 1 run *, †, ‡, § and then **.
    count& notes = kind(endnote);
    const int number = notes.counted ? next_number(notes.last) : notes.start;
    notes.counted = true;
    notes.last = number;
    return formatted_number(number, notes.format);
}

} // namespace solvane
