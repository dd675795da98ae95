// The bridge's own errors, and the place where a call keeps its first one.

#pragma once

#include <array>

namespace solvane::efi {

// An index into the combined table of texts, where those of the extensions follow these. A negative value is one of
// the program's own messages, negated.
enum class efi_error_message : int {
    floating_point,
    general_protection,
    null_pointer,
    must_be_scalar,
    must_be_array,
    must_be_vector,
    must_be_function,
    must_be_imaginary,
    subscript_too_large,
    invalid_function,
    invalid_error_code,
    illegal_context,
    invalid_prototype,
    must_be_integer,
    no_return_array,
    out_of_memory,
    incompatible_dimensions,
    must_be_real,
    unrecognized,
    integer_too_large,
    integer_too_small,
};

inline constexpr std::array own_messages{
    "floating point error",
    "general protection error",
    "Solvane Null Pointer error ",
    "must be scalar",
    "must be array",
    "must be vector",
    "must be function",
    "must be imaginary",
    "subscript too large",
    "invalid dll function",
    "invalid error code",
    "illegal context",
    "invalid argument prototype",
    "must be integer",
    "no memory allocated for return array",
    "not enough memory",
    "incompatible array dimensions",
    "must be real",
    "unrecognized error",
    "integer too large",
    "integer too small",
};

static_assert(own_messages.size() == static_cast<int>(efi_error_message::integer_too_small) + 1);

struct efi_call_context {
    void* node = nullptr; // of the whole call
    efi_error_message error = efi_error_message::invalid_error_code;
    void* error_node = nullptr; // null while there is no error

    // Only the first error counts. Always false, so that a failing step can return it.
    bool set_call_error(efi_error_message code, void* blamed = nullptr) {
        if (!error_node) {
            error = code;
            error_node = blamed ? blamed : node;
        }
        return false;
    }
};

} // namespace solvane::efi
