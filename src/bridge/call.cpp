// Builds the arguments of a call, calls the function through its exact type, and reads what it returned.

#include "bridge/call.h"

#include "bridge/function_argument.h"
#include "bridge/state.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <new>
#include <utility>

namespace solvane::efi {
namespace {

using enum efi_error_message;

// The result's address, then those of the arguments.
using address_list = std::array<void*, 1 + most_arguments>;

// Maps an index to `void*`, so that expanding a pack of indices spells out as many address
// parameters.
template <std::size_t>
using address = void*;

// The entry must be called through the type it was compiled with. With the indices 0, 1, 2 and one
// double as extra, the cast gives a function that takes three addresses and then the double.
template <std::size_t... index, class... Extra>
std::int32_t call_with(slvn_entry_point entry, const address_list& addresses, std::index_sequence<index...>,
                       Extra... extras) {
    return reinterpret_cast<std::int32_t (*)(address<index>..., Extra...)>(entry)(addresses[index]..., extras...);
}

// Finds the call shape with as many addresses as the function takes.
template <int argument_count = 1, class... Extra>
std::int32_t call_entry_point(const efi_function_record& function, const address_list& addresses, Extra... extras) {
    // Ends the recursion at compile time. build_call_frame has already held the count to 1 through
    // most_arguments, so a shape that fits is found.
    if constexpr (argument_count < most_arguments) {
        if (function.argument_count > argument_count)
            return call_entry_point<argument_count + 1>(function, addresses, extras...);
    }
    // One more address than there are arguments, because the result's comes first: three arguments
    // make four addresses.
    return call_with(function.entry_point, addresses, std::make_index_sequence<1 + argument_count>(), extras...);
}

// Notices a fault in the extension's arithmetic, and undoes whatever it does to the processor's modes.
class arithmetic_guard {
public:
    // Saves the caller's environment, clears the exception flags and turns trapping off, so that a
    // flag seen later was raised after this point.
    arithmetic_guard() { std::feholdexcept(&outer_); }
    ~arithmetic_guard() { std::fesetenv(&outer_); }
    arithmetic_guard(const arithmetic_guard&) = delete;
    arithmetic_guard& operator=(const arithmetic_guard&) = delete;

    // Underflow and inexact results are not counted as faults.
    [[nodiscard]] bool faulted() const { return std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0; }

private:
    std::fenv_t outer_{};
};

// The arguments hold a pointer to this object as their error context, so it can be neither copied
// nor moved.
class efi_call_frame : private efi_call_context {
public:
    efi_call_frame(const efi_function_record& function, void* call_node, void* region)
        : efi_call_context{call_node}, function_(function), region_(region) {}
    ~efi_call_frame() { tracked().free_tracked_since(allocation_mark_); }
    efi_call_frame(const efi_call_frame&) = delete;
    efi_call_frame& operator=(const efi_call_frame&) = delete;

    // The arguments are popped only once the function has succeeded, and the result then takes
    // their place. The early return is the one way out that reports no error.
    void run_call_frame() {
        try {
            if (build_call_frame() && invoke_user_dll_function()) {
                pop_call_arguments(function_.argument_count);
                if (result_->push_to_stack(true))
                    return;
                host().PUSHREAL(0); // the caller still expects an entry
            }
        } catch (const std::bad_alloc&) {
            set_call_error(out_of_memory);
        }
        report_call_error();
    }

private:
    // Reads the arguments in order and stops at the first that fails. Nothing is popped here,
    // since the entries are still needed if the call fails.
    bool build_call_frame() {
        const int count = function_.argument_count;
        if (!function_.entry_point || count < 1 || count > most_arguments || !function_.argument_kinds ||
            function_.result_kind == 0)
            return set_call_error(invalid_function);
        for (int index = 0; index < count; ++index) {
            // The last argument is on top of the stack: of three, index 0 is at position 3 and
            // index 2 at position 1. PARAMETERFIND counts from 1, and gives the node that an error
            // in this argument is attached to.
            const argument_place place{this, host().PARAMETERFIND(index + 1, count, node), count - index};
            const std::int32_t kind = function_.argument_kinds[index];
            if (kind == SLVN_FUNCTION)
                arguments_[index] =
                    std::make_unique<efi_function_argument>(function_.find_function_description(index), place);
            else
                arguments_[index] = make_value(kind, place);
            if (!arguments_[index])
                return set_call_error(invalid_prototype);
            if (!arguments_[index]->fetch_from_stack(false))
                return false;
        }
        result_ = make_value(function_.result_kind, {this, node});
        // The constructor of a function argument can record an error but cannot return one, so the
        // context is checked here before the extension is entered.
        return result_ ? error_node == nullptr : set_call_error(invalid_prototype);
    }

