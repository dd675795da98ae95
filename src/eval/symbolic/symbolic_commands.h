// The symbolic commands: from the selected expression to a command text, and from the reply to the worksheet.
// No menu of this edition offers them.

#pragma once

#include "core/documents/grid.h"
#include "core/tree/owned_tree.h"
#include "resources/menu_id.h"

#include <string>
#include <string_view>

namespace solvane {

// Where a result that gets a region of its own is placed.
struct derivation_format {
    bool show_comments = false;
    bool vertical = true;
    bool insert_lines = true;
};

// They hold for the whole program, and are not stored.
struct symbolic_options {
    derivation_format derivation;
    int series_order = 6;
    int evalf_digits = 20;
};

inline symbolic_options symbolic_settings;

// The whole expression that a selected part belongs to.
[[nodiscard]] expr_node* enclosing_expression(expr_node* node);

// Fills the command buffer. A command that needs a variable takes the selected node for it, and sends that first.
void build_symbolic_menu_command(menu_id id, expr_node* node);

// Sends what was built, and replaces the expression by the reply.
void run_symbolic_menu_command(menu_id id, expr_node* node);

// Each adds a region to the current document.
void place_symbolic_result(owned_tree tree, sheet_point where);
void read_and_place_symbolic_result(sheet_point where);
void place_symbolic_comment(std::string_view text, sheet_point where);

} // namespace solvane
