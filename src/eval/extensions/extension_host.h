// The program's side of the bridge library, which loads the user's extensions and runs their functions.

#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;
enum class function_id : int;

// Loads the bridge from the library directory and registers the extensions' functions and messages. Without a bridge
// or without extensions it does nothing, silently.
void load_bridge_dll();
void unload_extension_dlls();

// Runs an extension's function on the arguments on the value stack; its result takes their place.
void call_extension_function(eqn_region& region, expr_node& node, function_id id);

} // namespace solvane
