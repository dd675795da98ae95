// Files, names, settings and the text encodings.
#include "platform/application.h"
#include "platform/code_pages.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "support/failing_write.h"
#include "support/temporary_folder.h"

#include <QChar>
#include <gmock/gmock.h>

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace solvane::platform {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

class files : public ::testing::Test {
protected:
    test::temporary_folder folder;
};

TEST_F(files, names_from_documents_are_found_whatever_their_case_slashes_or_code) {
    const std::string waves = folder.write("Book Dir/Waves.swd", "");
    const std::string umlaut = folder.write("gr\xC3\xB6\xC3\x9F"
                                            "e.dat",
                                            "");
    EXPECT_EQ(find_file("BOOK DIR\\WAVES.SWD", folder.path()), waves);
    EXPECT_EQ(find_file("GR\xF6\xDF"
                        "E.DAT",
                        folder.path()),
              umlaut);
    EXPECT_EQ(path_for_writing("book dir\\New.swd", folder.path()), folder.path("Book Dir/New.swd"));
    EXPECT_FALSE(find_file("Book Dir", folder.path()));
    EXPECT_FALSE(find_file(waves + std::string("\0x", 2)));
    // An accented capital is matched as A to Z are, letter by letter: the bytes that spell one letter in UTF-8, here
    // the dotted C, are not folded as letters of Windows-1252, as which its second byte would be a capital.
    EXPECT_EQ(find_file("GR\xD6\xDF"
                        "E.DAT",
                        folder.path()),
              umlaut);
    const std::string oeuvre = folder.write("\xC5\x93uvre.swd", "");
    EXPECT_EQ(find_file("\x8CUVRE.SWD", folder.path()), oeuvre);
    folder.write("\xC4\x8A.dat", "");
    EXPECT_FALSE(find_file("\xC4\x9A.dat", folder.path()));
}

TEST_F(files, the_exact_name_wins) {
    folder.write("A.dat", "upper");
    EXPECT_EQ(read_file(folder.write("a.dat", "lower")), "lower");
}

TEST_F(files, pipes_and_devices_are_neither_read_nor_replaced) {
    ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), S_IRWXU), 0);
    EXPECT_FALSE(read_file(folder.path("pipe")));
    EXPECT_FALSE(read_file("/dev/zero"));
    EXPECT_FALSE(replace_file(folder.path("pipe"), "x"));
}

TEST_F(files, a_failure_at_any_step_leaves_the_old_file_and_nothing_else) {
    const std::string path = folder.write("sheet.swd", "old");
    for (int step = 1;; ++step) {
        const test::failing_write failure(step);
        const bool replaced = replace_file(path, "new");
        EXPECT_EQ(replaced, !failure.happened());
        EXPECT_EQ(read_file(path), replaced ? "new" : "old");
        EXPECT_THAT(list_directory(folder.path()), ElementsAre("sheet.swd"));
        if (!failure.happened())
            break;
    }
}

// Runs the call in a child process, and gives its exit status; nothing when a signal ended it.
std::optional<int> status_of_child(const std::function<bool()>& call) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(call() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

// The user's limit on the size of a file (ulimit -f) is met as a full disk is.
TEST_F(files, a_write_past_the_size_limit_fails_and_leaves_the_old_file) {
    // As the program starts, which is where such writes are made to fail.
    static std::string words[] = {"slvn", "-platform", "offscreen"};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data()};
    start_application(std::size(arguments), arguments);
    constexpr rlim_t limit = 4096;
    const std::string too_much(3 * limit, 'x');
    const std::string path = folder.write("sheet.swd", "old");
    const std::function<bool()> writers[] = {[&] { return replace_file(path, too_much); },
                                             [&] { return append_to_file(path, too_much); }};
    for (const std::function<bool()>& write : writers) {
        const std::optional<int> status = status_of_child([&] {
            const rlimit low{limit, limit};
            return ::setrlimit(RLIMIT_FSIZE, &low) == 0 && write();
        });
        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_EQ(read_file(path), "old");
        EXPECT_THAT(list_directory(folder.path()), ElementsAre("sheet.swd"));
    }
    // As the program ends, so that the fonts are not still being read while the process goes.
    stop_application();
}

