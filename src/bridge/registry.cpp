// Finding and loading the extensions, and entering their functions and texts in the program's tables.

#include "bridge/registry.h"

#include "bridge/errors.h"
#include "bridge/library_file.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <filesystem>

#include <dlfcn.h>

namespace solvane::efi {
namespace {

// For each kind, the code by which the program checks the argument before the call; 0 accepts anything.
constexpr std::array<std::uint8_t, SLVN_FUNCTION + 1> kind_type_code_table{0, 1, 9, 6, 3, 9, 7, 2,
                                                                           0, 0, 0, 0, 0, 0, 0, 10};

host_function_record fill_host_function_record(const efi_function_record& function) {
    host_function_record record{function.name, function.font_tag, function.uses_tol, function.uses_origin,
                                function.argument_count};
    for (int index = 0; function.argument_kinds && index < std::min(function.argument_count, most_arguments); ++index) {
        const auto kind = static_cast<std::uint32_t>(function.argument_kinds[index]);
        record.argument_types[index] = kind < kind_type_code_table.size() ? kind_type_code_table[kind] : 0;
    }
    return record;
}

std::vector<std::filesystem::path> libraries_in(const std::string& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".so" && entry->is_regular_file(error))
            paths.push_back(entry->path());
    }
    std::ranges::sort(paths);
    return paths;
}

// A library's constructors may change how the processor rounds, or what it traps. One that is not whole would crash
// the linker, and is passed over like any other file that is no library. The linker is given the path, not the
// descriptor that was checked: under a name of /proc a library would find nothing beside itself, and two loaded under
// one name would be taken for one. A file replaced in between goes unchecked.
void* open_library(const std::filesystem::path& path) {
    if (!is_whole_library_file(path))
        return nullptr;
    std::fenv_t arithmetic;
    std::fegetenv(&arithmetic);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::fesetenv(&arithmetic);
    return handle;
}

} // namespace

bool efi_function_record::describe_function_argument(int index, efi_function_description expected) {
    if (index < 0 || index >= argument_count || !argument_kinds || argument_kinds[index] != SLVN_FUNCTION)
        return false;
    function_descriptions[index] = expected;
    return true;
}

const efi_function_description* efi_function_record::find_function_description(int index) const {
    const auto found = function_descriptions.find(index);
    if (found == function_descriptions.end() || found->second.argument_kinds.empty() || found->second.result_kind == 0)
        return nullptr;
    return &found->second;
}

void efi_dll_record::library_closer::operator()(void* handle) const {
    dlclose(handle);
}

efi_function_record* efi_dll_record::register_function(efi_function_record function) {
    if (!function.name)
        return nullptr;
    function.owner = this;
    return &functions.emplace_back(std::move(function));
}

efi_dll_set::efi_dll_set() : message_table(own_messages.begin(), own_messages.end()) {}

efi_dll_set::~efi_dll_set() {
    // In the reverse order of loading, since a later one may rest on an earlier.
    while (!dlls.empty())
        dlls.pop_back();
}

void efi_dll_set::load_user_dlls(const std::string& folder) {
    for (const std::filesystem::path& path : libraries_in(folder)) {
        auto dll = std::make_unique<efi_dll_record>();
        loading = dll.get();
        dll->library.reset(open_library(path));
        loading = nullptr;
        if (!dll->library || !dll->version_accepted || dll->functions.empty())
            continue;

        dll->message_base = static_cast<int>(message_table.size());
        for (const char* text : dll->messages)
            message_table.push_back(text ? text : "");
        for (const efi_function_record& function : dll->functions) {
            function_table.push_back(fill_host_function_record(function));
            record_table.push_back(&function);
        }
        dlls.push_back(std::move(dll));
    }
}

} // namespace solvane::efi
