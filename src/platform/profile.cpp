// INI files, edited line by line so that comments and unknown keys stay as the user wrote them.
#include "platform/profile.h"

#include "platform/encoding.h"
#include "platform/files.h"

#include <algorithm>
#include <charconv>

namespace solvane::platform {

namespace {

using line_list = std::vector<std::string>;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // In a blank text nothing is found: the limit then removes all of it, and below `npos + 1`
    // wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks)));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// A missing or unreadable file gives no lines, so lookups in it find nothing.
line_list read_lines(const std::string& path) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    const std::string bytes = read_file(path).value_or("");
    std::string_view rest = bytes;
    // Left in place, the mark would hide a heading on the first line, which must begin with "[".
    if (rest.starts_with(byte_order_mark))
        rest.remove_prefix(byte_order_mark.size());
    line_list lines;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Carriage returns go here and are not put back, so a changed file ends its lines with
        // "\n" alone.
        lines.emplace_back(line.substr(0, line.find_last_not_of('\r') + 1));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    }
    return lines;
}

bool write_lines(const std::string& path, const line_list& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes.append(line).append("\n");
    // Finds the file under another case too, so an existing "WIN.INI" is rewritten and gets no
    // "win.ini" beside it.
    const std::optional<std::string> existing = find_file(path);
    if (existing) {
        // A file that could not be read must not be replaced by the one key that is being set.
        const std::optional<std::string> old = read_file(*existing);
        // When the bytes are already the same, nothing is written and the call succeeds.
        return old && (*old == bytes || replace_file(*existing, bytes));
    }
    // The first setting ever written also creates the folder.
    return make_directory(directory_of(path)) && replace_file(path, bytes);
}

std::optional<std::string_view> section_name(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with('['))
        return std::nullopt;
    // The bracket is at position 1 or later, so the subtraction cannot wrap. If it is missing, the
    // rest of the line is the name; text after it is ignored.
    return trimmed(line.substr(1, line.find(']') - 1));
}

std::optional<std::string_view> key_name(std::string_view line) {
    line = trimmed(line);
    const std::size_t equals = line.find('=');
    if (line.starts_with(';') || equals == std::string_view::npos)
        return std::nullopt;
    return trimmed(line.substr(0, equals));
}

// Expects a line that `key_name` accepted. Only the first "=" divides it, so "a=b=c" has the value
// "b=c". One matching pair of quotes is removed; a single quote mark alone stays.
std::string_view value_of(std::string_view line) {
    const std::string_view value = trimmed(line.substr(line.find('=') + 1));
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// From a section's heading up to the next one; empty when there is no such section.
struct section_lines {
    // This is the heading itself, so a section without keys is still not an empty range. Both
    // iterators are invalid once a line is inserted or erased.
    line_list::iterator first;
    line_list::iterator last;

    [[nodiscard]] line_list::iterator find(std::string_view key) const {
        return std::find_if(first, last, [key](const std::string& line) {
            const auto name = key_name(line);
            return name && same_name_ignoring_case(*name, key);
        });
    }
};

// If a heading occurs twice, only the first of the two sections is seen.
section_lines find_section(line_list& lines, std::string_view section) {
    const auto first = std::ranges::find_if(lines, [section](const std::string& line) {
        const auto name = section_name(line);
        return name && same_name_ignoring_case(*name, section);
    });
    if (first == lines.end())
        return {first, first};
    // The search starts after the heading, which would otherwise end its own section.
    return {first, std::find_if(first + 1, lines.end(), [](const std::string& line) { return section_name(line); })};
}

// False, with nothing changed, for a name or value that would break the line.
bool set_entry(line_list& lines, std::string_view section, const profile_entry& entry) {
    const std::string heading = "[" + std::string(section) + "]";
    const std::string line_text = std::string(entry.key).append("=").append(entry.value);
    // A line break in any part would add lines of its own to the file, and those would be read as
    // other keys or headings.
    if ((heading + line_text).find_first_of("\r\n") != std::string::npos)
        return false;
    const section_lines range = find_section(lines, section);
    if (range.first == range.last) {
        if (!lines.empty())
            lines.emplace_back();
        lines.insert(lines.end(), {heading, line_text});
    } else if (auto line = range.find(entry.key); line != range.last) {
        *line = line_text;
    } else {
        // Puts the new key after the last line that is not blank, ahead of the gap before the next
        // heading: in "[a]", "x=1", "", "[b]" it goes right after "x=1". The section's heading is
        // not blank, so the loop stops there at the latest.
        while (trimmed(line[-1]).empty())
            --line;
        lines.insert(line, line_text);
    }
    return true;
}

} // namespace

// A bare name gets a folder here, so `write_lines` has one to create.
profile::profile(std::string_view path)
    : path_(directory_of(path).empty() ? join_path(settings_directory(), path) : std::string(path)) {}

std::optional<std::string> profile::find(std::string_view section, std::string_view key) const {
    line_list lines = read_lines(path_);
    const section_lines range = find_section(lines, section);
    const auto line = range.find(key);
    if (line == range.last)
        return std::nullopt;
    // Copied, because the value is a view into `lines`, which ends with this call.
    return std::string(value_of(*line));
}

// The fallback stands in only for a missing key; one that is present but empty gives an empty
// string.
std::string profile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    return find(section, key).value_or(std::string(fallback));
}

int profile::number(std::string_view section, std::string_view key, int fallback) const {
    const std::string value = text(section, key);
    if (value.empty())
        return fallback;
    int result = 0;
    // `from_chars` does not accept a plus sign, so it is skipped. "+12pt" gives 12; text without a
    // number, or one too large for an int, leaves the 0.
    std::from_chars(value.data() + (value.starts_with('+') ? 1 : 0), value.data() + value.size(), result);
    return result;
}

std::vector<std::string> profile::keys(std::string_view section) const {
    line_list lines = read_lines(path_);
    const section_lines range = find_section(lines, section);
    std::vector<std::string> names;
    for (auto line = range.first; line != range.last; ++line) {
        // Comments, blank lines and lines without "=" are passed over. A key that stands twice is
        // listed twice.
        if (const auto name = key_name(*line))
            names.emplace_back(*name);
    }
    return names;
}

bool profile::write(std::string_view section, std::string_view key, std::string_view value) const {
    const profile_entry entry{key, value};
    return write(section, std::span(&entry, 1));
}

bool profile::write(std::string_view section, std::span<const profile_entry> entries) const {
    line_list lines = read_lines(path_);
    // The entries change only the lines in memory, so a bad one returns before the file is
    // touched. If a key comes twice, the later value wins.
    for (const profile_entry& entry : entries) {
        if (!set_entry(lines, section, entry))
            return false;
    }
    return write_lines(path_, lines);
}

bool profile::remove(std::string_view section, std::string_view key) const {
    line_list lines = read_lines(path_);
    const section_lines range = find_section(lines, section);
    const auto line = range.find(key);
    // A key that is not there needs no removal, so this succeeds without writing.
    if (line == range.last)
        return true;
    lines.erase(line);
    return write_lines(path_, lines);
}

profile system_profile() {
    return profile("win.ini");
}

} // namespace solvane::platform
