// A precedence-climbing parser for the tests' notation.
#include "support/formula.h"

#include "core/base/text.h"
#include "core/tree/expr_node.h"
#include "graphics/fonts/font_tag.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace solvane::test {
namespace {

using enum node_kind;
using operands = std::vector<expr_node*>;

// Builds an expression tree from one line of the tests' notation. Control descends from equation
// through expression and postfix to primary, which calls back into expression for whatever stands
// in brackets. All of them share one scanner that only moves forward, so looking ahead is done on
// a copy of it. Signs and function names are matched against two tables of this type, and text
// that does not fit throws std::invalid_argument with the whole formula.
struct spelling {
    std::string_view text;
    node_kind kind;
};

// Longer signs come before their beginnings.
constexpr spelling infix_operators[] = {
    {"==", equals}, {"!=", notequals}, {"<=", lteq}, {">=", gteq},    {"<", lthan}, {">", gthan},
    {":", define},  {"~", globeq},     {";", range}, {",", sequence}, {"+", plus},  {"-", minus},
    {"*", times},   {"/", divide},     {"^", power}, {"$", sum},      {"#", prod},
};

// Compared with a whole word, so unlike the signs above these need no particular order.
constexpr spelling named_operators[] = {
    {"sqrt", sqrt},      {"abs", absval},        {"conj", conjugate},  {"transpose", transpose}, {"total", sigmasum},
    {"vec", vectorize},  {"cross", crossprod},   {"col", matcol},      {"sketch", sketch},       {"sum", vbindsum},
    {"prod", vbindprod}, {"integral", integral}, {"diff", derivative},
};

expr_node* join(node_kind kind, expr_node* left, expr_node* right) {
    return new_operator_node(kind, left, right);
}

expr_node* build_named_operator(node_kind kind, const operands& given) {
    if (given.size() == 4) {
        // With four operands the first and last share a bind node and the middle two another:
        // integral(f,a,b,x) gives bind(a,b) on the left and bind(f,x) on the right.
        return join(grouped(kind), join(bind, given[1], given[2]), join(bind, given[0], given[3]));
    }
    if (given.size() == 3) {
        // Three operands make an nthderiv whatever the name was: diff(f,n,x) has n on the left and
        // bind(f,x) on the right.
        return join(grouped(nthderiv), given[1], join(bind, given[0], given[2]));
    }
    if (is_binary_kind(kind)) {
        return join(kind, given.at(0), given.at(1));
    }
    return has_left_operand(kind) ? join(kind, given.at(0), nullptr) : join(kind, nullptr, given.at(0));
}

// A worksheet's numbers have no exponent.
std::string with_all_digits(const std::string& number) {
    // Names come through here too; a word that is no number is returned as it is, even with an "e"
    // in it.
    const std::optional<double> value = parse_real(number);
    if (!value || number.find('e') == std::string::npos) {
        return number;
    }
    // Fixed notation turns "1e-3" into "0.001"; a double can need over 300 digits that way, which
    // 512 characters hold.
    std::array<char, 512> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), *value, std::chars_format::fixed).ptr};
}

class parser {
public:
    explicit parser(std::string_view text) : whole_(text), scanner_(text) {}

    expr_node* equation() {
        expr_node* top = expression(0);
        if (scanner_.literal("=")) {
            // A lone "=" asks for a result: "x=" gets a placeholder for its units, "x=cm" gets cm.
            // "==" never reaches this, as expression has taken it as an operator.
            expr_node* units = scanner_.at_end() ? new_null_node() : expression(0);
            top = join(compute, top, join(grouped(ovalue), new_null_node(), units));
        }
        require(scanner_.at_end());
        return top;
    }

private:
    void require(bool holds) const {
        if (!holds) {
            throw std::invalid_argument("cannot read the formula " + std::string(whole_));
        }
    }

    // A quotient is written on one line here, so it binds no tighter than a product.
    static int strength(node_kind kind) { return precedence(kind == divide ? times : kind); }

    // Takes the next sign only if it binds tighter than the given strength; otherwise the sign
    // stays unread for an outer call.
    const spelling* take_operator(int stronger_than) {
        for (const spelling& sign : infix_operators) {
            if (text_scanner(scanner_).literal(sign.text)) {
                return strength(sign.kind) > stronger_than && scanner_.literal(sign.text) ? &sign : nullptr;
            }
        }
        return nullptr;
    }

