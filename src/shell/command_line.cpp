// What the command line asks for.

#include "shell/command_line.h"

#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/text.h"

namespace solvane {
namespace {

// Turns the arguments into a command_line: files are looked up as they come, -F names a section
// and -R a configuration, with / allowed in place of - and either case of the letter. A missing
// file becomes a complaint, and reading goes on. The configuration is looked up after the loop.
constexpr std::string_view worksheet_extension = ".swd";
constexpr std::string_view book_extension = ".hbk";
constexpr std::string_view configuration_extension = ".swc";

constexpr char section_switch = 'F';
constexpr char configuration_switch = 'R';

// "/" also starts an absolute path.
bool is_switch(const std::string& argument) {
    // /F is a switch, but /work/beam.swd is a path because of its second slash, and /beam is one
    // if such a file exists.
    if (argument.starts_with('/'))
        return argument.find('/', 1) == std::string::npos && !platform::file_exists(argument);
    return argument.starts_with('-');
}

std::optional<std::string> locate(const std::string& name) {
    const auto path = platform::find_file(name);
    return path ? std::optional(platform::full_path_of_file(*path)) : std::nullopt;
}

void add_file(command_line& line, const std::string& argument) {
    const bool is_book = argument.size() > book_extension.size() && ends_with_ignoring_case(argument, book_extension);
    const std::string name = is_book ? argument : add_default_extension(argument, worksheet_extension);
    const auto path = locate(name);
    if (!path)
        line.complaints.push_back(format_message(message::cannot_open_argument, name.c_str()));
    else if (is_book)
        line.book = *path;
    else
        line.worksheets.push_back(*path);
}

void add_configuration(command_line& line, const std::string& argument) {
    const std::string name = add_default_extension(argument, configuration_extension);
    if (const auto path = locate(name))
        line.configuration = *path;
    else if (line.complaints.empty())
        line.complaints.push_back(format_message(message::cannot_open_configuration, name.c_str()));
}

} // namespace

command_line read_command_line(std::span<const std::string> arguments) {
    command_line line;
    std::string configuration;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!is_switch(argument)) {
            add_file(line, argument);
            continue;
        }
        // A lone - has no letter and is passed over like an unknown switch.
        const char letter = argument.size() > 1 ? to_upper(argument[1]) : '\0';
        if (letter != section_switch && letter != configuration_switch)
            continue;

        std::string name = argument.substr(2);
        // Both -Rname and -R name work; the index moves on so that the name is not read again as a
        // file.
        if (name.empty() && i + 1 < arguments.size())
            name = arguments[++i];
        if (name.empty())
            continue;
        // Section 1.2 is kept as 1_2.swd.
        if (letter == section_switch)
            line.section = replace_char(name, '.', '_').append(worksheet_extension);
        else
            configuration = name;
    }
    // Waits until the files are read, because a missing configuration is complained about only if
    // there is no complaint yet. Of several -R switches the last one counts.
    if (!configuration.empty())
        add_configuration(line, configuration);
    return line;
}

} // namespace solvane
