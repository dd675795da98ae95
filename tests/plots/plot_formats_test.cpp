// The stored forms of all plot formats.
#include "core/base/stream.h"
#include "core/files/file_version.h"
#include "core/tree/expr_node.h"
#include "plots/plot3d_format.h"
#include "plots/plot_format_file.h"

#include <gtest/gtest.h>

#include <memory>

namespace solvane {
namespace {

// Checks that plot formats survive their stored and dialog texts, and that old or damaged texts
// give bounded values or are refused. Two-dimensional formats pass through a stream with the first
// two helpers, or come from the short inline text by way of an expression node. The formats of 3D
// plots are kept as text, which the tests read, write and convert between the stored and dialog
// forms.
plot_format read_format(std::string text, std::uint32_t version = current_file_version) {
    // The reader is not handed the version, so the scope must be in place before the read and stay
    // until it is over.
    const file_version_scope scope(version);
    stream in(std::move(text));
    // The pointer frees the format after the copy below is made. A null result is never passed to
    // the deleter, and it ends in the exception.
    const std::unique_ptr<plot_format, void (*)(plot_format*)> format(read_plot_format(in), free_plot_format);
    return format ? *format : throw std::runtime_error("no format");
}

std::string stored_text(const plot_format& format) {
    stream out;
    EXPECT_TRUE(write_plot_format(out, &format));
    return out.bytes();
}

plot_format inline_format(std::string_view text) {
    expr_node plot;
    parse_inline_plot_format(text, &plot);
    // The parser leaves the format on the node, and it is freed by hand here, so the copy has to
    // come first.
    const plot_format format = *plot.format;
    free_plot_format(plot.format);
    return format;
}

TEST(plot_format, is_read_as_it_was_written) {
    plot_format format;
    // The label starts with a blank and a digit, which a reader of numbers could swallow as one
    // more field.
    format.first_axis = {.log_scale = true, .grid_intervals = 7, .show_markers = true, .label = " 2 time (s)"};
    format.traces[3] = {"trace 3", trace_symbol::diamond, trace_line::none, trace_color::black, trace_type::steps};
    format.kind = plot_kind::polar;
    format.title = "A title";
    format.title_flags = {true, false, true};
    EXPECT_EQ(read_format(stored_text(format)), format);

    // The same bytes read under an older version must lose what that version did not store: the
    // label and title come back empty and the two flags off.
    const plot_format old = read_format(stored_text(format), 302040000);
    EXPECT_FALSE(old.first_axis.autoscale || old.first_axis.show_markers);
    EXPECT_EQ(old.first_axis.label + old.title, "");
}

TEST(plot_format, bounds_what_a_file_says) {
    // Of the 16 line ends, the first closes the trace with the long legend and the other 15 make
    // empty lines before the sizes. There -3 is raised to 1 and 99999999 is cut to the maximum.
    const plot_format format = read_format("0 0 1 1 -5 0 1 " + std::string(99, 'x') + "\n0 0 1 1 9999\n9 -1 77 6 " +
                                           std::string(99, 'y') + std::string(16, '\n') + "0 1 -3 99999999 5");
    EXPECT_EQ(format.first_axis.label.size(), max_plot_title_length);
    EXPECT_EQ(format.first_axis.grid_intervals, 0);
    EXPECT_EQ(format.second_axis.grid_intervals, max_grid_intervals);
    // Apart from its legend, which is cut to length, the trace comes out with default values in
    // spite of 9, -1 and 77.
    EXPECT_EQ(format.traces[0], trace_format{.legend = std::string(max_legend_length, 'y')});
    EXPECT_EQ(format.width, 1);
    EXPECT_EQ(format.height, max_plot_size);
    EXPECT_EQ(format.kind, plot_kind::xy);
}

TEST(plot_format, passes_over_the_older_one_line_form) {
    stream in(std::string("logs=0,1 subdivs=2,2 size=10,20 type=l\n.EQN 2 1 1 0\n"));
    // Null alone is not enough: the reader must use up exactly the old line, or the record after
    // it would be lost.
    EXPECT_EQ(read_plot_format(in), nullptr);
    std::string next;
    ASSERT_EQ(read_record(in, next), record_status::read);
    EXPECT_EQ(next, ".EQN 2 1 1 0");
}

TEST(plot_format, keeps_only_legends_of_the_users_own) {
    // The index counts from 0, so "trace 3" is the standard legend at index 2 but the user's own
    // at index 3.
    EXPECT_FALSE(is_custom_legend("trace 3", 2));
    EXPECT_TRUE(is_custom_legend("trace 3", 3));
    EXPECT_FALSE(is_custom_legend("  ", 0));
}

TEST(plot_format, converts_the_inline_form) {
    const plot_format unpaired = inline_format("1,192,10,20,Oe");
    // The text says 10 and 20, yet the width comes out as 20 too.
    EXPECT_EQ(std::pair(unpaired.width, unpaired.height), std::pair(20, 20));
    EXPECT_TRUE(unpaired.first_axis.log_scale && unpaired.first_axis.autoscale && !unpaired.second_axis.log_scale);
    EXPECT_EQ(unpaired.traces[0].symbol, trace_symbol::box);
    EXPECT_EQ(unpaired.traces[1].type, trace_type::steps);

    // The numbers are the same as before and only the letters differ, yet autoscale is now off.
    // The 43 letters also run well past index 15, the last trace checked.
    const plot_format paired = inline_format("1,192,10,20,Oex" + std::string(40, 'd'));
    EXPECT_EQ(paired.traces[2].type, trace_type::error_bars);
    EXPECT_EQ(paired.traces[15].type, trace_type::points);
    EXPECT_FALSE(paired.first_axis.autoscale);
}

TEST(plot3d_format, default_texts_are_the_default_formats) {
    // The choice is a setting that outlasts the call, and the default text follows it; after this
    // test it remains on contour.
    set_new_plot3d_contour(false);
    EXPECT_FALSE(is_contour_format(default_plot3d_format()));
    EXPECT_EQ(read_surface_format(default_plot3d_format()), surface_format{});
    set_new_plot3d_contour(true);
    EXPECT_TRUE(is_contour_format(default_plot3d_format()));
    EXPECT_EQ(read_contour_format(default_plot3d_format()), contour_format{});
}

TEST(plot3d_format, passes_through_the_dialog_forms) {
    const surface_format surface{.rotation = 200,
                                 .height = 300,
                                 .hide_lines = true,
                                 .patch = true,
                                 .show_border = false,
                                 .shading = plot_shading::gray,
                                 .title = "Two words"};
    // Sizes are stored in eighths, so 300 becomes 37 and the remainder is lost; this is why the
    // surface is not compared after a round trip. The blank in the title becomes ^, which keeps it
    // a single word.
    EXPECT_EQ(format_surface_dialog_text(surface),
              "rot=200 tilt=35 vScale=90 size=37,30 hide=y patch=y axes=y box=n color=3 3 Two^words");
    EXPECT_EQ(convert_old_surface_format(format_surface_dialog_text(surface)),
              "200 35 0 60 90    37    30 1 3 0 3 3 Two^words");

    const contour_format contour{.width = 320, .y = {true, false, false, 7, 0, 1e20}, .contour_count = 5, .title = "T"};
    EXPECT_EQ(convert_contour_dialog_text(format_contour_dialog_text(contour)),
              "0 1 1 4 1 30 40 0 0 7 0 1 1 1 1 5 -1 1 0 1E+20 3 T");
    // This can be compared exactly because 320 is a multiple of 8 and is stored as 40.
    EXPECT_EQ(read_contour_format(write_contour_format(contour)), contour);
}

TEST(plot3d_format, cuts_a_title_that_is_too_long) {
    const std::string title(60, 'T');
    EXPECT_EQ(read_surface_format("10 35 0 60 90 30 30 0 2 1 0 3 " + title).title.size(), max_plot_title_length);
    EXPECT_EQ(read_contour_format("0 1 1 4 0 30 30 1 1 4 0 1 1 1 1 14 -1 1 -1 1 3 " + title).title.size(),
              max_plot_title_length);
}

TEST(plot3d_format, takes_old_and_damaged_texts) {
    const std::string_view untitled = "0 1 1 4 0 30 30 1 1 4 0 1 1 1 1 -70000 -1 1 -1 1";
    EXPECT_TRUE(is_contour_format(untitled));
    // The text ends before the title, so the missing fields are filled in with 3 and NO-TITLE, and
    // the impossible count of -70000 becomes 0.
    EXPECT_EQ(upgrade_old_contour_format(untitled), "0 1 1 4 0 30 30 1 1 4 0 1 1 1 1 0 -1 1 -1 1 3 NO-TITLE");
    // Fields that the dialog text leaves out take their defaults, but the size is required:
    // without it the conversion gives nothing.
    EXPECT_EQ(convert_old_surface_format("rot=1 tilt=2 vScale=3 size=4,5"),
              "1 2 0 60 3     4     5 0 2 1 0 3 NO-TITLE");
    EXPECT_FALSE(convert_old_surface_format("rot=1 tilt=2"));
    EXPECT_FALSE(convert_contour_dialog_text("nonsense"));
    // The width is the second of the two sizes. It is limited in stored units first and then
    // multiplied by 8.
    EXPECT_EQ(plot3d_format_size("1 2 3 4 5 -9 999999999").width, max_plot_size * 8);
}

} // namespace
} // namespace solvane
