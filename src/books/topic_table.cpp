// The topic table.

#include "books/topic_table.h"

#include "platform/encoding.h"

namespace solvane {

void topic_table::set_topic_entry(std::string_view name, int entry, platform::text_encoding encoding) {
    entries_[platform::folded_letters(name, encoding)] = entry;
}

std::optional<int> topic_table::topic_entry(std::string_view name) const {
    const platform::text_encoding encoding = platform::encoding_of(name);
    auto found = entries_.find(platform::folded_letters(name, encoding));
    // A link that is UTF-8 as it stands may still be Windows-1252, as the book that it leads into is.
    if (found == entries_.end() && encoding == platform::text_encoding::utf8)
        found = entries_.find(platform::folded_letters(name, platform::text_encoding::windows_1252));
    if (found == entries_.end())
        return std::nullopt;
    return found->second;
}

} // namespace solvane
