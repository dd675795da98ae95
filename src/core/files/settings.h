// A document's settings as lines of text commands: the ".CMD " records of a worksheet and the
// lines of a configuration file.
#pragma once

#include <string_view>

namespace solvane {

class stream;

// Writes the current document's settings; true on success.
[[nodiscard]] bool write_settings_records(stream& out, bool in_worksheet);

// Saves them as a configuration file; a failure is reported and leaves the old file.
bool save_configuration_file(int doc, std::string_view path);

// Runs a configuration file that the user named; it may hold any command.
void execute_configuration_file(std::string_view path);

// Applies "slvn.swc", if there is one, to the current document and marks that unchanged.
void read_config_file(bool redraw);

// Files that are read without being asked for may only change settings: they cannot save, print or close.
enum class line_trust { settings_only, any_command };

// Applies a whole configuration file. The default one is trusted with settings only.
void read_settings_stream(stream& in, bool is_default);

// Runs one line; a plot format takes further lines from the stream.
void execute_setting_line(std::string_view line, stream& in, line_trust trust);

// True while a settings line runs.
[[nodiscard]] bool settings_reading();

} // namespace solvane
