// The same bytes as a dictionary and as its references: no word yields more hits than it counts.

#include "books/search_index.h"
#include "core/base/stream.h"

#include <cstdint>
#include <cstdlib>

using namespace solvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    stream dictionary{std::string(bytes)};
    for (const search_word_entry& word : hbk_load_word_list(dictionary).value_or(std::vector<search_word_entry>{})) {
        std::ptrdiff_t hits = 0;
        for (const hit_group& group : hbk_load_references(bytes, word))
            hits += std::ssize(group.regions);
        if (hits > word.hit_count)
            std::abort();
    }
    return 0;
}
