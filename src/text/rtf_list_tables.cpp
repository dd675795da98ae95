// The groups that number paragraphs: the list table, the table of the lists' uses, and the older numbering given
// with a paragraph.

#include "text/rtf_list_tables.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

// Reads a group whose opening brace and first word the tokenizer has passed, through its closing brace.
class numbering_group {
public:
    // The tokenizer is the caller's own, so what is read here is gone for whoever reads next. An
    // object serves one call and keeps no numbering of its own: the results go into the
    // `list_numbers` passed in, or are returned.
    numbering_group(rtf_tokenizer& input, int stand_in_length) : input_(input), stand_in_length_(stand_in_length) {}

    // Each list of the table, and the levels of its numbers.
    void read_list_table(list_numbers& lists) {
        // The callback runs with the brace and first word of a `list` group already passed, which
        // is where read_list has to begin.
        read_each_entry("list", [&] { read_list(lists); });
    }

    // The list is gathered first and handed over at its closing brace, since its id may come after
    // its levels. Groups inside are read or skipped whole, so the token that ends the loop closes
    // this list and not one of its parts.
    void read_list(list_numbers& lists) {
        list_definition list;
        std::optional<int> number;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            // Asking for the destination passes the group's first word, so it is asked once and
            // the next branch skips what is left. Levels beyond `list_level_count` take that
            // branch too, which keeps a level's index within the arrays that count them.
            if (token.kind == rtf_token::type::open && destination_of_group(input_).name == "listlevel" &&
                list.levels.size() < list_level_count)
                list.levels.push_back(read_list_level());
            else if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if (token.name == "listid" && token.number)
                number = token.number;
        }
        // Without an id no use could name the list, so it is dropped.
        if (number)
            lists.define_list(*number, std::move(list));
    }

    // Words are taken in whatever order they come, and a later one replaces an earlier: of
    // `levelnfc` and `levelnfcn`, the last stands. What is not given keeps the default of
    // `list_level`.
    list_level read_list_level() {
        // Followers run from 0 to 2, one for each entry of the table in count_list_paragraph. A
        // number outside is clamped before the cast, 7 to 2, or it would index past that table.
        constexpr int last_follower = 2;
        list_level level;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open && destination_of_group(input_).name == "leveltext")
                level.text = read_level_text();
            else if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if ((token.name == "levelnfc" || token.name == "levelnfcn") && token.number)
                level.format = list_number_format(*token.number);
            else if (token.name == "levelstartat" && token.number)
                level.start = *token.number;
            else if (token.name == "levelfollow" && token.number)
                level.follower = static_cast<number_follower>(std::clamp(*token.number, 0, last_follower));
            else if (token.name == "f" && token.number)
                level.font = token.number;
        }
        return level;
    }

    // A level's text: the count of its letters, the letters, among them a byte below 9 at each place of a level's
    // number, and a semicolon.
    std::vector<list_text_piece> read_level_text() {
        std::vector<list_text_piece> pieces;
        // Empty until the count is read, then the letters still to come. With `\'02\'00.;` the
        // first byte sets 2, the byte 0 becomes the place of level 0, the period becomes a piece
        // of RTF, and the semicolon finds 0 left and is dropped.
        std::optional<int> left;
        int stand_in_length = stand_in_length_;
        // The position is taken before the token is read, because letter_rtf is given where the
        // letter begins as well as the token itself.
        for (const char* from = input_.position();; from = input_.position()) {
            const rtf_token token = input_.next();
            if (ends_group(token))
                break;
            const bool letter = token.kind == rtf_token::type::character || is_letter_word(token);
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if (token.name == "uc" && token.number)
                stand_in_length = std::max(*token.number, 0);
            if (!letter)
                continue;
            if (!left && token.kind == rtf_token::type::character) {
                // Read as unsigned: where char is signed, a count above 127 would turn negative
                // and the whole text would be dropped.
                left = static_cast<unsigned char>(token.character);
                continue;
            }
            // Letters past the count are passed over one by one instead of ending the loop, so
            // that the input still moves on to the closing brace.
            if (left && (*left)-- <= 0)
                continue;
            // A letter given by a word is text whatever its number; a place has to be a plain
            // byte. Letters in a row share one piece and a place ends it: a place followed by `.)`
            // makes two pieces, the second holding both signs.
            const auto byte = static_cast<unsigned char>(token.character);
            if (token.kind == rtf_token::type::character && byte < list_level_count)
                pieces.push_back({.level = byte});
            else if (!pieces.empty() && !pieces.back().level)
                pieces.back().rtf += letter_rtf(input_, from, token, stand_in_length);
            else
                pieces.push_back({.rtf = letter_rtf(input_, from, token, stand_in_length)});
        }
        return pieces;
    }

    // The table of the lists' uses: each names its list, and where its first paragraph counts from again.
    void read_list_uses(list_numbers& lists) {
        read_each_entry("listoverride", [&] { read_list_use(lists); });
    }

    // `listid` names the list that is counted, `ls` the number by which paragraphs name this use.
    // Several uses may name one list, and then they share its counts. A use without `ls` is
    // dropped.
    void read_list_use(list_numbers& lists) {
        list_override use;
        std::optional<int> number;
        // The level is the position of its `lfolevel` group: the first is 0, the next 1. A group
        // that sets nothing still takes its place, or the later ones would move up.
        std::size_t level = 0;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open && destination_of_group(input_).name == "lfolevel")
                read_list_use_level(use, level++);
            else if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if (token.name == "listid" && token.number)
                use.list = *token.number;
            else if (token.name == "ls" && token.number)
                number = token.number;
        }
        if (number)
            lists.define_override(*number, use);
    }

    // A start holds where `listoverridestartat` stands with it, before or after, so both are
    // gathered before anything is set. A level past the end of `starts` is read through and leaves
    // no trace.
    void read_list_use_level(list_override& use, std::size_t level) {
        bool starts_again = false;
        std::optional<int> start;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            // A `levelstartat` inside a nested group goes by with that group and does not count as
            // this level's.
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            starts_again = starts_again || token.name == "listoverridestartat";
            if (token.name == "levelstartat" && token.number)
                start = token.number;
        }
        if (starts_again && start && level < use.starts.size())
            use.starts[level] = start;
    }

    // A paragraph's older numbering.
    old_numbering read_old_numbering() {
        old_numbering numbering;
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind == rtf_token::type::open) {
                // The name is kept for both comparisons, since asking for it moves the input past
                // the group's first word.
                const std::string_view part = destination_of_group(input_).name;
                if (part == "pntxtb")
                    numbering.before = read_numbering_text();
                else if (part == "pntxta")
                    numbering.after = read_numbering_text();
                else
                    input_.skip_rtf_group();
            } else {
                read_old_numbering_word(numbering, token);
            }
        }
        return numbering;
    }

    // Words act in the order they come: the last word of a kind decides the kind, while format,
    // start, font and texts outlive the change. For `pnlvl` the new value is complete before it is
    // assigned, so the texts moved out of `numbering` come back into it.
    static void read_old_numbering_word(old_numbering& numbering, const rtf_token& word) {
        // `pncard`, `pnord` and `pnordt` give plain figures, as `pndec` does.
        constexpr std::pair<std::string_view, number_format> formats[] = {
            {"pndec", number_format::decimal},        {"pnucrm", number_format::upper_roman},
            {"pnlcrm", number_format::lower_roman},   {"pnucltr", number_format::upper_letter},
            {"pnlcltr", number_format::lower_letter}, {"pncard", number_format::decimal},
            {"pnord", number_format::decimal},        {"pnordt", number_format::decimal},
        };
        const auto* format = std::ranges::find(formats, word.name, &std::pair<std::string_view, number_format>::first);
        if (format != std::end(formats))
            numbering.format = format->second;
        else if (word.name == "pnlvl" && word.number)
            numbering = {.how = old_numbering::kind::outline,
                         .level = std::clamp(*word.number, 1, list_level_count),
                         .format = numbering.format,
                         .start = numbering.start,
                         .before = std::move(numbering.before),
                         .after = std::move(numbering.after),
                         .font = numbering.font};
        else if (word.name == "pnlvlbody")
            numbering.how = old_numbering::kind::body;
        else if (word.name == "pnlvlblt")
            numbering.how = old_numbering::kind::bullet;
        else if (word.name == "pnlvlcont")
            numbering.how = old_numbering::kind::continued;
        else if (word.name == "pnstart" && word.number)
            numbering.start = *word.number;
        else if (word.name == "pnf" && word.number)
            numbering.font = word.number;
    }

    // The text before or after an older number, as RTF of its letters.
    std::string read_numbering_text() {
        // There is no count and no place for a number here, unlike in a level's text: letters are
        // kept up to the end of the group.
        std::string rtf;
        int stand_in_length = stand_in_length_;
        for (const char* from = input_.position();; from = input_.position()) {
            const rtf_token token = input_.next();
            if (ends_group(token))
                break;
            if (token.kind == rtf_token::type::open)
                input_.skip_rtf_group();
            else if (token.name == "uc" && token.number)
                stand_in_length = std::max(*token.number, 0);
            else if (token.kind == rtf_token::type::character || is_letter_word(token))
                rtf += letter_rtf(input_, from, token, stand_in_length);
        }
        return rtf;
    }

private:
    // A table's entries are groups of one name; another group in the table is passed over.
    template <typename Read>
    void read_each_entry(std::string_view entry, Read read) {
        // Words that stand between the entries are passed over too.
        for (rtf_token token = input_.next(); !ends_group(token); token = input_.next()) {
            if (token.kind != rtf_token::type::open)
                continue;
            if (destination_of_group(input_).name == entry)
                read();
            else
                input_.skip_rtf_group();
        }
    }

    rtf_tokenizer& input_;
    int stand_in_length_;
};

} // namespace

void read_list_table(rtf_tokenizer& input, int stand_in_length, list_numbers& lists) {
    numbering_group(input, stand_in_length).read_list_table(lists);
}

void read_list_uses(rtf_tokenizer& input, list_numbers& lists) {
    constexpr int no_letters_read = 0;
    numbering_group(input, no_letters_read).read_list_uses(lists);
}

old_numbering read_old_numbering(rtf_tokenizer& input, int stand_in_length) {
    return numbering_group(input, stand_in_length).read_old_numbering();
}

} // namespace solvane
