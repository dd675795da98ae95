// The entries that the program calls.

#include "bridge/call.h"
#include "bridge/state.h"

#include <filesystem>

#include <dlfcn.h>

using namespace solvane::efi;

namespace {

// "efi16" beside this library.
std::string extension_folder() {
    Dl_info self{};
    if (dladdr(&bridge, &self) == 0 || !self.dli_fname)
        return {};
    return std::filesystem::path(self.dli_fname).replace_filename("efi16");
}

const efi_function_record* function_at(int index) {
    if (!bridge.root || index < 0 || index >= std::ssize(bridge.root->dll_set.record_table))
        return nullptr;
    return bridge.root->dll_set.record_table[index];
}

void release_bridge() {
    if (bridge.root)
        tracked().free_all_tracked();
    bridge.root.reset();
}

// False when there are no functions to offer.
bool init_bridge() {
    try {
        if (bridge.host_version != 0)
            bridge.root->dll_set.load_user_dlls(extension_folder());
        return !bridge.root->dll_set.function_table.empty();
    } catch (const std::bad_alloc&) {
        release_bridge();
        return false;
    }
}

} // namespace

void EFI_VERSION(float* bridge_version, float host_version) {
    *bridge_version = bridge.host_version = host_version;
}

void* INITDLL(const host_function_record** functions, int* function_count, const host_callback_table* callbacks,
              const char* const** messages, int* message_count, void* module) {
    release_bridge();
    bridge.callbacks = callbacks;
    bridge.module = module;
    const efi_dll_set& loaded = bridge.root.emplace().dll_set;
    const bool has_functions = init_bridge();
    *functions = has_functions ? loaded.function_table.data() : nullptr;
    *function_count = has_functions ? static_cast<int>(loaded.function_table.size()) : 0;
    *messages = has_functions ? loaded.message_table.data() : nullptr;
    *message_count = has_functions ? static_cast<int>(loaded.message_table.size()) : 0;
    return bridge.root ? &*bridge.root : nullptr;
}

int GETTRANSLATIONTABLE(void** table) {
    *table = nullptr;
    return 0;
}

void EXECUTEEFI(void* region, void* node, int index, void* /*stack_top*/) {
    if (const efi_function_record* function = function_at(index))
        execute_user_function(*function, node, region);
}

const char* GETPARAMETERS(int index, const char** text) {
    const efi_function_record* function = function_at(index);
    return *text = function ? function->parameter_text : nullptr;
}

const char* GETDESCRIPTION(int index, const char** text) {
    const efi_function_record* function = function_at(index);
    return *text = function ? function->description : nullptr;
}

int UNLOADUSERDLLS() {
    release_bridge();
    return 0;
}
