// Reading the stored form of an equation: each name and operator is attached as if it were typed at the end.
#include "equation/syntax/stored_form.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/old_characters.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/documents/grid.h"
#include "core/files/file_version.h"
#include "core/files/worksheet_file.h"
#include "core/regions/region.h"
#include "core/regions/region_moves.h"
#include "equation/edit/equation_region.h"
#include "equation/layout/layout.h"
#include "equation/results/output_table.h"
#include "equation/results/result_format.h"
#include "equation/syntax/insertion.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/operator_table.h"
#include "equation/syntax/parentheses.h"
#include "equation/syntax/read_fixups.h"
#include "equation/syntax/stored_codes.h"
#include "equation/syntax/stored_pictures.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/values/eval_errors.h"
#include "graphics/fonts/font_styles.h"
#include "plots/plot3d_format.h"
#include "plots/plot_format.h"
#include "plots/plot_format_file.h"
#include "resources/message.h"

#include <optional>
#include <utility>
#include <vector>

namespace solvane {

namespace {

// Rebuilds an equation's tree from its stored text, character by character. `character_source`
// joins the records into one run of characters, and `equation_reader` looks one character ahead,
// gathers names and hands operators to their handlers, which attach them below the innermost
// anchor. A text in braces is held back until the name or operator after it takes it. The start
// marks are read first, then the tokens up to the end code, and last come the repairs and a plot's
// format. `read_equation` lays out the result and frees it if a step fails, while
// `find_extended_kind` scans the same characters without building a tree.
constexpr std::size_t max_prefix_length = 255;
// The longest name that fits one line together with its tag, and so can be saved again.
constexpr std::size_t max_stored_name_length = 246;
// A long equation can thus be interrupted while it is read.
constexpr int characters_between_polls = 64;
// A picture's format has always been kept in a block of 128 bytes. The format of a 3-D plot grows with its limits
// and title, up to what a prefix of the longest line holds between its braces.
constexpr std::size_t longest_picture_format = 127;
// The two characters taken off are the braces themselves: 255 - 2 = 253.
constexpr std::size_t longest_plot3d_format = max_prefix_length - 2;

[[nodiscard]] constexpr std::size_t longest_graphic_format(node_kind kind) {
    return kind == node_kind::surface ? longest_plot3d_format : longest_picture_format;
}
// The stored form nests deeper than the tree that it stands for, by the parentheses round operands.
constexpr int max_stored_depth = 4 * max_nesting_depth;

// The kinds that a number before the extended code may name. The writer uses the same
// `operator_index` numbers, so a kind that it stores this way must be listed here to be found
// again.
constexpr node_kind extended_kinds[] = {
    node_kind::vectorize, node_kind::crossprod, node_kind::transpose, node_kind::matcol,    node_kind::opholder,
    node_kind::eqnsplit,  node_kind::sigmasum,  node_kind::notequals, node_kind::surface,   node_kind::sketch,
    node_kind::bitmap,    node_kind::gui,       node_kind::picture,   node_kind::nthderiv,  node_kind::solve,
    node_kind::vbindsum,  node_kind::vbindprod, node_kind::metafile,  node_kind::indefintg, node_kind::limit,
    node_kind::limitplus, node_kind::limitmin,
};

int leading_number(std::string_view text) {
    // Text that does not begin with a number counts as 0.
    return text_scanner(text).integer().value_or(0);
}

node_kind extended_kind_from_code(int code) {
    // The search compares `operator_index` of the listed kinds with the code. An unlisted code
    // gives the null kind, which `read_plain_operator` passes over without attaching a node.
    const auto* kind = std::ranges::find(extended_kinds, code, operator_index);
    return kind != std::end(extended_kinds) ? *kind : node_kind::null;
}

// The characters of a body. Line ends mean nothing in it, and are left out.
class character_source {
public:
    explicit character_source(stream& in) : in_(in) {}

    // `end_of_stream` also where the next region begins.
    int read_equation_char() {
        // A loop, because a record may be empty. The test also holds after `take_rest_of_record`,
        // which leaves an empty record and index 0, so the next read starts a new line.
        while (index_ == record_.size()) {
            if (!start_equation_record())
                return end_of_stream;
        }
        if (++count_ % characters_between_polls == 0)
            poll_user_interrupt();
        // The cast keeps characters above 127 from turning negative where `char` is signed.
        return static_cast<unsigned char>(record_[index_++]);
    }

