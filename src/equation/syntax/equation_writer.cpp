// Writing an equation in its stored form: an infix text that insertion by precedence turns into the same tree.
#include "equation/syntax/stored_form.h"

#include "core/base/old_characters.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/documents/grid.h"
#include "core/tree/eqn_region.h"
#include "equation/results/output_table.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/stored_codes.h"
#include "equation/syntax/stored_pictures.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/values/names.h"
#include "graphics/fonts/font_tag.h"
#include "plots/plot_format_file.h"

#include <vector>

namespace solvane {

namespace {

// Writes an equation's tree as text, so that reading it back token by token gives the same tree.
// `eqnunparse` hands the root to `equation_writer`, which keeps a stack of nodes and text pieces:
// a node taken from it is replaced by its written form, and a piece goes out to the current line.
// Leaf pictures are the exception and are written at once, together with their data. The end code
// closes the text, and a plot's format follows it. A change to a form here needs the matching
// change in the reader.
std::string extended_code(node_kind kind) {
    return format_text("{%d}%c", operator_index(kind), stored::extended_code);
}

std::string short_format_word(const expr_node* node) {
    // The cast shows the low 16 bits with a sign: 65535 is written as "{-1}", which the reader
    // turns into 65535 again.
    return format_text("{%d}", static_cast<std::int16_t>(node->wide_value));
}

std::string result_prefix(const expr_node* result_part) {
    const expr_node* leaf = result_part->left;
    // Without a table the format word alone is stored. With one there are seven numbers, and by
    // their count the reader knows the difference.
    if (leaf == nullptr || leaf->table == nullptr)
        return short_format_word(result_part);
    const table_cell first = spdsht_scroll_position(leaf);
    const table_cell visible = spdsht_visible_counts(leaf);
    const table_extent size = spdsht_size(leaf);
    // Sizes are rounded up to whole grid steps: with a step of 8, a width of 20 is stored as (20 +
    // 7) / 8 = 3.
    return format_text("{%d %d %d %d %d %d %d}", static_cast<std::int32_t>(result_part->wide_value), first.column,
                       first.row, visible.column, visible.row, (size.width + grid_step_x - 1) / grid_step_x,
                       (size.height + grid_step_y - 1) / grid_step_y);
}

// Outside braces only a sign and name characters read back as the number that they were.
bool can_stand_bare(std::string_view number) {
    // One sign in front is allowed. A sign further on is tested like the other characters.
    if (number.starts_with('-'))
        number.remove_prefix(1);
    return std::ranges::all_of(number, [](char character) {
        return is_name_char(typed_character(character)) && !oem_char_kept(static_cast<unsigned char>(character));
    });
}

std::string name_piece(const expr_node* name) {
    if (is_name_operand(name) || !can_stand_bare(name->text))
        return format_text("{%d:%s}", name->font_tag, name->text.c_str()).append(stored::name_word);
    // A name without a prefix gets the reader's default font, so the tag is left out for
    // constants.
    if (name->font_tag == font_tag_number(font_tag::constants))
        return name->text;
    return format_text("{%d}%s", name->font_tag, name->text.c_str());
}

// Whether the node's operands are written between parentheses.
bool encloses_operands(const expr_node* node) {
    // Must agree with `written_form`: a kind given parentheses there but missing here could let an
    // unclosed "(" swallow its closing mark.
    return has_grouped_operands(node->kind) ||
           is_one_of(node, {node_kind::factorial, node_kind::conjugate, node_kind::vectorize, node_kind::transpose});
}

// An unclosed "(" is stored as it stands, but not where it would take in the marks of the structure round it.
bool must_be_closed(const expr_node* paren) {
    // The climb goes up to the root, since an enclosing structure at any height has marks that the
    // open "(" could take in.
    for (const expr_node* node = paren; node != nullptr; node = node->parent) {
        if (is_template_operator(node) || is_link_node(node) || is_graphic_node(node) || encloses_operands(node))
            return true;
    }
    return false;
}

bool is_fraction(const expr_node* node) {
    return node_is(node, node_kind::divide);
}

// Each node is turned into a run of steps, which wait on a stack: a long sum needs no recursion.
class equation_writer {
public:
    explicit equation_writer(stream& out) : out_(out) {}

