// The document commands that open a dialog and post what it gives.
#pragma once

#include "resources/menu_id.h"

namespace solvane {

enum class plot_kind;

// False when the id is none of these commands. There must be an active document window.
bool run_dialog_command(menu_id id);

// Those that a double click also reaches. `kind` matters only while no plot is selected.
void run_plot_format_command(plot_kind kind);
void run_3d_plot_format_command();
void run_picture_format_command();
void run_insert_unit_command();
void run_result_format_command();
void show_nested_regions();

} // namespace solvane
