// Reading, searching and annotating books in the running program.

#include "books/assign_action_dialog.h"
#include "books/book_list.h"
#include "books/book_search.h"
#include "books/book_window.h"
#include "books/edited_sections.h"
#include "books/navigation.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/region_list.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "resources/menu_id.h"
#include "shell/services.h"
#include "support/demo_book.h"
#include "support/equation_text.h"
#include "support/failing_write.h"
#include "support/fixtures.h"
#include "support/read_only_folder.h"
#include "support/run_tool.h"
#include "text/text_editor.h"

namespace solvane::test {
namespace {

using platform::answer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

// The linked region lies here in the sections whose links these tests follow.
constexpr platform::point heading{16, 20};
constexpr platform::point blank_space{300, 20}; // a section takes edits only down to its last region
// The count before any edit. One annotation or equation makes it five, which is how the tests tell
// an edited section from the author's.
constexpr int regions_in_waves = 4;

class books : public program {
protected:
    // Dropping the contents file opens the book at its first section.
    void open_demo() { drop_files({write_demo_book(home())}); }

    // Dropping a section instead of the contents file opens the book around it, so the caption
    // still names the book and the reader starts in Waves.
    void open_waves() {
        write_demo_book(home());
        drop_files({home().path("demo/waves.swd")});
    }

    // The quote typed at the crosshair starts a text region. Nothing clicks away afterwards, so
    // the region is still being typed in when the next command arrives.
    void annotate() {
        click(blank_space);
        type("\"note");
    }

    // Tests call this ahead of the first action that depends on the settings.
    void write_settings(const std::string& text) const { home().write(".config/solvane/slvn.ini", text); }

    // A book whose sections are all the demonstration's start page.
    void open_book_of(const std::vector<std::string>& files, const std::string& more_lines = {}) {
        // The demonstration has to be on disk first, because its start page is read back for each
        // section below.
        write_demo_book(home());
        // The extra lines come before the entries for the files, so they can set options or list
        // sections of their own. Each file serves as its own title: a.swd is shown as "Other:
        // a.swd".
        std::string contents = ".version 3\n.title Other\n" + more_lines;
        for (const std::string& file : files) {
            home().write("other/" + file, home().read("demo/start.swd"));
            contents += file + ": " + file + "\n";
        }
        drop_files({home().write("other.hbk", contents)});
    }

