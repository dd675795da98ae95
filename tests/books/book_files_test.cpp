// The contents file and the search files.

#include "books/contents_file.h"
#include "books/search_index.h"
#include "core/base/stream.h"

#include <gmock/gmock.h>

namespace solvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Checks the readers of a book's contents file and of its search files on small texts held in
// memory. The helpers wrap a text in a stream and pass on the reader's optional result, so a
// refused file shows as an empty optional and not as an empty list. The contents tests go on to
// look up topics by name, and the search tests pass from the word list to the references that its
// entries point at.
std::optional<book_contents> contents_of(std::string text) {
    stream input(std::move(text));
    return read_book_contents(input);
}

std::optional<std::vector<search_word_entry>> words_of(std::string text) {
    stream input(std::move(text));
    return hbk_load_word_list(input);
}

TEST(contents_file, needs_its_version_first) {
    // Refused are an empty file, a version that comes after an entry, one that is too low and one
    // that is no number.
    for (const char* text : {"", "a.swd\n.version 3", ".version 2.9", ".version x"})
        EXPECT_FALSE(contents_of(text)) << text;
    EXPECT_TRUE(contents_of(" ; comment\n\n  .version 3"));
}

TEST(contents_file, lists_entries_and_names_them) {
    // A later .title replaces the earlier one, while .path lines add up. An escaped semicolon
    // belongs to the file name, and only the first colon parts the name from the title.
    const book_contents book = *contents_of(".version 3.0\n.title Old\n.title New ; later\n.path one  two\n"
                                            ".path three\nx .license_info y\n"
                                            "a.swd\\;b: First: part\n"
                                            "TOC toc.swd\nTOC new.swd other\n"
                                            "hidden.swd skip\napp appendix.swd skip:A\n");
    EXPECT_EQ(book.title, "New ");
    EXPECT_THAT(book.path_list, ElementsAre("one", "two", "three"));
    EXPECT_THAT(book.entries, ElementsAre(FieldsAre("a.swd;b", " First: part", false), FieldsAre("toc.swd", "", false),
                                          FieldsAre("new.swd", "", false), FieldsAre("hidden.swd", "", true),
                                          FieldsAre("appendix.swd", "A", true)));
    // TOC names entries 1 and 2, and the later one wins. Case does not matter in the lookup.
    EXPECT_EQ(book.topics.topic_entry("toc"), 2);
    EXPECT_EQ(book.topics.topic_entry("Appendix.SWD"), 4);
    EXPECT_FALSE(book.topics.topic_entry("hidden.swd"));
}

// The contents file is read in one encoding as a whole, and a link in its own: a Windows-1252 topic whose accented
// capital stands before a "…" is that, though its bytes alone read as UTF-8, and a UTF-8 book's topics are its letters.
TEST(contents_file, names_its_topics_in_the_encoding_of_the_whole_file) {
    struct reach {
        std::string_view link;
        std::optional<int> entry;
    };
    // In the first book, FC before an n cannot be UTF-8, which settles the encoding of the whole
    // file. In the second, the link EA is not UTF-8 by itself, so it is read as ê and finds entry
    // 0.
    const struct {
        std::string contents;
        std::vector<reach> links;
    } books[] = {
        {".version 3\n.title gr\xFCne\nCAF\xC9\x85 a.swd\n\xC9T\xC9\x94 b.swd\n",
         {{"caf\xE9\x85", 0}, {"CAF\xC9\x85", 0}, {"\xE9t\xE9\x94", 1}, {"caf\xC9", std::nullopt}}},
        {".version 3\n.title grüne\nÊ e.swd\nÚ u.swd\n",
         {{"ê", 0}, {"E.SWD", 0}, {"ú", 1}, {"\xEA", 0}, {"Ì", std::nullopt}, {"\xC3\x8A", 0}}},
    };
    for (const auto& [contents, links] : books) {
        const book_contents book = *contents_of(contents);
        for (const auto& [link, entry] : links)
            EXPECT_EQ(book.topics.topic_entry(link), entry) << link;
    }
}

TEST(search_files, list_the_words_that_have_hits_up_to_a_limit) {
    // A word without hits and a line without its third field are both left out.
    EXPECT_THAT(*words_of("sin[E],3,120\ncos,0,0\ntan,1\n[E],1,4\n"),
                ElementsAre(FieldsAre("sin  [Eq]", 3, 120), FieldsAre("[E]", 1, 4)));
    std::string many;
    for (std::size_t word = 0; word < most_search_words; ++word)
        many += "w,1,0\n";
    EXPECT_TRUE(words_of(many));
    // One word above the limit refuses the whole list instead of shortening it.
    EXPECT_FALSE(words_of(many + "w,1,0\n"));
}

TEST(search_files, group_the_hits_that_are_really_there) {
    // The length is given because the text holds zero bytes. From offset 2 it reads as pairs of
    // two-byte numbers, low byte first: (3, 5), (3, 265), (7, 2), where 9 + 1 * 256 is 265. The
    // last byte is no whole pair, and the huge hit count must not lead past it.
    const std::string references("..\3\0\5\0\3\0\x09\1\7\0\2\0\7", 15);
    EXPECT_THAT(hbk_load_references(references, {"w", 2000000000, 2}),
                ElementsAre(FieldsAre(3, ElementsAre(5, 265)), FieldsAre(7, ElementsAre(2))));
    // An offset before the start or past the end of the references gives no groups.
    EXPECT_THAT(hbk_load_references(references, {"w", 1, -4}), IsEmpty());
    EXPECT_THAT(hbk_load_references(references, {"w", 1, 400}), IsEmpty());
}

} // namespace
} // namespace solvane