// A process id that no process has now.
pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(EXIT_SUCCESS);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(files, a_save_removes_what_killed_saves_left_beside_it_and_nothing_else) {
    const std::string ended = ".slvn-" + std::to_string(ended_process());
    const std::string running = ".slvn-" + std::to_string(::getppid());
    const std::string path = folder.write("sheet.swd", "old");
    folder.write(ended + "-1.tmp", "left by a killed save");
    folder.write(running + "-1.tmp", "being written");
    folder.write(ended + "-2.tmp", "being written in another pid namespace");
    const int writer = ::open(folder.path(ended + "-2.tmp").c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    ASSERT_EQ(::symlink(folder.write("elsewhere.tmp", "").c_str(), folder.path(ended + "-3.tmp").c_str()), 0);
    ASSERT_TRUE(make_directory(folder.path(ended + "-4.tmp")));
    folder.write(ended + ".tmp", "");
    folder.write(ended + "-5.tmp~", "");
    // Names that no save writes, though they read as the same numbers.
    const std::string padded = ".slvn-0" + ended.substr(std::string_view(".slvn-").size());
    std::vector<std::string> kept = {"sheet.swd",       running + "-1.tmp", ended + "-2.tmp",  ended + "-3.tmp",
                                     ended + "-4.tmp",  ended + ".tmp",     ended + "-5.tmp~", "elsewhere.tmp",
                                     padded + "-1.tmp", ended + "-0.tmp",   ended + "-01.tmp"};
    for (const std::string& name : {padded + "-1.tmp", ended + "-0.tmp", ended + "-01.tmp"})
        folder.write(name, "not a save's");
    // Only root may give a file away.
    constexpr uid_t someone_else = 65534;
    const std::string others = folder.write(ended + "-6.tmp", "another user's");
    if (::chown(others.c_str(), someone_else, someone_else) == 0)
        kept.push_back(ended + "-6.tmp");
    else
        ::unlink(others.c_str());

    EXPECT_TRUE(replace_file(path, "new"));
    ::close(writer);
    EXPECT_THAT(list_directory(folder.path()), UnorderedElementsAreArray(kept));
    EXPECT_EQ(read_file(folder.path("elsewhere.tmp")), "");
}

// A copy that cleans the folder, perhaps in another pid namespace, takes a temporary file that nobody has locked for
// one that a killed save left. So the writer holds its lock until the file has its name.
TEST_F(files, a_temporary_file_is_locked_until_it_has_its_name) {
    const std::string path = folder.write("sheet.swd", "old");
    std::vector<bool> locked;
    platform::set_write_fault_hook([&] {
        for (const std::string& name : list_directory(folder.path())) {
            if (!name.starts_with(".slvn-"))
                continue;
            const int other = ::open(folder.path(name).c_str(), O_RDONLY | O_CLOEXEC);
            locked.push_back(::flock(other, LOCK_EX | LOCK_NB) != 0);
            ::close(other);
        }
        return false;
    });
    EXPECT_TRUE(replace_file(path, "new"));
    platform::set_write_fault_hook({});
    // The last look is the one just before the rename.
    ASSERT_FALSE(locked.empty());
    EXPECT_THAT(locked, Each(true));
    EXPECT_EQ(read_file(path), "new");
}

TEST_F(files, replacing_keeps_the_mode_and_the_link) {
    const std::string real = folder.write("deep/real.swd", "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(::symlink("deep/real.swd", folder.path("link.swd").c_str()), 0);
    ASSERT_TRUE(replace_file(folder.path("link.swd"), "new"));
    struct stat status {};
    ::stat(real.c_str(), &status);
    EXPECT_EQ(status.st_mode & ACCESSPERMS, 0640U);
    EXPECT_EQ(read_file(real), "new");
}

TEST_F(files, a_transfer_folder_that_others_can_enter_is_not_used) {
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    const std::string own = transfer_directory();
    EXPECT_EQ(directory_of(own), folder.path());
    ::chmod(own.c_str(), 0777);
    EXPECT_NE(transfer_directory(), own);
}

TEST_F(files, a_profile_is_read_leniently_and_edited_in_place) {
    const profile settings(
        folder.write("a.ini", "; mine\r\n[One]\r\n Key = \"a b\" \r\nn=12px\r\n;off=1\r\n\r\n[Two]\r\nkey=2"));
    EXPECT_EQ(settings.text("ONE", "key"), "a b");
    EXPECT_EQ(settings.number("one", "n", 0), 12);
    EXPECT_EQ(settings.number("one", "off", 7), 7);
    EXPECT_EQ(profile(folder.write("b.ini", "[\xC3\x89t\xC3\xA9]\n\xC3\x89=1\n")).text("\xC3\xA9T\xC3\x89", "\xC3\xA9"),
              "1");
    EXPECT_THAT(settings.keys("One"), ElementsAre("Key", "n"));

    EXPECT_TRUE(settings.write("one", "new", "x"));
    EXPECT_TRUE(settings.write("two", "KEY", "3"));
    EXPECT_TRUE(settings.write("Three", "k", ""));
    EXPECT_TRUE(settings.remove("one", "key"));
    EXPECT_FALSE(settings.write("one", "k", "v\n[Libraries]"));
    constexpr profile_entry refused[] = {{"first", "1"}, {"bad", "v\r"}};
    EXPECT_FALSE(settings.write("Four", refused));
    constexpr profile_entry together[] = {{"a", "1"}, {"b", "2"}};
    EXPECT_TRUE(settings.write("Three", together));
    EXPECT_EQ(folder.read("a.ini"), "; mine\n[One]\nn=12px\n;off=1\nnew=x\n\n[Two]\nKEY=3\n\n[Three]\nk=\na=1\nb=2\n");
}

// Every letter of Windows-1252 is a letter, and each of its capitals folds to its own small letter and back, as
// Unicode has them; a letter whose other case Windows-1252 lacks, such as ß or µ, and a sign, such as ×, stay as they
// are.
TEST(encoding, every_letter_of_windows_1252_has_its_case) {
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        const QChar letter(static_cast<char16_t>(to_unicode(byte)));
        const auto in_code_page = [byte](QChar other) { return from_unicode(other.unicode()).value_or(byte); };
        // Unicode takes the circumflex that stands alone, ˆ, for a letter that modifies another: it is no letter of
        // a word.
        EXPECT_EQ(is_code_page_letter(byte), letter.isLetter() && letter.category() != QChar::Letter_Modifier) << code;
        EXPECT_EQ(small_letter_of(byte), in_code_page(letter.toLower())) << code;
        EXPECT_EQ(capital_letter_of(byte), in_code_page(letter.toUpper())) << code;
    }
    EXPECT_TRUE(same_ignoring_case("\x8Cuvre \xC9T\xC9 \x9F", "\x9CUVRE \xE9t\xE9 \xFF"));
    EXPECT_FALSE(same_ignoring_case("\xD7", "\xF7"));
}

// Text from a file written elsewhere, a path or the desktop is read as UTF-8 where it is that as a whole and as
// Windows-1252 otherwise, and a letter meets its own capital and no other letter, in either encoding or across them.
// In UTF-8 the bytes of Ê and Ú differ only where those of Š and š do, and so do those of Κ and Ί, К and Њ, Č and Ĝ.
TEST(encoding, a_letter_meets_only_its_own_capital_whatever_its_encoding) {
    struct meeting {
        std::string_view a, b;
        bool meet;
    };
    constexpr meeting cases[] = {
        // Windows-1252
        {"\xC9t\xE9", "\xE9T\xC9", true},
        {"\x8A\x8C\x8E\x9F\xDE", "\x9A\x9C\x9E\xFF\xFE", true},
        {"\xCA", "\xDA", false},
        {"\xD7", "\xF7", false},
        // UTF-8
        {"Ê", "ê", true},
        {"Ê", "Ú", false},
        {"Ì", "Ü", false},
        {"Î", "Þ", false},
        {"Κ", "κ", true},
        {"Κ", "Ί", false},
        {"К", "к", true},
        {"К", "Њ", false},
        {"Č", "č", true},
        {"Č", "Ĝ", false},
        {"ΣΟΦΌΣ", "σοφός", true},
        {"ẞ", "ß", true},
        // across them
        {"\xCAtre", "êTRE", true},
        {"\x8Cuvre", "œuvre", true},
        {"\xCA", "Ú", false},
        // A text that is not UTF-8 as a whole is Windows-1252 throughout, though some of its bytes would read as UTF-8.
        {"CAF\xC9\x85 gr\xFCne", "caf\xE9\x85 GR\xDCNE", true},
        {"\xC3\xA9\xFC", "\xE3\xA9\xDC", true},
        {"\xC3\xA9\xFC", "\xE9\xFC", false},
        // The micro sign has no capital in Windows-1252, in whichever encoding it comes.
        {"\xB5", "µ", true},
        {"µ", "Μ", false},
    };
    for (const auto& [a, b, meet] : cases) {
        EXPECT_EQ(same_text_ignoring_case(a, b), meet) << a << " " << b;
        EXPECT_EQ(same_name_ignoring_case(b, a), meet) << a << " " << b;
        EXPECT_EQ(starts_with_text_ignoring_case(std::string(a) + "s", b), meet) << a << " " << b;
    }
    EXPECT_FALSE(starts_with_text_ignoring_case("Ú", "\xC3"));
}

// A word of a title begins with its capital, and each letter stays in the encoding of the title.
TEST(encoding, a_word_is_title_cased_letter_by_letter) {
    constexpr std::pair<std::string_view, std::string_view> cases[] = {
        {"gr\xFCne", "Gr\xFCne"},
        {"\xE9T\xC9", "\xC9t\xE9"},
        {"\xFFv", "\x9Fv"},
        {"\xDF\xB5", "\xDF\xB5"},
        {"grüne", "Grüne"},
        {"ÉTÉ", "Été"},
        {"ÿÊ", "Ÿê"},
        {"ÚÊ", "Úê"},
        {"κόσΜΟς", "Κόσμος"},
        {"čECH", "Čech"},
        {"ǆUNGLA", "ǅungla"},
        {"µm", "µm"},
        {"(ÊTRE)", "(être)"},
        {"", ""},
    };
    for (const auto& [word, cased] : cases)
        EXPECT_EQ(title_cased_word(word, encoding_of(word)), cased) << word;
    EXPECT_EQ(title_cased_word("\xC9\x85", text_encoding::windows_1252), "\xC9\x85");
    EXPECT_EQ(title_cased_word("\xC9\x85", text_encoding::utf8), "\xC9\x85");
    EXPECT_EQ(title_cased_word("a\xC9\x85", text_encoding::windows_1252), "A\xE9\x85");
}

// A letter of Windows-1252 that is not part of UTF-8 is compared and cased exactly as Windows-1252 has it.
TEST(encoding, windows_1252_letters_keep_their_cases) {
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        for (int b = 0; b < 256; ++b) {
            const std::string other(1, static_cast<char>(b));
            ASSERT_EQ(same_text_ignoring_case(one, other), same_ignoring_case(one, other)) << a << " " << b;
        }
        const std::string cased{capital_letter_of(one[0]), 'x', small_letter_of(one[0])};
        EXPECT_EQ(title_cased_word(one + "X" + one, encoding_of(one)), cased) << a;
    }
}