    // The dialog stays open and is handed back, so that the caller can read the result and go on
    // to the hits. The beginning of a word is enough, as "wav" finds "waves".
    dialog_user search_for(std::string_view word) {
        command(menu_id::search_book);
        dialog_user search = dialog("Search Book");
        search.fill(book_search_control::typed_word, word);
        search.click(book_search_control::search);
        return search;
    }
};

TEST_F(books, a_reader_turns_pages_follows_a_link_and_goes_back) {
    open_demo();
    EXPECT_EQ(caption(), "Demo: Start");
    command(menu_id::next_section);
    EXPECT_EQ(caption(), "Demo: Contents");
    // The heading of the contents section is a link to Waves; back then returns to where the link
    // was followed, not to the section before it in the book.
    double_click(heading);
    EXPECT_EQ(caption(), "Demo: Waves");
    EXPECT_EQ(shown_result(4), "6");
    command(menu_id::book_back);
    EXPECT_EQ(caption(), "Demo: Contents");
    command(menu_id::book_index);
    // Turning the page from the index stays there, and the check for boxes at the end shows that
    // no message comes of it either.
    command(menu_id::next_section);
    EXPECT_EQ(caption(), "Demo: Index");
    EXPECT_THAT(take_boxes(), IsEmpty());
}

TEST_F(books, turning_pages_keeps_a_zoomed_view_the_size_of_its_window) {
    open_demo();
    for (const char* zoom : {"50", "200"}) {
        post_command(command_code::zoom, zoom);
        // Measured after zooming, so a section loaded at the default zoom on either turn would
        // give a different size.
        const int height = view_height(this_document);
        const int width = view_width(this_document);
        command(menu_id::next_section);
        command(menu_id::previous_section);
        EXPECT_EQ(view_height(this_document), height) << zoom;
        EXPECT_EQ(view_width(this_document), width) << zoom;
    }
}

TEST_F(books, a_missing_section_does_not_bar_the_way) {
    // The contents list four entries: first, missing, first and last. Three turns reach the last
    // one whether the missing entry takes a turn or is passed over. The files are not in the
    // folder that .path names, yet they must be found.
    open_book_of({"first.swd", "last.swd"}, ".path elsewhere\nfirst.swd\nmissing.swd\n");
    command(menu_id::next_section);
    command(menu_id::next_section);
    command(menu_id::next_section);
    EXPECT_EQ(caption(), "Other: last.swd");
}

// A section calculates as it is first drawn, which may take a while; the window is named for it meanwhile.
TEST_F(books, a_section_is_named_while_it_first_calculates) {
    open_book_of({"first.swd", "writes.swd"});
    // Writing a file outside the book's folder asks first, in the middle of the calculation.
    home().write("other/writes.swd", ".SLVN 303020000 1 74 1 0\n.CMD FILENAME f " + home().path("out.prn") +
                                         "\n.EQN 2 1 1 0\nWRITEPRN({0:f}NAME):3\x11\n");
    std::vector<std::string> named;
    // The responder runs while the box is up, inside the command that turns the page, so it sees
    // the caption in the middle of the calculation. Answering no leaves the file unwritten.
    platform::set_message_box_responder([this, &named](const platform::message_box&) {
        named.push_back(caption());
        return answer::no;
    });
    command(menu_id::next_section);
    // One entry means that the question came once, and its text that the new name was already in
    // place by then.
    EXPECT_THAT(named, ElementsAre("Other: writes.swd"));
    EXPECT_EQ(caption(), "Other: writes.swd");
}

TEST_F(books, the_palette_turns_pages_too) {
    open_demo();
    command(menu_id::book_controls);
    dialog("Book Controls").click(book_button_control::index);
    EXPECT_EQ(caption(), "Demo: Index");
    // Close goes to the palette, which has stayed open while the page turned.
    command(menu_id::close);
    EXPECT_FALSE(has_dialog("Book Controls"));
}

TEST_F(books, a_refused_book_leaves_the_open_one_whole) {
    open_demo();
    // The first book is refused for its version, the second because no contents file goes with the
    // section. Each reports once, in the order dropped.
    drop_files({home().write("elsewhere/old.hbk", ".version 2.9\n"), home().path("missing/a.swd")});
    EXPECT_THAT(take_boxes(), ElementsAre("Obsolete Book Format.", "Couldn't open book contents file."));
    // Moving from Start to Contents shows that both the open book and the reader's place in it
    // have survived.
    command(menu_id::next_section);
    EXPECT_EQ(caption(), "Demo: Contents");
}

TEST_F(books, names_are_found_whatever_their_case_and_folder) {
    // The folder's name has a space, letters beyond ASCII and a dot that begins no file extension.
    const std::string folder = "my \xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB8.v2/";
    drop_files({write_demo_book(home(), folder, true)});
    command(menu_id::next_section);
    double_click(heading);
    EXPECT_EQ(shown_result(4), "6");
    // The copy is saved under this folder too. Leaving the section and following the link again
    // has to find it there, which the star in the caption confirms.
    annotate();
    command(menu_id::save_edited_section);
    command(menu_id::book_back);
    double_click(heading);
    EXPECT_EQ(caption(), "Demo:* Waves");
    EXPECT_EQ(search_for("wav")->text(book_search_control::result), "Found 2  <waves>:");
}

// Accented capitals are matched as A to Z are: the indexer lists a word in its small letters and takes Œ for a letter,
// a link reaches a topic and a file named in other capitals, and Search Book selects the word typed in capitals.
TEST_F(books, accented_capitals_are_matched_whatever_their_case) {
    // Builds a section with one text region, which carries the link that a double click on the
    // heading follows.
    const auto section = [](std::string_view words, std::string_view link) {
        return ".SLVN 303020000 0 0 1 0\n.TXT 3 1 1 0\nCg a30.0,30.0,40\n{\\rtf1\\ansi " + std::string(words) +
               "}\n.ATT\n.GOTO " + std::string(link) + "\n.ATT_END\n";
    };
    // The link is spelt in capitals throughout, the topic in the contents with small letters after
    // the first, so the two bytes for the accented letter differ.
    home().write("accents/toc.swd", section("Go to summer", "\xC9T\xC9"));
    home().write("accents/words.swd", section(R"(zebra \'c9t\'e9 \'8cuvre apple)", "\x9Cuvre.swd"));
    // On disk the name is in UTF-8 and small letters, while the contents give it in Windows-1252
    // capitals. Opening it takes both a conversion and a match without regard to case.
    home().write("accents/\xC5\x93uvre.swd", section("The works", "toc"));
    const std::string book = home().write("accents.hbk", ".version 3.0\n.title Accents\nTOC toc.swd: Contents\n"
                                                         "\xC9t\xE9 words.swd: Words\n\x8CUVRE.SWD: Works\n");
    run_tool(INDEX_BOOK " '" + book + "'");
    // Each line holds a word, its number of hits and the offset of its first hit. A hit takes 4
    // bytes, so with one hit each the offsets run 0, 4, 8. The order is by byte value, which puts
    // the accented words after zebra. "To" and "the" are left out.
    EXPECT_EQ(home().read("accents/accents.dct"), "apple,1,0\r\ngo,1,4\r\nsummer,1,8\r\nworks,1,12\r\nzebra,1,16\r\n"
                                                  "\x9Cuvre,1,20\r\n\xE9t\xE9,1,24\r\n");

    drop_files({book});
    double_click(heading);
    EXPECT_EQ(caption(), "Accents: Words");
    double_click(heading);
    EXPECT_EQ(caption(), "Accents: Works");
    command(menu_id::search_book);
    dialog_user search = dialog("Search Book");
    search.fill(book_search_control::typed_word, "\xC9T\xC9");
    // Counted from 0, this is the last of the seven words in the dictionary above.
    EXPECT_EQ(search->selection(book_search_control::words), 6);
    search.click(book_search_control::search);
    EXPECT_EQ(search->text(book_search_control::result), "Found 1  <\xE9t\xE9>:");
}

// A book may be spelt in Windows-1252, as its format has it, or in UTF-8, as the desktop's editors write it. In
// either, a link reaches the topic that it spells in small letters and no other, though in UTF-8 the bytes of Ê and Ú,
// or of Κ and Ί, differ only where a capital and a small letter of Windows-1252 do; the Books menu and Select Book
// show the title with each word's first letter a capital; the indexer lists the words in small letters, and Search
// Book finds one typed in capitals.
struct spelt_book {
    // Names the contents file, the folder of the sections and the dictionary in it.
    std::string name;
    std::vector<std::pair<std::string, std::string>> topics; // each topic, and a link to it in its small letters
    // As the contents file spells it, in the book's own encoding.
    std::string title;
    std::string shown_title; // as the menu shows it, in UTF-8
    std::string text;        // of the contents section
    // The words are expected in Windows-1252 whichever encoding the book has.
    std::string dictionary;
    // The beginning of a word in capitals, in the encoding of the book.
    std::string typed;
    std::string found;
};

// In UTF-8, Ê is C3 8A and Ú is C3 9A. As Windows-1252, 8A and 9A are Š and š, a capital and its
// small letter, so matching byte by byte would take Ê for Ú. The first book uses those same bytes
// as a true pair, which must match.
const spelt_book spelt_books[] = {
    {"windows",
     {{"\xC9t\xE9", "\xE9T\xC9"}, {"\xDA", "\xFA"}, {"\x8A", "\x9A"}, {"\x8C", "\x9C"}, {"\xDE", "\xFE"}},
     "gr\xFCne w\xF6rter \xE9T\xC9",
     "Grüne Wörter Été",
     R"({\rtf1\ansi Gr\'fcne \'c9T\'c9 \'8cuvre})",
     "gr\xFC"
     "ne,1,0\r\n\x9Cuvre,1,4\r\n\xE9t\xE9,1,8\r\n",
     "\x8CU",
     "Found 1  <\x9Cuvre>:"},
    {"utf8",
     {{"Ê", "ê"}, {"Ú", "ú"}, {"Κ", "κ"}, {"Ί", "ί"}, {"К", "к"}, {"Њ", "њ"}, {"Č", "č"}, {"Ĝ", "ĝ"}, {"Þ", "þ"}},
     "grüne wörter ÉTÉ κόσμος",
     "Grüne Wörter Été Κόσμος",
     R"({\rtf1\ansi\ansicpg65001 Grüne ÉTÉ Œuvre})",
     "gr\xFC"
     "ne,1,0\r\n\x9Cuvre,1,4\r\n\xE9t\xE9,1,8\r\n",
     "ÉT",
     "Found 1  <\xE9t\xE9>:"},
};

TEST_F(books, a_book_in_either_encoding_meets_only_its_own_letters) {
    const auto section = [](std::string_view text, std::string_view link) {
        return ".SLVN 303020000 0 0 1 0\n.TXT 3 1 1 0\nCg a30.0,30.0,40\n" + std::string(text) + "\n.ATT\n.GOTO " +
               std::string(link) + "\n.ATT_END\n";
    };
    // Words of a single letter do not reach the dictionary, so it lists the words of the contents
    // section alone.
    const std::string_view filler = R"({\rtf1\ansi x x x x x x x x})";
    for (const spelt_book& book : spelt_books) {
        std::string contents = ".version 3.0\n.title " + book.title + "\nTOC toc.swd: Contents\n";
        for (std::size_t at = 0; at < book.topics.size(); ++at) {
            // The links form a ring: the contents lead to the first topic, each topic to the next,
            // and the last back to the contents.
            const std::string next = at + 1 < book.topics.size() ? book.topics[at + 1].second : "toc";
            home().write(book.name + "/s" + std::to_string(at) + ".swd", section(filler, next));
            contents += book.topics[at].first + " s" + std::to_string(at) + ".swd: S" + std::to_string(at) + "\n";
        }
        home().write(book.name + "/toc.swd", section(book.text, book.topics.front().second));
        home().write(book.name + ".hbk", contents);
    }

    std::vector<std::string> shown_titles;
    for (const spelt_book& book : spelt_books) {
        SCOPED_TRACE(book.name);
        // The indexer has to run before the search below, which reads the dictionary that it
        // writes.
        run_tool(INDEX_BOOK " '" + home().path(book.name + ".hbk") + "'");
        EXPECT_EQ(home().read(book.name + "/" + book.name + ".dct"), book.dictionary);

        drop_files({home().path(book.name + ".hbk")});
        // Section numbers follow the order of the topics, so a link that reached a lookalike topic
        // would show another number here.
        for (std::size_t at = 0; at < book.topics.size(); ++at) {
            double_click(heading);
            EXPECT_THAT(caption(), testing::EndsWith(": S" + std::to_string(at)));
        }
        double_click(heading);
        EXPECT_THAT(caption(), testing::EndsWith(": Contents"));
        EXPECT_EQ(search_for(book.typed)->text(book_search_control::result), book.found);
        shown_titles.push_back(book.shown_title);
    }
    // Menu and dialog texts and the expected titles go through the same conversion, so they are
    // compared in one form.
    const auto as_shown = [](const std::vector<std::string>& texts) {
        std::vector<std::string> shown;
        std::ranges::transform(texts, std::back_inserter(shown), platform::to_display_text);
        return shown;
    };
    // The menu has other items besides the titles, whereas the dialog must list these two books
    // and nothing more.
    EXPECT_THAT(as_shown(menu_texts("Books")), testing::IsSupersetOf(shown_titles));
    // The handler is set before the dialog runs, since the call below does not return until the
    // dialog is closed.
    on_dialog([&](dialog_user& pick) {
        EXPECT_THAT(as_shown(pick->entries(pick_book_control::books)), UnorderedElementsAreArray(shown_titles));
        pick.cancel();
    });
    EXPECT_FALSE(run_pick_book_dialog(0));
    EXPECT_THAT(take_boxes(), IsEmpty());
}

// A dictionary that another tool wrote may spell its words in UTF-8: a word typed in other capitals selects the word
// of its own letters, not one whose bytes differ where a capital and a small letter of Windows-1252 do.
TEST_F(books, search_book_selects_a_word_of_a_dictionary_in_utf_8) {
    open_demo();
    home().write("demo/demo.dct", "Úbung,1,0\r\nÊtre,1,0\r\nΊris,1,0\r\nΚappa,1,0\r\n");
    command(menu_id::search_book);
    dialog_user search = dialog("Search Book");
    // The typed text may be a Windows-1252 byte or UTF-8: EA is ê and selects Être, FA is ú and
    // selects Úbung. The numbers are positions in the dictionary above, from 0.
    const std::pair<std::string_view, int> typed[] = {{"\xEA", 1}, {"ÊT", 1}, {"\xFA", 0}, {"κ", 3}, {"ί", 2}};
    for (const auto& [word, selected] : typed) {
        search.fill(book_search_control::typed_word, word);
        EXPECT_EQ(search->selection(book_search_control::words), selected) << word;
    }
}

TEST_F(books, a_popup_shows_its_note_and_an_equation_copies_to_the_scratchpad) {
    open_waves();
    double_click(heading);
    EXPECT_TRUE(is_popup_shown());
    click(blank_space);
    EXPECT_FALSE(is_popup_shown());

    // The drag runs across the equation below the heading and selects it for the copy.
    drag({200, 44}, {2, 62});
    command(menu_id::copy);
    // The scratchpad becomes the active document, so the paste and the saved text below are its
    // own, not the book's.
    command(menu_id::scratchpad);
    command(menu_id::paste);
    EXPECT_THAT(saved_text(), testing::HasSubstr("{0:a}NAME:3"));
}

TEST_F(books, a_links_prompt_goes_once_the_pointer_has_left_the_link_or_the_window_or_its_note_was_shown) {
    constexpr std::string_view prompt = "Double-click for a note";
    write_demo_book(home());
    std::string waves = home().read("demo/waves.swd");
    // The prompt goes in among the attributes of the link. Were there no .POPUP line in the
    // section, insert would throw and the test would stop here.
    waves.insert(waves.find(".POPUP"), ".STATUS " + std::string(prompt) + "\n");
    drop_files({home().write("demo/waves.swd", waves)});
    const auto move_to = [&](platform::point at) {
        mouse({platform::mouse_action::move, platform::mouse_button::none, at, {}});
    };

    click(heading);
    EXPECT_EQ(status(), prompt);
    // A small move that stays on the link must not clear the prompt.
    move_to({heading.x + 2, heading.y + 1});
    EXPECT_EQ(status(), prompt);
    move_to(blank_space);
    EXPECT_EQ(status(), "");
    click(heading);
    // The position is still that of the link, so the action alone tells that the pointer has left
    // the window.
    mouse({platform::mouse_action::leave, platform::mouse_button::none, heading, {}});
    EXPECT_EQ(status(), "");

    double_click(heading);
    ASSERT_TRUE(is_popup_shown());
    // The pointer has not moved off the link, yet closing the note must not bring the prompt back.
    press("Esc");
    EXPECT_FALSE(is_popup_shown());
    EXPECT_EQ(status(), "");
}

TEST_F(books, paste_actions_need_a_companion_and_report_what_happened) {
    // The attributes are made by hand and passed straight to navigation, so no region in the book
    // needs to hold such a link.
    const region_attributes paste_note{.action = region_action::paste_file, .target_text = "note.swd"};
    open_demo();
    book_navigate(paste_note);
    EXPECT_THAT(take_boxes(), ElementsAre("No window to receive paste."));

    // With the scratchpad open there is a document to receive the paste, and the outcome moves
    // from a box to the status line.
    command(menu_id::scratchpad);
    book_navigate(paste_note);
    EXPECT_EQ(status(), "Region(s) pasted to active document");
    book_navigate({.action = region_action::paste_file, .target_text = "waves"});
    EXPECT_EQ(status(), "Can't paste expression here.");
    // The note's region is still alone: the refused paste added nothing.
    EXPECT_EQ(region_count(), 1);
}

TEST_F(books, a_search_lists_sections_and_goes_to_hits_without_losing_edits) {
    open_waves();
    annotate();
    dialog_user search = search_for("waves");
    // The mark [Eq] sets a name found in equations apart from a word of the text.
    EXPECT_THAT(search->entries(book_search_control::words), ElementsAre("a  [Eq]", "waves"));
    EXPECT_EQ(search->text(book_search_control::result), "Found 2  <waves>:");
    EXPECT_THAT(search->entries(book_search_control::sections), ElementsAre("Contents  (1)", "Waves  (1)"));

    // This goes to the section that is already open with an unsaved note, which must outlast the
    // jump.
    search.double_click(book_search_control::sections, 1);
    search.click(book_search_control::next_hit);
    // The button goes grey at the last hit, so a reader cannot step past the end.
    EXPECT_FALSE(search->is_enabled(book_search_control::next_hit));
    search.double_click(book_search_control::sections, 0);
    EXPECT_EQ(caption(), "Demo: Contents");

    search.choose(book_search_control::sections, 1);
    // Answers are queued before the click that raises the question. With no, the reader's edited
    // section comes back with its fifth region; with yes, further down, the author's four.
    answer_box(answer::no);
    search.click(book_search_control::go_to_section);
    EXPECT_EQ(region_count(), regions_in_waves + 1);
    search.double_click(book_search_control::sections, 0);
    answer_box(answer::yes);
    search.double_click(book_search_control::sections, 1);
    EXPECT_EQ(region_count(), regions_in_waves);
}

// An index made for another edition may name a section that the book lacks: that hit is not listed, and every line
// goes to its own section.
TEST_F(books, a_hit_in_a_section_the_book_lacks_is_not_listed) {
    write_demo_book(home());
    home().write("demo/demo.dct", "a[E],2,0\nwaves,3,8\n");
    // Each hit is two 16-bit numbers, low byte first, and the first is the section. The entry for
    // waves starts at offset 8, past the two hits of a, and so covers sections 1, 9 and 2. The
    // book has no section 9.
    home().write("demo/demo.rfs", std::string{2, 0, 2, 0, 2, 0, 3, 0, 1, 0, 1, 0, 9, 0, 1, 0, 2, 0, 1, 0});
    drop_files({home().path("demo.hbk")});
    dialog_user search = search_for("waves");
    // The total still counts all three hits of the dictionary, though two lines are listed.
    EXPECT_EQ(search->text(book_search_control::result), "Found 3  <waves>:");
    EXPECT_THAT(search->entries(book_search_control::sections), ElementsAre("Contents  (1)", "Waves  (1)"));
    search.double_click(book_search_control::sections, 1);
    EXPECT_EQ(caption(), "Demo: Waves");
    search.click(book_search_control::next_hit);
    EXPECT_FALSE(search->is_enabled(book_search_control::next_hit));
    search.double_click(book_search_control::sections, 0);
    EXPECT_EQ(caption(), "Demo: Contents");
}

TEST_F(books, text_found_in_an_authors_region_is_let_go_at_the_next_click) {
    open_waves();
    post_command(command_code::search, "+ave");
    EXPECT_EQ(get_text_selection_string(), "ave");
    click(blank_space);
    EXPECT_TRUE(text_selection_empty());
    // Were the found text still selected, this typing would be aimed at the author's region and
    // the count would not grow.
    type("c:1\n");
    EXPECT_EQ(region_count(), regions_in_waves + 1);
}

TEST_F(books, edits_are_kept_saved_viewed_and_restored) {
    open_waves();
    const std::string original = home().read("demo/waves.swd");
    annotate();
    // Leaving and returning without saving shows that the edits are held in memory, before any
    // copy exists.
    command(menu_id::next_section);
    command(menu_id::book_back);
    EXPECT_EQ(region_count(), regions_in_waves + 1);

    EXPECT_TRUE(pick_menu("Books/Save Edited Section"));
    // The copy stands beside the section with its last letter changed to u, and the section itself
    // must keep every byte.
    EXPECT_THAT(home().read("demo/waves.swu"), StartsWith(".SWDCOMPRESSION"));
    EXPECT_EQ(caption(), "Demo:* Waves");
    EXPECT_EQ(home().read("demo/waves.swd"), original);

    command(menu_id::view_original_section);
    EXPECT_EQ(region_count(), regions_in_waves);
    command(menu_id::view_edited_section);
    // The link on the heading has to survive being written to the copy and read back. The box is
    // given as row and column, so y comes before x.
    EXPECT_NE(region_at_box(this_document, box_at({heading.y, heading.x}))->attributes, nullptr);
    EXPECT_EQ(region_count(), regions_in_waves + 1);

    // Restoring asks for confirmation, and the answer has to be waiting before the command.
    answer_box(answer::ok);
    command(menu_id::restore_original_section);
    EXPECT_FALSE(platform::file_exists(home().path("demo/waves.swu")));
    EXPECT_EQ(caption(), "Demo: Waves");
}

TEST_F(books, a_section_saved_over_from_the_book_window_forgets_its_kept_edits) {
    open_waves();
    annotate();
    command(menu_id::next_section);
    // The section now shown is written over the file of the one that was edited.
    post_command(command_code::save, std::to_string(find_doc_of_kind_1()) + " " + home().path("demo/waves.swd"));
    command(menu_id::book_back);
    // The one region is what was just written. Kept edits laid over it would show five.
    EXPECT_EQ(region_count(), 1);
}

TEST_F(books, the_readers_own_text_shows_in_the_annotation_colour_while_edits_are_highlighted) {
    // The annotation colour is red; the authors' text and the crosshair stay as they are.
    const auto reddish_pixels = [&] {
        // Red has to exceed both other channels by more than this, which leaves out greys and
        // faint tints at the edges of letters.
        constexpr int clearly = 96;
        return std::ranges::count_if(document_image().pixels, [](platform::color pixel) {
            return pixel.red > pixel.green + clearly && pixel.red > pixel.blue + clearly;
        });
    };
    const auto highlight = [&](bool on) {
        post_command(command_code::book_choice, on ? "1" : "0");
        // The command is posted, so the window has to catch up before its pixels are counted.
        settle();
    };
    open_waves();
    const auto before = reddish_pixels();
    annotate();
    // Clicking away ends the typing, so that all three later pictures show the note in the same
    // state.
    click(blank_space);
    const auto highlighted = reddish_pixels();
    EXPECT_GT(highlighted, before + 20);
    highlight(false);
    EXPECT_EQ(reddish_pixels(), before);
    highlight(true);
    EXPECT_EQ(reddish_pixels(), highlighted);
}

TEST_F(books, a_failed_save_says_so_and_keeps_the_edits) {
    open_waves();
    annotate();
    // Each pass makes a later write of the save fail, until a pass ends with no failure because
    // the save needs fewer writes than that. Every write is thus tried as the one that breaks.
    for (int step = 1;; ++step) {
        const failing_write failure(step);
        command(menu_id::save_edited_section);
        if (!failure.happened())
            break;
        // A failed pass gives one message, and the pending edits are what lets the next pass save
        // again.
        EXPECT_THAT(take_boxes(), SizeIs(1));
        EXPECT_EQ(caption(), "Demo: Waves");
        EXPECT_TRUE(book_edits_pending());
    }
    // The final pass met no failure, so its save went through and nothing is left to keep.
    EXPECT_FALSE(book_edits_pending());
}

TEST_F(books, another_book_waits_until_the_edits_are_safe) {
    // The settings send the copies to a folder that does not exist yet, so the first attempt to
    // save them must fail.
    write_settings("[Handbooks]\nAnnotate-demo=" + home().path("notes") + "\n");
    open_waves();
    annotate();
    // Both replies are set up before the other book is opened, because the questions arise while
    // it is opening.
    const auto save_all_and_open_another = [&] {
        on_dialog([](dialog_user& question) { question.click(save_annotations_control::save_all); });
        answer_box(answer::ok);
        open_book_of({"a.swd"});
    };
    save_all_and_open_another();
    // The save failed, so the open book stays rather than lose its edits.
    EXPECT_EQ(caption(), "Demo: Waves");

    platform::make_directory(home().path("notes"));
    save_all_and_open_another();
    EXPECT_EQ(caption(), "Other: a.swd");
    open_demo();
    EXPECT_EQ(status(), "This is an edited book.");
    answer_box(answer::ok);
    command(menu_id::restore_original_book);
    // Restoring the book removes its copies and leaves the folder empty.
    EXPECT_THAT(platform::list_directory(home().path("notes")), IsEmpty());
}

TEST_F(books, edits_of_a_read_only_book_go_to_the_users_own_folder) {
    write_demo_book(home());
    // The demonstration is written first, since nothing can be added to the folder once this holds
    // it. Where permissions do not bind the user, as with root, it cannot be held and the test is
    // skipped.
    const read_only_folder book(home().path("demo"));
    if (!book.held())
        GTEST_SKIP() << "no folder can be made read-only here";
    drop_files({home().path("demo/waves.swd")});
    annotate();
    command(menu_id::save_edited_section);
    EXPECT_THAT(take_boxes(), IsEmpty());
    const std::vector<std::string> folders = platform::list_directory(home().path(".local/share/solvane"));
    // The name begins with that of the book, and the rest is left open here.
    ASSERT_THAT(folders, ElementsAre(StartsWith("demo-")));
    EXPECT_TRUE(platform::file_exists(home().path(".local/share/solvane/" + folders[0] + "/waves.swu")));
    // Opening the section again must look in the user's folder as well, or the saved note would
    // seem lost.
    drop_files({home().path("demo/waves.swd")});
    EXPECT_EQ(caption(), "Demo:* Waves");
    EXPECT_EQ(region_count(), regions_in_waves + 1);
}

TEST_F(books, a_read_only_annotation_folder_is_reported_and_the_edits_kept) {
    platform::make_directory(home().path("notes"));
    // The settings name the folder outright, and the failure to write there is reported with the
    // path of the copy.
    write_settings("[Handbooks]\nAnnotate-demo=" + home().path("notes") + "\n");
    const read_only_folder notes(home().path("notes"));
    if (!notes.held())
        GTEST_SKIP() << "no folder can be made read-only here";
    open_waves();
    annotate();
    command(menu_id::save_edited_section);
    EXPECT_THAT(take_boxes(), ElementsAre(testing::HasSubstr("notes/waves.swu")));
    EXPECT_EQ(caption(), "Demo: Waves");
    EXPECT_TRUE(book_edits_pending());
    EXPECT_EQ(region_count(), regions_in_waves + 1);
}

TEST_F(books, a_copy_never_replaces_a_section_or_leaves_the_books_folder) {
    // The copy's name comes from changing the last letter to u. That of a.menu is u already, so
    // its copy would be the section itself. The second file lies above the book's folder.
    open_book_of({"a.menu", "../outside.swd"});
    annotate();
    command(menu_id::save_edited_section);
    EXPECT_THAT(take_boxes(), ElementsAre("Can't overwrite book section."));
    answer_box(answer::ok);
    // Restoring deletes the copy, and here that must not delete the section that shares its name.
    command(menu_id::restore_original_section);
    EXPECT_EQ(home().read("other/a.menu"), home().read("demo/start.swd"));

    // The copy of a section from outside is put in the book's own folder, under its bare file
    // name.
    command(menu_id::next_section);
    annotate();
    command(menu_id::save_edited_section);
    EXPECT_TRUE(platform::file_exists(home().path("other/outside.swu")));
}

// Twelve sections are edited in turn, each with its own number, and left for a thirteenth.
class twelve_edited_sections : public books {
protected:
    static constexpr int edited = 12;

