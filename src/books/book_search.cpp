// Searching the open book, and going to what was found.

#include "books/book_search.h"

#include "books/book_contents.h"
#include "books/edited_copies.h"
#include "books/edited_sections.h"
#include "books/navigation.h"
#include "books/search_state.h"
#include "books/section_cache.h"
#include "books/section_view.h"
#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "platform/files.h"

#include <algorithm>

namespace solvane {
namespace {

// Finds words in the open book's index files and leads the reader through the places where they
// occur. load_search_word_list fills the word list; after that, requests arrive as text in
// book_search_command. A word search fills the groups, choosing a section sets the group, and the
// hit then moves within that group. All of this lives in the shared book_search, so the steps
// build on each other in that order, and a group number out of range counts as no selection.
std::optional<std::string> find_index_file(std::string_view extension) {
    const std::optional<std::string> path = find_section_file(get_book_name() + std::string(extension));
    // find_section_file may hand back the bare name of a missing file, so an absolute path is the
    // sign that the file was found.
    return path && platform::is_absolute_path(*path) ? path : std::nullopt;
}

std::optional<std::vector<search_word_entry>> read_dictionary() {
    const busy_section busy;
    status_show_message(message::reading_dictionary);
    const std::optional<std::string> path = find_index_file(dictionary_extension);
    std::optional<stream> dictionary = path ? open_input_file(*path) : std::nullopt;
    return dictionary ? hbk_load_word_list(*dictionary) : std::nullopt;
}

void search_for_word(int index) {
    // Resets groups, group and hit but carries the words over, as the dictionary is not read again
    // for a search. Doing this first means that a search that fails leaves no hits of the previous
    // word.
    book_search = {.words = std::move(book_search.words)};
    const std::optional<std::string> path = find_index_file(references_extension);
    if (path && index >= 0 && index < std::ssize(book_search.words))
        book_search.groups = hbk_load_references(platform::read_file(*path).value_or(""), book_search.words[index]);
}

// The pointer leads into book_search.groups and is good only until the groups are replaced, so ask
// again instead of keeping it.
const hit_group* selected_group() {
    const int group = book_search.group;
    return group >= 0 && group < std::ssize(book_search.groups) ? &book_search.groups[group] : nullptr;
}

std::optional<std::string> path_of(const hit_group* group) {
    const book_entry* entry = group != nullptr ? nth_book_entry(group->section) : nullptr;
    return entry != nullptr ? find_section_file(entry->file) : std::nullopt;
}

void show_hit(const std::string& path, section_place place, section_version version) {
    // The latest version of the section on view needs no loading: the view just moves, and the
    // history gets no new entry. A request for the original goes on below even for the same path.
    if (path == current_section_path() && version == section_version::latest) {
        move_section_view(place);
        return;
    }
    const int entry = selected_group()->section;
    // With equal paths this point is reached only for the original. Caching the section then would
    // work against the drop_cache_entry that hbk_select_section has just done.
    if (path != current_section_path())
        cache_current_section();
    set_current_book_entry(entry);
    push_history(path);
    show_section(path, place, version);
}

// The index knows the regions of the original only.
void hbk_select_section(int group) {
    book_search.group = group;
    // Stands before the first region, so that the next step forward lands on region 0.
    book_search.hit = -1;
    const std::optional<std::string> path = path_of(selected_group());
    if (!path)
        return;
    const bool modified = find_cached_section(*path) != nullptr || edited_section_exists(*path);
    // No question is asked when the section is already on view and that view is not the edited
    // version. An unasked question counts as a no and shows the latest version.
    const bool ask = modified && (*path != current_section_path() || viewing_edited_section());
    const answer original = ask ? ask_yes_no_cancel(message::search_in_modified_section) : answer::no;
    // The group is looked up again after the question, because show_hit dereferences it.
    if (original == answer::cancel || selected_group() == nullptr)
        return;
    if (original == answer::yes)
        drop_cache_entry(*path);
    show_hit(*path, {}, original == answer::yes ? section_version::original : section_version::latest);
}

void step_to_hit(int step) {
    const hit_group* group = selected_group();
    const std::optional<std::string> path = path_of(group);
    if (!path)
        return;
    // The hit stops at either end: among 3 regions, a step forward from 2 stays at 2, and a step
    // back from -1 gives 0. The group must have at least one region for the bounds to be in order.
    book_search.hit = std::clamp(book_search.hit + step, 0, static_cast<int>(group->regions.size()) - 1);
    show_hit(*path, {.author_region = group->regions[book_search.hit]}, section_version::latest);
}

void hbk_next_hit() {
    step_to_hit(1);
}

void hbk_prev_hit() {
    step_to_hit(-1);
}

} // namespace

void load_search_word_list() {
    // Clears the old words and hits before reading, so a dictionary that cannot be loaded leaves
    // an empty search.
    book_search = {};
    std::optional<std::vector<search_word_entry>> words = read_dictionary();
    status_clear_message();
    if (words)
        book_search.words = std::move(*words);
    else
        show_error_message(message::cannot_load_dictionary);
}

int hbk_hit_count() {
    std::size_t count = 0;
    for (const hit_group& group : book_search.groups)
        count += group.regions.size();
    return static_cast<int>(count);
}

bool has_next_hit() {
    // Right after a section is chosen the hit is -1, so this is true as soon as the group has one
    // region.
    return selected_group() != nullptr && book_search.hit + 1 < std::ssize(selected_group()->regions);
}

bool has_previous_hit() {
    return selected_group() != nullptr && book_search.hit > 0;
}

void book_search_command(std::string_view text) {
    text_scanner numbers(text);
    const std::optional<int> request = numbers.integer();
    const std::optional<int> argument = numbers.integer();
    // Both numbers are required, even for next_hit and previous_hit, which ignore the second.
    if (!request || !argument)
        return;
    switch (static_cast<book_request>(*request)) {
    case book_request::search_word: search_for_word(*argument); break;
    case book_request::search_section: hbk_select_section(*argument); break;
    case book_request::next_hit: hbk_next_hit(); break;
    case book_request::previous_hit: hbk_prev_hit(); break;
    default: break;
    }
}

} // namespace solvane
