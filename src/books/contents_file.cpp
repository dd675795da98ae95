// The contents file's lines.

#include "books/contents_file.h"

#include "core/base/stream.h"
#include "core/base/text.h"
#include "platform/encoding.h"

#include <algorithm>

namespace solvane {
namespace {

// Turns the text of a contents file into a book_contents. Lines come through read_book_line, which
// drops comments and blank lines before anything else looks at them. read_book_contents checks the
// version on the first useful line, gathers the rest to settle one encoding for the whole file,
// and only then sorts the lines into folders, title and entries. read_book_title is a shorter pass
// of its own that stops at the title and does not check the version.
constexpr double oldest_version = 3.0;

// A semicolon starts a comment, unless a backslash stands before it.
std::string without_comment(std::string_view line) {
    std::string useful;
    for (const char character : line) {
        // The test looks at the text kept so far, so `a\;b;c` gives `a;b`: the first semicolon
        // takes the place of its backslash, the second ends the line.
        if (character == ';' && !useful.ends_with('\\'))
            break;
        if (character == ';')
            useful.pop_back();
        useful += character;
    }
    return useful;
}

// The next line that holds more than blanks and a comment.
std::optional<std::string> read_book_line(stream& input) {
    for (std::string record; read_record(input, record) == record_status::read;) {
        if (std::string line = without_comment(record); !trim_blanks(line).empty())
            return line;
    }
    return std::nullopt;
}

// What follows the keyword and one more character; nothing when the line is no such keyword with a value.
std::optional<std::string_view> keyword_value(std::string_view line, std::string_view keyword) {
    text_scanner scanner(line);
    if (!scanner.literal(keyword) || scanner.at_end())
        return std::nullopt;
    // At least one character is left here, since a line that ends with the keyword was turned away
    // above.
    return scanner.rest().substr(1);
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    for (text_scanner scanner(text); !scanner.at_end();)
        words.emplace_back(scanner.word());
    return words;
}

// "[topic] file [skip] [: title]"
void add_book_entry(book_contents& contents, std::string_view line, platform::text_encoding encoding) {
    const std::size_t colon = line.find(':');
    const std::vector<std::string> words = words_of(line.substr(0, colon));
    if (words.empty())
        return;
    // With two words, a second word `skip` is the mark and not a file: `intro.swd skip` is a
    // skipped file without a topic, while `intro tides.swd` is a topic and its file.
    const bool unnamed_skip = words.size() == 2 && words[1] == "skip";
    const bool has_topic = words.size() >= 2 && !unnamed_skip;
    const book_entry entry{.file = words[has_topic ? 1 : 0],
                           .title = std::string(colon == std::string_view::npos ? "" : line.substr(colon + 1)),
                           .skip = unnamed_skip || (words.size() > 2 && words[2] == "skip")};
    if (!unnamed_skip) {
        // The index is the place the entry is about to take in `entries`, so it must be read
        // before the push_back below. Topic and file name both lead to it; an unnamed skip gets no
        // name and cannot be looked up.
        const int index = static_cast<int>(contents.entries.size());
        contents.topics.set_topic_entry(words[0], index, encoding);
        contents.topics.set_topic_entry(entry.file, index, encoding);
    }
    contents.entries.push_back(entry);
}

bool has_current_version(stream& input) {
    const std::string line = read_book_line(input).value_or("");
    text_scanner scanner(line);
    // A version that cannot be read as a number counts as 0 and is refused like an old one.
    return scanner.literal(".version") && scanner.real().value_or(0) >= oldest_version;
}

} // namespace

std::optional<book_contents> read_book_contents(stream& input) {
    if (!has_current_version(input))
        return std::nullopt;
    std::vector<std::string> lines;
    while (std::optional<std::string> line = read_book_line(input))
        lines.push_back(std::move(*line));
    // An editor writes the whole file in one encoding; a name alone may read as UTF-8 by chance.
    const platform::text_encoding encoding = std::ranges::all_of(lines, platform::is_utf8)
                                                 ? platform::text_encoding::utf8
                                                 : platform::text_encoding::windows_1252;
    book_contents contents;
    std::string folders;
    for (const std::string& line : lines) {
        if (const auto path = keyword_value(line, ".path"))
            folders.append(*path).push_back(' '); // each line adds its folders
        else if (const auto title = keyword_value(line, ".title"))
            contents.title = *title;
        else if (line.find(".license_info") == std::string::npos)
            add_book_entry(contents, line, encoding);
    }
    // `.path a b` and `.path c` give a, b and c; the blank added after each line keeps b and c
    // apart.
    contents.path_list = words_of(folders);
    return contents;
}

std::string read_book_title(const std::string& path) {
    std::optional<stream> input = open_input_file(path);
    // A file that cannot be opened gives the same empty title as one without a title line.
    if (!input)
        return {};
    while (const std::optional<std::string> line = read_book_line(*input)) {
        if (text_scanner scanner(*line); scanner.literal(".title"))
            return std::string(trim_blanks(scanner.rest()));
    }
    return {};
}

} // namespace solvane