    void SetUp() override {
        std::vector<std::string> files;
        for (char letter = 'a'; letter <= 'm'; ++letter)
            files.push_back(letter + std::string(".swd"));
        open_book_of(files);
        // All the sections are copies of one page, so this one count holds for each of them.
        regions_ = region_count();
        for (int section = 1; section <= edited; ++section) {
            click(blank_space);
            // The number typed is that of the section, so edits given back to the wrong section
            // would show.
            type("n:" + std::to_string(section) + "\n");
            command(menu_id::next_section);
        }
    }

    static std::string file_of(int section) { return std::string(1, static_cast<char>('a' + section - 1)) + ".swd"; }
    // Character 4 of a.swd is the d, and replacing it gives a.swu.
    std::string copy_of(int section) const { return home().path("other/" + file_of(section).replace(4, 1, "u")); }

    // Walks back from the thirteenth section to the first; each of the twelve shows its own edit.
    void expect_every_edit_back(std::string_view mark) {
        for (int section = edited; section >= 1; --section) {
            command(menu_id::previous_section);
            EXPECT_EQ(caption(), "Other:" + std::string(mark) + " " + file_of(section));
            // The next line takes the last region for the edit, so the count has to be right
            // first. A failure here leaves this helper, and the test goes on after it.
            ASSERT_EQ(region_count(), regions_ + 1);
            EXPECT_EQ(brief_body(equation_at(region_count())), "n:" + std::to_string(section));
        }
    }

