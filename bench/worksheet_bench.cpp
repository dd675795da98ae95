// Whole-worksheet operations at two sizes: four times the regions may take five times as long.

#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/region_list.h"
#include "support/running_program.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>

namespace solvane {
namespace {

// Writes a worksheet with a given number of regions, loads it, and times whole-sheet operations
// posted as commands. Each benchmark calls load_sheet() before its timed loop, which builds the
// text with worksheet_text() and stores it in a file. both_sizes() registers a benchmark at the
// two sizes, and grows_linearly() sets a target on the ratio of the two times.
constexpr int small_sheet = 500;
constexpr int large_sheet = 2000;
// The large sheet has four times the regions, so 10 ms for the small one allows 50 ms. Quadratic
// growth would come to about 16 times and miss the target.
constexpr double most_growth = 5.0;

using test::running_program;

// Texts, definitions that each use the one before, and their results.
std::string worksheet_text(int regions) {
    std::string text = format_text(".SLVN 303020000 1 74 %d 0\n.EQN 3 2 1 0\n{0:x0}NAME:1\x11\n", regions);
    // Region 1, which defines x0, is already written. From there, 2 defines x1 as x0+2, 3 shows
    // x1, 4 is a text, 5 and 6 define x2 and x3, and 7 shows x3. `name` is the number of the
    // latest variable defined, so no region refers to one defined below it.
    for (int id = 2, name = 0; id <= regions; ++id) {
        if (id % 4 == 0) {
            text += format_text(".TXT 3 0 %d 0\nCg a20.0,20.0,20\n{\\rtf1\\ansi Step {\\b %d}}\n", id, id);
        } else if (id % 4 == 3) {
            text += format_text(".EQN 3 0 %d 0\n{0:x%d}NAME={0}?_n_u_l_l_\x11\n", id, name);
        } else {
            text += format_text(".EQN 3 0 %d 0\n{0:x%d}NAME:{0:x%d}NAME+2\x11\n", id, name + 1, name);
            ++name;
        }
    }
    return text;
}

std::string load_sheet(const benchmark::State& state) {
    const std::string path =
        running_program().home().write("sheet.swd", worksheet_text(static_cast<int>(state.range(0))));
    post_command(command_code::load, path);
    return path;
}

void open_file(benchmark::State& state) {
    const std::string path = load_sheet(state);
    for (auto _ : state)
        post_command(command_code::load, path);
}

void repaint(benchmark::State& state) {
    load_sheet(state);
    for (auto _ : state)
        post_command(command_code::redraw);
}

void select_all_and_move(benchmark::State& state) {
    load_sheet(state);
    int step = 2 * grid_step_x;
    for (auto _ : state) {
        post_command(command_code::select_all);
        // Found anew in each iteration, because the previous drag has moved the first region.
        const sheet_point grip = doc_to_window(anchor_point(rcbl_first_record(this_document)->bounds));
        const std::string target = format_text("%d %d", grip.column + step, grip.row);
        post_command(command_code::drag_selection, format_text("%d %d 1", grip.column, grip.row));
        post_command(command_code::drag, target);
        post_command(command_code::drag_end, target);
        // The next drag goes back the other way, so the sheet doesn't wander off however many
        // iterations run.
        step = -step;
    }
}

void cut_and_paste(benchmark::State& state) {
    load_sheet(state);
    // Each paste has to restore what the cut removed, since the next iteration cuts it again.
    for (auto _ : state) {
        post_command(command_code::select_all);
        post_command(command_code::cut);
        post_command(command_code::paste);
    }
    // If pasting had failed, later iterations would have timed an empty sheet.
    if (rcbl_is_empty(this_document))
        state.SkipWithError("nothing was pasted");
}

void save(benchmark::State& state) {
    const std::string path = load_sheet(state);
    for (auto _ : state)
        post_command(command_code::save, "-1 " + path);
}

void both_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(small_sheet)->Arg(large_sheet)->Unit(benchmark::kMillisecond);
}

bench::ratio_target grows_linearly(const char* name) {
    // Yields names such as "save/2000" and "save/500". `name` must be that of the registered
    // function, or the figures are not found.
    return {format_text("%s/%d", name, large_sheet), format_text("%s/%d", name, small_sheet), most_growth};
}

BENCHMARK(open_file)->Apply(both_sizes);
BENCHMARK(repaint)->Apply(both_sizes);
BENCHMARK(select_all_and_move)->Apply(both_sizes);
BENCHMARK(cut_and_paste)->Apply(both_sizes);
BENCHMARK(save)->Apply(both_sizes);

const bench::ratio_target targets[] = {grows_linearly("open_file"), grows_linearly("repaint"),
                                       grows_linearly("select_all_and_move"), grows_linearly("cut_and_paste"),
                                       grows_linearly("save")};

} // namespace
} // namespace solvane
