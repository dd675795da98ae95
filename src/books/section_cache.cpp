// The section cache.

#include "books/section_cache.h"

#include "books/edited_copies.h"
#include "core/base/messages.h"
#include "core/base/stream.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr std::size_t cache_capacity = 10;

std::vector<section_cache_entry> cache;

// Edits that the reader wants but that could not be written stay, and the cache is over-full for a while.
void evict_oldest_section(bool offer_to_save) {
    const section_cache_entry oldest = cache.front();
    const bool save = offer_to_save && ask_ok_cancel(message_text(message::too_many_edited_sections) + oldest.title);
    if (!save || write_cached_section(oldest))
        drop_cache_entry(oldest.path);
}

} // namespace

const std::vector<section_cache_entry>& section_cache() {
    return cache;
}

const section_cache_entry* find_cached_section(const std::string& path) {
    const auto found = std::ranges::find(cache, path, &section_cache_entry::path);
    return found != cache.end() ? &*found : nullptr;
}

void store_section_in_cache(section_cache_entry entry, bool offer_to_save) {
    drop_cache_entry(entry.path);
    if (cache.size() >= cache_capacity)
        evict_oldest_section(offer_to_save);
    cache.push_back(std::move(entry));
}

bool write_cached_section(const section_cache_entry& entry) {
    const std::optional<std::string> path = to_edited_section_path(entry.path);
    if (!path)
        return false;
    std::optional<stream> file = open_compressed_output_file(*path);
    if (!file) {
        show_error_message(message::unable_to_open, path->c_str());
        return false;
    }
    stream worksheet(entry.worksheet);
    copy_stream_lines(*file, worksheet);
    const bool written = close_output_stream(*file);
    if (!written)
        show_error_message(message::problem_saving_file);
    return written;
}

void drop_cache_entry(const std::string& path) {
    std::erase_if(cache, [&](const section_cache_entry& entry) { return entry.path == path; });
}

void clear_section_cache() {
    cache.clear();
}

} // namespace solvane