    bool write(const expr_node* root) {
        // The end code lies at the bottom of the stack, so it is written after the whole tree.
        waiting_ = {std::string(1, stored::end_code), root};
        while (!waiting_.empty()) {
            // Moved out before the step is removed, because writing a node pushes new steps onto
            // the same vector.
            const step next = std::move(waiting_.back());
            waiting_.pop_back();
            if (!(next.node != nullptr ? eqnunparse_node(next.node) : write_text_piece(next.piece)))
                return false;
        }
        end_record_line(out_, line_length_);
        // Errors of the stream that have not shown up in a single write are caught here.
        return !stream_error(out_);
    }

private:
    // A node to write, or a piece of text that is never split between lines.
    struct step {
        // A null operand gives a step with no node and an empty piece, which writes nothing. The
        // forms can therefore list operands without testing them.
        step(const expr_node* subtree) : node(subtree) {}
        step(const char* text) : piece(text) {}
        step(std::string text) : piece(std::move(text)) {}

        const expr_node* node = nullptr;
        std::string piece;
    };

    using steps = std::vector<step>;

    bool write_text_piece(std::string_view piece) { return piece.empty() || addtorec(out_, piece, line_length_); }

    bool eqnunparse_node(const expr_node* node) {
        if (is_graphic_node(node) && is_leaf_kind(node->kind))
            return write_picture(node);
        const steps form = written_form(node);
        // Pushed in reverse, so that the first step lies on top. For {left, symbol, right} the
        // whole left subtree is written before the symbol comes up.
        waiting_.insert(waiting_.end(), form.rbegin(), form.rend());
        return true;
    }

    bool write_picture(const expr_node* node) {
        // A node without picture data leaves no trace in the text, and that is no failure.
        if (!has_stored_picture(*node))
            return true;
        // A bitmap is stored under the number of the picture kind.
        const node_kind kind = node->is(node_kind::bitmap) ? node_kind::picture : node->kind;
        if (!write_text_piece(graphic_data_prefix(*node)) || !write_text_piece(extended_code(kind)))
            return false;
        // The reader drops the rest of the line after the code, so the data has to start on a new
        // one.
        end_record_line(out_, line_length_);
        return write_picture_data(out_, *node);
    }

    static steps written_form(const expr_node* node) {
        const expr_node* left = left_operand(node);
        const expr_node* right = right_operand(node);
        const std::string symbol(op_syntax_of(node->kind).symbol);
        switch (plain_kind(node->kind)) {
        // The symbol marks an equation that is switched off, which the reader expects before the
        // first token.
        case node_kind::eroot: return {node->small_value != 0 ? symbol : "", right};
        // The error mark is not stored, only the expression below it.
        case node_kind::serror:
        case node_kind::nerror: return {right};
        case node_kind::null: return {std::string(stored::placeholder)};
        case node_kind::name: return {node->flags.copy_keep ? "" : name_piece(node)};
        // These have no text of their own. The settings of an output table are written by the
        // result above it, through `result_prefix`.
        case node_kind::odisp:
        case node_kind::vstack:
        case node_kind::nclose: return {};
        case node_kind::parens:
        case node_kind::bracket:
        // Kinds that are not grouped get their ")" only where `must_be_closed` finds a structure
        // round them.
        case node_kind::lparen: return {"(", right, is_grouped(node->kind) || must_be_closed(node) ? ")" : ""};
        case node_kind::box: return {right, ")"};
        case node_kind::uminus: return negation_form(right);
        case node_kind::sqrt:
        case node_kind::absval: return {symbol, "(", right, ")"};
        case node_kind::factorial:
        case node_kind::conjugate: return {"(", left, ")", symbol};
        case node_kind::subscript:
        case node_kind::power:
        case node_kind::divide: return {"(", left, ")", symbol, "(", right, ")"};
        case node_kind::bind: return pair_form(node);
        case node_kind::compute: return {left, node->wide_value != 0 ? short_format_word(node) : "", "=", right};
        // The left operand is left out; its table, if there is one, is described in the prefix.
        case node_kind::ovalue: return {result_prefix(node), "?", right};
        // The parentheses are needed: the reader looks for the open "(" to find the limits, and
        // its ")" ends the integral.
        case node_kind::integral: return {"(", left, std::string(1, stored::integral_code), right, ")"};
        case node_kind::derivative: return {left, std::string(1, stored::derivative_code), right};
        case node_kind::pair:
        case node_kind::func: return {left, right};
        case node_kind::inarray: return matrix_form(node);
        case node_kind::vectorize:
        case node_kind::transpose: return {"(", left, ")", extended_code(node->kind)};
        case node_kind::sigmasum: return vector_sum_form(node);
        case node_kind::solve:
        case node_kind::notequals:
        case node_kind::eqnsplit:
        case node_kind::opholder:
        case node_kind::crossprod: return {left, extended_code(node->kind), right};
        case node_kind::matcol: return {"(", left, ")", extended_code(node->kind), "(", right, ")"};
        case node_kind::surface:
        // The format must come directly before the number, since the reader keeps just the last
        // two brace texts.
        case node_kind::sketch: return {left, graphic_data_prefix(*node), extended_code(node->kind)};
        default: return is_template_operator(node) ? list_form(node) : steps{left, symbol, right};
        }
    }

