// The search for a name's definition, through an index from each name to the regions that define it.
#include "eval/binding/scope.h"

#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "core/tree/tree_walk.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/lists.h"
#include "eval/values/eval_errors.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace solvane {
namespace {

// Two kinds of search live here. Names bound inside an expression are looked up on
// scope.definition_stack, innermost subtree first, while names defined by regions go through an
// index that set_defined_names fills and forget_defined_names empties. find_definition takes its
// candidates from the index and then judges each by its present place and flags and by the scope
// settings, so a region that moves needs no update there. The residual and the last two functions
// go round the index and walk the regions themselves.
constexpr std::size_t definition_stack_limit = 25;
constexpr std::string_view residual_name = "ERR";

using region_set = std::vector<eqn_region*>;

// It spans all documents and knows nothing of places or flags, which others change freely: a search looks at those.
struct name_index {
    // The sets are in the order of registration, not of place. No empty set stays behind, so a
    // name that is found has at least one candidate.
    std::unordered_map<std::string, region_set> regions_by_name;
    // The way back, with copies of the texts, so that a region can be forgotten without reading
    // its tree. A region that defines nothing has no entry.
    std::unordered_map<const eqn_region*, std::vector<std::string>> names_by_region;
};

// Never destroyed, since regions may still be freed while the program ends.
name_index& index() {
    static auto* const instance = new name_index;
    return *instance;
}

// A matrix gives one node for each element and anything else a single node. Subscripts are
// stripped last, so that an element is indexed under the name of its array.
std::vector<expr_node*> defined_name_nodes(expr_node* names) {
    expr_node* inside = strip_groups(names);
    std::vector<expr_node*> nodes = inside->is(node_kind::inarray) ? matrix_elements(inside) : std::vector{inside};
    std::ranges::transform(nodes, nodes.begin(), strip_subscript);
    return nodes;
}

class definition_search {
public:
    // Keeps a view and a reference, so the name and the starting record must outlive the search.
    definition_search(std::string_view name, font_tag tag, const region_record& from)
        : name_(name), tag_(tag), from_(from) {}

    [[nodiscard]] expr_node* among(const region_set& candidates) const {
        // A name that is defined over and over is found sooner by walking up than by trying every definition.
        const region_record* above = from_.prev;
        // The number of candidates bounds the walk: with 3 candidates at most 3 regions above are
        // looked at. A hit is the nearest usable definition, the same one that last_among would
        // choose.
        for (std::size_t steps = candidates.size(); above != nullptr && steps > 0; --steps, above = above->prev) {
            if (expr_node* name = name_in(above->data.equation(), scope.globals_only)) {
                return name;
            }
        }
        expr_node* name = last_among(candidates, true);
        // With globals_only set the search ends here, so a global definition sees only global
        // definitions above it and never one below.
        return name != nullptr || scope.globals_only ? name : last_among(candidates, false);
    }

private:
    [[nodiscard]] expr_node* name_in(const eqn_region* equation, bool must_be_global) const {
        // The flags are read anew at each search, because the index does not hear of their
        // changes.
        if (equation == nullptr || equation->defined_names == nullptr || !equation->flags.calculated ||
            is_switched_off(equation)) {
            return nullptr;
        }
        const expr_node* top = equation_top_expression(equation);
        if (top->flags.in_solve_block || (must_be_global && !top->is(node_kind::globeq))) {
            return nullptr;
        }
        // The node must be bound and have a value, so a definition without a value is passed over
        // and the search goes on to the next.
        return find_definition_in_tree(name_, tag_, equation->defined_names);
    }

    // The last definition above the starting region, or the last global one below it.
    [[nodiscard]] expr_node* last_among(const region_set& candidates, bool above) const {
        expr_node* found = nullptr;
        const region_record* found_in = nullptr;
        for (const eqn_region* equation : candidates) {
            // A region never finds itself, so x := x + 1 reads an earlier x. As candidates come in
            // no order of place, the latest so far is kept: for places 2, 7 and 4 seen from 9, 2
            // is taken, 7 replaces it and 4 is skipped. These tests come before name_in, which has
            // to search a tree.
            const region_record* place = equation->region;
            if (place == nullptr || place->list != from_.list || place == &from_ ||
                region_precedes(place, &from_) != above || (found_in != nullptr && region_precedes(place, found_in))) {
                continue;
            }
            if (expr_node* name = name_in(equation, scope.globals_only || !above)) {
                found = name;
                found_in = place;
            }
        }
        return found;
    }