    expr_node* expression(int stronger_than) {
        expr_node* tree = scanner_.literal("-") ? join(uminus, nullptr, expression(strength(uminus))) : postfix();
        while (const spelling* sign = take_operator(stronger_than)) {
            // The right side stops at a sign of equal strength, so this loop takes it and chains
            // group to the left: a-b-c is (a-b)-c, and a/b*c is (a/b)*c.
            tree = join(sign->kind, tree, expression(strength(sign->kind)));
        }
        return tree;
    }

    expr_node* closed_by(std::string_view sign) {
        expr_node* inside = expression(0);
        require(scanner_.literal(sign));
        return inside;
    }

    operands items() {
        operands list;
        do {
            // The bar is the comma's own strength, so a comma ends the item here instead of
            // becoming a sequence node.
            list.push_back(expression(strength(sequence)));
        } while (scanner_.literal(","));
        return list;
    }

    expr_node* postfix() {
        expr_node* tree = primary();
        for (;;) {
            if (scanner_.literal("[")) {
                tree = join(subscript, tree, closed_by("]"));
            } else if (scanner_.literal("(")) {
                // A call is a pair of the function and its parenthesised arguments; these are read
                // as one expression, in which commas are operators.
                tree = join(pair, tree, join(closed_parens, nullptr, closed_by(")")));
            } else if (!text_scanner(scanner_).literal("!=") && scanner_.literal("!")) {
                // The look ahead for "!=" keeps a!=b from being read as a factorial followed by
                // "=b".
                tree = join(factorial, tree, nullptr);
            } else {
                return tree;
            }
        }
    }

    expr_node* matrix() {
        std::vector<operands> rows;
        do {
            rows.push_back(items());
            // Rows of unequal length are refused, which the indexing below relies on.
            require(rows.back().size() == rows.front().size());
        } while (scanner_.literal(";"));
        require(scanner_.literal("}"));

        expr_node* chain = new_null_node();
        // Runs column by column from the last element back, so the outermost node holds the first:
        // {1,2;3,4} is joined in the order 4, 2, 3, 1.
        for (std::size_t i = rows.size() * rows.front().size(); i-- > 0;) {
            chain = join(inarray, chain, rows[i % rows.size()][i / rows.size()]);
            // Every link carries the row and column counts, not just the outermost.
            chain->small_value = static_cast<int>(rows.size());
            chain->wide_value = static_cast<std::uint32_t>(rows.front().size());
        }
        return join(closed_parens, nullptr, chain);
    }

    std::string word() {
        scanner_.skip_blanks();
        std::string text;
        for (const char c : scanner_.rest()) {
            // A minus belongs to the word only after the "e" of a number: "1e-3" is one word,
            // "e-3" a subtraction.
            const bool exponent_sign = c == '-' && text.ends_with('e') && is_digit(text.front());
            if (!is_letter(c) && !is_digit(c) && std::string_view("._\\%\xA5").find(c) == std::string_view::npos &&
                !exponent_sign) {
                break;
            }
            text += c;
        }
        // The loop only looked at the characters; this consumes them, and refuses an empty word,
        // as after the sign in "a+".
        require(!text.empty() && scanner_.literal(text));
        return text;
    }

    expr_node* primary() {
        if (scanner_.literal("(")) {
            return join(closed_parens, nullptr, closed_by(")"));
        }
        if (scanner_.literal("{")) {
            return matrix();
        }
        const std::string text = word();
        for (const spelling& named : named_operators) {
            // Without a "(" after it, a word such as "sum" is an ordinary name; for a word not in
            // the table the "(" is left to postfix as a call.
            if (text == named.text && scanner_.literal("(")) {
                const operands given = items();
                require(scanner_.literal(")"));
                return build_named_operator(named.kind, given);
            }
        }
        if (text == "_") {
            return new_null_node();
        }
        expr_node* leaf = new_name_node(with_all_digits(text));
        // The first character decides the font: "2" is tagged as a constant, "x2" as a variable.
        leaf->font_tag = font_tag_number(is_digit(text.front()) ? font_tag::constants : font_tag::variables);
        return leaf;
    }

    std::string_view whole_;
    text_scanner scanner_;
};

} // namespace

expr_node* parse_formula(std::string_view text) {
    return parser(text).equation();
}

} // namespace solvane::test
