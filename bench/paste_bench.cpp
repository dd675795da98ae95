// Pasting other programs' text as a new text region: RTF, by its reader's cost and the paste's against that of its
// tokens alone, which the reader's changes leave as it is, in the forms of simple writers and of a word processor and
// in a document of equation fields; and
// plain Greek text, which the text holds in the face Symbol, against Latin, by the time of its paste and the size of
// what is stored.

#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "exchange/clipboard.h"
#include "graphics/fonts/installed_fonts.h"
#include "support/running_program.h"
#include "support/targets.h"
#include "text/coded_text.h"
#include "text/rtf_reader.h"
#include "text/rtf_writer.h"
#include "text/text_region.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace solvane {
namespace {

constexpr int kilobyte = 1000;
constexpr int pasted_kilobytes = 1000;
constexpr int longest_word = 9;

std::string word(std::minstd_rand& random, std::string_view letters) {
    std::string word;
    for (auto count = 1 + random() % longest_word; count > 0; --count)
        word += letters[random() % letters.size()];
    return word;
}

std::string words(std::minstd_rand& random, int count) {
    std::string text;
    for (int left = count; left > 0; --left)
        text += word(random, "abcdefghijklmnopqrstuvwxyz") + (left > 1 ? " " : "");
    return text;
}

constexpr std::string_view rtf_header = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
                                        R"({\f1\froman\fcharset0 Times New Roman;}})";

// Paragraphs of plain words, each ended by `\par`, as the simplest writers give them.
std::string paragraphs_rtf() {
    constexpr int words_to_a_paragraph = 12;
    std::minstd_rand random;
    std::string rtf(rtf_header);
    while (std::ssize(rtf) < pasted_kilobytes * kilobyte)
        rtf += words(random, words_to_a_paragraph) + "\\par\n";
    return rtf + '}';
}

// Paragraphs that give their properties anew, with bold and italic words in groups, as word processors give them.
std::string formatted_rtf() {
    std::minstd_rand random;
    std::string rtf(rtf_header);
    while (std::ssize(rtf) < pasted_kilobytes * kilobyte) {
        rtf += "\\pard\\plain \\f1\\fs24 " + words(random, 5) + " {\\b " + words(random, 2) + "} " + words(random, 4) +
               " {\\i " + words(random, 2) + "} " + words(random, 3) + "\\par\n";
    }
    return rtf + '}';
}

// Paragraphs as a word processor gives them: every run in a group of its own that repeats its properties, most of
// them words that the text holds nothing of (the kind of letters, the language, the revision that typed it).
std::string word_processor_rtf() {
    constexpr std::string_view paragraph_properties =
        "\\pard\\plain \\ltrpar\\s0\\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault\\aspalpha\\aspnum"
        "\\faauto\\adjustright\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af0\\afs22\\alang1025 \\ltrch\\fcs0 "
        "\\fs22\\lang1033\\langfe1033\\cgrid\\langnp1033\\langfenp1033 ";
    // The properties of a run's kind of letters come first, then its own.
    const auto run = [](std::string_view kind, std::string_view own, const std::string& text) {
        return "{\\rtlch\\fcs1 " + std::string(kind) + "\\af0 \\ltrch\\fcs0 " + std::string(own) + "\\insrsid123 " +
               text + "}";
    };
    std::minstd_rand random;
    std::string rtf(rtf_header);
    while (std::ssize(rtf) < pasted_kilobytes * kilobyte) {
        rtf += std::string(paragraph_properties) + run("", "", words(random, 6) + ", ") +
               run("\\ab", "\\b", words(random, 2)) + run("", "", " " + words(random, 4) + " ") +
               run("\\ai", "\\i", words(random, 2)) + run("", "", ", x") + run("", "\\super", "2") +
               run("", "", " caf\\'e9 " + words(random, 3) + ".") + run("", "", "\\par ") + '\n';
    }
    return rtf + '}';
}

// A word and an EQ field whose result is empty, 80,000 times, eight to a paragraph, the fields taking the forms in
// turn: a fraction, a raised text, a ruby as LibreOffice writes it and a root, whose base text the reader makes.
constexpr std::string_view fraction_field = R"({\field{\*\fldinst { EQ \\f(1,2)}}{\fldrslt }})";
constexpr std::string_view raised_field = R"(x{\field{\*\fldinst { EQ \\s\\up8(2)}}{\fldrslt }})";
constexpr std::string_view ruby_field =
    R"({\field{\*\fldinst { EQ \\* jc3 \\* "Font:Liberation Serif" \\* hps12 \\o\\al(\\s\\up 11(ruby),Base)}})"
    R"({\fldrslt {}}})";
constexpr std::string_view root_field = R"({\field{\*\fldinst { EQ \\r(3,x)}}{\fldrslt }})";

std::string equations_rtf(std::initializer_list<std::string_view> forms) {
    constexpr int field_count = 80000;
    constexpr int fields_to_a_paragraph = 8;
    const std::vector<std::string_view> fields(forms);
    std::string rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}})"
                      "\n";
    for (int field = 0; field < field_count; ++field) {
        rtf += "w " + std::string(fields[field % fields.size()]) + ' ';
        if (field % fields_to_a_paragraph == fields_to_a_paragraph - 1)
            rtf += "\\par\n";
    }
    return rtf + '}';
}

