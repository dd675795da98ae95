// The names by which a book's entries are reached: topics and section files share one name space, in which case does
// not count. A name may be Windows-1252 or UTF-8, as the contents file, a link or a path spells it, and a name meets
// another only where their letters meet.

#pragma once

#include "platform/encoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace solvane {

class topic_table {
public:
    // A name that is entered twice leads to the later entry. The name is read in the encoding of the file that it
    // comes from as a whole.
    void set_topic_entry(std::string_view name, int entry, platform::text_encoding encoding);

    // The name that a link or a path gives is read in its own encoding.
    [[nodiscard]] std::optional<int> topic_entry(std::string_view name) const;

private:
    std::unordered_map<std::u32string, int> entries_; // by the names' folded letters
};

} // namespace solvane