    // The text up to the closing brace; nothing when there is none within reach.
    std::optional<std::string> read_brace_text() {
        std::string text;
        // The opening brace has been read already. The closing one is tested before the length, so
        // a text of exactly 255 characters is accepted and a 256th character makes it fail.
        for (int code = read_equation_char(); code != '}'; code = read_equation_char()) {
            if (code == end_of_stream || code == '\0' || text.size() == max_prefix_length)
                return std::nullopt;
            text += static_cast<char>(code);
        }
        return text;
    }

    // Gives the unread part of the line and forgets the line, so that reading goes on with the
    // next record.
    std::string take_rest_of_record() { return std::exchange(record_, {}).substr(std::exchange(index_, 0)); }

    // For data that starts within the current line.
    void stream_sync_to_char() {
        // The seek must come first, because `take_rest_of_record` sets `index_` back to 0. With a
        // record that starts at 100 and 12 characters read, the stream is put at 112.
        stream_seek(in_, record_start_ + index_);
        take_rest_of_record();
    }

    void skip_to_end_code() {
        // The 0 merely lets the loop begin. Having read past the end code, the stream stands
        // behind the damaged equation, and the next region can be read.
        for (int code = 0; code != stored::end_code && code != end_of_stream;)
            code = read_equation_char();
    }

private:
    bool start_equation_record() {
        // Kept so that a record that turns out to belong to the next region can be given back to
        // the stream.
        record_start_ = stream_tell(in_);
        index_ = 0;
        const bool was_read = read_record(in_, record_) == record_status::read;
        const bool is_next_region = record_.starts_with(".EQN ") || record_.starts_with(".TXT ");
        if (was_read && !is_next_region)
            return true;
        // The next region's reader must find its heading line unread.
        if (was_read)
            stream_seek(in_, record_start_);
        // An empty record makes a further call try again here and meet the same heading, so the
        // end is reported repeatedly.
        record_.clear();
        return false;
    }

    stream& in_;
    std::string record_;
    // The stream position of the first character of `record_`; `index_` counts from there.
    std::size_t record_start_ = 0;
    std::size_t index_ = 0;
    int count_ = 0;
};

// Every step gives false when the text is damaged.
class equation_reader {
public:
    equation_reader(stream& in, eqn_region& equation)
        : in_(in), source_(in), equation_(equation), anchors_{equation.root} {}

    bool read() {
        read_start();
        while (code_ != stored::end_code) {
            if (code_ == end_of_stream)
                return false;
            // The character in hand chooses the path. Both leave `code_` at the first character
            // that they did not use.
            if (!(at_name_char() ? read_name() : read_operator())) {
                // When the end code is already in hand, skipping would run on into what follows
                // this equation.
                if (code_ != stored::end_code)
                    source_.skip_to_end_code();
                return false;
            }
        }
        return finish();
    }

private:
    void advance() {
        code_ = source_.read_equation_char();
        // Decided from the raw code, before the mapping replaces it. Of the other old characters,
        // those that `oem_char_kept` names and the end of the stream pass unchanged.
        is_old_greek_ = reading_old_format() && is_mapped_symbol_char(code_);
        if (is_old_greek_)
            code_ = map_symbol_char(code_);
        else if (reading_old_format() && code_ != end_of_stream && !oem_char_kept(code_))
            code_ = oem_to_ansi_char(code_);
    }

    void read_start() {
        advance();
        if (code_ == '!') {
            // The line is taken in either case, but its number format is applied only while a
            // document is loading.
            const std::string line = source_.take_rest_of_record();
            if (worksheet_reading.loading_document)
                numfmt_read_global_line(line);
            advance();
        }
        if (code_ == stored::switched_off_code) {
            // The writer puts this mark out again when the root's `small_value` is not 0.
            equation_.root->small_value = 1;
            // Assigning the whole set puts the other flags back to their defaults.
            equation_.flags = {.needs_layout = true};
            advance();
        }
    }

    [[nodiscard]] bool at_name_char() const {
        // A kept character is an operator even when `is_name_char` accepts its code, while a
        // mapped Greek letter belongs to a name in any case.
        return is_old_greek_ || (is_name_char(static_cast<command_code>(code_)) && !oem_char_kept(code_));
    }

    // Gives what stands for the token in the tree.
    expr_node* attach(expr_node* token) {
        // The innermost anchor is the root or an integral still open. The node that comes back can
        // differ from the token, so callers must go on with the result.
        last_ = attach_token(anchors_.back(), token, leading_minus::negates).node;
        return last_;
    }

