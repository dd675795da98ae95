// Which definition a name means: a local one, else the nearest calculated one above, else the last global one below.
#pragma once

#include "eval/values/builtin_variables.h"
#include "graphics/fonts/font_tag.h"

#include <optional>
#include <string_view>
#include <vector>

namespace solvane {

struct eqn_region;
struct expr_node;
struct region_record;

struct scope_state {
    eqn_region* scope_region = nullptr; // where the search starts; evaluating a region sets it
    bool globals_only = false;          // a global definition is being bound
    bool units_suspended = false;       // the body of a function definition is being bound

    // Local names: parameters, bound variables, unknowns. Those below the frame base are a calling function's.
    std::vector<expr_node*> definition_stack;
    std::size_t frame_base = 0;
};

inline scope_state scope;

// Makes the bound names of a subtree local while it lives.
class definition_context {
public:
    // Too many at once attach "definition stack overflow".
    definition_context(eqn_region* region, expr_node* names);
    definition_context(const definition_context&) = delete;
    definition_context& operator=(const definition_context&) = delete;
    ~definition_context();
};

// Records what a region defines: a name, or a matrix of them. Null says that it defines nothing.
void set_defined_names(eqn_region* region, expr_node* names);

// Drops a region from the index of names without touching it.
void forget_defined_names(const eqn_region* region);

// The defining name node, or null.
[[nodiscard]] expr_node* find_definition(std::string_view name, font_tag tag);
[[nodiscard]] expr_node* find_local_or_global_definition(const expr_node* name);
[[nodiscard]] expr_node* find_definition_in_tree(std::string_view name, font_tag tag, expr_node* subtree);

// Makes the node depend on a built-in variable: sets eval_state.must_evaluate, and is true, when that has changed.
bool resolve_name_type(expr_node* node, builtin_variable variable);

// The variable as the region being evaluated sees it: its definition, else the document's setting.
// Nothing, with the error attached to the node, when that is not a real number. In the body of a function, ORIGIN is
// that of the definition, from which its subscripts count; the others are those of the call.
[[nodiscard]] std::optional<double> lookup_variable_value(eqn_region* region, expr_node* node,
                                                          builtin_variable variable);

// The same, and 0 < TOL <= 1.
[[nodiscard]] std::optional<double> get_tolerance(eqn_region* region, expr_node* node);

// The same, and an integer.
[[nodiscard]] std::optional<int> origin_value(eqn_region* region, expr_node* node);

// ORIGIN as any region sees it, for numbering the rows of its table. Attaches no error.
[[nodiscard]] int region_number_value(eqn_region* region);

// The last region that evaluates the name, and the first that defines it; null for none. Both end any editing.
[[nodiscard]] region_record* find_region_showing(std::string_view name);
[[nodiscard]] region_record* find_region_defining(std::string_view name);

} // namespace solvane
