// The topic table.

#include "books/topic_table.h"

#include "core/base/text.h"
#include "platform/encoding.h"

namespace solvane {

void topic_table::set_topic_entry(std::string_view name, int entry) {
    entries_[to_lower(name)] = entry;
}

std::optional<int> topic_table::topic_entry(std::string_view name) const {
    auto found = entries_.find(to_lower(name));
    // A name that was taken from a path is the desktop's UTF-8, unlike those of the contents file.
    if (found == entries_.end())
        found = entries_.find(to_lower(platform::from_utf8(name)));
    if (found == entries_.end())
        return std::nullopt;
    return found->second;
}

} // namespace solvane
