// Compares names, and knows the predefined ones.
#include "eval/values/names.h"

#include "core/base/text.h"
#include "core/tree/expr_node.h"
#include "eval/values/builtin_variables.h"

#include <array>
#include <numbers>

namespace solvane {
namespace {

// Settles whether two names are the same from their text and font, and gives predefined names
// their values. A font counts here only as Greek or not when a constant is looked up, while the
// comparison of two names looks at the exact tags. builtin_constant_value() searches the fixed
// table first and then the built-in variables, whose values come with stamps of their own.
enum class alphabet { latin, greek, either };

struct predefined_constant {
    std::string_view name;
    alphabet font;
    double value;
};

// In the Symbol face, "p" is pi and character 0xA5 the infinity sign.
constexpr std::array<predefined_constant, 6> predefined_constants{{
    {"e", alphabet::latin, std::numbers::e},
    {"%", alphabet::latin, 0.01},
    {"p", alphabet::greek, std::numbers::pi},
    {"\\p", alphabet::either, std::numbers::pi},
    {"\xA5", alphabet::greek, infinity_value},
    {"\\\xA5", alphabet::either, infinity_value},
}};

// The constants never change, so one fixed stamp serves them all.
constexpr change_stamp constant_stamp = 1;

// Works in one direction only; name_type_match() asks it both ways round.
bool stands_in_for(font_tag tag, font_tag other) {
    return tag == font_tag::undefined && other != font_tag::greek_variables;
}

} // namespace

bool is_name_operand(const expr_node* node) {
    if (!node_is(node, node_kind::name) || node->text.empty()) {
        return false;
    }
    const char first = node->text.front();
    return !is_digit(first) && first != '.' && first != '-';
}

font_tag name_font(const expr_node* name) {
    return static_cast<font_tag>(name->font_tag);
}

bool name_type_match(std::string_view text1, font_tag tag1, std::string_view text2, font_tag tag2) {
    // An empty text matches nothing, not even another empty text, so the empty record of an
    // unknown function is never found by name. The match does not carry over: two different fonts
    // can each match the undefined one and still not match each other.
    return !text1.empty() && text1 == text2 && (tag1 == tag2 || stands_in_for(tag1, tag2) || stands_in_for(tag2, tag1));
}

bool is_same_name(const expr_node* a, const expr_node* b) {
    return name_type_match(a->text, name_font(a), b->text, name_font(b));
}

std::optional<stamped_value> builtin_constant_value(std::string_view name, font_tag tag) {
    // The undefined font counts as Latin here. So "p" is pi only in the Greek font, while "\p" is
    // pi in any.
    const alphabet font = tag == font_tag::greek_variables ? alphabet::greek : alphabet::latin;
    for (const predefined_constant& constant : predefined_constants) {
        if (constant.name == name && (constant.font == font || constant.font == alphabet::either)) {
            return stamped_value{constant.value, constant_stamp};
        }
    }
    // Reached only when the table has no match, so a constant hides a built-in variable of the
    // same name. In the Greek font such a name is no variable.
    if (const auto variable = find_builtin_variable_name(name, true); variable && font == alphabet::latin) {
        return get_builtin_variable(*variable);
    }
    return std::nullopt;
}

} // namespace solvane
