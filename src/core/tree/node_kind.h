// The kind of an expression node: one word that says what the node is, which operands it has and how tightly it binds.
#pragma once

#include <cstdint>

namespace solvane {

// A node may carry grouping bits on top of these values. Compare `plain_kind(kind)` (or use `expr_node::is`) to ignore
// them, and the word itself where they matter.
enum class node_kind : std::uint16_t {
    null = 0x0F00, // empty placeholder
    name = 0x0F02, // name or number
    func = 0xCE03,
    subscript = 0xCD04,
    power = 0xCC05,
    times = 0xCA06,
    divide = 0xCB07,
    minus = 0xC788,
    plus = 0xC789,
    sequence = 0xC30A, // comma list, leaning left
    define = 0xC10B,
    compute = 0xC18C, // evaluation "=": the expression and its result part
    eroot = 0x400D,
    parens = 0x408E,
    nclose = 0x000F, // the ")" token, only during insertion
    bracket = 0x4090,
    sum = 0xC911,  // sum over a range variable
    pair = 0xCE12, // function application
    serror = 0x4013,
    nerror = 0x4014, // repeat of a message already attached
    uminus = 0x4B95,
    ovalue = 0xC496, // result part: the displayed value and the units
    range = 0xC217,
    lparen = 0x4E98, // a "(" not yet closed
    plot = 0xC119,
    sqrt = 0x4B9A,
    globeq = 0xC11B,
    absval = 0x4B9D,
    factorial = 0x8C9E,
    bind = 0xC19F, // a pair of limits
    prod = 0xC921,
    box = 0x4122, // temporary marker round a selection
    derivative = 0xC924,
    integral = 0xC925,
    vstack = 0xC126, // column of results over a range variable
    gthan = 0xC528,
    lthan = 0xC529,
    conjugate = 0x8CAA,
    odisp = 0x0F2B, // result leaf
    equals = 0xC52C,
    gteq = 0xC52D,
    lteq = 0xC52E,
    inarray = 0xC130, // link in a matrix's chain of elements
    vectorize = 0x8CB1,
    crossprod = 0xCA32,
    transpose = 0x8CB3,
    matcol = 0xCD34,
    opholder = 0xC7B5, // empty operator place
    eqnsplit = 0xC736, // addition with a line break
    sigmasum = 0x4BB7, // sum of a vector's elements
    notequals = 0xC538,
    surface = 0x8139,
    sketch = 0x813A,
    bitmap = 0x013B,
    gui = 0x013C, // embedded object
    picture = 0x013D,
    nthderiv = 0xC93E,
    solve = 0xC23F,
    vbindsum = 0xC940,
    vbindprod = 0xC941,
    metafile = 0x0142,
    indefintg = 0xC943,
    limit = 0xC944,
    limitplus = 0xC945,
    limitmin = 0xC946,

    // Forms with grouping bits that have a meaning of their own. For any other, write `grouped(kind)`.
    root = 0x700D,           // `eroot` as every equation has it
    closed_parens = 0x708E,  // a closed group; also the node that holds a matrix
    waiting_parens = 0x608E, // a group waiting for its ")"
};

namespace kind_bits {
inline constexpr unsigned left_operand = 0x8000;
inline constexpr unsigned right_operand = 0x4000;
inline constexpr unsigned opened = 0x2000;
inline constexpr unsigned closed = 0x1000;
inline constexpr unsigned grouping = opened | closed;
inline constexpr unsigned precedence = 0x0F80;
inline constexpr unsigned precedence_shift = 7;
inline constexpr unsigned operator_index = 0x007F;
} // namespace kind_bits

inline constexpr int operator_count = 71;

[[nodiscard]] constexpr unsigned kind_word(node_kind kind) {
    return static_cast<unsigned>(kind);
}

[[nodiscard]] constexpr bool has_left_operand(node_kind kind) {
    return (kind_word(kind) & kind_bits::left_operand) != 0;
}

[[nodiscard]] constexpr bool has_right_operand(node_kind kind) {
    return (kind_word(kind) & kind_bits::right_operand) != 0;
}

[[nodiscard]] constexpr bool is_leaf_kind(node_kind kind) {
    return !has_left_operand(kind) && !has_right_operand(kind);
}

[[nodiscard]] constexpr bool is_unary_kind(node_kind kind) {
    return has_left_operand(kind) != has_right_operand(kind);
}

[[nodiscard]] constexpr bool is_binary_kind(node_kind kind) {
    return has_left_operand(kind) && has_right_operand(kind);
}

// The kind without its grouping bits.
[[nodiscard]] constexpr node_kind plain_kind(node_kind kind) {
    return static_cast<node_kind>(kind_word(kind) & ~kind_bits::grouping);
}

// The kind with both grouping bits.
[[nodiscard]] constexpr node_kind grouped(node_kind kind) {
    return static_cast<node_kind>(kind_word(kind) | kind_bits::grouping);
}

// Both grouping bits: a closed unit whose operands stay attached to it.
[[nodiscard]] constexpr bool is_grouped(node_kind kind) {
    return (kind_word(kind) & kind_bits::grouping) == kind_bits::grouping;
}

// At least one grouping bit.
[[nodiscard]] constexpr bool has_grouping_bits(node_kind kind) {
    return (kind_word(kind) & kind_bits::grouping) != 0;
}

// The precedence class, 0 to 31; a higher class binds tighter.
[[nodiscard]] constexpr int precedence(node_kind kind) {
    return static_cast<int>((kind_word(kind) & kind_bits::precedence) >> kind_bits::precedence_shift);
}

// The kind's row in the operator tables, below `operator_count`.
[[nodiscard]] constexpr int operator_index(node_kind kind) {
    return static_cast<int>(kind_word(kind) & kind_bits::operator_index);
}

[[nodiscard]] constexpr bool is_error_kind(node_kind kind) {
    return plain_kind(kind) == node_kind::serror || plain_kind(kind) == node_kind::nerror;
}

// Plots, pictures and embedded objects. The whole word is compared.
[[nodiscard]] constexpr bool is_graphic_kind(node_kind kind) {
    return kind == node_kind::bitmap || kind == node_kind::gui || kind == node_kind::picture ||
           kind == node_kind::metafile || kind == node_kind::surface || kind == node_kind::sketch ||
           kind == node_kind::plot;
}

} // namespace solvane
