// The text in which an equation is stored: in worksheet files, book sections and paste buffers.
#pragma once

#include "core/tree/node_kind.h"

namespace solvane {

class stream;
struct eqn_region;
struct region_record;

// Writes one equation's body, and a plot's format records after it. True on success.
[[nodiscard]] bool eqnunparse(stream& out, const eqn_region* equation);

// Reads one body and lays the equation out.
// `owner` (may be null) is given the equation and its box. Null when the body is damaged or ends early.
[[nodiscard]] eqn_region* read_equation(stream& source, region_record* owner);

// Reads up to the first extended operator and gives its kind, or `node_kind::null`: how a stored picture is recognised.
[[nodiscard]] node_kind find_extended_kind(stream& source);

} // namespace solvane