    // A fraction binds less tightly than the sign before it.
    static steps negation_form(const expr_node* operand) {
        // A fraction that already has parentheses gets a second pair.
        if (is_fraction(operand) || (node_is(operand, node_kind::parens) && is_fraction(operand->right)))
            return {"-", "(", operand, ")"};
        return {"-", operand};
    }

    static steps vector_sum_form(const expr_node* node) {
        // The code stands before its operand here, and a fraction needs parentheses to stay whole
        // behind it.
        if (is_fraction(node->right))
            return {extended_code(node->kind), "(", node->right, ")"};
        return {extended_code(node->kind), node->right};
    }

    static steps pair_form(const expr_node* pair) {
        // The tree has the variable on the left and the integrand on the right, while the text has
        // the integrand first. `read_closing_paren` swaps them back.
        if (hangs_on(side::right, pair) && pair->parent->is(node_kind::integral))
            return {pair->right, "&", pair->left};
        // For a pair within a pair, as in a&(b&c), the parentheses keep the grouping.
        if (hangs_on(side::right, pair) && pair->parent->is(node_kind::bind))
            return {"(", pair->left, "&", pair->right, ")"};
        return {pair->left, "&", pair->right};
    }

    // The size goes before the last element, which is stored first.
    static steps matrix_form(const expr_node* link) {
        const std::string code(1, stored::matrix_element_code);
        // The links form a chain to the left, and the deepest one writes the size. A chain of four
        // links for a 2 by 2 matrix thus has "{2,2}" before its first code and none before the
        // other three.
        if (node_is(link->left, node_kind::inarray))
            return {link->left, code, link->right};
        return {format_text("{%d,%u}", link->small_value, link->wide_value), code, link->right};
    }

    // A template's places as a comma list, followed by the operator.
    static steps list_form(const expr_node* node) {
        steps form{"(", "("};
        // A pair fills two places and another operand fills one. Pairs a, b and c, d give
        // "((a,b,c,d)", then the code and ")".
        for (const expr_node* operand : {node->left, node->right}) {
            if (operand->is(node_kind::bind)) {
                add_list_item(form, operand->left);
                add_list_item(form, operand->right);
            } else {
                add_list_item(form, operand);
            }
        }
        // The last item has left a comma at the end, and the closing parenthesis takes its place.
        form.back() = ")";
        form.insert(form.end(), {extended_code(node->kind), ")"});
        return form;
    }

    static void add_list_item(steps& form, const expr_node* item) {
        // Without parentheses, the commas of a sequence would read as further places of the
        // template.
        if (is_one_of(item, {node_kind::sequence, node_kind::range, node_kind::solve}))
            form.insert(form.end(), {"(", item, ")", ","});
        else
            form.insert(form.end(), {item, ","});
    }

    stream& out_;
    int line_length_ = 0;
    // The next step to write is at the back.
    steps waiting_;
};

} // namespace

bool eqnunparse(stream& out, const eqn_region* equation) {
    if (!equation_writer(out).write(equation->root))
        return false;
    const expr_node* plot = get_plot_node(equation);
    // The format goes behind the end code, where the reader's `finish` looks for it when the plot
    // has no prefix.
    return plot == nullptr || write_plot_node_format(out, plot);
}

} // namespace solvane