// Plain text in UTF-8 of words in one alphabet, with a line end now and then.
std::string plain_text(std::string_view letters) {
    constexpr int words_to_a_line = 50;
    std::minstd_rand random;
    std::string text;
    for (int count = 1; std::ssize(text) < pasted_kilobytes * kilobyte; ++count)
        text += word(random, letters) + (count % words_to_a_line == 0 ? "\n" : " ");
    return text;
}

// Each letter of the lower-case Greek alphabet, in UTF-8, takes two bytes.
std::string greek_text() {
    const std::string alphabet = "\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD"
                                 "\u03BE\u03BF\u03C0\u03C1\u03C3\u03C4\u03C5\u03C6\u03C7\u03C8\u03C9";
    std::string latin = plain_text("abcdefghijklmnopqrstuvwx");
    std::string greek;
    for (const char letter : latin)
        greek += letter >= 'a' && letter <= 'x' ? alphabet.substr(2 * static_cast<std::size_t>(letter - 'a'), 2)
                                                : std::string(1, letter);
    return greek;
}

std::string load_empty_sheet() {
    const std::string path = test::running_program().home().write("empty.swd", ".SLVN 303020000 1 74 0 0\n");
    post_command(command_code::load, path);
    return path;
}

// Through the clipboard into the worksheet, as the user pastes; the sheet is loaded again, untimed, after each.
void paste_rtf(benchmark::State& state, const std::string& rtf) {
    const std::string path = load_empty_sheet();
    clipboard_clear();
    clipboard_put_rtf(rtf);
    for (auto _ : state) {
        post_command(command_code::paste);
        state.PauseTiming();
        post_command(command_code::load, path);
        state.ResumeTiming();
    }
}

// The reader alone, which the paste calls, as it reads the clipboard's RTF with the program's faces.
void read_rtf(benchmark::State& state, const std::string& rtf) {
    for (auto _ : state)
        benchmark::DoNotOptimize(read_rtf_text(rtf, intern_face_name, rtf_binary_data::follows));
}

// The reference: the same RTF's tokens alone, which the reader reads once each.
void tokenize_rtf(benchmark::State& state, const std::string& rtf) {
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf_document_length(rtf));
}

// Plain text comes into a new region by the poke's path, which converts it as a paste of plain text does.
void paste_plain(benchmark::State& state, const std::string& text) {
    const std::string path = load_empty_sheet();
    for (auto _ : state) {
        replace_text_region_content(text);
        state.PauseTiming();
        post_command(command_code::load, path);
        state.ResumeTiming();
    }
}

// What the coded text of Greek costs in the worksheet's RTF, for each byte that the same words in Latin cost.
void stored_size(benchmark::State& state) {
    const auto rtf_bytes = [](const std::string& utf8) {
        std::size_t bytes = 0;
        const std::string text = unicode_text_to_lines(
            utf8, [](std::string_view) { return 0; }, 10);
        for (const std::string& record : write_rtf_text(text, 0, length_of(text), {}))
            bytes += record.size() + 1;
        return static_cast<double>(bytes);
    };
    const std::string greek = greek_text();
    const std::string latin = plain_text("abcdefghijklmnopqrstuvwx");
    for (auto _ : state)
        state.counters["greek_to_latin"] = rtf_bytes(greek) / rtf_bytes(latin);
}