    int regions_ = 0;
};

TEST_F(twelve_edited_sections, come_back_unasked_and_are_all_saved_together) {
    EXPECT_THAT(take_boxes(), IsEmpty());
    EXPECT_EQ(caption(), "Other: m.swd");
    // No star is expected, as the edits are held in memory and no copy has been written.
    expect_every_edit_back("");
    EXPECT_THAT(take_boxes(), IsEmpty());

    answer_box(answer::ok);
    command(menu_id::save_all_edits);
    EXPECT_THAT(take_boxes(), ElementsAre("This will save all changes made to this book."));
    for (int section = 1; section <= edited; ++section)
        EXPECT_THAT(home().read(copy_of(section)), StartsWith(".SWDCOMPRESSION")) << file_of(section);
    // The thirteenth section was visited but not edited, so it gets no copy.
    EXPECT_FALSE(platform::file_exists(home().path("other/m.swu")));
    EXPECT_FALSE(book_edits_pending());

    // What comes back now is read from the copies.
    for (int section = 1; section <= edited; ++section)
        command(menu_id::next_section);
    expect_every_edit_back("*");
}

TEST_F(twelve_edited_sections, are_each_offered_when_the_book_closes) {
    on_dialog([](dialog_user& question) { question.click(save_annotations_control::sections); });
    // One answer is queued for each section, in the order of the questions. Cancelling the third
    // leaves that section without a copy, and the later ones are still asked about and saved.
    for (int section = 1; section <= edited; ++section)
        answer_box(section == 3 ? answer::cancel : answer::ok);
    open_book_of({"other.swd"});
    const std::vector<std::string> questions = take_boxes();
    ASSERT_THAT(questions, SizeIs(edited));
    for (int section = 1; section <= edited; ++section) {
        EXPECT_THAT(questions[section - 1], testing::EndsWith(file_of(section)));
        EXPECT_EQ(platform::file_exists(copy_of(section)), section != 3) << file_of(section);
    }
}

TEST_F(books, back_returns_to_the_row_that_was_left) {
    write_demo_book(home());
    // An equation far down makes the section long enough to scroll.
    home().write("demo/toc.swd", home().read("demo/toc.swd") + ".EQN 400 0 2 0\n{0:a}NAME:3\x11\n");
    drop_files({home().path("demo/toc.swd")});
    wheel(5);
    const int row = view_top();
    // Without a scrolled view, the return to the same row would prove nothing.
    ASSERT_GT(row, 0);
    command(menu_id::next_section);
    EXPECT_EQ(view_top(), 0);
    command(menu_id::book_back);
    EXPECT_EQ(view_top(), row);
}

TEST_F(books, the_menu_lists_installed_books_and_offers_more_after_nine) {
    std::string settings = "[Installed-Handbooks]\nNumber=11\n";
    for (int book = 0; book < 11; ++book)
        settings += std::to_string(book) + "=" + write_demo_book(home(), ".v" + std::to_string(book) + "/") + "\n";
    write_settings(settings);
    EXPECT_THAT(menu_texts("Books"), Contains("Getting Started"));
    // With the eleven installed here and Getting Started there are twelve books. The menu shows
    // nine, so eight of them are Demo.
    EXPECT_THAT(menu_texts("Books"), Contains("Demo").Times(8));
    // Counted from 0, entry 11 is the last of the twelve, one that the menu itself has no room
    // for.
    on_dialog([](dialog_user& pick) { pick.double_click(pick_book_control::books, 11); });
    EXPECT_TRUE(pick_menu("Books/More Books"));
    EXPECT_EQ(caption(), "Demo: Start");
}

TEST_F(books, the_getting_started_book_opens_and_can_be_searched) {
    command(menu_id::getting_started);
    EXPECT_THAT(caption(), StartsWith("Getting Started:"));
    // Finding sections here takes a dictionary that belongs to the program's own book, as the test
    // writes none.
    EXPECT_THAT(search_for("equation")->entries(book_search_control::sections), testing::Not(IsEmpty()));
    EXPECT_THAT(take_boxes(), IsEmpty());
}

TEST_F(books, assign_action_keeps_the_old_link_until_the_new_one_is_sound) {
    open_waves();
    rcbl_first(this_document);
    // A reference into the region list, so the checks below see what the dialogs have done to the
    // region.
    const region_record& region = *rcbl_current(this_document);
    on_dialog([](dialog_user& assign) {
        // An empty argument is refused with a message, and the link must still point to its old
        // note.
        assign.fill(assign_action_control::argument, "");
        assign.ok();
    });
    run_assign_action_dialog();
    EXPECT_THAT(take_boxes(), ElementsAre("Need an argument specified."));
    EXPECT_EQ(region.attributes->target_text, "note.swd");

    on_dialog([](dialog_user& assign) {
        // This action takes no argument, so it is accepted and replaces the link.
        assign.choose(assign_action_control::actions, "Go to TOC");
        assign.ok();
    });
    run_assign_action_dialog();
    EXPECT_EQ(region.attributes->action, region_action::contents);
}

} // namespace
} // namespace solvane::test
