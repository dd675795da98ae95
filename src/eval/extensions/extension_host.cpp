// Loads the bridge library, enters its functions in the registry, and calls into it.

#include "eval/extensions/extension_host.h"

#include "core/base/messages.h"
#include "core/base/paths.h"
#include "eval/extensions/host_callbacks.h"
#include "eval/values/eval_errors.h"
#include "eval/values/function_registry.h"
#include "eval/values/value_stack.h"
#include "platform/library.h"
#include "platform/processor.h"

#include <algorithm>
#include <span>

namespace solvane {
namespace {

// Connects the program to a shared library that supplies further functions. Loading agrees on a
// version, has the library hand over its tables of functions and messages, and enters these in the
// registry; only then does extension_host take the library and its entry for calls. A call passes
// the function's index within the module and the top of the value stack through that entry.
// Unloading goes the other way, registry first and library last.
constexpr std::string_view bridge_name = "libslvnll16.so";
constexpr float interface_version = 5.01F;

struct extension_host_state {
    std::optional<platform::library> bridge;
    // Points into the bridge, so it is good only while the bridge is loaded; the two are reset
    // together. Null means that no extension function can be called.
    decltype(&EXECUTEEFI) execute = nullptr;
    void* translation = nullptr; // a table of names that the bridge may offer; ours offers none
};

extension_host_state extension_host;

bool accepts_our_version(const platform::library& bridge) {
    // Starting from 0 refuses a bridge that lacks the entry as well as one that leaves the version
    // alone.
    float version = 0;
    if (auto* exchange_versions = bridge.find<decltype(EFI_VERSION)>("EFI_VERSION"))
        exchange_versions(&version, interface_version);
    return version > 0;
}

function_record to_function_record(const efi::host_function_record& row) {
    // Font tags and argument types are cast by number, so the numbering of the interface must
    // agree with the program's enumerations.
    function_record record{row.name,     row.argument_count, {},
                           row.uses_tol, row.uses_origin,    static_cast<font_tag>(row.font_tag)};
    std::ranges::transform(row.argument_types, record.arg_types.begin(),
                           [](std::uint8_t code) { return static_cast<arg_type_code>(code); });
    return record;
}

// Asks one of the two entries that give a text about a function.
std::function<std::string(int)> text_source(const platform::library& bridge, const char* entry_name) {
    // Captures the bare entry, not the library, so the result must not be called once the bridge
    // is unloaded. A missing entry or a null text gives an empty string.
    return [entry = bridge.find<decltype(GETDESCRIPTION)>(entry_name)](int index) {
        const char* text = nullptr;
        if (entry)
            entry(index, &text);
        return std::string(text ? text : "");
    };
}

// Nothing when the bridge is refused, or has found no functions.
std::optional<extension_dll_record> load_extension_dll(const platform::library& bridge, const std::string& path) {
    auto* initialise = bridge.find<decltype(INITDLL)>("INITDLL");
    if (!accepts_our_version(bridge) || !initialise)
        return std::nullopt;

    extension_dll_record module{path, &extension_host};
    const efi::host_function_record* functions = nullptr;
    const char* const* messages = nullptr;
    int function_count = 0;
    int message_count = 0;
    // The bridge gets the callback table in the same call in which it hands over its own tables.
    initialise(&functions, &function_count, &build_callback_table(), &messages, &message_count, module.module);
    if (!functions)
        return std::nullopt;
    // This entry is optional, and past this point loading no longer fails, so a refused bridge
    // leaves extension_host untouched.
    if (auto* translation_table = bridge.find<decltype(GETTRANSLATIONTABLE)>("GETTRANSLATIONTABLE"))
        translation_table(&extension_host.translation);

    for (const efi::host_function_record& row : std::span(functions, function_count))
        module.function_table.push_back(to_function_record(row));
    module.message_texts.assign(messages, messages + message_count);
    module.description = text_source(bridge, "GETDESCRIPTION");
    module.parameters = text_source(bridge, "GETPARAMETERS");
    return module;
}

} // namespace

void load_bridge_dll() {
    const std::string path = platform::full_path_of_file(join_path(get_program_dir(), bridge_name));
    std::optional<platform::library> bridge = platform::library::load(path);
    std::optional<extension_dll_record> module = bridge ? load_extension_dll(*bridge, path) : std::nullopt;
    if (!module)
        return;
    add_extension_dll(std::move(*module));
    set_extension_message_source(get_dll_message);
    // Looked up before the move in the next step, after which the local handle is no longer for
    // use.
    extension_host.execute = bridge->find<decltype(EXECUTEEFI)>("EXECUTEEFI");
    extension_host.bridge = std::move(bridge);
}

void unload_extension_dlls() {
    if (!extension_host.bridge)
        return;
    // Must come before the library goes, since the registered text sources call into it.
    forget_extension_modules();
    if (auto* unload = extension_host.bridge->find<decltype(UNLOADUSERDLLS)>("UNLOADUSERDLLS"))
        unload();
    // Drops the library and the entry together, and makes a second call do nothing.
    extension_host = {};
}

void call_extension_function(eqn_region& region, expr_node& node, function_id id) {
    // Covers an id that belongs to no extension as well as a bridge that is not loaded.
    const std::optional<extension_function> function = split_extension_function_id(id);
    if (!function || !extension_host.execute) {
        set_eval_error(&region, &node, message::invalid);
        return;
    }
    // Opened before the call so that this function can attach its error, and again after it so
    // that a used latch does not outlast the call.
    clear_eqerrcode_latch();
    extension_host.execute(&region, &node, function->local_index, value_stack.top);
    // An extension may be built for a later processor than ours, and leave the vector registers slow for us.
    platform::clear_upper_vector_state();
    clear_eqerrcode_latch();
}

} // namespace solvane
