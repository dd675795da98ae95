// The extensions that are loaded, what they have registered, and the tables made from that for the program.

#pragma once

#include "bridge/host_interface.h"
#include "solvane/extension.h"

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace solvane::efi {

struct efi_dll_record;

// What a function argument must take and give.
struct efi_function_description {
    std::int32_t result_kind = 0;
    std::span<const std::int32_t> argument_kinds;
};

// Stored as it was registered; it is checked when it is called.
struct efi_function_record {
    const char* name = nullptr;
    int font_tag = 0;
    const char* parameter_text = nullptr;
    const char* description = nullptr;
    slvn_entry_point entry_point = nullptr;
    std::int32_t result_kind = 0;
    int argument_count = 0;
    const std::int32_t* argument_kinds = nullptr;
    bool uses_tol = false;
    bool uses_origin = false;
    int message_offset = 0;
    const efi_dll_record* owner = nullptr;
    std::map<int, efi_function_description> function_descriptions; // by the index of the argument

    bool describe_function_argument(int index, efi_function_description expected);
    // Null unless the description is complete.
    [[nodiscard]] const efi_function_description* find_function_description(int index) const;
};

struct efi_dll_record {
    struct library_closer {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, library_closer> library;
    bool version_accepted = false;
    std::deque<efi_function_record> functions;
    std::span<const char* const> messages;
    int message_base = 0; // of its first text, in the combined table

    // Null for a function without a name.
    efi_function_record* register_function(efi_function_record function);
};

struct efi_dll_set {
    efi_dll_set();
    ~efi_dll_set();

    // Keeps each library of the folder that declares an accepted version and registers a function.
    void load_user_dlls(const std::string& folder);

    std::vector<std::unique_ptr<efi_dll_record>> dlls;
    efi_dll_record* loading = nullptr; // the one whose constructor is running

    // The first two are in the order of loading and registering, which gives a function its number.
    std::vector<host_function_record> function_table;
    std::vector<const efi_function_record*> record_table;
    std::vector<const char*> message_table;
};

} // namespace solvane::efi