    std::string_view name_;
    font_tag tag_;
    const region_record& from_;
};

// The name of the nearest call of find or minerr above holds the residual that the call left.
expr_node* find_residual(const region_record& from) {
    // A call without a scalar value does not end the walk; the next one above is tried.
    for (const region_record* above = from.prev; above != nullptr; above = above->prev) {
        const expr_node* top = equation_top_expression(above->data.equation());
        const expr_node* call = nullptr;
        // The call stands on the left of an evaluation but on the right of a definition. A
        // definition whose left side is itself an application is left out.
        if (node_is(top, node_kind::compute)) {
            call = top->left;
        } else if (is_definition_node(top) && !top->left->is(node_kind::pair)) {
            call = top->right;
        }
        if (node_is(call, node_kind::pair) && call->flags.solve_call && call->left->value != nullptr &&
            call->left->value->entry.is_scalar()) {
            // The function's name node carries the residual as its value, so callers can treat it
            // like any defining node.
            return call->left;
        }
    }
    return nullptr;
}

bool is_named(const expr_node* node, std::string_view name, font_tag tag) {
    return node_is(node, node_kind::name) && name_type_match(node->text, name_font(node), name, tag);
}

} // namespace

definition_context::definition_context(eqn_region* region, expr_node* names) {
    // With 25 subtrees on the stack the 26th attaches the error but is pushed all the same, since
    // the destructor pops without asking.
    if (scope.definition_stack.size() >= definition_stack_limit) {
        set_eval_error(region, names, message::definition_stack_overflow);
    }
    scope.definition_stack.push_back(names);
}

definition_context::~definition_context() {
    // Takes off whatever is on top, so contexts must end in the reverse order of their making.
    scope.definition_stack.pop_back();
}

// The pointer serves only as a key and is not followed.
void forget_defined_names(const eqn_region* region) {
    // Extracting removes the entry but keeps its texts alive for the loop.
    const auto names = index().names_by_region.extract(region);
    if (names.empty()) {
        return;
    }
    // A matrix may hold the same name twice. The first round then erases both entries of the
    // region, and the second finds or makes a set without it, which is dropped again if empty.
    for (const std::string& name : names.mapped()) {
        region_set& regions = index().regions_by_name[name];
        std::erase(regions, region);
        if (regions.empty()) {
            index().regions_by_name.erase(name);
        }
    }
}

void set_defined_names(eqn_region* region, expr_node* names) {
    // Stored before the texts are compared, because a new tree can hold the same texts in other
    // nodes.
    region->defined_names = names;
    std::vector<std::string> texts;
    if (names != nullptr) {
        for (const expr_node* name : defined_name_nodes(names)) {
            texts.push_back(name->text);
        }
    }
    // Equal texts in equal order leave the index as it is.
    const auto indexed = index().names_by_region.find(region);
    if (indexed != index().names_by_region.end() && indexed->second == texts) {
        return;
    }
    forget_defined_names(region);
    for (const std::string& text : texts) {
        index().regions_by_name[text].push_back(region);
        index().names_by_region[region].push_back(text);
    }
}

expr_node* find_definition_in_tree(std::string_view name, font_tag tag, expr_node* subtree) {
    return find_node(subtree, [&](const expr_node* node) {
        return node->flags.bound && node->value != nullptr && is_named(node, name, tag);
    });
}

expr_node* find_definition(std::string_view name, font_tag tag) {
    // Without a starting region that has a place in a list there is no above or below to search.
    if (scope.scope_region == nullptr || scope.scope_region->region == nullptr) {
        return nullptr;
    }
    const region_record& from = *scope.scope_region->region;
    // The residual goes before any region that defines ERR. When there is none, ERR is looked up
    // like other names.
    if (expr_node* residual = name == residual_name ? find_residual(from) : nullptr) {
        return residual;
    }
    // The key is the text alone; font tags are compared later, in is_named.
    const auto candidates = index().regions_by_name.find(std::string(name));
    if (candidates == index().regions_by_name.end()) {
        return nullptr;
    }
    return definition_search(name, tag, from).among(candidates->second);
}

expr_node* find_local_or_global_definition(const expr_node* name) {
    // Depth is one more than the index, so that the unsigned count can stop at a frame base of 0.
    // With 5 entries and a frame base of 3, entries 4 and 3 are searched and the calling
    // function's 2, 1 and 0 stay hidden.
    for (std::size_t depth = scope.definition_stack.size(); depth > scope.frame_base; --depth) {
        if (expr_node* local =
                find_definition_in_tree(name->text, name_font(name), scope.definition_stack[depth - 1])) {
            return local;
        }
    }
    return find_definition(name->text, name_font(name));
}

region_record* find_region_showing(std::string_view name) {
    end_region_editing();
    // Runs from the end backwards, so the first match is the last region showing the name.
    for (region_record* region = rcbl_last_record(this_document); region != nullptr; region = region->prev) {
        const expr_node* top = equation_top_expression(region->data.equation());
        if (node_is(top, node_kind::compute) && is_named(top->left, name, font_tag::undefined)) {
            return region;
        }
    }
    return nullptr;
}

// Looks only at the form of the tree, so a definition counts even if it is switched off or has no
// value. The left side must be the plain name: a subscripted target or a matrix does not match.
region_record* find_region_defining(std::string_view name) {
    end_region_editing();
    for (region_record& region : regions_of(this_document)) {
        const expr_node* top = equation_top_expression(region.data.equation());
        if (is_definition_node(top) && is_named(top->left, name, font_tag::undefined)) {
            return &region;
        }
    }
    return nullptr;
}

} // namespace solvane
