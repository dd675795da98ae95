// Commands on a whole document: calculating, settings, loading and saving.
#pragma once

#include <string_view>

namespace solvane {

// Calculates what is visible and waiting, even in manual mode.
void calculate_command();

// Calculates the current document; with `everything` also what counts as calculated already.
void recalculate_document(bool everything);
void recalculate_if_automatic();

// Pairs of a built-in variable's name and its value.
void set_builtin_variables(std::string_view text);

// "1" sets the right margin at the crosshair, "0" clears it.
void set_right_margin_command(std::string_view text);

// Each tells the user of a failure and returns true on success.
bool load_document_command(int doc, std::string_view path);
bool save_document_command(int doc, std::string_view path);
bool append_file_command(int doc, std::string_view path);

// For those who post `save`: whether the last one wrote its file.
[[nodiscard]] bool last_save_succeeded();

} // namespace solvane
