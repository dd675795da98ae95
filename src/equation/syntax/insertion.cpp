// Taking an expression apart into tokens, and attaching tokens by precedence.
#include "equation/syntax/insertion.h"

#include "core/base/messages.h"
#include "equation/edit/editor_state.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "resources/message.h"

#include <vector>

namespace solvane {

namespace {

using token_list = std::vector<expr_node*>;

// A token whose operands stay attached to it.
bool is_atom(const expr_node* node) {
    // An indefintg without a left operand is not an atom, so attach_token strips it and attaches
    // it like any other operator.
    return is_grouped(node->kind) || (node->is(node_kind::indefintg) && node->left != nullptr);
}

// The last node on the right-hand edge that lies outside every atom.
expr_node* open_end(expr_node* anchor) {
    // The test looks at the right child and not at the node itself, so an anchor that is an atom
    // is still entered. Where the edge ends in an atom, the result is the operator above it, not
    // the atom.
    expr_node* node = anchor;
    while (right_operand(node) != nullptr && !is_atom(node->right))
        node = node->right;
    return node;
}

attached_token close_group(expr_node* end, expr_node* token) {
    // A ")" does not become part of the tree: it is freed whether or not it finds its "(".
    free_expr_node(token);
    expr_node* group = rightmost_descendant(end);
    // Climbing from the end of the text meets the innermost open group first. Without one the
    // climb runs out of parents, and the result is a null node with closed_group false.
    while (group != nullptr && group->kind != node_kind::waiting_parens)
        group = group->parent;
    if (group != nullptr)
        group->kind = node_kind::closed_parens;
    return {group, group != nullptr};
}

// Climbs past the nodes that bind at least as tightly as the token, so that equal classes group from the left.
expr_node* climb_for(const expr_node* token, expr_node* node, const expr_node* anchor) {
    // These tokens show their own extent, so they attach where the text ends, whatever precedence
    // stands above.
    if (has_grouping_bits(token->kind) || is_atom(token))
        return node;
    // A range operator passes only nodes that bind at least as tightly as a subscript, so it takes
    // a tight operand on its left and not a whole sum.
    const int passes_from = is_range_operator(token) ? precedence(node_kind::subscript) : precedence(token->kind);
    // After a+b, a "*" stops at the plus and can then take b from it; after a-b, another "-"
    // passes the first and takes a-b whole. Stopping at the anchor keeps the climb inside the part
    // being rebuilt.
    while (node != anchor && precedence(node->kind) >= passes_from)
        node = node->parent;
    return node;
}

// For a token that follows a complete operand and does not take it as its own.
expr_node* attach_beside(expr_node* host, expr_node* token) {
    // The first step goes down from the host even if the host is an atom; below it, an atom ends
    // the walk.
    expr_node* last = host;
    while (right_operand(last) != nullptr && (last == host || !is_atom(last)))
        last = last->right;
    // A placeholder is there to be filled, so the token replaces it and no application is made.
    if (last->is(node_kind::null)) {
        replace_node(last, token);
        return token;
    }
    // Names that meet become one: "ab" followed by "cd" is "abcd". The token is freed, so the
    // caller gets the surviving node and must not use the token again.
    if (token->is(node_kind::null) || (last->is(node_kind::name) && token->is(node_kind::name))) {
        last->text += token->text;
        free_expr_node(token);
        return last;
    }
    expr_node* application = new_expr_node(node_kind::pair);
    // The pair has to take the place of `last` before `last` becomes its operand, while `last`
    // still hangs from its old parent.
    link_in_place_of(last, application);
    set_left_child(application, last);
    set_right_child(application, token);
    return token;
}

expr_node* attach_at(expr_node* host, expr_node* token) {
    // An atom that already brings its left operand does not take another.
    const bool wants_left = has_left_operand(token->kind) && token->left == nullptr;
    if (has_right_operand(host->kind) && (host->right == nullptr || wants_left)) {
        // The token must take the host's right operand before it becomes that operand itself, or
        // the old one would be lost. With a+b and "*", b moves under "*" and "*" hangs from the
        // plus.
        if (wants_left)
            set_left_child(token, host->right);
        set_right_child(host, token);
        return token;
    }
    // The host has no right operand to hand over here, and a grouped token has not climbed, so the
    // host itself becomes the left operand.
    if (wants_left && has_grouping_bits(token->kind)) {
        link_in_place_of(host, token);
        set_left_child(token, host);
        return token;
    }
    return attach_beside(host, token);
}

// The placeholders keep the right-hand edge open: in "a+b" the plus gets an empty right operand,
// and b then replaces it in attach_beside.
void fill_empty_places(expr_node* node) {
    if (has_left_operand(node->kind) && node->left == nullptr)
        set_left_child(node, new_null_node());
    if (has_right_operand(node->kind) && node->right == nullptr)
        set_right_child(node, new_null_node());
}

// The structures that are never taken apart, although they have no grouping bits.
bool is_insertion_limit(const expr_node* node) {
    // A compute or definition node is a limit only at the top of its expression; deeper down it is
    // taken apart like other operators.
    return is_above_expression(node) || is_link_node(node) || is_graphic_node(node) || node->is(node_kind::ovalue) ||
           ((node->is(node_kind::compute) || is_definition_node(node)) && is_top_expression(node));
}

// Gives the largest subtree round `place` that no atom or limit interrupts. For b in a grouped
// (a+b) multiplied by c, that is a+b, and c is left alone. Some ancestor must be an atom or a
// limit, since the climb has no other end.
expr_node* operand_to_rebuild(expr_node* place) {
    while (!is_insertion_limit(place->parent) && !is_atom(place->parent))
        place = place->parent;
    return place;
}

token_list tokenize_subtree(expr_node* tree) {
    token_list tokens;
    token_list waiting;
    // An in-order walk with its own stack: a+b*c gives a, +, b, *, c. Atoms are listed whole,
    // without entering their operands. The nodes keep their links, so a caller that only reads
    // leaves the tree as it was.
    for (expr_node* node = tree; node != nullptr || !waiting.empty();) {
        for (; node != nullptr; node = is_atom(node) ? nullptr : left_operand(node))
            waiting.push_back(node);
        tokens.push_back(waiting.back());
        waiting.pop_back();
        node = is_atom(tokens.back()) ? nullptr : right_operand(tokens.back());
    }
    return tokens;
}

// Foretells the merging that attach_beside will do. Placeholders and pairs do not end a run,
// because they vanish on attaching. Names of 200 and 40 bytes side by side give 240 and are too
// long; with a plus between them the count starts again.
bool merges_too_long_a_name(const token_list& tokens) {
    std::size_t length = 0;
    bool merging = false;
    for (const expr_node* token : tokens) {
        if (token->is(node_kind::name)) {
            length += token->text.size();
            // A single name does not count as too long here, since nothing is merged into it.
            if (merging && length > max_name_length)
                return true;
            merging = true;
        } else if (!token->is(node_kind::null) && !token->is(node_kind::pair)) {
            length = 0;
            merging = false;
        }
    }
    return false;
}

// A "(" typed inside an expression holds only the operand after it, until a ")" says how far it reaches.
void open_groups_before(const expr_node* closing, const token_list& tokens) {
    // close_group looks for waiting_parens alone, so each lparen before the ")" must be changed
    // before the tokens are attached. Those after it keep their short reach.
    for (expr_node* token : tokens) {
        if (token == closing)
            return;
        if (token->kind == node_kind::lparen)
            token->kind = node_kind::waiting_parens;
    }
}

// The first or last of the tokens that a subtree falls into.
expr_node* edge_token(side which, expr_node* tree) {
    // An operator without an operand on that side is itself the edge, as a postfix operator is on
    // the right.
    while (!is_atom(tree) && operand_on(which, tree) != nullptr)
        tree = operand_on(which, tree);
    return tree;
}

// Rebuilds one operand of the anchor from the tokens. The cursor follows `followed` to whatever stands for it.
insertion_result reattach(expr_node* anchor, side which, const token_list& tokens, const expr_node* followed) {
    // Tokens attach on the right, so they are gathered under a stand-in for the anchor.
    expr_node holder;
    holder.kind = node_kind::root;
    // With this link the climb in close_group goes on past the holder, so a ")" can close a group
    // that encloses the rebuilt operand.
    holder.parent = anchor;
    // The old subtree is unhooked but not freed: its nodes are the tokens.
    set_operand_on(which, anchor, nullptr);
    // Null means that the cursor has not been placed yet; the loop below sets it once.
    eqn_editor.cursorBoxNode = nullptr;
    insertion_result result = insertion_result::done;
    bool following = false;
    for (expr_node* token : tokens) {
        // Stays true after the followed token, so that if that one was dropped, the next token
        // that yields a node gets the cursor.
        following = following || token == followed;
        // Read before attaching, which may free the token.
        const bool closes = token->is(node_kind::nclose);
        const attached_token attached = attach_token(&holder, token, leading_minus::subtracts);
        if (attached.closed_group)
            result = insertion_result::closed_group;
        if (following && eqn_editor.cursorBoxNode == nullptr)
            eqn_editor.cursorBoxNode = closes && !attached.closed_group ? anchor : attached.node;
    }
    // The holder lives on the stack, so its operand must move to the real anchor before returning.
    // If no token left a node, a placeholder keeps the operand from being null.
    set_operand_on(which, anchor, holder.right != nullptr ? holder.right : new_null_node());
    if (eqn_editor.cursorBoxNode == nullptr)
        eqn_editor.cursorBoxNode = operand_on(which, anchor);
    return result;
}

// The nearest name or placeholder before, or after, the token at `position`.
const expr_node* leaf_beside(const token_list& tokens, token_list::const_iterator position, bool after) {
    if (after) {
        const auto leaf = std::find_if(position, tokens.end(), is_name_or_placeholder);
        return leaf != tokens.end() ? *leaf : nullptr;
    }
    // The reversed iterator starts at the token just before `position`, so the one at `position`
    // is not considered.
    const auto leaf = std::find_if(std::make_reverse_iterator(position), tokens.rend(), is_name_or_placeholder);
    return leaf != tokens.rend() ? *leaf : nullptr;
}

} // namespace

attached_token attach_token(expr_node* anchor, expr_node* token, leading_minus minus) {
    // Function applications are made again wherever two operands meet.
    if (token->is(node_kind::pair)) {
        free_expr_node(token);
        return {};
    }
    // Links from the old tree would make the token look as if it had its operands already.
    if (!is_atom(token)) {
        token->left = nullptr;
        token->right = nullptr;
    }
    expr_node* end = open_end(anchor);
    if (token->is(node_kind::nclose))
        return close_group(end, token);
    // The sign is settled before climb_for, which goes by the kind's precedence. Putting a in
    // front of a negated b turns the uminus into a minus, giving a-b.
    if (minus == leading_minus::negates && token->kind == node_kind::minus && end->is(node_kind::null))
        token->kind = node_kind::uminus;
    else if (token->kind == node_kind::uminus && anchor->right != nullptr && !end->is(node_kind::null))
        token->kind = node_kind::minus;
    expr_node* node = attach_at(climb_for(token, end, anchor), token);
    fill_empty_places(node);
    return {node, false};
}

insertion_result insert_node_by_precedence(insertion_mode mode, expr_node* place,
                                           std::initializer_list<expr_node*> added) {
    const expr_node* followed = added.size() > 0 ? *std::rbegin(added) : place;
    // Narrows `place` to its first or last token, so that the new ones go beside the whole of it
    // and not beside its top operator.
    if (added.size() > 0)
        place = edge_token(mode == insertion_mode::after ? side::right : side::left, place);
    expr_node* operand = operand_to_rebuild(place);
    token_list tokens = tokenize_subtree(operand);
    // The search succeeds because operand_to_rebuild passed no atom on its way up from `place`.
    const auto position = std::ranges::find(tokens, place);
    if (mode == insertion_mode::remove) {
        // Has to come before the erase, which invalidates `position`.
        followed = leaf_beside(tokens, position, eqn_editor.eqn_insert_before);
        tokens.erase(position);
    } else {
        tokens.insert(mode == insertion_mode::after ? position + 1 : position, added);
    }
    // Checked while the tree is still untouched, so a refusal needs no undoing. The added tokens
    // are freed with their operands, and the caller must not use them afterwards.
    if (merges_too_long_a_name(tokens)) {
        std::ranges::for_each(added, free_expr_tree);
        show_error_message(message::name_too_long);
        return insertion_result::refused;
    }

    // Read before the removal below, because `place` may be the operand itself.
    expr_node* anchor = operand->parent;
    const side which = side_of(operand);
    if (mode == insertion_mode::remove)
        free_expr_node(place);
    else if (followed->is(node_kind::nclose))
        open_groups_before(followed, tokens);
    return reattach(anchor, which, tokens, followed);
}

bool ends_its_scope(expr_node* place) {
    expr_node* scope = place;
    // Unlike operand_to_rebuild, this climbs through atoms too, so the b of (a+b)*c does not end
    // its scope.
    while (!is_insertion_limit(scope->parent))
        scope = scope->parent;
    return rightmost_descendant(scope) == place;
}

expr_node* insertion_anchor(expr_node* place) {
    return operand_to_rebuild(place)->parent;
}

bool open_paren_before(expr_node* place) {
    for (const expr_node* token : tokenize_subtree(operand_to_rebuild(place))) {
        // Tested before the comparison with `place`, so that a "(" at `place` itself counts.
        if (is_unclosed_paren(token))
            return true;
        if (token == place)
            break;
    }
    return false;
}

} // namespace solvane