    bool invoke_user_dll_function() {
        address_list addresses{result_->argument_address()};
        for (int index = 0; index < function_.argument_count; ++index)
            addresses[index + 1] = arguments_[index]->argument_address();
        // Both are fetched before the guard exists, so that whatever arithmetic the program does
        // for them is not taken for a fault of the extension.
        const double tolerance = function_.uses_tol ? worksheet_tolerance() : 0;
        const int first_index = function_.uses_origin ? worksheet_origin() : 0;

        const arithmetic_guard guard;
        const std::int32_t status = call_with_extras(addresses, tolerance, first_index);
        // A fault outranks the returned status, even zero. An error recorded earlier, while a
        // function argument was evaluated, still wins over both, as the context keeps the first.
        if (guard.faulted())
            return set_call_error(floating_point);
        return status == 0 || record_failure(static_cast<std::uint32_t>(status));
    }

    // The tolerance comes before the origin when a function takes both. An extra that was not
    // asked for is left out altogether, as it would change the type of the call.
    [[nodiscard]] std::int32_t call_with_extras(const address_list& addresses, double tolerance,
                                                int first_index) const {
        if (function_.uses_tol && function_.uses_origin)
            return call_entry_point(function_, addresses, tolerance, first_index);
        if (function_.uses_tol)
            return call_entry_point(function_, addresses, tolerance);
        if (function_.uses_origin)
            return call_entry_point(function_, addresses, first_index);
        return call_entry_point(function_, addresses);
    }

    [[nodiscard]] double worksheet_tolerance() const {
        double value = 0;
        return *host().GET_TOL(region_, node, &value);
    }

    [[nodiscard]] int worksheet_origin() const {
        constexpr double bound = 1e9;
        double value = 0;
        host().GET_BUILT_IN_VAR(region_, node, built_in_variable::origin, &value);
        // Rounds to the nearest whole number, so 2.7 becomes floor(3.2) = 3. The clamp comes
        // before the cast because converting a double beyond the range of int is undefined.
        return static_cast<int>(std::clamp(std::floor(value + 0.5), -bound, bound));
    }

    // The low half of the status numbers one of the extension's texts, the high half the argument to blame.
    bool record_failure(std::uint32_t status) {
        constexpr int half = 16;
        // For the status 0x00020003 the text is 3 and the blamed argument 2. With a message offset
        // of 0 the index is 2, the third of the extension's texts, and the error goes to the
        // second argument's node.
        const int text = static_cast<std::uint16_t>(status);
        const int blamed = static_cast<int>(status >> half);
        // Texts count from 1, hence the subtraction. The sum is made in 64 bits because the offset
        // is the extension's own number and could overflow an int.
        const std::int64_t index = std::int64_t{function_.message_offset} + text - 1;
        const bool is_known = text >= 1 && index >= 0 && index < std::ssize(function_.owner->messages);
        const auto code =
            is_known ? static_cast<efi_error_message>(function_.owner->message_base + index) : unrecognized;
        // Zero, or a number beyond the arguments, blames the whole call.
        if (blamed >= 1 && blamed <= function_.argument_count)
            return arguments_[blamed - 1]->set_error(code);
        return set_call_error(code);
    }

    void report_call_error() {
        // Takes effect only if a step failed without recording an error; otherwise the first error
        // stays.
        set_call_error(invalid_error_code);
        const int code = static_cast<int>(error);
        // The sign chooses the table: -5 goes to SLVNERRCODE as 5, while zero and above index the
        // combined texts.
        if (code >= 0)
            host().EQERRCODE(region_, error_node, code, bridge.module);
        else
            host().SLVNERRCODE(region_, error_node, -code, bridge.module);
    }

    const efi_function_record& function_;
    void* region_;
    // Taken when the frame is built, before any argument is read. A call that begins inside
    // another has a frame, and so a mark, of its own.
    std::uint64_t allocation_mark_ = tracked().allocation_mark();
    std::array<std::unique_ptr<efi_argument>, most_arguments> arguments_;
    std::unique_ptr<efi_value> result_;
};

} // namespace

// The frame is a temporary that lives to the end of the statement, so tracked blocks are released
// only after the result is pushed or the error reported.
void execute_user_function(const efi_function_record& function, void* node, void* region) {
    efi_call_frame(function, node, region).run_call_frame();
}

} // namespace solvane::efi
