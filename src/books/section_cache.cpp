// The section cache.

#include "books/section_cache.h"

#include "books/edited_copies.h"
#include "core/base/messages.h"
#include "core/base/stream.h"

#include <algorithm>

namespace solvane {
namespace {

// As many sections as the reader edits: a reader may work through a whole book without being asked to save or drop
// an earlier section's edits, and no edit is lost until the reader chooses.
std::vector<section_cache_entry> cache;

} // namespace

const std::vector<section_cache_entry>& section_cache() {
    return cache;
}

const section_cache_entry* find_cached_section(const std::string& path) {
    const auto found = std::ranges::find(cache, path, &section_cache_entry::path);
    return found != cache.end() ? &*found : nullptr;
}

void store_section_in_cache(section_cache_entry entry) {
    drop_cache_entry(entry.path);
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