const std::string paragraphs = paragraphs_rtf();
const std::string formatted = formatted_rtf();
const std::string word_processor = word_processor_rtf();
const std::string equations = equations_rtf({fraction_field, raised_field, ruby_field, root_field});
// Without ruby, whose base is its own text, every field's base text is made of raised and lowered parts.
const std::string equation_parts = equations_rtf({fraction_field, raised_field, root_field});
const std::string fractions = equations_rtf({fraction_field});

BENCHMARK_CAPTURE(paste_rtf, paragraphs, paragraphs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_rtf, paragraphs, paragraphs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tokenize_rtf, paragraphs, paragraphs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste_rtf, formatted, formatted)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_rtf, formatted, formatted)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tokenize_rtf, formatted, formatted)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste_rtf, word_processor, word_processor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_rtf, word_processor, word_processor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tokenize_rtf, word_processor, word_processor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste_rtf, equations, equations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_rtf, equations, equations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tokenize_rtf, equations, equations)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste_rtf, equation_parts, equation_parts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_rtf, equation_parts, equation_parts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tokenize_rtf, equation_parts, equation_parts)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste_rtf, fractions, fractions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_rtf, fractions, fractions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(tokenize_rtf, fractions, fractions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste_plain, greek, greek_text())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste_plain, latin, plain_text("abcdefghijklmnopqrstuvwx"))->Unit(benchmark::kMillisecond);
BENCHMARK(stored_size)->Iterations(1)->Unit(benchmark::kMillisecond);

// The reader takes its time of before its letters came in their nearest forms, some 19 and 17 times the tokens'
// alone for `\par` paragraphs and for formatted ones, against 31 and 25 in between; the paste then takes 28 times
// the tokens' for paragraphs, against 41.
const bench::ratio_target quick_paragraphs{"read_rtf/paragraphs", "tokenize_rtf/paragraphs", 23.0};
const bench::ratio_target quick_formatting{"read_rtf/formatted", "tokenize_rtf/formatted", 21.5};
const bench::ratio_target quick_paste{"paste_rtf/paragraphs", "tokenize_rtf/paragraphs", 34.0};
// A word processor's RTF, where most words are none that the text holds, was read in 6.9 times its tokens' time and
// pasted in 11.5 times, then in 8.4 and 13.1 times while each word went down a long chain of names to its handler;
// with a look-up in 5.4 and 10.5 times.
const bench::ratio_target quick_word_processor{"read_rtf/word_processor", "tokenize_rtf/word_processor", 7.5};
const bench::ratio_target quick_word_processor_paste{"paste_rtf/word_processor", "tokenize_rtf/word_processor", 12.0};
// Documents of EQ fields whose results are empty, against the build whose fields showed their parts run together
// on the line (12 for a half), as this bench built against it measured them: the four forms were read in 17 times
// these tokens' time and pasted in 18.5 times; the forms that raise and lower their parts alone, which are stored at
// six times the size, were read in 16 and pasted in 18, and fractions alone read in 17 and pasted in 19. Made into
// their parts raised and lowered, and until the reading was built on the common path, they were read in 25, 27 and
// 31 times and pasted in 33, 41 and 44; with the layout's fonts, metrics and faces found again at each part, and a
// normal text kept as it is, they are read in 13, 17 and 19 times and pasted in 17, 23 and 26. These ask for 1.3
// times what the fields cost when they ran their parts together.
const bench::ratio_target quick_equations{"read_rtf/equations", "tokenize_rtf/equations", 21.9};
const bench::ratio_target quick_equations_paste{"paste_rtf/equations", "tokenize_rtf/equations", 24.0};
const bench::ratio_target quick_equation_parts{"read_rtf/equation_parts", "tokenize_rtf/equation_parts", 21.3};
const bench::ratio_target quick_equation_parts_paste{"paste_rtf/equation_parts", "tokenize_rtf/equation_parts", 23.5};
const bench::ratio_target quick_fractions{"read_rtf/fractions", "tokenize_rtf/fractions", 22.4};
const bench::ratio_target quick_fractions_paste{"paste_rtf/fractions", "tokenize_rtf/fractions", 24.4};
// A group to each Greek letter made the text six times the size of Latin, and its paste thirteen times as long.
const bench::ratio_target quick_greek{"paste_plain/greek", "paste_plain/latin", 2.5};
const bench::counter_target small_greek{"stored_size", "greek_to_latin", 1.2};

} // namespace
} // namespace solvane
