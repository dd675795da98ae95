// The topic table.

#include "books/topic_table.h"

#include "platform/encoding.h"

namespace solvane {

void topic_table::set_topic_entry(std::string_view name, int entry) {
    entries_[platform::folded_letters(name)] = entry;
}

std::optional<int> topic_table::topic_entry(std::string_view name) const {
    const auto found = entries_.find(platform::folded_letters(name));
    if (found == entries_.end())
        return std::nullopt;
    return found->second;
}

} // namespace solvane
