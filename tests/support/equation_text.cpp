// Equations as text.
#include "support/equation_text.h"

#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/files/file_version.h"
#include "core/regions/region_list.h"
#include "core/tree/expr_node.h"
#include "equation/edit/equation_region.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/stored_form.h"

#include <regex>

namespace solvane::test {

// Moves equations between their stored text and their trees, and gives two shorter forms for
// comparing them. The read_body function parses under the current file version, and its result is
// freed through this deleter. The brief_body function starts from what written_body returns and
// cuts it down, while tree_shape recurses over the nodes and never goes through the stored form.
void equation_deleter::operator()(eqn_region* equation) const {
    free_equation_region(equation);
}

owned_equation read_body(std::string_view text) {
    const file_version_scope version(current_file_version);
    stream source{std::string(text)};
    return owned_equation(read_equation(source, nullptr));
}

std::optional<std::string> written_body(const eqn_region* equation) {
    stream out;
    return eqnunparse(out, equation) ? std::optional(out.bytes()) : std::nullopt;
}

std::string brief_body(const eqn_region* equation) {
    if (equation == nullptr)
        return "no equation";
    std::string text = written_body(equation).value_or("not written");
    // Keeps what precedes the first \x11; without one, find gives npos and the whole text stays,
    // as with "not written".
    text = text.substr(0, text.find('\x11'));
    std::erase_if(text, [](char character) { return character == '\n' || character == '\r'; });
    // Line breaks are gone by now, so a tag split over two lines still matches: "{0:x}NAME"
    // becomes "x".
    text = std::regex_replace(text, std::regex(R"(\{0:([^}]*)\}NAME)"), "$1");
    return std::regex_replace(text, std::regex("_n_u_l_l_"), "_");
}

std::string tree_shape(const expr_node* tree) {
    if (tree == nullptr)
        return "";
    if (tree->is(node_kind::name) || tree->is(node_kind::null))
        return tree->text.empty() ? "_" : tree->text;
    std::string shape(op_syntax_of(tree->kind).symbol);
    if (tree->is(node_kind::parens))
        shape = is_grouped(tree->kind) ? "P" : "open";
    const std::string gap = is_binary_kind(tree->kind) ? " " : "";
    // A missing operand yields "", so a one-sided operator shows just its operand, without a
    // blank.
    return shape + '(' + tree_shape(left_operand(tree)) + gap + tree_shape(right_operand(tree)) + ')';
}

eqn_region* equation_at(int region) {
    // Every region counts, not just equations; zero, a negative number or one past the end gives
    // null.
    for (const region_record& candidate : regions_of(this_document)) {
        if (--region == 0)
            return candidate.data.equation();
    }
    return nullptr;
}

} // namespace solvane::test
