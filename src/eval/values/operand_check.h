// What operators and functions require of their operands, and the check of a stack entry against it.
#pragma once

#include <cstdint>

namespace solvane {

struct eqn_region;
struct expr_node;

// Extensions describe their arguments by these numbers.
enum class arg_type_code : std::uint8_t {
    any,
    scalar,
    integer,
    real,
    nonzero_real,
    nonzero,
    vector,
    real_vector,
    increasing_vector,
    array,
    function,
    input_file,
    output_file,
};

// Element-by-element application passes such an argument whole.
[[nodiscard]] constexpr bool takes_whole_array(arg_type_code code) {
    return code >= arg_type_code::vector && code <= arg_type_code::array;
}

// Checks the stack entry at `position` (-1 is the top). False, with the error attached to `node`, when it does not fit.
bool check_operand_types(eqn_region* region, expr_node* node, int position, arg_type_code code);

} // namespace solvane
