// Matrices: creates a matrix at the cursor, or inserts and deletes rows and columns. Modeless.
#pragma once

namespace solvane {

enum class matrix_control { columns = 1001, rows, create = 1005, insert, remove };

void show_matrix_dialog();

} // namespace solvane
