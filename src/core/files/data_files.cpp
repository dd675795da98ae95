// Each document's table of file variables, and the rule for which files a worksheet may write.

#include "core/files/data_files.h"

#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/documents/document.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

namespace solvane {
namespace {

struct data_file_entry {
    std::string name; // empty while the slot is free
    std::string path;
    std::optional<binding_source> bound_by;
    std::map<std::string, bool> answers; // whether the user lets each path be written
};

using data_file_table = std::array<data_file_entry, data_file_slot_limit + 1>;

std::array<data_file_table, document_slot_count> tables;

data_file_table& table() {
    return tables[resolve_document(this_document)];
}

int slot_named(std::string_view name) {
    for (int slot = 1; slot <= data_file_slot_limit; ++slot) {
        if (table()[slot].name == name)
            return slot;
    }
    return 0;
}

int add_data_file_slot(std::string_view name) {
    const int slot = name.empty() ? 0 : slot_named({});
    if (slot != 0)
        table()[slot] = {std::string(name), std::string(name)};
    return slot;
}

bool has_data_extension(const std::filesystem::path& file) {
    const std::string extension = to_lower(file.extension().string());
    return extension == ".dat" || extension == ".prn";
}

bool is_data_file_of_document(const std::string& path) {
    std::error_code file_error;
    std::error_code folder_error;
    const auto file = std::filesystem::weakly_canonical(platform::full_path_of_file(path), file_error);
    const auto folder =
        std::filesystem::canonical(platform::full_path_of_file(doc_directory(this_document)), folder_error);
    if (file_error || folder_error || !has_data_extension(file))
        return false;
    // A link that is still one leads to a file that does not exist yet, wherever that may be.
    return !std::filesystem::is_symlink(file, file_error) &&
           std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
}

} // namespace

void close_data_files() {
    table() = {};
}

int find_data_file_slot(std::string_view name) {
    return name.empty() ? 0 : slot_named(name);
}

int data_file_slot(std::string_view name) {
    const int slot = find_data_file_slot(name);
    return slot != 0 ? slot : add_data_file_slot(name);
}

std::string get_data_file_path(std::string_view name) {
    const int slot = find_data_file_slot(name);
    return slot != 0 ? table()[slot].path : std::string(name);
}

std::string data_file_full_path(int slot, std::string_view default_extension) {
    if (slot < 1 || slot > data_file_slot_limit)
        return {};
    const data_file_entry& entry = table()[slot];
    // A variable's name may hold a backslash, but only a binding can lead out of the document's folder.
    const std::string path = entry.bound_by ? entry.path : replace_char(replace_char(entry.name, '\\', '_'), '/', '_');
    return add_default_extension(join_path(doc_directory(this_document), path), default_extension);
}

bool may_write_data_file(int slot, const std::string& path) {
    data_file_entry& entry = table()[slot];
    if (entry.bound_by == binding_source::user || is_data_file_of_document(path))
        return true;
    if (const auto answered = entry.answers.find(path); answered != entry.answers.end())
        return answered->second;
    return entry.answers[path] = ask_yes_no("This document wants to write to the file\n" + path + "\n\nAllow it?");
}

void associate_data_file(std::string_view name, std::string_view path, binding_source source) {
    const int slot = data_file_slot(name);
    if (slot == 0) {
        show_error_message(message::too_many_files);
        return;
    }
    table()[slot].path = path;
    table()[slot].bound_by = source;
    mark_document_changed();
}

void remove_data_file_association(std::string_view name) {
    table()[find_data_file_slot(name)] = {};
}

std::vector<std::string> data_file_names() {
    std::vector<std::string> names;
    for (const data_file_entry& entry : table()) {
        if (!entry.name.empty())
            names.push_back(entry.name);
    }
    return names;
}

bool write_data_file_records(stream& out) {
    return std::ranges::all_of(table(), [&](const data_file_entry& entry) {
        return entry.path == entry.name || wrtrec(out, ".CMD FILENAME " + entry.name + " " + entry.path);
    });
}

} // namespace solvane