    [[nodiscard]] bool within_limits() const {
        // Counts the nodes from the newest one up to the top, both included. Checking after each
        // token stops a deeply nested text early, before the whole tree is built.
        int depth = 0;
        for (const expr_node* node = last_; node != nullptr; node = node->parent)
            ++depth;
        return depth <= max_stored_depth &&
               !(node_is(last_, node_kind::name) && last_->text.size() > max_stored_name_length);
    }

    bool read_name() {
        const std::string prefix = take_prefix();
        // A name ends the wait for a picture, so an older brace text must not reach a later one as
        // its format.
        previous_prefix_.reset();
        text_scanner fields(prefix);
        // A prefix is either "{tag}" or "{tag:text}". Without a number the tag stays undefined and
        // the default font is kept.
        const std::optional<int> number = fields.integer();
        const std::string_view braced_text = number && fields.literal(":") ? fields.word() : "";
        const font_tag tag = font_tag_from_number(number.value_or(-1)).value_or(font_tag::undefined);

        expr_node* name = new_name_node(collect_name(tag == font_tag::greek_variables));
        give_default_font(name);
        if (!braced_text.empty())
            name->text = braced_text;
        if (tag != font_tag::undefined)
            name->font_tag = font_tag_number(tag == font_tag::greek_variables ? make_greek_compatibility_tag() : tag);
        attach(name);
        return within_limits();
    }

    std::string collect_name(bool all_greek) {
        // The first character decides for the whole run: with `all_greek`, "ab" gets a marker
        // before each letter, while "2a" gets none.
        const bool is_number = !is_old_greek_ && (is_digit(code_) || code_ == '.');
        std::string text;
        for (; at_name_char(); advance()) {
            if ((all_greek || is_old_greek_) && !is_number)
                text += greek_marker;
            // `advance` updates `is_old_greek_` as well, so a marker can be added for single
            // characters of a mixed name.
            text += static_cast<char>(code_);
        }
        return text;
    }

    bool read_operator() {
        // The handlers leave `code_` on the operator and may read further characters straight from
        // `source_`. The `advance` below then picks up behind all of that.
        if (!handle_code(static_cast<char>(code_)) || !within_limits())
            return false;
        advance();
        // What is left of a picture that could not be read is no part of the expression.
        while (unread_picture_ != nullptr && code_ != stored::end_code && code_ != end_of_stream)
            advance();
        return true;
    }

    bool handle_code(char code) {
        switch (code) {
        case '{': return read_prefix();
        case stored::extended_code: return read_extended_operator();
        case stored::derivative_code: return read_plain_operator(node_kind::derivative);
        case ']': return read_plain_operator(node_kind::conjugate);
        case '&': return read_plain_operator(node_kind::bind);
        case '(': return read_plain_operator(node_kind::waiting_parens);
        case ')': return read_closing_paren();
        case stored::integral_code: return begin_integral();
        case '=': return read_evaluation();
        case '?': return read_result_part();
        case '@': return read_plot();
        case stored::matrix_element_code: return read_matrix_link();
        // A key that maps to the null kind adds nothing and is not treated as damage.
        default: return read_plain_operator(plain_kind(key_to_node_kind(typed_character(code))));
        }
    }

    // Taking empties the slot, so a prefix serves one token. A missing prefix and an empty "{}"
    // look the same to the caller.
    std::string take_prefix() { return std::exchange(prefix_, std::nullopt).value_or(std::string()); }

    bool read_prefix() {
        std::optional<std::string> text = source_.read_brace_text();
        // Two texts are kept because a picture is stored as "{format}{number}" before its code:
        // the format moves to `previous_prefix_` when the number arrives. Moving the string out
        // leaves `text` engaged, so the return value still tells whether the braces were closed.
        if (text)
            previous_prefix_ = std::exchange(prefix_, std::move(*text));
        return text.has_value();
    }

    bool read_plain_operator(node_kind kind) {
        if (kind != node_kind::null)
            attach(new_expr_node(kind));
        return true;
    }

