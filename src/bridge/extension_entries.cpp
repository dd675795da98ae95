// The entries that extensions call.

#include "solvane/extension.h"

#include "bridge/function_argument.h"
#include "bridge/state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

using namespace solvane::efi;

namespace {

// Null unless an extension is being loaded. The entries that register things refuse to work
// without it, whereas SOLVANEALLOCATE refuses to work with it.
efi_dll_record* loading_record() {
    return bridge.root ? bridge.root->dll_set.loading : nullptr;
}

// The caller is C, so running out of memory is answered as any other failure.
template <class Action>
auto or_failure(Action action) -> decltype(action()) {
    try {
        return action();
    } catch (const std::bad_alloc&) {
        // The value-initialised result is the failure value of each caller: a null pointer, zero
        // or false.
        return {};
    }
}

// A null pointer or a count below 1 gives an empty span. The elements are not copied here.
template <class Element>
std::span<const Element> span_of(const Element* first, int count) {
    return {first, first && count > 0 ? static_cast<std::size_t>(count) : 0};
}

// Reverses efi_function_argument::argument_address, which hands out the object's own address. The
// const is cast away because an evaluation changes the object.
efi_function_argument* argument_of(const slvn_function_argument* handle) {
    return reinterpret_cast<efi_function_argument*>(const_cast<slvn_function_argument*>(handle));
}

} // namespace

int CREATESLVNFUNCTIONPACK(int /*unused*/, float interface_version) {
    efi_dll_record* dll = loading_record();
    // Only the whole parts are compared: a program at 7.5 accepts 7.0 and 8.2 but refuses 6.9. The
    // negated form also refuses a NaN, for which every ordered comparison is false.
    if (!dll || !(std::trunc(interface_version) >= std::trunc(bridge.host_version)))
        return 0;
    dll->version_accepted = true;
    return 1;
}

// Passes the name as the foreign name too, and an offset of 0, so that status text 1 means the
// first text in the extension's table.
slvn_function* CREATESLVNFUNCTIONEX(int unused, const char* name, int font, const char* parameters,
                                    const char* description, slvn_entry_point entry, int32_t result_kind,
                                    int argument_count, const int32_t* argument_kinds, int uses_tol, int uses_origin) {
    return CREATESLVNUSERFUNCEX(unused, name, name, font, 0, parameters, description, entry, result_kind,
                                argument_count, argument_kinds, uses_tol, uses_origin, 0);
}

slvn_function* CREATESLVNFUNCTIONWITHFOREIGNNAMEEX(int unused, const char* name, const char* foreign_name, int font,
                                                   int extra, const char* parameters, const char* description,
                                                   slvn_entry_point entry, int32_t result_kind, int argument_count,
                                                   const int32_t* argument_kinds, int uses_tol, int uses_origin) {
    return CREATESLVNUSERFUNCEX(unused, name, foreign_name, font, extra, parameters, description, entry, result_kind,
                                argument_count, argument_kinds, uses_tol, uses_origin, 0);
}

// The other two creating entries end here. Neither the foreign name nor `extra` has any effect.
slvn_function* CREATESLVNUSERFUNCEX(int /*unused*/, const char* name, const char* /*foreign_name*/, int font,
                                    int /*extra*/, const char* parameters, const char* description,
                                    slvn_entry_point entry, int32_t result_kind, int argument_count,
                                    const int32_t* argument_kinds, int uses_tol, int uses_origin, int message_offset) {
    efi_dll_record* dll = loading_record();
    if (!dll)
        return nullptr;
    return reinterpret_cast<slvn_function*>(or_failure([&] {
        // A negative count is stored as 0, which build_call_frame turns down as an invalid
        // function when a call is made.
        return dll->register_function({name, font, parameters, description, entry, result_kind,
                                       std::max(argument_count, 0), argument_kinds, uses_tol != 0, uses_origin != 0,
                                       message_offset});
    }));
}

// A second call replaces the table instead of adding to it. The answer says only whether an
// extension was being loaded, so an empty table also gives 1.
int CREATESLVNERRORMESSAGETABLE(int /*unused*/, int count, const char* const* texts) {
    efi_dll_record* dll = loading_record();
    if (dll)
        dll->messages = span_of(texts, count);
    return dll != nullptr;
}

int CREATESLVNARGUMENTFUNCTIONEX(int /*unused*/, slvn_function* function, int argument_index, int32_t result_kind,
                                 int argument_count, const int32_t* argument_kinds) {
    efi_dll_record* dll = loading_record();
    if (!dll)
        return 0;
    // The handle is compared with the addresses of the loading extension's own records and is not
    // dereferenced. One that belongs to another extension, or to none, gives 0.
    for (efi_function_record& own : dll->functions) {
        if (reinterpret_cast<slvn_function*>(&own) == function)
            return or_failure([&] {
                return own.describe_function_argument(argument_index,
                                                      {result_kind, span_of(argument_kinds, argument_count)});
            });
    }
    return 0;
}

// Gives null before the bridge is set up, while an extension is loading, and when memory runs out.
// A block obtained during a call is tracked, and the call's frame releases what is left when it
// ends.
void* SOLVANEALLOCATE(size_t size) {
    return bridge.root && !loading_record() ? or_failure([&] { return tracked().tracked_allocate(size); }) : nullptr;
}

// Unlike allocation, this is not refused while an extension is loading.
void SOLVANEFREE(void* block) {
    if (bridge.root)
        tracked().tracked_free(block);
}

// Answers 0, not interrupted, as long as there are no callbacks to ask.
int ISUSERINTERRUPTED() {
    return bridge.callbacks ? host().DOCONTINUING_ACTION(1) : 0;
}

// Values beyond those that the function takes are ignored. The returned address belongs to the
// result object of this function argument, which the next evaluation fills again, so an extension
// must use or copy the value before then.
const void* SOLVANEEVALUATE(const slvn_function_argument* function, const void* a1, const void* a2, const void* a3,
                            const void* a4, const void* a5, const void* a6, const void* a7, const void* a8,
                            const void* a9) {
    const std::array values{a1, a2, a3, a4, a5, a6, a7, a8, a9};
    return function ? or_failure([&] { return argument_of(function)->evaluate_function(values); }) : nullptr;
}

// Takes one value fewer than SOLVANEEVALUATE, and writes the elements into the array that `result`
// describes. A scalar result cannot be read this way and gives 0.
int SOLVANEEVALUATEPREALLOC(const slvn_function_argument* function, void* result, const void* a1, const void* a2,
                            const void* a3, const void* a4, const void* a5, const void* a6, const void* a7,
                            const void* a8) {
    const std::array values{a1, a2, a3, a4, a5, a6, a7, a8};
    return function && or_failure([&] { return argument_of(function)->evaluate_function_prealloc(result, values); });
}
