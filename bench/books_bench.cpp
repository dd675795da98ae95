// Turning to a long section, and searching a large book.

#include "books/book_search.h"
#include "books/book_window.h"
#include "books/search_index.h"
#include "core/base/text.h"
#include "resources/menu_id.h"
#include "support/running_program.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>

namespace solvane {
namespace {

// Times turning between sections and searching in a generated book of 4000 sections. Both
// benchmarks first write and open the book through open_large_book, outside the timed loop, and
// then drive the running program by menu commands or through its search dialog. Each loop
// alternates between two inputs, so no round repeats the one just before it. The targets at the
// end find the benchmarks by their registered names.
constexpr int section_regions = 200;
constexpr int book_sections = 4000;

std::string section_text() {
    std::string text = format_text(".SLVN 303020000 1 74 %d 0\n", section_regions);
    // Each step writes a pair, text under the odd id and an equation under the even one. The last
    // pair is 199 and 200, which agrees with the count in the header only while section_regions is
    // even.
    for (int id = 1; id < section_regions; id += 2) {
        text +=
            format_text(".TXT 3 0 %d 0\nCg a50,50,0\n{\\rtf1 Step {\\b %d} doubles the number of the step.}\n", id, id);
        text += format_text(".EQN 3 0 %d 0\n2*%d={0}?_n_u_l_l_\x11\n", id + 1, id);
    }
    return text;
}

// Every word has a hit in every section; only the first two sections are ever shown.
void open_large_book() {
    const test::temporary_folder& home = test::running_program().home();
    std::string contents = ".version 3\n.title Large\n";
    std::string references;
    for (int section = 0; section < book_sections; ++section) {
        contents += format_text("s%d.swd: Section %d\n", section, section);
        // Four bytes a section, the number's low byte first: section 3999 is 0x0F9F and gives
        // 0x9F, 0x0F, 1, 0.
        references += {static_cast<char>(section), static_cast<char>(section >> 8), 1, 0};
    }
    std::string dictionary;
    for (std::size_t word = 0; word < most_search_words; ++word)
        dictionary += format_text("word%04zu,%d,0\n", word, book_sections);
    home.write("large/s0.swd", section_text());
    home.write("large/s1.swd", section_text());
    home.write("large/large.dct", dictionary);
    home.write("large/large.rfs", references);
    open_book_file(home.write("large.hbk", contents));
}

void turn_to_section(benchmark::State& state) {
    open_large_book();
    bool forward = false;
    for (auto _ : state) {
        forward = !forward;
        test::running_program().command(forward ? menu_id::next_section : menu_id::previous_section);
    }
}

void search(benchmark::State& state) {
    constexpr int typed_word_id = 2801;
    constexpr int search_id = 2806;
    open_large_book();
    open_book_search_dialog();
    test::dialog_user dialog = test::running_program().dialog("Search Book");
    bool other = false;
    for (auto _ : state) {
        other = !other;
        // Words are numbered from 0, so both are in the dictionary only while most_search_words is
        // at least 5999.
        dialog.fill(typed_word_id, other ? "word5998" : "word5997");
        dialog.click(search_id);
    }
}

BENCHMARK(turn_to_section)->Unit(benchmark::kMillisecond);
BENCHMARK(search)->Unit(benchmark::kMillisecond);

const bench::time_target prompt_turn{"turn_to_section", 50.0};
const bench::time_target prompt_search{"search", 50.0};

} // namespace
} // namespace solvane
