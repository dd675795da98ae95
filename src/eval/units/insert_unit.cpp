// Chooses the unit that fits the equation cursor, and puts a unit's name into the equation.
#include "eval/units/insert_unit.h"

#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/regions/active_region.h"
#include "equation/edit/changes.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/syntax/tree_queries.h"

#include <algorithm>

namespace solvane {
namespace {

// Binding gives dimensions to a name that it found to be a unit, or a quantity.
bool is_name_with_units(const expr_node* node) {
    return node_is(node, node_kind::name) && node->dimensions != nullptr && !node->text.empty();
}

std::optional<unit_choice> choice_for_dimensions(const dimension_vector& dimensions) {
    const auto units = current_units();
    const auto match = std::ranges::find(units, dimensions, &measurement_unit::dimensions);
    // A zero vector is no choice, since it would match whichever dimensionless unit came first in
    // the table.
    if (dimensions == dimension_vector{} || match == units.end()) {
        return std::nullopt;
    }
    // The match supplies only the class. The unit is that class's default, so a force in MKS gives
    // newton even if another unit of force sorts before it.
    return unit_choice{match->unit_class, default_unit_index(match->unit_class, true)};
}

// The nearest factor with units in an expression to the left of the node, such as "ft" in "3*ft=".
const expr_node* unit_name_before(const expr_node* node) {
    // In "3*ft=" the climb from the right of the equals sign reaches a node whose left operand,
    // 3*ft, has dimensions. Left operands without dimensions are passed over and the climb goes
    // on.
    for (const expr_node* above = node->parent; above != nullptr; above = above->parent) {
        const expr_node* factors = left_operand(above);
        if (factors == nullptr || factors->dimensions == nullptr) {
            continue;
        }
        // Products lean to the left, so the right operand at each step is the factor nearest the
        // cursor: in 3*ft*sec, sec is tried before ft.
        for (; factors != nullptr; factors = left_operand(factors)) {
            if (is_name_with_units(right_operand(factors))) {
                return factors->right;
            }
        }
    }
    return nullptr;
}

void replace_cursor_unit(expr_node* unit) {
    eqn_region* equation = eqn_editor.edited_equation;
    // This is given the old node, so it has to come before the replacement. The cursor is set
    // afterwards because it still points at the node just taken out of the tree.
    mark_equation_changed(equation, eqn_editor.cursorBoxNode);
    replace_node(eqn_editor.cursorBoxNode, unit);
    set_eqn_cursor(equation, unit, caret_code::whole);
    repaint_current_document();
}

} // namespace

std::vector<int> units_of_class(dimension_class unit_class) {
    std::vector<int> indices;
    const auto units = current_units();
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The indices are places in the current system's table and mean other units once the
        // system changes.
        if (unit_class == dimension_class::dimensionless || units[i].unit_class == unit_class) {
            indices.push_back(static_cast<int>(i));
        }
    }
    return indices;
}

int find_unit_by_description(std::string_view text) {
    for (int index = 0; index < std::ssize(current_units()); ++index) {
        // The text must equal the whole description, including the name in brackets that
        // description_of_unit adds. The result 0 is also the index of the first unit, so it does
        // not tell a caller that nothing was found.
        if (description_of_unit(index) == text) {
            return index;
        }
    }
    return 0;
}

unit_choice match_units_for_result() {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    if (cursor == nullptr) {
        return {};
    }
    const expr_node* name = cursor;
    // A unit under the cursor is looked up by its own name. Otherwise the dimensions of the parent
    // decide, and failing those, the nearest unit to the left.
    if (!is_name_with_units(cursor)) {
        if (const auto choice = choice_for_dimensions(node_dimensions(cursor->parent))) {
            return *choice;
        }
        name = unit_name_before(cursor);
    }
    // A name can carry dimensions without being in the unit table, as a variable that holds a
    // quantity does. It then ends, like no name at all, in the default choice.
    const std::optional<int> unit = name != nullptr ? find_unit(name->text) : std::nullopt;
    return unit ? unit_choice{current_units()[static_cast<std::size_t>(*unit)].unit_class, *unit} : unit_choice{};
}

bool selection_accepts_unit() {
    if (const expr_node* cursor = eqn_editor.cursorBoxNode) {
        // Having dimensions is not enough, because a variable may have them too; the name must
        // also be in the current table.
        return cursor->is(node_kind::null) || (is_name_with_units(cursor) && find_unit(cursor->text));
    }
    const document_slot& document = document_at();
    return in_blank_space() && document.cross.row <= document.row_limit &&
           document.cross.column <= document.column_limit;
}

bool units_placeholder_selected(bool only_empty) {
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    // The cursor is tested first because selection_accepts_unit also says yes for a crosshair
    // outside any equation, and the later tests need both pointers.
    return cursor != nullptr && eqn_editor.edited_equation != nullptr && selection_accepts_unit() &&
           is_in_right_operand_of(eqn_editor.edited_equation, cursor, node_kind::compute) &&
           (!only_empty || cursor->is(node_kind::null));
}

void insert_unit_into_equation(int unit) {
    const std::string_view name = name_of_unit(unit);
    const expr_node* cursor = eqn_editor.cursorBoxNode;
    const bool replaces_unit = is_name_with_units(cursor);
    // An index outside the system has an empty name. Choosing the unit that is already there
    // returns early too, so the equation is not marked as changed. The cursor may be null here:
    // its text is read only when it is on a unit.
    if (name.empty() || (replaces_unit && cursor->text == name)) {
        return;
    }
    expr_node* leaf = new_name_node(name);
    if (leaf == nullptr) {
        return;
    }
    // With the cursor on ft, choosing m swaps the whole leaf; elsewhere the new name is inserted
    // at the cursor.
    if (replaces_unit) {
        replace_cursor_unit(leaf);
    } else {
        insert_equation_tree(leaf, caret_code::end);
    }
}

} // namespace solvane
