// One call of an extension's function.

#pragma once

namespace solvane::efi {

struct efi_function_record;

// Replaces the arguments on the program's stack by the result, or attaches an error to the equation. A call may
// begin while another is under way.
void execute_user_function(const efi_function_record& function, void* node, void* region);

} // namespace solvane::efi