TEST(encoding, every_byte_survives_unicode) {
    std::string all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(from_utf8(to_utf8(all)), all);
    EXPECT_EQ(to_utf8("\x80"), "€");
    EXPECT_EQ(from_utf8("π"), "?");
    EXPECT_EQ(to_display_text("\xE9t\xE9 in /π/"), "été in /π/");
    EXPECT_EQ(symbol_to_unicode('p'), U'π');
    EXPECT_EQ(symbol_to_unicode('\xA5'), U'∞');
    EXPECT_EQ(symbol_to_unicode('\xF2'), U'∫');
    for (int code = ' '; code < 256; ++code) {
        const char character = static_cast<char>(code);
        EXPECT_EQ(symbol_to_unicode(symbol_from_unicode(symbol_to_unicode(character)).value()),
                  symbol_to_unicode(character));
    }
    EXPECT_EQ(symbol_from_unicode(U'α'), 'a');
    EXPECT_EQ(symbol_from_unicode(U'é'), std::nullopt);
}

TEST(encoding, other_code_pages_come_to_the_nearest_held_letter) {
    EXPECT_EQ(code_page_letter(*code_page_of_character_set(161), '\xE1'), U'α');
    EXPECT_EQ(code_page_letter(*code_page_of_character_set(238), '\xB3'), U'ł');
    EXPECT_EQ(code_page_letter(*code_page_of_character_set(204), '\xC0'), U'А');
    EXPECT_EQ(code_page_letter(*code_page_of_character_set(177), '\xE0'), U'א');
    EXPECT_EQ(code_page_letter(*code_page_of_character_set(178), '\xC7'), U'ا');
    EXPECT_EQ(code_page_letter(*code_page_of_character_set(222), '\xA1'), U'ก');
    EXPECT_EQ(code_page_letter(1253, '\xAA'), std::nullopt);
    EXPECT_EQ(code_page_letter(windows_code_page, '\xE1'), U'á');
    EXPECT_EQ(code_page_letter(437, 'a'), U'a');
    EXPECT_EQ(code_page_of_character_set(2), std::nullopt);

    constexpr std::pair<char32_t, std::optional<char32_t>> nearest[] = {
        {U'é', U'é'},
        {U'α', U'α'},
        {U'\u2009', U' '},
        {U'\u3000', U' '},
        {U'\u2011', U'-'},
        {U'\u2012', U'–'},
        {U'\u2015', U'—'},
        {U'−', U'−'},
        {U'ά', U'α'},
        {U'ΐ', U'ι'},
        {U'ᾆ', U'α'},
        {U'Ώ', U'Ω'},
        {U'∆', U'Δ'},
        {U'Ω', U'Ω'},
        {U'ł', U'l'},
        {U'ź', U'z'},
        {U'č', U'c'},
        {U'ğ', U'g'},
        {U'ő', U'o'},
        {U'ǻ', U'å'},
        {U'ế', U'ê'},
        {U'Å', U'Å'},
        {U'А', std::nullopt},
        {U'中', std::nullopt},
        {U'\u0301', std::nullopt},
        {U'\x81', std::nullopt},
    };
    for (const auto& [letter, expected] : nearest) {
        const std::optional<nearest_form> form = nearest_held_form(letter);
        const std::optional<std::u32string> letters = form ? std::optional(form->letters) : std::nullopt;
        EXPECT_EQ(letters, expected ? std::optional(std::u32string{*expected}) : std::nullopt)
            << static_cast<unsigned>(letter);
    }
}

} // namespace
} // namespace solvane::platform
