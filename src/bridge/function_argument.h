// An argument that is a function of the worksheet, which the extension may evaluate as often as it likes.

#pragma once

#include "bridge/arguments.h"
#include "bridge/registry.h"

namespace solvane::efi {

class efi_function_argument final : public efi_argument {
public:
    // Without a usable description it records an error in the call.
    efi_function_argument(const efi_function_description* description, const argument_place& place);

    // The extension's handle is the object itself.
    void* argument_address() override { return this; }
    bool fetch_from_stack(bool evaluated) override;

    // The result's value, or null.
    const void* evaluate_function(std::span<const void* const> values);
    bool evaluate_function_prealloc(void* result, std::span<const void* const> values);

private:
    // On success the result is on top of the stack; on failure the stack is as it was.
    bool call_with(std::span<const void* const> values);

    function_descriptor descriptor_{};
    std::vector<std::unique_ptr<efi_value>> arguments_;
    std::unique_ptr<efi_value> result_;
};

} // namespace solvane::efi
