// The keys that work inside a name.
#include "equation/syntax/name_editing.h"

#include "core/base/messages.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "eval/values/names.h"
#include "eval/values/value_storage.h"
#include "graphics/fonts/font_tag.h"
#include "resources/message.h"

#include <algorithm>

namespace solvane {

namespace {

bool insert_character(expr_node* name, int index, char character) {
    if (!name_has_room(name, 1)) {
        show_error_message(message::name_too_long);
        return false;
    }
    name->text.insert(index, 1, character);
    // Moves by one wherever the character went in. A Greek marker goes in before the caret's
    // character, so the caret stays behind that same character.
    ++eqn_editor.eqn_caret_index;
    return true;
}

bool erase_characters(expr_node* name, int index, int count) {
    name->text.erase(index, count);
    // For Backspace this is the start of the erased character; for Delete it is where the caret
    // already was.
    eqn_editor.eqn_caret_index = index;
    if (name->text.empty())
        name->kind = node_kind::null;
    return count > 0;
}

bool toggle_greek_before(expr_node* name, int caret) {
    const int size = character_size_before(name->text, caret);
    if (size == 0 || !is_name_operand(name))
        return false;
    if (size == 1)
        return insert_character(name, caret - 1, greek_marker);
    // With "x\a" and the caret at 3, the size is 2: the marker at 1 goes, leaving "xa" and the
    // caret at 2.
    name->text.erase(caret - size, 1);
    --eqn_editor.eqn_caret_index;
    return true;
}

} // namespace

bool edit_name_node(expr_node* node, command_code key) {
    // A reference to the editor's own caret, so the helpers below move the same one.
    int& caret = eqn_editor.eqn_caret_index;
    if (node->is(node_kind::null)) {
        if (!is_typed_character(key))
            return false;
        set_node_to_name_char(node, character_of(key));
        give_default_font(node);
        caret = 1;
        return true;
    }
    // A negative caret means no position inside the text, and the key is refused.
    if (caret < 0)
        return false;
    // The caret may lie beyond the end of this name; the helpers need an index within the text.
    caret = std::min(caret, static_cast<int>(node->text.size()));
    drop_node_value(node);
    if (key == command_code::key_backspace) {
        const int size = character_size_before(node->text, caret);
        return erase_characters(node, caret - size, size);
    }
    if (key == command_code::key_delete)
        return erase_characters(node, caret, character_size_at(node->text, caret));
    if (key == command_code::apply_greek_font)
        return toggle_greek_before(node, caret);
    // Whatever key is left is taken as a character, so callers must pass no other commands.
    return insert_character(node, caret, character_of(key));
}

bool name_has_room(const expr_node* node, std::size_t added) {
    // Counts bytes, markers included: a Greek letter uses 2 of the 235.
    return node->text.size() + added <= max_name_length;
}

void give_default_font(expr_node* name) {
    name->font_tag = font_tag_number(is_name_operand(name) ? font_tag::variables : font_tag::constants);
}

int character_size_before(std::string_view text, int index) {
    if (index <= 0 || index > static_cast<int>(text.size()))
        return 0;
    // In "\a" the index 2 gives 2. Index 1 lies between marker and letter and gives 1, the marker
    // alone.
    return index >= 2 && text[index - 2] == greek_marker ? 2 : 1;
}

int character_size_at(std::string_view text, int index) {
    const int remaining = static_cast<int>(text.size()) - index;
    if (index < 0 || remaining <= 0)
        return 0;
    // A marker that ends the text has nothing to mark, and counts as one byte.
    return remaining >= 2 && text[index] == greek_marker ? 2 : 1;
}

std::string copy_name_without_markers(std::string_view text) {
    std::string plain(text);
    std::erase(plain, greek_marker);
    return plain;
}

} // namespace solvane
