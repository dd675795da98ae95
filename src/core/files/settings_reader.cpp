// Running the settings lines of worksheets and configuration files.

#include "core/files/settings.h"

#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/scoped_value.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/commands/text_command.h"
#include "core/documents/document.h"
#include "core/files/file_version.h"
#include "plots/plot_format.h"
#include "plots/plot_format_file.h"

#include <algorithm>
#include <array>
#include <vector>

namespace solvane {
namespace {

// Runs settings lines one after another, either for a caller that holds a line or for a whole
// configuration file. The two functions that open files pass the stream to read_settings_stream,
// which checks the header, cuts comments and hands on each line with a trust level.
// execute_setting_line reads a plot format directly from the stream; other lines are parsed,
// checked against the trust level and run at once. The state in reading tells whether a line is
// running and which named files are being executed.
constexpr std::string_view default_configuration_name = "slvn.swc";
constexpr int oldest_configuration_version = 30000;

// What a file that is merely opened may ask for: the records that are written today, then those
// that only older files hold.
constexpr std::array settings_commands{
    command_code::plotformat,
    command_code::format,
    command_code::set,
    command_code::print_setup,
    command_code::header_footer,
    command_code::header_footer_font,
    command_code::define_fontstyle_name,
    command_code::define_fontstyle,
    command_code::units,
    command_code::dimensions_analysis,
    command_code::dimensions,
    command_code::filename,
    command_code::ovelin,
    command_code::rule_pack,
    command_code::manual,
    command_code::automatic,
    command_code::rightmargin,

    command_code::randomize,
    command_code::define_default_text_font,
    command_code::surfaceformat,
    command_code::contourformat,
    command_code::sketchformat,
    command_code::margin,
    command_code::linelength,
    command_code::pagelength,
    command_code::selectprinter,
    command_code::bmcmem,
    command_code::lab,
    command_code::memory,
    command_code::quit,
};

struct settings_reading_state {
    bool running_line = false;
    // Full paths, outermost file first; a file that executes another one adds to the list.
    std::vector<std::string> files_being_executed;
};

settings_reading_state reading;

bool has_current_header(stream& in) {
    // This uses up the header line, so the loop in read_settings_stream starts at the first
    // setting. An empty stream fails like a wrong header.
    const std::string line = stream_gets(in).value_or("");
    text_scanner fields(line);
    // ".SWC 30302" is accepted, ".SWC 29999" is not; a missing number counts as 0.
    return fields.literal(".SWC") && fields.integer().value_or(0) >= oldest_configuration_version;
}

std::string_view without_comment(std::string_view line) {
    // Cuts at the first semicolon or control character, tabs included: "SET ORIGIN 1 ; note"
    // becomes "SET ORIGIN 1 ". The unsigned type keeps bytes above 127 from comparing as negative
    // and ending the line.
    const auto end = std::ranges::find_if(line, [](unsigned char c) { return c == ';' || c < ' '; });
    return {line.begin(), end};
}

std::optional<std::string> find_configuration_file(std::string_view name) {
    const std::optional<std::string> path = platform::find_file(name);
    // The program's directory is tried only when the plain search finds nothing.
    return path ? path : platform::find_file(name, get_program_dir());
}

// Stops a file from executing itself, directly or through another file, which would recurse
// without end.
bool is_being_executed(const std::string& path) {
    return std::ranges::any_of(reading.files_being_executed,
                               [&](const std::string& outer) { return platform::is_same_file(outer, path); });
}

} // namespace

void execute_configuration_file(std::string_view path) {
    if (path.empty())
        return;
    const std::optional<std::string> found = find_configuration_file(path);
    // A file that is not found, is already being executed or cannot be opened ends in the same
    // message.
    std::optional<stream> file = found && !is_being_executed(*found) ? open_input_file(*found) : std::nullopt;
    if (!file) {
        show_error_message(message::cannot_open_configuration, std::string(path).c_str());
        return;
    }
    // The list is extended in a copy and put in place for this scope, so that the outer list is
    // back on every way out.
    std::vector<std::string> files = reading.files_being_executed;
    files.push_back(platform::full_path_of_file(*found));
    const scoped_value executing(reading.files_being_executed, std::move(files));
    read_settings_stream(*file, false);
}

void read_config_file(bool redraw) {
    // Having no default file is not an error; the redraw and the unchanged mark below still
    // happen.
    if (std::optional<stream> file = open_input_file_in_program_dir(std::string(default_configuration_name)))
        read_settings_stream(*file, true);
    if (redraw)
        record_and_run_command(command_code::redraw);
    // Last, so that what the settings did to the document does not count as a change to be saved.
    set_doc_unchanged(this_document, true);
}

void read_settings_stream(stream& in, bool is_default) {
    if (!has_current_header(in)) {
        show_warning(is_default ? message::obsolete_default_configuration : message::obsolete_configuration);
        return;
    }
    const line_trust trust = is_default ? line_trust::settings_only : line_trust::any_command;
    // The line handed on is a view into this string and holds until the next read. A plot format
    // takes its own records from the stream, and the loop goes on behind them.
    for (std::string line; read_record(in, line) == record_status::read;)
        execute_setting_line(without_comment(line), in, trust);
}

void execute_setting_line(std::string_view line, stream& in, line_trust trust) {
    if (trim_blanks(line).empty())
        return;
    // Set before either kind of line is handled. The former value comes back afterwards, so an
    // outer line still counts as running when a nested file ends.
    const scoped_value running(reading.running_line, true);
    constexpr std::string_view plot_format_record = "PLOTFORMAT";
    if (const std::string_view command = line.substr(count_leading_blanks(line));
        command.starts_with(plot_format_record)) {
        // An older format stands on the line itself, and the records that follow are not a format's.
        const bool old_form = is_old_plot_format_line(trim_blanks(command.substr(plot_format_record.size())));
        if (!reading_old_format() && !old_form)
            set_default_plot_format(read_plot_format(in));
        // An older format is dropped without a message and never reaches the command parser.
        return;
    }
    const std::optional<engine_command> command = parse_text_command(line);
    // A line that is no command is skipped silently, unlike a command that is refused below.
    if (!command)
        return;
    if (trust == line_trust::settings_only && std::ranges::count(settings_commands, command->code) == 0) {
        show_error_message(message::unrecognized_command);
        return;
    }
    // Not through the queue: whatever else is waiting there must not run in a half-read document.
    execute_command(command->code, command->text);
}

bool settings_reading() {
    return reading.running_line;
}

} // namespace solvane
