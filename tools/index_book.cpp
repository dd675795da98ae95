// index_book BOOK.hbk: writes the book's search files, BOOK.dct and BOOK.rfs, into its section folder.
//
// Every word of a text region is indexed but for the commonest, and every name in an equation.

#include "books/book_contents.h"
#include "books/search_index.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/files/header_records.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "text/coded_text.h"
#include "text/rtf_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace solvane {
namespace {

// Compared with words already in lower case, so entries must be in lower case too. Words of one
// letter, such as "a", are dropped by their length and need no entry.
constexpr std::string_view common_words[] = {"an", "and", "are", "as",   "at",  "be",   "by", "for", "in",
                                             "is", "it",  "of",  "that", "the", "this", "to", "with"};

struct region_text {
    std::string keyword;
    std::string body; // its records, joined
};

// The section's number among the entries, from 0, and the region's in the section, from 1.
using search_hit = std::pair<int, int>;

// In the order in which the search dialog lists them.
struct listing_order {
    // Case decides only between words that are otherwise equal. Without that second comparison the
    // map would take "Sin" and "sin" for one key and merge their hits.
    bool operator()(const std::string& a, const std::string& b) const {
        return equal_ignoring_case(a, b) ? a < b : less_ignoring_case(a, b);
    }
};

using word_index = std::map<std::string, std::set<search_hit>, listing_order>;

stream open_or_fail(const std::string& path) {
    std::optional<stream> file = open_input_file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return std::move(*file);
}

// A hyperlink may hold regions of its own, which are not the section's.
std::vector<region_text> read_regions(stream section) {
    std::vector<region_text> regions;
    bool in_hyperlink = false;
    for (std::string record; read_record(section, record) == record_status::read;) {
        const std::string_view keyword = record_keyword(record);
        // From ATT up to and including ATT_END, records neither start a region nor join the body
        // of the one before.
        if (in_hyperlink || keyword == "ATT")
            in_hyperlink = keyword != "ATT_END";
        else if ((keyword == "TXT" || keyword == "EQN") && scan_region_header(record))
            regions.push_back({std::string(keyword)});
        else if (!regions.empty())
            regions.back().body += record + (regions.back().keyword == "TXT" ? "\n" : "");
    }
    return regions;
}

bool is_word_character(char character) {
    return platform::is_code_page_letter(character) || is_digit(character);
}

// Reading starts at the first brace. With no brace, find() gives npos, which min() turns into the
// size, so the body counts as empty and substr() does not throw.
std::vector<std::string> words_of_text(std::string_view body) {
    const std::string_view rtf = body.substr(std::min(body.find('{'), body.size()));
    std::string plain = visible_characters(read_rtf_text(
                                               rtf, [](std::string_view) { return 0; }, rtf_binary_data::none)
                                               .text);
    // With all other characters made blanks, one separator is enough for the split. "The 2nd
    // x-ray" gives "the", "2nd", "x" and "ray", of which only "ray" passes the tests below.
    std::ranges::replace_if(
        plain, [](char character) { return !is_word_character(character); }, ' ');

    std::vector<std::string> words;
    for (const std::string_view found : split_text(plain, ' ')) {
        const std::string word = to_lower(found);
        if (word.size() > 1 && !is_digit(word.front()) && std::ranges::count(common_words, word) == 0)
            words.push_back(word);
    }
    return words;
}

// A name is stored as "{font tag:text}NAME".
std::vector<std::string> names_of_equation(std::string_view body) {
    constexpr std::string_view name_end = "}NAME";
    std::vector<std::string> names;
    for (std::size_t end = body.find(name_end); end != std::string_view::npos; end = body.find(name_end, end + 1)) {
        // Searches backwards from the end mark for the nearest colon, so "{3:sin}NAME" gives
        // "sin". With no colon, npos + 1 wraps to 0 and the name starts with the body.
        const std::size_t start = body.rfind(':', end) + 1;
        std::string name(body.substr(start, end - start));
        std::erase(name, '\\');
        // Commas separate the fields of a dictionary line, so a name with one cannot be listed.
        // Unlike words of text, names keep their case, and the mark added keeps them apart from
        // those words.
        if (!name.empty() && !is_digit(name.front()) && name.find(',') == std::string::npos)
            names.push_back(name.append(equation_word_mark));
    }
    return names;
}

void index_section(word_index& index, int section, const std::string& path) {
    int ordinal = 0;
    for (const region_text& region : read_regions(open_or_fail(path))) {
        // Regions of both kinds are numbered in one sequence, also those that yield no word.
        ++ordinal;
        // write_search_files() stores each number in two bytes, so neither may pass 32767.
        if (std::max(section, ordinal) > std::numeric_limits<std::int16_t>::max())
            throw std::runtime_error("too many sections or regions at " + path);
        for (const std::string& word :
             region.keyword == "TXT" ? words_of_text(region.body) : names_of_equation(region.body))
            index[word].insert({section, ordinal});
    }
}

void write_book_file(std::string_view extension, std::string_view bytes) {
    const std::string path = platform::join_path(section_folder(), get_book_name() + std::string(extension));
    if (!platform::replace_file(path, bytes))
        throw std::runtime_error("cannot write " + path);
}

void write_search_files(const word_index& index) {
    // Checked before either file is written.
    if (index.size() > most_search_words)
        throw std::runtime_error(format_text("%zu words, where a book may have %zu", index.size(), most_search_words));
    std::string dictionary;
    std::string references;
    for (const auto& [word, hits] : index) {
        // The last field is the offset in the references at which the word's hits begin, so it
        // must be taken before they are added. A hit is four bytes: if the first word has two
        // hits, the second word starts at 8.
        dictionary += format_text("%s,%zu,%zu\r\n", word.c_str(), hits.size(), references.size());
        for (const search_hit& hit : hits) {
            for (const int number : {hit.first, hit.second})
                references.append({static_cast<char>(number), static_cast<char>(number >> 8)});
        }
    }
    write_book_file(dictionary_extension, dictionary);
    write_book_file(references_extension, references);
}

// Reads the contents, makes the book the open one, gathers the words of each section and writes
// both files. The book must be set first, because the lookups of entries, section files and the
// section folder are not given it.
void index_book(const std::string& contents_path) {
    stream file = open_or_fail(contents_path);
    std::optional<book_contents> contents = read_book_contents(file);
    if (!contents)
        throw std::runtime_error(contents_path + " does not begin with \".version 3.0\"");
    set_open_book(platform::full_path_of_file(contents_path), std::move(*contents));

    word_index index;
    for (int section = 0; const book_entry* entry = nth_book_entry(section); ++section)
        index_section(index, section, find_section_file(entry->file).value_or(entry->file));
    // Comes after all sections have been read, so one that cannot be read leaves any earlier
    // search files as they were.
    write_search_files(index);
}

} // namespace
} // namespace solvane

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: index_book BOOK.hbk\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        solvane::index_book(argv[1]);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "index_book: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
