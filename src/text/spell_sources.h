// What a spelling engine reads: the words of a text region, its settings, and a list of words.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace solvane {

class stream;

namespace platform {
class profile;
}

// Where a check stands in the coded text of one region.
struct spell_cursor {
    enum class stop { none, end_of_text, end_of_selection, back_at_start };

    int offset = 0;                 // the search for the next word starts here
    int word_start = 0;             // of the word that was read last
    std::optional<int> limit;       // the end of the selection, when only that is checked
    std::optional<int> check_start; // where the check began, once it has come round to this region again
    stop stopped = stop::none;
};

// Words are parted by blanks, hyphens and paragraph ends. Without one, `stopped` says why.
[[nodiscard]] std::optional<std::string> next_spell_word(std::string_view coded_text, spell_cursor& cursor);

[[nodiscard]] std::optional<std::string> read_spell_setting(const platform::profile& settings, std::string_view key);

// Takes keys off the front of `keys` up to the next one that has a value and does not name a dictionary.
[[nodiscard]] std::optional<std::string> next_spell_setting(const platform::profile& settings,
                                                            std::span<const std::string>& keys);

// The word of the next line that reads as two numbers and a word.
[[nodiscard]] std::optional<std::string> read_word_list_line(stream& list);

} // namespace solvane