    // "(lower&upper`integrand&variable)": the limits are there, and the rest goes to the integral's right.
    bool begin_integral() {
        // Climbs from the last leaf to the nearest open "(" below the anchor. Arriving at the
        // anchor means that the integral sign stands outside parentheses, which is damage.
        expr_node* group = rightmost_descendant(anchors_.back());
        while (group != anchors_.back() && group->kind != node_kind::waiting_parens)
            group = group->parent;
        if (group == anchors_.back() || !group->right->is(node_kind::bind))
            return false;
        // The limits move from the group to the integral's left side before the integral takes
        // their place in the group.
        last_ = new_operator_node(grouped(node_kind::integral), group->right, new_null_node());
        set_right_child(group, last_);
        // From here on tokens are attached within the integral, until its ")" arrives.
        anchors_.push_back(last_);
        return true;
    }

    bool read_closing_paren() {
        expr_node* group = attach(new_expr_node(node_kind::nclose));
        expr_node* integral = anchors_.back();
        // A ")" that closes a parenthesis inside the integrand, or one outside integrals, needs no
        // more work. The test for null keeps a missing group from matching a root without a
        // parent.
        if (group == nullptr || group != integral->parent)
            return true;
        expr_node* body = integral->right;
        if (!body->is(node_kind::bind))
            return false;
        // The text holds "integrand&variable", but the tree keeps the variable on the left. "a&x"
        // thus becomes x on the left and a on the right, and `pair_form` in the writer turns it
        // back.
        expr_node* integrand = body->left;
        set_left_child(body, body->right);
        set_right_child(body, integrand);
        // The parentheses belonged to the stored form alone, so the integral takes the place of
        // the group.
        replace_by_operand(group, integral);
        anchors_.pop_back();
        // The group has left the tree, and the depth count that follows must start from a node
        // still in it.
        last_ = integral;
        return true;
    }

    bool read_evaluation() {
        // The word is kept in 16 bits: a stored -1 becomes 65535, and the writer turns that into
        // -1 again.
        attach(new_expr_node(node_kind::compute))->wide_value =
            static_cast<std::uint16_t>(leading_number(take_prefix()));
        return true;
    }

    bool read_result_part() {
        enum field { format_word, first_column, first_row, shown_columns, shown_rows, width, height, field_count };
        expr_node* result = attach(new_expr_node(node_kind::ovalue));
        const std::string prefix = take_prefix();
        std::vector<int> fields;
        // Stops at the first thing that is not an integer, so the number of fields tells the two
        // forms apart: seven describe a table, fewer give at most a format word.
        for (text_scanner scanner(prefix); const std::optional<int> number = scanner.integer();)
            fields.push_back(*number);
        if (fields.size() < field_count) {
            result->wide_value = fields.empty() ? 0 : static_cast<std::uint16_t>(fields[format_word]);
            return true;
        }
        // The table takes the place of the left operand, so that must not be a whole expression.
        if (!is_leaf_kind(result->left->kind))
            return false;
        result->wide_value = static_cast<std::uint32_t>(fields[format_word]);
        expr_node* leaf = new_expr_node(node_kind::odisp);
        replace_node(result->left, leaf);
        SpdshtBuy(leaf);
        if (result->wide_value != 0)
            spdsht_set_format(leaf, result->wide_value);
        // The stored order is column before row, while a `table_cell` takes the row first.
        spdsht_set_scroll_position(leaf, {std::max(fields[first_row], 0), std::max(fields[first_column], 0)});
        // Sizes are stored in grid steps. They are limited before the multiplication, so a huge
        // stored number cannot overflow it.
        spdsht_set_size(leaf, {std::clamp(fields[width], 0, max_plot_size) * grid_step_x,
                               std::clamp(fields[height], 0, max_plot_size) * grid_step_y});
        return true;
    }

    bool read_plot() {
        expr_node* plot = attach(new_expr_node(node_kind::plot));
        // Without a format in braces, the plot's format is expected in records behind the
        // equation, where `finish` reads it.
        plot_records_follow_ = prefix_.value_or("").empty();
        if (!plot_records_follow_)
            parse_inline_plot_format(take_prefix(), plot);
        return true;
    }

    // The size stands before the first link only; a link takes it from the one that becomes its left operand.
    bool read_matrix_link() {
        expr_node* link = attach(new_expr_node(node_kind::inarray));
        const std::string prefix = take_prefix();
        text_scanner size(prefix);
        if (const std::optional<int> rows = size.integer()) {
            // `small_value` holds the rows and `wide_value` the number after the comma. After
            // "{2,3}" on the first link, the links that follow in the chain copy 2 and 3 from
            // their left operand.
            link->small_value = *rows;
            link->wide_value = static_cast<std::uint32_t>(size.literal(",") ? size.integer().value_or(0) : 0);
        } else if (link->left->is(node_kind::inarray)) {
            link->small_value = link->left->small_value;
            link->wide_value = link->left->wide_value;
        }
        return true;
    }

