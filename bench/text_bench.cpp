// Typing in a long text region, and loading one.

#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "support/running_program.h"
#include "support/targets.h"
#include "text/editor_state.h"
#include "text/text_display.h"

#include <benchmark/benchmark.h>

#include <random>

namespace solvane {
namespace {

constexpr int kilobyte = 1000;

// One paragraph, the worst case for wrapping, with a bold word now and then.
std::string load_text_of(int kilobytes) {
    constexpr int longest_word = 9;
    constexpr int words_to_a_bold_one = 25;
    std::minstd_rand random;
    std::string rtf;
    for (int count = 1; std::ssize(rtf) < kilobytes * kilobyte; ++count) {
        const std::string word(1 + random() % longest_word, static_cast<char>('a' + random() % ('z' - 'a')));
        rtf += count % words_to_a_bold_one == 0 ? "{\\b " + word + "} \n" : word + ' ';
    }
    const std::string path = test::running_program().home().write(
        "text.swd", ".SLVN 303020000 1 74 1 0\n.TXT 3 1 1 0\nCg a45,45,0\n{\\rtf1 " + rtf + "}\n");
    post_command(command_code::load, path);
    return path;
}

// Short paragraphs of a line or two, with a bold word in every other one.
std::string load_paragraphs(int count) {
    constexpr int words_to_a_paragraph = 9;
    constexpr int longest_word = 9;
    std::minstd_rand random;
    std::string rtf;
    for (int paragraph = 0; paragraph < count; ++paragraph) {
        for (int word = 0; word < words_to_a_paragraph; ++word) {
            const std::string letters(1 + random() % longest_word, static_cast<char>('a' + random() % ('z' - 'a')));
            rtf += paragraph % 2 == 0 && word == words_to_a_paragraph / 2 ? "{\\b " + letters + "} " : letters + ' ';
        }
        rtf += "\\par\n";
    }
    const std::string path = test::running_program().home().write(
        "paragraphs.swd", ".SLVN 303020000 1 74 1 0\n.TXT 3 1 1 0\nCg a45,45,0\n{\\rtf1 " + rtf + "}\n");
    post_command(command_code::load, path);
    return path;
}

// The caret goes to the middle paragraph, and the view follows it there before the keys are timed.
void open_in_the_middle(const std::string& keys) {
    const box place = rcbl_first_record(this_document)->bounds;
    move_cursor_to_point(place.anchor_row, place.left + grid_step_x);
    test::running_program().type("x\b");
    const text_block& block = *text_editor.cText;
    place_text_caret(toCharNumber(block, charNumber(block, end_of_text(block)) / 2));
    scroll_caret_into_view();
    test::running_program().type(keys);
}

// Each of its paragraphs is as long as the others, so that a key should cost the same whatever their number.
void key_in_paragraphs(benchmark::State& state) {
    load_paragraphs(static_cast<int>(state.range(0)));
    const std::string keys = "some words \b\b\b\b\b\b\b\b\b\b\b";
    open_in_the_middle(keys);
    std::size_t next = 0;
    for (auto _ : state)
        test::running_program().type(keys.substr(next++ % keys.size(), 1));
}

// From the key to the pixels, near the start, so that all the rest may have to flow.
void key(benchmark::State& state) {
    load_text_of(static_cast<int>(state.range(0)));
    const box place = rcbl_first_record(this_document)->bounds;
    move_cursor_to_point(place.anchor_row, place.left + grid_step_x);
    const std::string keys = "some words \b\b\b\b\b\b\b\b\b\b\b";
    std::size_t next = 0;
    for (auto _ : state)
        test::running_program().type(keys.substr(next++ % keys.size(), 1));
}

void load(benchmark::State& state) {
    const std::string path = load_text_of(static_cast<int>(state.range(0)));
    for (auto _ : state)
        post_command(command_code::load, path);
}

BENCHMARK(key)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(load)->Arg(15)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(key_in_paragraphs)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);

const bench::time_target prompt_key{"key/30", 8.0};
const bench::ratio_target linear_load{"load/60", "load/15", 5.0};
const bench::ratio_target local_key{"key_in_paragraphs/16000", "key_in_paragraphs/2000", 1.5};

} // namespace
} // namespace solvane
