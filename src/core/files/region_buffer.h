// Region buffers: region records without a worksheet's header and settings, optionally led by a
// ".PAST" line. They carry regions through the clipboard, the undo copy, hyperlinks and DDE.
#pragma once

#include "core/documents/grid.h"
#include "core/regions/region.h"

#include <span>
#include <string_view>

namespace solvane {

class stream;
struct expr_node;

// Writes regions, given in list order, as a ".PAST" buffer; true on success.
[[nodiscard]] bool write_region_buffer(stream& out, std::span<region_record* const> regions);

// Reads region records with "\n" line ends into the current document at the crosshair, selects and
// paints them; true when at least one region arrived.
bool read_paste_buffer(std::string_view text);

// Pastes the text's first record, which must be an equation, at the equation cursor or, in blank
// space, as a new region; true on success.
bool paste_equation_text(std::string_view text);

// Parses the stored form of an equation (no header, no end code). The caller owns the result,
// which belongs to no region; null on failure.
[[nodiscard]] eqn_region* parse_equation_text(std::string_view text);

// Makes such an equation a new, selected region at the crosshair.
void insert_parsed_equation_region(eqn_region* equation);

// The expression of a buffer's first region, or of the clipboard's; null unless it is an equation.
// The caller owns the tree.
[[nodiscard]] expr_node* read_buffer_expression(stream& in);
[[nodiscard]] expr_node* paste_buffer_file();

} // namespace solvane