    bool read_extended_operator() {
        // This takes the number nearest to the code. The format of a picture is in the braces
        // before it and stays in `previous_prefix_`.
        const node_kind kind = extended_kind_from_code(leading_number(take_prefix()));
        if (!is_graphic_kind(kind))
            return read_plain_operator(kind);
        // The format becomes the node's text, which is written back between braces on a line of its own size. A 3-D
        // plot whose braces are empty has no format text, and layout gives it the default one.
        if (!previous_prefix_ || (previous_prefix_->empty() && kind != node_kind::surface) ||
            (kind != node_kind::gui && previous_prefix_->size() > longest_graphic_format(kind)))
            return false;
        // A bitmap's data begins right behind its code, on the same line. For the other leaf kinds
        // the data begins on the next line, so the rest of this one is dropped.
        if (kind == node_kind::bitmap)
            source_.stream_sync_to_char();
        else if (is_leaf_kind(kind))
            source_.take_rest_of_record();
        expr_node* node = attach(new_expr_node(kind));
        // A picture that cannot be read does not make the equation fail. It is remembered here,
        // `read_operator` skips the rest of the text, and `finish` sets the error on it.
        if (!read_graphic_data(in_, *node, *std::exchange(previous_prefix_, std::nullopt)))
            unread_picture_ = node;
        constexpr int parametric_matrices = 3;
        // The items can be counted only now, since attaching the node is what gives it its left
        // operand.
        if (kind == node_kind::surface && file_version_le_30301() &&
            count_list_items(node->left) == parametric_matrices)
            node->text = clear_surface_axes(node->text);
        return true;
    }

    bool finish() {
        // An anchor besides the root is an integral whose ")" did not come.
        if (anchors_.size() > 1 || !finish_read_tree(equation_.root))
            return false;
        expr_node* plot = get_plot_node(&equation_);
        // The end code has been read, so the stream stands at the records behind the equation. The
        // format must be in place before the axes are completed.
        if (plot != nullptr && plot_records_follow_)
            plot->format = read_plot_format(in_);
        if (plot != nullptr && !finish_plot_axes(plot))
            return false;
        if (unread_picture_ != nullptr)
            set_eval_error(&equation_, unread_picture_, message::out_of_memory);
        return true;
    }

    stream& in_;
    character_source source_;
    eqn_region& equation_;
    // The character in hand, not yet used.
    int code_ = 0;
    bool is_old_greek_ = false;
    // The texts of the last two pairs of braces, as long as nothing has taken them.
    std::optional<std::string> prefix_;
    std::optional<std::string> previous_prefix_;
    std::vector<expr_node*> anchors_; // the root, and the integrals whose ")" is still to come
    // What the newest token became in the tree; null until the first one is attached.
    expr_node* last_ = nullptr;
    expr_node* unread_picture_ = nullptr;
    bool plot_records_follow_ = false;
};

} // namespace

eqn_region* read_equation(stream& source, region_record* owner) {
    eqn_region* equation = new_equation_region(owner, new_null_node());
    // Gives null for a damaged text, after freeing the half-built region.
    if (!equation_reader(source, *equation).read()) {
        free_equation_region(equation);
        return nullptr;
    }
    layout_equation(equation);
    // Layout puts stored parentheses round compound bases. A tree that they make too deep could not be read back.
    if (is_nested_deeper_than(equation->root, max_nesting_depth)) {
        free_equation_region(equation);
        return nullptr;
    }
    // Comes last, so that an equation that fails a check does not replace the owner's data.
    if (owner != nullptr)
        replace_region_data(owner, equation, equation->box);
    return equation;
}

node_kind find_extended_kind(stream& source) {
    character_source characters(source);
    std::string prefix;
    // Finds the first extended operator and ignores the rest. Braces are read as a whole, so a
    // code character within them is not mistaken for an operator. The stream is left where the
    // scan stopped.
    for (int code = 0; code != end_of_stream && code != stored::end_code; code = characters.read_equation_char()) {
        if (code == '{')
            prefix = characters.read_brace_text().value_or("");
        else if (code == stored::extended_code)
            return extended_kind_from_code(leading_number(prefix));
    }
    return node_kind::null;
}

} // namespace solvane
