// The paths of edited copies.

#include "books/edited_copies.h"

#include "books/book_contents.h"
#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/text.h"
#include "platform/profile.h"
#include "shell/services.h"

#include <cstdint>
#include <filesystem>

namespace solvane {
namespace {

// Decides where the edited copy of a section lives, and finds, lists and deletes such copies.
// set_annotation_dir settles the place for the open book in `annotations`; it reads the book's
// name and section folder, so it must run after the book has been set. place_of_copy turns a
// section's path into the copy's folder and name, and looking up, deleting and writing all go
// through it, so they agree. edited_sections works the other way, from possible names back to
// sections whose copies exist.
enum class annotation_place { beside_sections, named_folder, user_data };

struct annotation_state {
    annotation_place place = annotation_place::beside_sections;
    // Under beside_sections this is the section folder, and serves only for sections that lie
    // outside it.
    std::string folder;
};

annotation_state annotations;

std::string get_book_annotation_dir() {
    const std::string folder = platform::profile(get_ini_path()).text("Handbooks", "Annotate-" + get_book_name());
    // A named folder that is not found keeps the name it was given. An empty result means no
    // setting, and set_annotation_dir goes on to its next choice.
    return folder.empty() ? folder : platform::full_path_of_file(platform::find_directory(folder).value_or(folder));
}

// FNV-1a, since the value names a folder and so must never change.
std::uint32_t fingerprint(std::string_view text) {
    constexpr std::uint32_t offset_basis = 2166136261U;
    constexpr std::uint32_t prime = 16777619U;
    std::uint32_t hash = offset_basis;
    // Without the cast, a byte above 127 would be sign-extended where char is signed and give
    // another hash there.
    for (const char character : text)
        hash = (hash ^ static_cast<unsigned char>(character)) * prime;
    return hash;
}

// Books of one name in different places get different folders.
std::string user_data_folder() {
    std::string data_home = platform::environment_variable("XDG_DATA_HOME").value_or("");
    // A relative path would depend on the working directory, so it is passed over.
    if (!platform::is_absolute_path(data_home))
        data_home = platform::environment_variable("HOME").value_or("") + "/.local/share";
    return format_text("%s/solvane/%s-%08x", data_home.c_str(), get_book_name().c_str(), fingerprint(section_folder()));
}

std::string real_path(const std::string& path) {
    // The path need not exist in full: links are resolved in the part that does. On an error the
    // result is empty.
    std::error_code ignored;
    return std::filesystem::weakly_canonical(path, ignored).string();
}

bool lies_in(const std::string& path, const std::string& folder) {
    // The trailing separator keeps `/books/tides2/a.swd` from counting as inside `/books/tides`.
    return real_path(path).starts_with(ensure_trailing_separator(real_path(folder)));
}

struct copy_place {
    std::string folder;
    std::string name;
};

// Nothing when the copy would have the name of a section, its own or another's.
std::optional<copy_place> place_of_copy(const std::string& section) {
    std::string name = platform::file_name_of(section);
    // A capital U is refused as well, since `A.SWU` and `A.SWu` are one file where case is
    // ignored.
    if (name.empty() || to_lower(name.back()) == 'u')
        return std::nullopt;
    name.back() = 'u';
    if (open_book_contents().topics.topic_entry(name))
        return std::nullopt;
    const bool beside = annotations.place == annotation_place::beside_sections && lies_in(section, section_folder());
    return copy_place{beside ? platform::directory_of(section) : annotations.folder, name};
}

// The sections that the copies in the annotation folder would belong to, and those whose copies look otherwise.
std::vector<std::string> names_that_may_be_edited() {
    std::vector<std::string> names;
    for (std::string name : platform::list_directory(annotations.folder)) {
        if (ends_with_ignoring_case(name, ".swu")) {
            // `tides.swu` is taken back to `tides.swd`. This is only a candidate; edited_sections
            // checks that the section and its copy are there.
            name.back() = 'd';
            names.push_back(name);
        }
    }
    // The loop above misses copies that lie in a subfolder or end otherwise, such as `notes.txu`
    // for `notes.txt`, so those entries are named outright.
    for (const book_entry& entry : open_book_contents().entries) {
        if (entry.file != platform::file_name_of(entry.file) || !ends_with_ignoring_case(entry.file, ".swd"))
            names.push_back(entry.file);
    }
    return names;
}

} // namespace

void set_annotation_dir() {
    // A folder named in the settings wins even when the book's own folder can be written to.
    if (const std::string named = get_book_annotation_dir(); !named.empty())
        annotations = {annotation_place::named_folder, named};
    else if (platform::is_writable(join_path(section_folder(), "copy.swu")))
        annotations = {annotation_place::beside_sections, section_folder()};
    else
        annotations = {annotation_place::user_data, user_data_folder()};
}

std::optional<std::string> to_edited_section_path(const std::string& section) {
    if (annotations.place == annotation_place::user_data)
        platform::make_directory(annotations.folder);
    if (const std::optional<copy_place> place = place_of_copy(section)) {
        // A book must not lead the writing elsewhere by a symbolic link.
        std::string path =
            platform::find_file(place->name, place->folder).value_or(join_path(place->folder, place->name));
        // A path at which nothing exists yet is no link, so a first copy passes.
        if (std::error_code ignored; !std::filesystem::is_symlink(path, ignored))
            return path;
    }
    show_error_message(message::cannot_overwrite_section);
    return std::nullopt;
}

bool is_book_file(const std::string& path) {
    if (!platform::file_exists(path))
        return false;
    // The name test also catches sections kept outside the book's folder. It goes by name alone,
    // so an existing file elsewhere that shares an entry's name is refused too.
    return lies_in(path, section_folder()) || open_book_contents().topics.topic_entry(platform::file_name_of(path));
}

std::optional<std::string> find_edited_section(const std::string& section) {
    const std::optional<copy_place> place = place_of_copy(section);
    return place ? platform::find_file(place->name, place->folder) : std::nullopt;
}

bool edited_section_exists(const std::string& section) {
    return find_edited_section(section).has_value();
}

bool remove_edited_section(const std::string& section) {
    const std::optional<std::string> copy = find_edited_section(section);
    // Having no copy counts as success, so callers need not look first.
    if (!copy || platform::remove_file(*copy))
        return true;
    show_error("Could not delete " + *copy + ".");
    return false;
}

std::vector<std::string> edited_sections() {
    std::vector<std::string> sections;
    for (const std::string& name : names_that_may_be_edited()) {
        const std::optional<std::string> section = find_section_file(name);
        if (section && platform::is_absolute_path(*section) && edited_section_exists(*section))
            sections.push_back(*section);
    }
    return sections;
}

bool book_has_edited_sections() {
    return !edited_sections().empty();
}

} // namespace solvane
