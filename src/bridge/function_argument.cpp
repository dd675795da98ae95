// Evaluating a function argument: the values go on the program's stack, and the program does the rest.

#include "bridge/function_argument.h"

#include "bridge/state.h"

#include <algorithm>
#include <cfenv>

namespace solvane::efi {

// A missing description leaves `result_` null, so one check covers both that and an unknown kind.
// Errors in the values are attached to the whole call, those in the result to this argument.
efi_function_argument::efi_function_argument(const efi_function_description* description, const argument_place& place)
    : efi_argument(place) {
    if (description) {
        for (const std::int32_t kind : description->argument_kinds)
            arguments_.push_back(make_value(kind, {place.frame, place.frame->node}));
        result_ = make_value(description->result_kind, {place.frame, place.node});
    }
    if (!result_ || std::ranges::count(arguments_, nullptr, &std::unique_ptr<efi_value>::get) > 0)
        set_error(efi_error_message::invalid_prototype);
}

bool efi_function_argument::fetch_from_stack(bool /*evaluated*/) {
    if (!(host().GET_STACK_TYPE(place().stack_position) & stack_type::function))
        return set_error(efi_error_message::must_be_function);
    host().GETFUNC(place().stack_position, &descriptor_);
    // The worksheet's function must take exactly as many arguments as the extension described: two
    // described and three taken is an illegal context.
    return descriptor_.argument_count == std::ssize(arguments_) || set_error(efi_error_message::illegal_context);
}

bool efi_function_argument::call_with(std::span<const void* const> values) {
    for (std::size_t index = 0; index < arguments_.size(); ++index) {
        // A value that was not supplied is passed on as null. Nothing is handed over, so the
        // extension keeps its blocks and the program gets copies.
        if (!arguments_[index]->take_from_arglist(index < values.size() ? values[index] : nullptr) ||
            !arguments_[index]->push_to_stack(false)) {
            // If the value at index 2 fails, the two pushed before it are removed.
            pop_call_arguments(static_cast<int>(index));
            return false;
        }
    }
    host().PUSHFUNC(&descriptor_);

    // The program works in its own arithmetic, and what that raises is no fault of the extension's.
    std::fenv_t arithmetic;
    std::fegetenv(&arithmetic);
    std::fesetenv(FE_DFL_ENV);
    const int status = host().EVALFUNC_FROM_EFI(0);
    // Brings back the extension's modes and also its flags, so a fault it raised before the
    // evaluation is still seen when the call ends.
    std::fesetenv(&arithmetic);

    // Negated to mark it as one of the program's own messages: 12 is kept as -12.
    if (status > 0)
        set_error(static_cast<efi_error_message>(-status));
    return status == evaluated;
}

const void* efi_function_argument::evaluate_function(std::span<const void* const> values) {
    if (!call_with(values))
        return nullptr;
    // Must come before the pop, which has the program free the entry's array.
    const bool read = result_->fetch_from_stack(true);
    pop_call_arguments(1);
    return read ? result_->argument_address() : nullptr;
}

bool efi_function_argument::evaluate_function_prealloc(void* result, std::span<const void* const> values) {
    // The destination is checked first, so that a bad one fails before anything is on the stack.
    if (!result_->take_from_arglist(result) || !call_with(values))
        return false;
    const bool read = result_->fetch_into_preallocated();
    pop_call_arguments(1);
    return read;
}

} // namespace solvane::efi
