// Calculating and drawing large plots, coming back to them, and printing.
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "eval/recalc/recalculation.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/print_engine.h"
#include "plots/plot3d_format.h"
#include "support/driver.h"
#include "support/equation_text.h"
#include "support/pdf_printer.h"
#include "support/plot_sheet.h"
#include "support/targets.h"
#include "support/worksheet_view.h"

#include <benchmark/benchmark.h>

namespace solvane {
namespace {

// In each of these sheets the plot is the last region.
test::plot_sheet long_trace() {
    // The range gives i 10000 values, so the trace has 10000 points to calculate and draw.
    return test::plot_sheet().equation(2, 1, "i:1;10000").plot(4, 1, "sin((i)/(100))+(cos(i))/(9)", "i");
}

// i and j run from 0 to 88, 89 values each, so M has 89 * 89 = 7921 elements. Surface and contour
// share them, and differ only in the format passed in.
test::plot_sheet large_matrix(const std::string& format) {
    test::plot_sheet sheet;
    sheet.equation(2, 1, "i:0;88").equation(2, 10, "j:0;88").equation(2, 20, "(M)[(i,j):sin((i)/(9))*cos((j)/(7))");
    return sheet.plot3d(6, 1, "M", format);
}

test::plot_sheet shaded_surface() {
    return large_matrix(write_surface_format({.shading = plot_shading::color}));
}

test::plot_sheet filled_contour() {
    return large_matrix(write_contour_format({.shading = plot_shading::color}));
}

void calculate_and_draw(benchmark::State& state, const test::plot_sheet& sheet) {
    test::driver program;
    test::open_worksheet(program, sheet.text());
    for (auto _ : state) {
        // The region count also serves as the number of the last region, which must be the plot. A
        // region added below the plot would be timed in its place.
        recalc_region_now(test::equation_at(test::region_count()));
        repaint_current_document();
    }
    // Checked after the loop, so that the check is not timed. A plot in error could be quick to
    // draw; marking the run as failed keeps its time out of the targets.
    if (!test::shown_error(test::region_count()).empty())
        state.SkipWithError("the plot shows an error");
}

void scroll_past(benchmark::State& state, const test::plot_sheet& sheet) {
    test::driver program;
    test::open_worksheet(program, sheet.text());
    for (auto _ : state) {
        // Each iteration is two scrolls, one each way, so the view doesn't drift down the sheet as
        // iterations add up.
        program.wheel(1);
        program.wheel(-1);
    }
}

void print_pages(benchmark::State& state) {
    test::driver program({.prepare = test::name_pdf_file});
    test::open_worksheet(program, test::plot_sheet().text());
    test::plot_sheet sheet;
    // Regions go on rows 2, 5, 8 and so on while at least two rows remain before the end of the
    // last page. The argument is thus the length of the sheet in pages.
    for (int row = 2; (row + 2) * grid_step_y < state.range(0) * page_length(); row += 3)
        sheet.equation(row, 1, "x:1+2*3");
    test::open_worksheet(program, sheet.text(), "pages.swd");
    set_doc_kind(current_document(), document_kind::book);
    for (auto _ : state) {
        // A job that ends early would look fast, so any result but `done` marks the run as failed.
        if (print_document(current_document(), 0, 0, false, false) != print_job_result::done)
            state.SkipWithError("nothing was printed");
    }
    // The kind is set back while `program` still exists, since its destructor runs after this
    // line.
    set_doc_kind(current_document(), document_kind::worksheet);
}

// The sheet is built as an argument of the call, before the timed loop starts, so its making is
// not measured.
BENCHMARK_CAPTURE(calculate_and_draw, trace, long_trace())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate_and_draw, surface, shaded_surface())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calculate_and_draw, contour, filled_contour())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scroll_past, surface, shaded_surface())->Unit(benchmark::kMillisecond);
BENCHMARK(print_pages)->Arg(7)->Arg(28)->Unit(benchmark::kMillisecond);

const bench::time_target quick_trace{"calculate_and_draw/trace", 50};
const bench::time_target quick_surface{"calculate_and_draw/surface", 50};
const bench::time_target quick_contour{"calculate_and_draw/contour", 50};
// Both sides use the same shaded surface. If calculating and drawing it takes 40 ms, scrolling
// there and back may take 20 ms.
const bench::ratio_target not_drawn_again{"scroll_past/surface", "calculate_and_draw/surface", 0.5};
// Four times the pages may take five times as long: 100 ms for 7 pages allows 500 ms for 28.
const bench::ratio_target linear_printing{"print_pages/28", "print_pages/7", 5.0};

} // namespace
} // namespace solvane
