// The word source and the settings of a spelling engine.

#include "text/spell_sources.h"

#include "core/base/stream.h"
#include "core/base/text.h"
#include "platform/profile.h"
#include "text/coded_text.h"

namespace solvane {
namespace {

// Hands out words, settings and word list entries one per call, and nullopt when none is left.
// Progress is kept in what the caller passes in: the cursor's offset, the shrinking span of keys
// or the position in the stream. For a word, codes and separators are skipped first, then
// reason_to_stop is asked, and then the word is read up to the next separator.
bool parts_words(const coded_item& item) {
    return item.bytes == " " || item.bytes == "-" || item.bytes.front() == paragraph_end;
}

spell_cursor::stop reason_to_stop(std::string_view text, const spell_cursor& cursor) {
    // The end of the text is tested first, so it is the reason given when a limit has been reached
    // as well.
    if (cursor.offset >= length_of(text))
        return spell_cursor::stop::end_of_text;
    if (cursor.limit && cursor.offset >= *cursor.limit)
        return spell_cursor::stop::end_of_selection;
    if (cursor.check_start && cursor.offset >= *cursor.check_start)
        return spell_cursor::stop::back_at_start;
    return spell_cursor::stop::none;
}

} // namespace

std::optional<std::string> next_spell_word(std::string_view coded_text, spell_cursor& cursor) {
    const auto advance_while = [&](auto passes) {
        while (cursor.offset < length_of(coded_text) && passes(item_at(coded_text, cursor.offset)))
            cursor.offset += item_at(coded_text, cursor.offset).size();
    };
    advance_while([](const coded_item& item) { return item.is_code() || parts_words(item); });
    // Limits are tested only where a word starts, so a word from 8 to 12 is read whole with a
    // limit of 10.
    cursor.stopped = reason_to_stop(coded_text, cursor);
    if (cursor.stopped != spell_cursor::stop::none)
        return std::nullopt;
    cursor.word_start = cursor.offset;
    // Codes don't end a word, so a word with a font change inside it stays in one piece.
    advance_while([](const coded_item& item) { return !parts_words(item); });
    return visible_characters(coded_text.substr(cursor.word_start, cursor.offset - cursor.word_start));
}

std::optional<std::string> read_spell_setting(const platform::profile& settings, std::string_view key) {
    std::string value = settings.text("Spell-Check", key);
    if (value.empty())
        return std::nullopt;
    return value;
}

std::optional<std::string> next_spell_setting(const platform::profile& settings, std::span<const std::string>& keys) {
    while (!keys.empty()) {
        const std::string& key = keys.front();
        // Taken off before it is tested, so the next call goes on behind it whatever the outcome.
        keys = keys.subspan(1);
        if (key == "Spell-Userdict" || key == "Spell-Database")
            continue;
        if (std::optional<std::string> value = read_spell_setting(settings, key))
            return value;
    }
    return std::nullopt;
}

std::optional<std::string> read_word_list_line(stream& list) {
    for (std::string line; read_record(list, line) == record_status::read;) {
        text_scanner fields(line);
        // The calls run from left to right and use up both numbers: "12 7 house" gives "house",
        // while "12 7" is passed over.
        if (fields.integer() && fields.integer() && !fields.at_end())
            return std::string(fields.word());
    }
    return std::nullopt;
}

} // namespace solvane
