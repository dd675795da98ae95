// Code pages read by the C library's converters, and the nearest held forms that Unicode's data gives.
#include "platform/code_pages.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

namespace solvane::platform {
namespace {

using kind = code_page_reading::kind;

// Each code page that documents name, by a letter beyond ASCII that it writes, single or double byte.
TEST(code_pages, every_code_page_that_documents_name_gives_its_letters) {
    // The length of bytes matters as well as its content: the test takes more than one byte to
    // mean that the code page has lead bytes.
    struct page_letter {
        int code_page;
        std::string_view bytes;
        char32_t letter;
    };
    constexpr page_letter cases[] = {
        {437, "\x82", U'é'},      {850, "\x82", U'é'},       {866, "\xAF", U'п'},      {874, "\xA1", U'ก'},
        {932, "\x93\xFA", U'日'}, {936, "\xD6\xD0", U'中'},  {949, "\xC7\xD1", U'한'}, {950, "\xA4\xA4", U'中'},
        {1250, "\xB3", U'ł'},     {1251, "\xC0", U'А'},      {1252, "\x80", U'€'},     {1253, "\xE1", U'α'},
        {1254, "\xF0", U'ğ'},     {1255, "\xE0", U'א'},      {1256, "\xC7", U'ا'},     {1257, "\xE0", U'ą'},
        {1258, "\xEA", U'ê'},     {1361, "\x88\x61", U'가'}, {10000, "\x8E", U'é'},    {10007, "\x80", U'А'},
        {10029, "\x87", U'á'},    {65001, "\xC3\xA9", U'é'}, {28595, "\xB0", U'А'},    {28593, "\xA1", U'Ħ'},
        {28594, "\xA2", U'ĸ'},    {28596, "\xC7", U'ا'},     {28598, "\xE0", U'א'},    {28599, "\xF0", U'ğ'},
        {28603, "\xE0", U'ą'},
    };
    for (const page_letter& each : cases) {
        // All the bytes of one letter are passed at once, and the reading must be a whole letter,
        // not an unfinished one.
        const code_page_reading reading = read_code_page_letter(each.code_page, each.bytes);
        EXPECT_EQ(reading.is, kind::letter) << each.code_page;
        EXPECT_EQ(reading.letter, each.letter) << each.code_page;
        EXPECT_TRUE(is_known_code_page(each.code_page)) << each.code_page;
        // UTF-8, code page 65001, counts as having lead bytes too, since its row gives é as two
        // bytes.
        EXPECT_EQ(has_lead_bytes(each.code_page), each.bytes.size() > 1) << each.code_page;
    }
}

TEST(code_pages, a_lead_byte_waits_for_its_trail_and_bad_bytes_read_as_none) {
    // In code page 932 this byte begins a pair, so alone it is neither a letter nor an error. With
    // FA after it, it is 日, as in the test above.
    EXPECT_EQ(read_code_page_letter(932, "\x93").is, kind::unfinished);
    // The form that takes a single byte has no way to say unfinished, so a lone lead byte gives no
    // letter.
    EXPECT_EQ(code_page_letter(932, '\x93'), std::nullopt);
    EXPECT_EQ(code_page_letter(932, '\xB1'), U'ｱ'); // a half-width letter has one byte
    // A line feed cannot be the second byte of a pair, so the two bytes are refused together and
    // do not wait for more.
    EXPECT_EQ(read_code_page_letter(932, "\x93\x0A").is, kind::unused);
    // F0 announces four bytes in UTF-8 and three are here. The next line adds the fourth and gets
    // the letter.
    EXPECT_EQ(read_code_page_letter(65001, "\xF0\x9F\x98").is, kind::unfinished);
    EXPECT_EQ(read_code_page_letter(65001, "\xF0\x9F\x98\x80").letter, U'😀');
    // Bytes left over after a whole letter spoil the reading, although the first four alone are a
    // good one.
    EXPECT_EQ(read_code_page_letter(65001, "\xF0\x9F\x98\x80\x80").is, kind::unused);
    // No bytes at all read as unused, not as unfinished.
    EXPECT_EQ(read_code_page_letter(1253, "").is, kind::unused);
    EXPECT_EQ(code_page_letter(1253, '\xAA'), std::nullopt);
    // A converter that holds a letter back for the marks after it gives it out at once, and forgets it.
    EXPECT_EQ(code_page_letter(1258, 'e'), U'e');
    // A combining mark that comes alone is given as itself. It must not join the e read just
    // before, which a converter that kept its state between calls could do.
    EXPECT_EQ(code_page_letter(1258, '\xEC'), U'\u0301');
    EXPECT_EQ(code_page_letter(1255, '\xE0'), U'א');
    // The same for Hebrew: the vowel point stays apart from the alef of the line before.
    EXPECT_EQ(code_page_letter(1255, '\xC8'), U'\u05B8');
}

TEST(code_pages, a_code_page_that_is_not_known_gives_no_letter) {
    // 28602 lies between two numbers that are known, 28599 and 28603, so a test of the range alone
    // would not do.
    for (const int code_page : {0, -1, 3, 1200, 28602, 99999}) {
        EXPECT_FALSE(is_known_code_page(code_page)) << code_page;
        // Not even an ASCII letter is read when the code page is unknown, so a caller cannot take
        // the number for a good one.
        EXPECT_EQ(code_page_letter(code_page, 'a'), std::nullopt) << code_page;
        EXPECT_EQ(read_code_page_letter(code_page, "\xE9").is, kind::unused) << code_page;
        EXPECT_FALSE(has_lead_bytes(code_page)) << code_page;
    }
}

TEST(code_pages, character_sets_name_their_code_pages) {
    constexpr std::pair<int, int> cases[] = {
        {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},
        {136, 950},  {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256},
        {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {255, 437},
    };
    for (const auto& [character_set, code_page] : cases) {
        EXPECT_EQ(code_page_of_character_set(character_set), code_page) << character_set;
        // Whatever a character set maps to must also be readable, or text in that set would lose
        // its letters.
        EXPECT_TRUE(is_known_code_page(code_page)) << code_page;
    }
    // These two sets have no code page, and the result says so with an empty optional instead of
    // falling back to 1252.
    EXPECT_EQ(code_page_of_character_set(1), std::nullopt);
    EXPECT_EQ(code_page_of_character_set(2), std::nullopt);
}

// Fonts are drawn from more than one thread, and each reads its code page.
TEST(code_pages, converters_are_shared_by_threads) {
    std::vector<std::thread> threads;
    // One count for each thread. Separate ints may be written at once without a lock, which the
    // packed bits of a vector of bool would not allow.
    std::vector<int> wrong(4);
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        threads.emplace_back([&wrong, i] {
            for (int round = 0; round < 2000; ++round) {
                // Alternates a code page of two-byte letters with one whose letters may take
                // marks, so threads keep meeting on both converters.
                const int code_page = round % 2 == 0 ? 932 : 1258;
                const std::string_view bytes = code_page == 932 ? "\x93\xFA" : "\xEA";
                const char32_t expected = code_page == 932 ? U'日' : U'ê';
                // The comparison is worked out first and adds 1 for each wrong letter.
                // Expectations wait until the threads have ended.
                wrong[i] += read_code_page_letter(code_page, bytes).letter != expected;
            }
        });
    }
    // Joining comes before the counts are read, so the main thread sees their final values.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_THAT(wrong, testing::Each(0));
}

TEST(code_pages, nearest_forms_come_from_unicodes_data) {
    struct form_case {
        char32_t letter;
        std::u32string_view letters;
        // Most rows leave this out and so expect the form on the line; only the subscript and
        // superscript rows set it.
        letter_place place = letter_place::on_line;
    };
    // A letter is taken only as far down as needed: ệ loses its dot but keeps the circumflex,
    // because ê is held. For the same reason ² stays itself, while ⁴ becomes a raised 4.
    const form_case cases[] = {
        {U'ﬁ', U"fi"},
        {U'ﬂ', U"fl"},
        {U'ℓ', U"l"},
        {U'ℂ', U"C"},
        {U'ℝ', U"R"},
        {U'ℎ', U"h"},
        {U'𝑥', U"x"},
        {U'𝛼', U"α"},
        {U'ĳ', U"ij"},
        {U'ŀ', U"l·"},
        {U'ǅ', U"Dž"},
        {U'①', U"1"},
        {U'₂', U"2", letter_place::lowered},
        {U'⁴', U"4", letter_place::raised},
        {U'ⁿ', U"n", letter_place::raised},
        {U'²', U"²"},
        {U'ł', U"l"},
        {U'ı', U"i"},
        {U'ɨ', U"i"},
        {U'ệ', U"ê"},
        {U'\u2010', U"-"},
        {U'\u2E3A', U"—"},
        {U'\u202F', U" "},
        {U'▪', U"•"},
        // A checklist's signs keep their meaning: none is a bullet, and opposite ones differ.
        {U'✓', U"√"},
        {U'✅', U"√"},
        {U'✗', U"×"},
        {U'❌', U"×"},
        {U'☐', U"[ ]"},
        {U'☑', U"[√]"},
        {U'☒', U"[×]"},
        {U'➢', U"•"},
        {U'●', U"•"},
        {U'❖', U"•"},
        {U'◻', U"•"},
        {U'‣', U"•"},
        {U'◦', U"•"},
        {U'\u2219', U"⋅"},
        {U'\u2329', U"⟨"},
        {U'\u232A', U"⟩"},
        {U'\U0001F7F0', U"="},
    };
    for (const form_case& each : cases) {
        const std::optional<nearest_form> form = nearest_held_form(each.letter);
        // Stops the test here when there is no form, since the lines below look inside the
        // optional.
        ASSERT_TRUE(form) << static_cast<unsigned>(each.letter);
        EXPECT_EQ(form->is, nearest_form::kind::letters) << static_cast<unsigned>(each.letter);
        EXPECT_EQ(form->letters, each.letters) << static_cast<unsigned>(each.letter);
        EXPECT_EQ(form->place, each.place) << static_cast<unsigned>(each.letter);
    }
    // These have a form, and it is to show nothing. That differs from an empty optional, which
    // means that no form is known; the last loop of this test checks that case.
    for (const char32_t nothing : {U'\u200B', U'\u200C', U'\u200D', U'\u2060', U'\uFEFF', U'\u200E', U'\u202A',
                                   U'\uFE0E', U'\uFE0F', U'\U000E0100', U'\u034F'})
        EXPECT_EQ(nearest_held_form(nothing)->is, nearest_form::kind::nothing) << static_cast<unsigned>(nothing);
    // The line and paragraph separators both become a line end, a third kind beside letters and
    // nothing.
    EXPECT_EQ(nearest_held_form(U'\u2028')->is, nearest_form::kind::line_end);
    EXPECT_EQ(nearest_held_form(U'\u2029')->is, nearest_form::kind::line_end);
    // Nor has a letter that Unicode has not given yet, among the shapes or elsewhere, nor the not check mark, which
    // means the opposite of the tick.
    for (const char32_t none :
         {U'➔', U'㌀', U'日', char32_t{0xD835}, U'\U0010FFFF', U'\u0301', U'\U0001F7DC', U'\u237B'})
        EXPECT_EQ(nearest_held_form(none), std::nullopt) << static_cast<unsigned>(none);
}

TEST(code_pages, marks_join_the_letter_before_them) {
    EXPECT_TRUE(is_combining_mark(U'\u0301'));
    EXPECT_TRUE(is_combining_mark(U'\u0323'));
    EXPECT_FALSE(is_combining_mark(U'e'));
    // A variation selector is not a mark here, though it too follows a letter. Its nearest form is
    // nothing, as the test above expects.
    EXPECT_FALSE(is_combining_mark(U'\uFE0E'));
    EXPECT_TRUE(is_combining_mark(U'\U0001F3FD')); // a skin tone, which joins the emoji before it
    EXPECT_EQ(composed_letter(U'e', U'\u0301'), U'é');
    // Unicode's own data splits ệ into ẹ and a circumflex, so ê with a dot below is not a pair
    // that it lists directly. The marks must compose in this order too.
    EXPECT_EQ(composed_letter(U'ê', U'\u0323'), U'ệ');
    // No single letter holds this third mark, so the result is empty and not the letter without
    // its mark.
    EXPECT_EQ(composed_letter(U'ệ', U'\u0301'), std::nullopt);
    EXPECT_EQ(composed_letter(U'q', U'\u0301'), std::nullopt);
}

} // namespace
} // namespace solvane::platform
