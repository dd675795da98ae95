// The operator tables.
#include "equation/syntax/operator_table.h"

#include "core/base/text.h"

#include <algorithm>

namespace solvane {

namespace {

// Unscoped, so that the values convert to the bytes of op_syntax::operand_types without a cast.
enum operand_type : std::uint8_t { anything = 0, scalar = 1, integer = 2, real = 3, array = 9 };

// Leaves use this as well, so a count of 1 does not prove that a kind has an operand: the rows
// "<null>" and "<name>" have it too. The second type is only a filler.
constexpr op_syntax one(std::string_view symbol, operand_type type = anything) {
    return {symbol, 1, {type, anything}};
}

constexpr op_syntax two(std::string_view symbol, operand_type left = anything, operand_type right = anything) {
    return {symbol, 2, {left, right}};
}

// By operator index, five to a line.
// clang-format off
constexpr std::array<op_syntax, operator_count> op_syntax_table{
    one("<null>"), one("\xFE"), one("<name>"), one("<fun>"), two("[", array, integer),
    two("^"), two("*"), two("/"), two("-"), two("+"),
    two(","), two(":"), two("="), one("\x1F"), one("("),
    one(")"), one("["), two("$", scalar, scalar), one("<pair>"), one("<error>"),
    one("<nerror>"), one("-"), one("="), two(";", real, real), one("("),
    one("@"), one("\\", scalar), one("~"), one("\""), one("|"),
    one("!", real), one("&"), one("<table>"), two("#", scalar, scalar), one("<box>"),
    one("<inhib>"), two("?", scalar, scalar), two("&"), one("<vstack>"), one("<hstack>"),
    two(">", real, real), two("<", real, real), one("]"), one("_"), two("\xF7", scalar, scalar),
    two("\xF2", real, real), two("\xF3", real, real), one("]"), two("<inarray>"), one("<vectorize>"),
    two("<cross>", array, array), one("<transpose>", array), two("<matcol>", array, integer), two("<opholder>"),
        two("<eqnsplit>"),
    one("\xE4", array), two("<notequals>", scalar, scalar), one("<surface>", array), one("<sketch>"), one("<bitmap>"),
    one("<guithing>"), one("<swbitmap>"), two("<nthderiv>"), two("<solve>"), two("<vbindsum>"),
    two("<vbindprod>"), one("<metafile>"), two("<indefintg>"), two("<limit>"), two("<limitplus>"),
    two("<limitminus>"),
};
// clang-format on

struct grouped_operator {
    // The plain kind, without grouping bits; the lookup strips them before comparing.
    node_kind kind;
    // False for divide, matcol, subscript and power. They are typed without grouping bits, so that
    // climb_for still places them by precedence, whereas a token with the bits attaches where the
    // text ends.
    bool grouped_when_typed;
};

// Being listed at all is what has_grouped_operands reports; the flag matters to
// key_kind_gets_grouping alone.
constexpr grouped_operator grouped_op_table[] = {
    {node_kind::sqrt, true},     {node_kind::absval, true},   {node_kind::divide, false},
    {node_kind::integral, true}, {node_kind::vbindsum, true}, {node_kind::vbindprod, true},
    {node_kind::nthderiv, true}, {node_kind::limit, true},    {node_kind::limitplus, true},
    {node_kind::limitmin, true}, {node_kind::matcol, false},  {node_kind::subscript, false},
    {node_kind::power, false},
};

const grouped_operator* find_grouped_operator(node_kind kind) {
    // Stripping the bits makes a grouped sqrt and a plain one find the same row.
    const auto* row = std::ranges::find(grouped_op_table, plain_kind(kind), &grouped_operator::kind);
    return row != std::end(grouped_op_table) ? row : nullptr;
}

// One key and the plain kind it makes. Grouping is added by key_to_node_kind, so it must not be
// written into the rows.
struct operator_key {
    command_code key;
    node_kind kind;
};

// Several keys may share a kind, as the two plot commands share surface, but a key should have one
// row, since the search stops at the first. The "-" key gives the binary minus; attach_token
// decides whether it becomes a negation. The ")" key gives nclose, which exists only as a token
// until it is attached.
constexpr operator_key operator_keys[] = {
    {typed_character('!'), node_kind::factorial},
    {typed_character('"'), node_kind::conjugate},
    {typed_character('#'), node_kind::prod},
    {typed_character('$'), node_kind::sum},
    {typed_character('&'), node_kind::integral},
    {typed_character('('), node_kind::lparen},
    {typed_character(')'), node_kind::nclose},
    {typed_character('*'), node_kind::times},
    {typed_character('+'), node_kind::plus},
    {typed_character(','), node_kind::sequence},
    {typed_character('-'), node_kind::minus},
    {typed_character('/'), node_kind::divide},
    {typed_character(':'), node_kind::define},
    {typed_character(';'), node_kind::range},
    {typed_character('<'), node_kind::lthan},
    {typed_character('='), node_kind::compute},
    {typed_character('>'), node_kind::gthan},
    {typed_character('?'), node_kind::derivative},
    {typed_character('@'), node_kind::plot},
    {typed_character('['), node_kind::subscript},
    {typed_character('\\'), node_kind::sqrt},
    {typed_character('^'), node_kind::power},
    {typed_character('|'), node_kind::absval},
    {typed_character('~'), node_kind::globeq},
    {typed_character('\xF2'), node_kind::gteq},
    {typed_character('\xF3'), node_kind::lteq},
    {typed_character('\xF7'), node_kind::equals},
    {command_code::insert_greater_equal, node_kind::gteq},
    {command_code::insert_less_equal, node_kind::lteq},
    {command_code::insert_bold_equals, node_kind::equals},
    {command_code::insert_not_equal, node_kind::notequals},
    {command_code::insert_vectorize, node_kind::vectorize},
    {command_code::insert_cross_product, node_kind::crossprod},
    {command_code::insert_transpose, node_kind::transpose},
    {command_code::insert_matrix_column, node_kind::matcol},
    {command_code::insert_vector_sum, node_kind::sigmasum},
    {command_code::eqn_split, node_kind::eqnsplit},
    {command_code::insert_surface_plot, node_kind::surface},
    {command_code::insert_contour_plot, node_kind::surface},
    {command_code::insert_sketch, node_kind::sketch},
    {command_code::insert_nth_derivative, node_kind::nthderiv},
    {command_code::insert_solve, node_kind::solve},
    {command_code::insert_summation, node_kind::vbindsum},
    {command_code::insert_product, node_kind::vbindprod},
    {command_code::insert_indefinite_integral, node_kind::indefintg},
    {command_code::insert_limit, node_kind::limit},
    {command_code::insert_limit_plus, node_kind::limitplus},
    {command_code::insert_limit_minus, node_kind::limitmin},
};

} // namespace

const op_syntax& op_syntax_of(node_kind kind) {
    // The index is not checked, so the rows must stand in the order of operator_index, and a row
    // put in the middle shifts those after it. Too many rows do not compile, but too few do: the
    // rest get an empty symbol and a count of 1.
    return op_syntax_table[operator_index(kind)];
}

// Broader than key_kind_gets_grouping: a power answers true here and false there.
bool has_grouped_operands(node_kind kind) {
    return find_grouped_operator(kind) != nullptr;
}

bool key_kind_gets_grouping(node_kind kind) {
    const grouped_operator* row = find_grouped_operator(kind);
    return row != nullptr && row->grouped_when_typed;
}

node_kind key_to_node_kind(command_code key) {
    const auto* row = std::ranges::find(operator_keys, key, &operator_key::key);
    // Null doubles as the answer for a key that makes no operator, so callers must test for it
    // before building a node.
    if (row == std::end(operator_keys))
        return node_kind::null;
    // The "\" key therefore gives a grouped sqrt, while "/" gives a plain divide.
    return key_kind_gets_grouping(row->kind) ? grouped(row->kind) : row->kind;
}

bool key_inserts_unary(command_code key) {
    // Judges the kind as the key makes it, so "-" is tested as the binary minus even where it will
    // end up as a negation.
    return is_unary_kind(key_to_node_kind(key));
}

bool is_name_char(command_code key) {
    // From here up to 255 every code is accepted. That takes in 242, 243 and 247, the codes of
    // three characters in operator_keys, so a true answer does not rule out an operator.
    constexpr int first_accented = 161;
    constexpr int last_character = 255;
    // The last two codes, 145 and 146, lie below the accented range and have to be named one by
    // one.
    constexpr std::string_view punctuation = "%'._\x91\x92";
    const int code = static_cast<int>(key);
    // Of the keys that are not characters only Backspace passes; Delete and the Greek toggle do
    // not. The test also keeps character_of below to codes within one byte.
    if (!is_typed_character(key) || code > last_character)
        return key == command_code::key_backspace;
    return is_digit(code) || is_letter(code) || code >= first_accented ||
           punctuation.find(character_of(key)) != std::string_view::npos;
}

} // namespace solvane
