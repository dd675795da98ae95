// Insertion by precedence: how every operator, typed or read, finds its place in a tree.
// The editor never parses. It takes the affected part of the tree apart into tokens in reading order, splices the new
// one in, and attaches them again one by one on the right-hand edge of what has been rebuilt.
#pragma once

#include <initializer_list>

namespace solvane {

struct expr_node;

// What a minus sign becomes when it follows an empty placeholder.
enum class leading_minus { negates, subtracts };

struct attached_token {
    expr_node* node = nullptr; // what stands for the token in the tree; null when it was dropped
    bool closed_group = false; // it was a ")" that found its "(": `node` is the group
};

// Adds a token at the end of the anchor's right operand. The tree takes the token over, and may free it.
attached_token attach_token(expr_node* anchor, expr_node* token, leading_minus minus);

enum class insertion_mode { after, before, remove, rebuild };

enum class insertion_result {
    done,
    closed_group,
    refused, // two names would have merged into one that is too long; the user has been told
};

// Puts the tokens after or before the whole of `place`; or, with none, removes that one node or only rebuilds round it.
// Leaves the cursor on the last of the tokens, or where `place` is or was.
insertion_result insert_node_by_precedence(insertion_mode mode, expr_node* place,
                                           std::initializer_list<expr_node*> added = {});
// Nothing follows the node in the part of the equation that a "(" typed there could enclose.
[[nodiscard]] bool ends_its_scope(expr_node* place);

// The nearest ancestor that an insertion at `place` leaves in one piece; only its operand is rebuilt.
[[nodiscard]] expr_node* insertion_anchor(expr_node* place);
// An unclosed "(" stands at or before `place` in the operand that an insertion there would rebuild.
[[nodiscard]] bool open_paren_before(expr_node* place);

} // namespace solvane
