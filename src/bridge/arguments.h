// The objects that convert between an entry of the program's value stack and the value that an extension sees.
// Every operation that fails records one error in the call, and returns false.

#pragma once

#include "bridge/errors.h"

#include <cstdint>
#include <memory>

namespace solvane::efi {

struct argument_place {
    efi_call_context* frame;
    void* node;             // which an error is attached to
    int stack_position = 1; // 1 is the top
};

class efi_argument {
public:
    explicit efi_argument(const argument_place& place) : place_(place) {}
    efi_argument(const efi_argument&) = delete;
    efi_argument& operator=(const efi_argument&) = delete;
    virtual ~efi_argument() = default;

    // What the extension is given a pointer to.
    [[nodiscard]] virtual void* argument_address() = 0;

    // `evaluated` says that the entry is the result of a function argument, and not an argument of the call.
    virtual bool fetch_from_stack(bool evaluated) = 0;

    bool set_error(efi_error_message code) const { return place_.frame->set_call_error(code, place_.node); }

protected:
    [[nodiscard]] const argument_place& place() const { return place_; }

private:
    argument_place place_;
};

// An argument of any kind but a function: one that can also go the other way.
class efi_value : public efi_argument {
public:
    using efi_argument::efi_argument;

    // Copies the description of a value that the extension supplies; the elements of an array stay where they are.
    virtual bool take_from_arglist(const void* value) = 0;

    // Reads the entry into the array that take_from_arglist was given. A scalar cannot be read this way.
    virtual bool fetch_into_preallocated() { return false; }

    // With `hand_over`, tracked blocks that suit the program become its own; all else is copied.
    virtual bool push_to_stack(bool hand_over) = 0;
};

// Null for a number that is not the kind of a value.
[[nodiscard]] std::unique_ptr<efi_value> make_value(std::int32_t kind, const argument_place& place);

// Pops entries of the value stack, and has the program free their arrays.
void pop_call_arguments(int count);

} // namespace solvane::efi
