// The data of a math region. Pictures, plots and embedded objects are math regions too: their top node is a graphic.
#pragma once

#include "core/base/box.h"

#include <memory>

namespace solvane {

struct expr_node;
struct region_record;
struct result_layout;

struct eqn_region_flags {
    bool edited = false;     // set only as part of `new_equation_flags`
    bool calculated = false; // evaluated without error since the last change
    bool has_error = false;  // an error node is attached
    bool needs_recalc = false;
    bool needs_layout = false; // and repainting
    bool hatched = false;      // last painted as the hatched placeholder while the view was being tracked
    bool unpainted = false;    // laid out but not yet painted: the boxes are still relative to their parents

    friend bool operator==(const eqn_region_flags&, const eqn_region_flags&) = default;
};

// The flags of an equation that is new or edited, and not yet recalculated.
inline constexpr eqn_region_flags new_equation_flags{.edited = true, .needs_recalc = true, .needs_layout = true};

// Set while a 2-D plot is bound and evaluated.
struct plot_trace_counts {
    int trace_count = 0;
    int first_trace_points = 0;
    bool y_pass = false; // the y axis is being bound
    int y_count = 0;     // expressions on each axis
    int x_count = 0;
};

// Made by `new_equation_region` and freed by `free_equation_region` (equation/edit/equation_region.h).
struct eqn_region {
    expr_node* root = nullptr;          // owned; error nodes, then the top expression, hang on its right
    expr_node* defined_names = nullptr; // the name, function name or matrix that the equation defines
    eqn_region_flags flags;
    solvane::box box{};              // the root's layout box
    region_record* region = nullptr; // the owner
    // The cached inline result display. Shared ownership only so that the type may stay incomplete here.
    std::shared_ptr<solvane::result_layout> result_layout;
    plot_trace_counts plot;
};

[[nodiscard]] bool is_switched_off(const eqn_region* equation);

} // namespace solvane
