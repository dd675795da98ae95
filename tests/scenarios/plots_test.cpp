// Plots in the running program: typing, saving, formatting, zooming and reading them.
#include "core/commands/command_queue.h"
#include "core/documents/view.h"
#include "core/regions/region.h"
#include "core/tree/expr_node.h"
#include "dialogs/plot_dialogs.h"
#include "exchange/clipboard.h"
#include "graphics/pictures/picture_format.h"
#include "plots/drawing/graph2d.h"
#include "plots/plot3d_commands.h"
#include "resources/menu_id.h"
#include "support/equation_text.h"
#include "support/fixtures.h"
#include "support/plot_sheet.h"

#include <numbers>

namespace solvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Regions are numbered from 1. The result is a plot node only where the plot is the whole
// expression of its region.
expr_node* plot_at(int region) {
    return equation_top_expression(equation_at(region));
}

// Each call builds a new graph from the node, so the mapping shows the limits after the latest
// edit or zoom. Keep no result of it across a change. It needs a plot that can be drawn, because
// `value()` throws where there is no mapping.
plot_mapping mapping_at(int region) {
    return grfGraph2D::make(plot_at(region))->mapping().value();
}

// Plot points count from the anchor of the region, so the anchor is turned into window coordinates
// first and the point is added to it. The point {0, 0} gives the anchor itself.
platform::point in_window(int region, plot_point point) {
    const sheet_point corner = doc_to_window(anchor_point(equation_at(region)->region->bounds));
    return {corner.column + clamp_to_drawing_range(point.x), corner.row + clamp_to_drawing_range(point.y)};
}

// Where the plot shows these values.
platform::point place_of(int region, data_point values) {
    return in_window(region, mapping_at(region).trace_point_to_pixel(values));
}

// Looks at the 3 by 3 pixels around the place, which allows for a curve that is rounded one pixel
// to the side. White and grey have as much green as red, so they do not pass the margin of 60.
bool red_near(const platform::image& picture, platform::point at) {
    for (int y = at.y - 1; y <= at.y + 1; ++y) {
        for (int x = at.x - 1; x <= at.x + 1; ++x) {
            if (picture.at(x, y).red > picture.at(x, y).green + 60)
                return true;
        }
    }
    return false;
}

// A sheet whose second region is a plot over i from 0 to 10.
class plots : public program {
protected:
    // The definition of `i` is region 1 and the plot is region 2, the numbers that the tests below
    // pass to `mapping_at`, `plot_at` and `shown_error`.
    void open_plot(std::string_view y, std::string_view x = "i", const plot_format& format = {}) {
        open_worksheet(plot_sheet().equation(2, 1, "i:0;10").plot(4, 1, y, x, format).text());
    }

    // The point is given as shares of the box of the axes, so it falls inside the plot whatever
    // its size. As it goes through the mapping, the plot must be free of errors.
    void select_plot() { click(in_window(2, mapping_at(2).box.at(0.3, 0.6))); }

    // Its fourth region is the plot.
    void open_plot3d(std::string_view matrices, std::string_view format) {
        plot_sheet sheet;
        // With `i` from 0 to 4 and `j` from 0 to 3, `M` has 5 rows and 4 columns. These three
        // definitions come first, so the click below has to name region 4 to select the plot.
        sheet.equation(2, 1, "i:0;4").equation(2, 10, "j:0;3").equation(2, 20, "(M)[(i,j):i*j");
        open_worksheet(sheet.plot3d(5, 1, matrices, format).text());
        click(in_window(4, {100, 100}));
    }
};

TEST_F(scratchpad, a_typed_plot_is_drawn_saved_and_read_back) {
    type("i:0;9\nv[i:i^2\nv[i@i\n");
    EXPECT_EQ(shown_error(3), "");
    // The curve is the square of `i`, so it passes through 25 at 5. At the same `i` the value 60
    // lies well above it and must stay blank.
    EXPECT_TRUE(red_near(document_image(), place_of(3, {5, 25})));
    EXPECT_FALSE(red_near(document_image(), place_of(3, {5, 60})));

    const std::string saved = saved_text();
    // The stored format has a line for the x axis, a line for the y axis, a line for each trace,
    // and a last line with the width, the height and the title.
    EXPECT_THAT(saved,
                HasSubstr("\x11\n0 0 1 1 0 0 1 \n0 0 1 1 0 0 1 \n0 1 0 0 NO-TRACE-STRING\n0 2 1 0 NO-TRACE-STRING\n"));
    EXPECT_THAT(saved, testing::EndsWith("0 4 1 0 NO-TRACE-STRING\n0 1 21 15 0 3 \n"));
    open_worksheet(saved);
    // The text must come back unchanged, so reading has to restore every field that writing puts
    // out.
    EXPECT_EQ(saved_text(), saved);
    EXPECT_TRUE(red_near(document_image(), place_of(3, {5, 25})));
}

TEST_F(plots, follow_a_changed_definition) {
    open_plot("i");
    // The click lands just inside the right end of `i:0;10`, so the typed 0 turns the 10 into 100.
    // The plot shows `i` itself, and its upper limit has to follow to 100.
    click(in_window(1, {static_cast<double>(equation_at(1)->box.right - 2), -3}));
    type("0\n");
    EXPECT_EQ(mapping_at(2).y.upper, 100);
}

TEST_F(plots, an_automatic_limit_can_be_typed_over_and_given_back) {
    open_plot("i");
    // Each call selects the plot again and then clicks at the right end of the upper limit, so the
    // keys act after its last character.
    const auto edit_upper_limit = [this](std::string_view keys) {
        select_plot();
        const box& limit = plot2d_axis_nodes(plot_at(2)).y.upper->layout_box;
        click(in_window(2, {limit.right - 1.0, limit.anchor_row - 2.0}));
        type(keys);
    };
    // The limit was automatic and empty, so 15 is typed into an empty place. The two backspaces
    // below remove both digits, and the limit falls back to the 10 that the data give.
    edit_upper_limit("15\n");
    EXPECT_EQ(mapping_at(2).y.upper, 15);
    EXPECT_THAT(brief_body(equation_at(2)), testing::StartsWith("15&"));
    edit_upper_limit("\b\b\n");
    EXPECT_EQ(mapping_at(2).y.upper, 10);
}

TEST_F(scratchpad, a_new_plot_takes_the_default_format_of_its_kind) {
    // A handler is set before the command that opens its dialog, because it has to act while the
    // dialog is up. This order holds for every `on_dialog` below.
    on_dialog([](dialog_user& form) {
        form.choose(xy_format_control::traces, 0);
        form.choose(xy_format_control::symbol, "box");
        form.ok();
    });
    command(menu_id::polar_plot_format);
    // The first plot is made by typing `@` and is an X-Y plot. The second comes from the key for
    // polar plots, and only this one may pick up the box symbol that was set as the polar default.
    type("1@2\n3");
    press("Ctrl+7");
    type("4\n");
    ASSERT_EQ(region_count(), 2);
    ASSERT_TRUE(plot_at(2)->is(node_kind::plot));
    // The X-Y plot must still have the built-in format, as the dialog changed the defaults of the
    // polar kind alone.
    EXPECT_EQ(*plot_at(1)->format, plot_format{});
    EXPECT_EQ(plot_at(2)->format->kind, plot_kind::polar);
    EXPECT_EQ(plot_at(2)->format->traces[0].symbol, trace_symbol::box);
    EXPECT_EQ(shown_error(2), "");
}

TEST_F(scratchpad, the_letters_of_the_trace_controls_move_to_them) {
    using id = xy_format_control;
    for (const menu_id format : {menu_id::xy_plot_format, menu_id::polar_plot_format}) {
        on_dialog([](dialog_user& form) {
            // As the dialog opens no trace is chosen, and the legend's letter moves to the list, to choose one.
            form.press("Tab");
            // If the list had the focus already, Alt+L would prove nothing, so the test stops in
            // that case.
            ASSERT_NE(form.focused_id(), static_cast<int>(id::traces));
            form.press("Alt+L");
            EXPECT_EQ(form.focused_id(), static_cast<int>(id::traces));
            form.choose(id::traces, 0);
            // The letter of the list comes last, when the focus is on another control, so it too
            // has to move the focus to pass.
            for (const auto& [keys, control] : {std::pair{"Alt+S", id::symbol},
                                                {"Alt+N", id::line},
                                                {"Alt+C", id::color},
                                                {"Alt+T", id::type},
                                                {"Alt+L", id::traces}}) {
                form.press(keys);
                EXPECT_EQ(form.focused_id(), static_cast<int>(control)) << keys;
            }
            // No control has this letter.
            const std::string legend = form->text(id::legend);
            form.press("Alt+I");
            EXPECT_EQ(form->text(id::legend), legend);
            form.cancel();
        });
        command(format);
    }
}

// Also while the boxes of a trace are greyed: of every trace as the dialog opens, and of the symbol and line of a bar.
TEST_F(scratchpad, every_letter_of_a_plot_format_dialog_moves_somewhere_of_its_own) {
    using id = xy_format_control;
    for (const menu_id format : {menu_id::xy_plot_format, menu_id::polar_plot_format}) {
        on_dialog([](dialog_user& form) {
            EXPECT_THAT(form.mnemonic_faults(), testing::IsEmpty());
            // A bar has neither symbol nor line, so choosing this type greys those boxes. Their
            // letters are then checked a second time in that state.
            form.choose(id::traces, 2);
            form.choose(id::type, "bar");
            EXPECT_FALSE(form->is_enabled(id::symbol));
            EXPECT_THAT(form.mnemonic_faults(), testing::IsEmpty());
            form.cancel();
        });
        command(format);
    }
}

TEST_F(scratchpad, a_contour_plot_that_was_never_drawn_keeps_its_format_text) {
    // No matrix has been typed, so the plot has nothing to draw when it is saved. Its whole format
    // must be written all the same.
    press("Ctrl+5");
    EXPECT_THAT(saved_text(), HasSubstr("{0 1 1 004 0 030 030 1 1 004 0 1 1 1 1 014 -1.0 1.0 -1.0 1.0 3 NO-TITLE}"));
}

TEST_F(scratchpad, an_older_one_line_plot_format_takes_none_of_the_regions_after_it) {
    // The old format is complete in one line. A reader that went on to expect the lines of the
    // newer format would swallow the two equations, and the count would fall below 2.
    open_worksheet(plot_sheet()
                       .setting("PLOTFORMAT logs=0,1 subdivs=2,2 size=10,20 type=l")
                       .equation(2, 1, "a:3")
                       .equation(4, 1, "b:4")
                       .text());
    EXPECT_EQ(region_count(), 2);
}

TEST_F(plots, too_many_points_are_refused) {
    open_worksheet(plot_sheet().equation(2, 1, "i:1;10500").plot(4, 1, "i", "i").text());
    EXPECT_EQ(shown_error(2), "too many points");
}

TEST_F(plots, odd_data_give_a_plot_or_a_message) {
    // The data start at `i` = 0, which has no logarithm, so a log axis must refuse them. Error
    // bars need two consecutive traces, so a single one is an error as well.
    plot_format log_x;
    log_x.first_axis.log_scale = true;
    plot_format lone_error_bars;
    lone_error_bars.traces[0].type = trace_type::error_bars;
    plot_format polar;
    polar.kind = plot_kind::polar;
    // The text of an axis reads upper limit, lower limit, two markers in parentheses, then the
    // expressions, with `_` for an empty place. So `20&0&(_&2i)&i` has limits 20 and 0, one empty
    // marker and one complex marker, and it is the marker that is refused.
    const struct {
        const char* y;
        const char* x;
        plot_format format;
        const char* error;
    } cases[] = {
        {"3", "i", {}, ""},
        {"-2", "0", {}, ""},
        {"(10)^(306)*i", "i", {}, ""},
        {"i,2*i", "i", {}, ""},
        {"1&1&(_&_)&i", "i", {}, "domain error"},
        {"i&0&(_&_)&i", "i", {}, "range not allowed"},
        {"1i&0&(_&_)&i", "i", {}, "must be real"},
        {"20&0&(_&2i)&i", "i", {}, "must be real"},
        {"20&0&(_&ln(0))&i", "1i&0&(_&_)&i", {}, "must be real"}, // the limits come before the markers
        {"i,(1)/(i-3)", "i", {}, "singularity"},
        {"i,identity(2)", "i", {}, "non-scalar value"},
        {"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", "i", {}, "too many arguments"},
        {"i", "i", log_x, "must be positive"},
        {"i", "i", lone_error_bars, "domain error"},
        {"1&5&(_&_)&3", "i", polar, "domain error"},
        {"0", "i", polar, ""},
        {"(-1)^i*1.7*(10)^(307)", "i", polar, ""},
    };
    // The huge values stay within a double: `(10)^(306)*i` reaches 1e307 at `i` = 10, below the
    // largest double of about 1.8e308. They must plot without an error. Each case closes its
    // worksheet, so region 2 belongs to the case being checked.
    for (const auto& [y, x, format, error] : cases) {
        open_plot(y, x, format);
        EXPECT_EQ(shown_error(2), error) << y;
        command(menu_id::close);
    }
}

TEST_F(plots, the_trace_list_shows_every_legend_whole) {
    // A legend of the greatest length allowed is the hardest case for the list. The tab expected
    // straight after it shows that no character was cut off.
    const std::string longest(max_legend_length, 'w');
    plot_format format;
    set_legend_text(format, 0, "light damping");
    set_legend_text(format, 1, longest);
    open_plot("i,2*i", "i", format);
    select_plot();
    on_dialog([&](dialog_user& form) {
        const std::vector<std::string> entries = form->entries(xy_format_control::traces);
        // The list has an entry for every possible trace, though this plot draws two. A trace
        // without a legend is listed by its number.
        ASSERT_THAT(entries, testing::SizeIs(max_plot_traces));
        EXPECT_THAT(entries[0], testing::StartsWith("light damping\t"));
        EXPECT_THAT(entries[1], testing::StartsWith(longest + "\t"));
        EXPECT_THAT(entries[2], testing::StartsWith("trace 3\t"));
        form.cancel();
    });
    command(menu_id::xy_edit_format);
}

TEST_F(plots, the_format_dialog_checks_before_it_stores) {
    open_plot("i,2*i");
    select_plot();
    answer_box(platform::answer::yes);
    on_dialog([this](dialog_user& form) {
        form.choose(xy_format_control::traces, 1);
        form.choose(xy_format_control::type, "error");
        // Symbol and line mean nothing for an error trace, so the list shows stars in their
        // columns.
        EXPECT_EQ(form->entries(xy_format_control::traces)[1], "trace 2\t***\t***\tblu\terror");
        // OK is refused here, since trace 1 is not an error trace and trace 2 has no partner. The
        // dialog stays open, and the handler goes on to correct the type.
        form.ok();
        EXPECT_THAT(take_boxes(), ElementsAre("Error trace type must be specified for 2 consecutive traces."));
        form.choose(xy_format_control::type, "lines");
        form.choose(xy_format_control::symbol, "dmnd");
        // The automatic grid is switched off first, so that the number of intervals can be typed.
        // The value 1 lies just below the allowed range and 99 is its upper end.
        form.click(xy_format_control::x_auto_grid);
        form.fill(xy_format_control::x_intervals, "1");
        form.ok();
        EXPECT_THAT(take_boxes(), ElementsAre("No. of x-axis grids must be between 2 and 99."));
        form.fill(xy_format_control::x_intervals, "99");
        form.click(xy_format_control::use_for_defaults);
        form.choose(xy_format_control::traces, 0);
        form.fill(xy_format_control::legend, "a long legend text");
        form.ok();
    });
    EXPECT_TRUE(pick_menu("X-Y Plot/Format"));
    // The 99 stands in the line of the x axis, and the legend in the line of the first trace. The
    // same lines must be found twice: after PLOTFORMAT as the new defaults, and after the equation
    // as the format of this plot.
    const std::string stored = "0 0 1 1 99 0 1 \n0 0 1 1 0 0 1 \n0 1 0 0 a long legend text\n4 2 1 0 NO-TRACE-STRING\n";
    EXPECT_THAT(saved_text(), testing::AllOf(HasSubstr("PLOTFORMAT\n" + stored), HasSubstr("\x11\n" + stored)));
}

TEST_F(plots, a_format_that_causes_an_error_can_be_taken_back) {
    open_plot("i");
    select_plot();
    // The click toggles the log scale. The first pass turns it on and the 0 in the data gives an
    // error. The second turns it off, which works only if a plot with an error can still be
    // formatted, and the error must go.
    for (const bool log : {true, false}) {
        on_dialog([](dialog_user& form) {
            form.click(xy_format_control::x_log_scale);
            form.ok();
        });
        command(menu_id::xy_edit_format);
        EXPECT_EQ(shown_error(2).empty(), !log);
    }
}

TEST_F(plots, titles_and_labels_are_stored_and_a_cancelled_delete_is_undone) {
    open_plot("i");
    select_plot();
    on_dialog([](dialog_user& form) {
        form.fill(graph_title_control::title, "My plot");
        form.ok();
    });
    command(menu_id::xy_title);
    // The handler deletes the title but does not press OK, so the title has to be in the saved
    // text at the end.
    on_dialog([](dialog_user& form) { form.click(graph_title_control::delete_title); });
    command(menu_id::xy_title);
    on_dialog([](dialog_user& form) {
        form.fill(axis_label_control::y_label, "Volts");
        form.ok();
    });
    command(menu_id::xy_axis_labels);
    EXPECT_THAT(saved_text(), testing::AllOf(HasSubstr("0 0 1 1 0 0 1 Volts\n"), HasSubstr(" 0 3 My plot\n")));
}

TEST_F(plots, a_cancelled_zoom_leaves_no_trace) {
    // The upper limit is written as `5+5`. Cancelling has to bring back this expression and not
    // just its value of 10, which is why the saved text is compared as well as the picture.
    open_plot("5+5&_&(_&_)&i");
    select_plot();
    const std::string saved = saved_text();
    const platform::image before = document_image();

    command(menu_id::xy_zoom);
    dialog_user zoom = dialog("X-Y Zoom");
    // Nothing has been dragged yet, so there is no area to zoom to.
    EXPECT_FALSE(zoom->is_enabled(plot_zoom_control::zoom));
    // The drag ends at 10.5, beyond the upper limit of 10, and the dialog must show the limit of
    // the plot instead.
    drag(place_of(2, {2.5, 5}), place_of(2, {7.5, 10.5}));
    EXPECT_EQ(zoom->text(plot_zoom_control::x_minimum), "2.5");
    EXPECT_EQ(zoom->text(plot_zoom_control::y_maximum), "10");
    zoom.click(plot_zoom_control::zoom);
    EXPECT_EQ(mapping_at(2).x.upper, 7.5);
    zoom.click(plot_zoom_control::unzoom);
    EXPECT_EQ(mapping_at(2).x.upper, 10);
    // Full view is still in effect when the dialog is cancelled, so Cancel has to undo more than
    // the last zoom.
    zoom.click(plot_zoom_control::full_view);
    zoom.cancel();

    EXPECT_EQ(saved_text(), saved);
    EXPECT_TRUE(document_image() == before);
}

TEST_F(plots, an_accepted_zoom_types_the_limits_and_full_view_takes_them_out) {
    open_plot("i*m");
    select_plot();
    command(menu_id::xy_zoom);
    drag(place_of(2, {2.5, 2.5}), place_of(2, {7.5, 5}));
    dialog("X-Y Zoom").ok();
    // The area dragged runs from 2.5 to 7.5 across and from 2.5 to 5 upwards. The upper limit is
    // written first, so the y axis starts with `5&2.5&` and the x axis, after the `@`, with
    // `7.5&2.5&`.
    EXPECT_THAT(brief_body(equation_at(2)), testing::AllOf(testing::StartsWith("5&2.5&"), HasSubstr("@7.5&2.5&")));
    open_worksheet(saved_text(), "zoomed.swd");
    EXPECT_EQ(shown_error(2), "");
    EXPECT_EQ(mapping_at(2).y.upper, 5);

    select_plot();
    command(menu_id::xy_zoom);
    dialog("X-Y Zoom").click(plot_zoom_control::full_view);
    dialog("X-Y Zoom").ok();
    // Full view empties the limits rather than writing new numbers, so the upper one is found from
    // the data again and returns to 10.
    EXPECT_THAT(brief_body(equation_at(2)), Not(HasSubstr("2.5")));
    EXPECT_EQ(mapping_at(2).y.upper, 10);
}

TEST_F(plots, a_log_plot_refuses_to_zoom) {
    plot_format format;
    format.second_axis.log_scale = true;
    open_plot("i+1", "i", format);
    select_plot();
    EXPECT_FALSE(is_menu_enabled("X-Y Plot/Zoom"));
    // The menu item is greyed, so the dialog is opened by a direct call to reach the check made
    // during the drag itself.
    open_xy_zoom_dialog();
    drag(place_of(2, {2, 2}), place_of(2, {7, 8}));
    EXPECT_EQ(status(), "Cannot Zoom plots with log scaling, or when a Crosshair Dialog is up");
    dialog("X-Y Zoom").cancel();
}

TEST_F(plots, the_crosshair_reads_values_and_leaves_no_trace) {
    open_plot("2*i");
    select_plot();
    const platform::image before = document_image();
    command(menu_id::xy_crosshair);
    dialog_user readout = dialog("XY Crosshair");
    // The curve passes through 5 at 2.5, but the drag ends at 15 and the readout must say 15. The
    // crosshair follows the pointer and not the trace.
    drag(place_of(2, {1, 1}), place_of(2, {2.5, 15}));
    EXPECT_THAT(readout->text(plot_crosshair_control::y_value), testing::EndsWith(" 15"));
    readout.click(plot_crosshair_control::copy_x);
    EXPECT_EQ(clipboard_get_text(), "2.5");
    // The crosshair has to be visible while its dialog is open, or the equal pictures after Cancel
    // would show nothing.
    EXPECT_FALSE(document_image() == before);
    readout.cancel();
    EXPECT_TRUE(document_image() == before);
}

TEST_F(plots, a_polar_plot_is_read_and_zoomed) {
    plot_format format;
    format.kind = plot_kind::polar;
    open_plot("3", "i", format);
    select_plot();
    command(menu_id::polar_crosshair);
    // For a polar plot the pair is an angle in radians and a radius. The angle of minus a quarter
    // turn is shown in degrees from 0 upwards, so -90 becomes 270.
    click(place_of(2, {-std::numbers::pi / 2, 2}));
    EXPECT_THAT(dialog("Polar Crosshair")->text(plot_crosshair_control::radius), testing::EndsWith("2"));
    EXPECT_EQ(dialog("Polar Crosshair")->text(plot_crosshair_control::angle), "270.0");
    dialog("Polar Crosshair").cancel();

    command(menu_id::polar_zoom);
    drag(place_of(2, {0, 0.5}), place_of(2, {0, 1.25}));
    dialog("Polar Zoom").click(plot_zoom_control::polar_zoom);
    dialog("Polar Zoom").ok();
    // The drag went out to 1.25, but the plot ends at the rounder radius of 1.5 above it.
    EXPECT_EQ(mapping_at(2).y.upper, 1.5);
}

// A dragged radius is kept as a number; Full View gives the radius back to the data, as it gives an X-Y plot's limits,
// so that the plot is as it was before any zoom.
TEST_F(plots, a_polar_zoom_keeps_a_dragged_radius_and_full_view_takes_it_out) {
    plot_format format;
    format.kind = plot_kind::polar;
    open_plot("3+i", "i", format);
    const std::string automatic = brief_body(equation_at(2));
    const double outer_radius = mapping_at(2).y.upper;
    select_plot();
    command(menu_id::polar_zoom);
    drag(place_of(2, {0, 0.5}), place_of(2, {0, 6}));
    dialog("Polar Zoom").ok();
    // A drag ends on a whole pixel, so the radius read from it is close to 6 but seldom exact.
    // Only the start of the number is compared.
    EXPECT_THAT(brief_body(equation_at(2)), testing::StartsWith("6."));
    EXPECT_LT(mapping_at(2).y.upper, outer_radius);

    select_plot();
    command(menu_id::polar_zoom);
    dialog("Polar Zoom").click(plot_zoom_control::polar_full_view);
    dialog("Polar Zoom").ok();
    // The body must equal the one taken before the zoom, so no number may be left in the place of
    // the limit.
    EXPECT_EQ(brief_body(equation_at(2)), automatic);
    EXPECT_EQ(mapping_at(2).y.upper, outer_radius);
    open_worksheet(saved_text(), "zoomed.swd");
    EXPECT_EQ(brief_body(equation_at(2)), automatic);
    EXPECT_EQ(mapping_at(2).y.upper, outer_radius);
}

TEST_F(plots, a_cancelled_polar_zoom_leaves_no_trace) {
    plot_format format;
    format.kind = plot_kind::polar;
    // The radius is typed as `5-1`, so a cancelled zoom must restore the expression. The data have
    // a radius of 3, so full view, which goes by the data, gives an outer radius other than the
    // typed one.
    open_plot("5-1&_&(_&_)&3", "i", format);
    select_plot();
    const std::string saved = saved_text();
    const platform::image before = document_image();
    const double outer_radius = mapping_at(2).y.upper;

    command(menu_id::polar_zoom);
    drag(place_of(2, {0, 0.5}), place_of(2, {0, 2}));
    dialog("Polar Zoom").click(plot_zoom_control::polar_zoom);
    EXPECT_LT(mapping_at(2).y.upper, outer_radius);
    dialog("Polar Zoom").click(plot_zoom_control::polar_full_view);
    EXPECT_NE(mapping_at(2).y.upper, outer_radius);
    dialog("Polar Zoom").cancel();

    EXPECT_EQ(saved_text(), saved);
    EXPECT_EQ(mapping_at(2).y.upper, outer_radius);
    EXPECT_TRUE(document_image() == before);
}

TEST_F(scratchpad, a_polar_plot_out_of_sight_is_saved_at_the_size_its_larger_names_give_it) {
    plot_format format;
    format.kind = plot_kind::polar;
    format.width = format.height = 16;
    // The plot stands at row 300, out of the window, so its new size cannot depend on its having
    // been painted.
    open_worksheet(plot_sheet().plot(300, 1, "r", "t", format).text());
    // The new style takes two commands, one with its properties and one that ends the definition.
    // Both are only posted, so `settle()` has to run them before the sheet is saved.
    post_command(command_code::define_fontstyle, "fontID=0 family=Arial points=48 bold=0 italic=0 underline=0");
    post_command(command_code::define_fontstyle, "end_define_fontstyle");
    settle();

    const std::string saved = saved_text();
    // The format asked for 16 by 16. With names at 48 points the plot needs another size, and the
    // old one must not be written.
    EXPECT_THAT(saved, Not(HasSubstr("\n0 1 16 16 1 3 \n")));
    open_worksheet(saved, "reread.swd");
    EXPECT_EQ(saved_text(), saved);
}

TEST_F(plots, matrices_are_checked) {
    // A surface takes one matrix or three of equal size. `M` is 5 by 4 and `identity(2)` is 2 by
    // 2, hence the mismatch. A contour plot takes a single matrix, with or without parentheses
    // around the list.
    const std::string surface = write_surface_format({});
    const struct {
        const char* matrices;
        std::string format;
        const char* error;
    } cases[] = {
        {"M,M,M", surface, ""},
        {"M,M,M", write_contour_format({}), "Only one array allowed."},
        {"(M,M,M)", write_contour_format({}), "Only one array allowed."},
        {"M,M", surface, "must be array"},
        {"M,M,identity(2)", surface, "array size mismatch"},
        {"3", surface, "Must be a multidimensional array"},
    };
    for (const auto& [matrices, format, error] : cases) {
        open_plot3d(matrices, format);
        EXPECT_EQ(shown_error(4), error) << matrices;
        command(menu_id::close);
    }
}

TEST_F(plots, every_letter_of_a_surface_or_contour_format_dialog_moves_somewhere_of_its_own) {
    open_plot3d("M", write_surface_format({}));
    // Handlers wait in line, one for each dialog that opens. The surface dialog changes to the
    // contour dialog, that one changes back, and the third handler cancels, so the single menu
    // command below runs through all three.
    for (const char* kind : {"surface", "contour"}) {
        on_dialog([kind](dialog_user& form) {
            EXPECT_THAT(form.mnemonic_faults(), testing::IsEmpty()) << kind;
            form.click(plot3d_format_control::change_kind);
        });
    }
    on_dialog([](dialog_user& form) { form.cancel(); });
    EXPECT_TRUE(pick_menu("Surface Plot/Format"));
}

TEST_F(plots, a_surface_becomes_a_contour_plot_and_comes_back_as_it_was) {
    // The rotation and the title differ from the defaults, so finding them again at the end shows
    // that they were kept and not filled in anew.
    open_plot3d("M", write_surface_format({.rotation = 77, .title = "Two words"}));
    on_dialog([](dialog_user& form) {
        // A tilt of 361 is refused: the dialog stays open and the field goes back to 35, and the
        // change of kind can follow from the same dialog.
        form.fill(plot3d_format_control::tilt, "361");
        form.ok();
        EXPECT_EQ(form->text(plot3d_format_control::tilt), "35");
        form.click(plot3d_format_control::change_kind);
    });
    on_dialog([this](dialog_user& form) {
        // The maximum is 1, so a minimum of 1 leaves an empty range and is refused. The second try
        // with -3 is accepted and appears in the saved text.
        form.fill(plot3d_format_control::x_minimum, "1");
        form.ok();
        EXPECT_THAT(take_boxes(), ElementsAre("Minimum must not exceed or equal maximum."));
        form.fill(plot3d_format_control::x_minimum, "-3");
        form.ok();
    });
    EXPECT_TRUE(pick_menu("Surface Plot/Format"));
    // Spaces separate the fields of the format text, so the one inside the title is stored as `^`.
    EXPECT_THAT(saved_text(), HasSubstr(" -3 1 -1 1 3 Two^words}"));

    on_dialog([](dialog_user& form) { form.click(plot3d_format_control::change_kind); });
    EXPECT_TRUE(pick_menu("Contour Plot/Format"));
    EXPECT_EQ(read_surface_format_for_dialog(), (surface_format{.rotation = 77, .title = "Two words"}));

    on_dialog([](dialog_user& form) {
        // A closing brace would end the format text in the middle of the title, so OK must not
        // accept it and the dialog stays open.
        form.fill(graph_title_control::title, "a}b");
        form.ok();
        EXPECT_TRUE(form->is_open());
    });
    command(menu_id::surface_title);
}

TEST_F(plots, a_title_deleted_and_cancelled_comes_back) {
    const std::string formats[] = {write_contour_format({.title = "Two words"}),
                                   write_surface_format({.title = "Two words"})};
    for (const std::string& format : formats) {
        open_plot3d("M", format);
        // The same steps run for both kinds of plot, each through the title command of its own
        // kind.
        const menu_id title_command = is_contour_format(format) ? menu_id::contour_title : menu_id::surface_title;
        on_dialog([](dialog_user& form) {
            EXPECT_EQ(form->text(graph_title_control::title), "Two words");
            form.click(graph_title_control::delete_title);
            form.cancel();
        });
        command(title_command);
        // Cancel must keep the title although it was deleted in the dialog. Only the second round,
        // which ends with OK, stores NO-TITLE.
        EXPECT_THAT(saved_text(), HasSubstr(" 3 Two^words}"));

        on_dialog([](dialog_user& form) {
            form.click(graph_title_control::delete_title);
            form.ok();
        });
        command(title_command);
        EXPECT_THAT(saved_text(), HasSubstr(" 3 NO-TITLE}"));
        command(menu_id::close);
    }
}

TEST_F(plots, a_long_format_text_is_read_back_as_it_was_saved) {
    // Long numbers with large exponents and a title of the greatest length make the format text as
    // long as it is likely to get. The check for more than 128 characters below keeps the test
    // from passing on a short text.
    const contour_format format{.x = {.minimum = -1.23456789e-300, .maximum = 9.87654321e+300},
                                .y = {.minimum = -2.12345e-299, .maximum = 7.12345e+299},
                                .title = std::string(max_plot_title_length, 'W')};
    open_plot3d("M", write_contour_format(format));
    const std::string saved = saved_text();
    ASSERT_GT(plot_at(4)->text.size(), 128U);
    open_worksheet(saved, "reread.swd");
    EXPECT_EQ(saved_text(), saved);
    EXPECT_EQ(read_contour_format(plot_at(4)->text).title, format.title);
}

TEST_F(plots, a_surface_stored_with_empty_braces_opens_and_is_saved_with_the_default_format) {
    plot_sheet sheet;
    sheet.equation(2, 1, "i:0;4").equation(2, 10, "j:0;3").equation(2, 20, "(M)[(i,j):i*j");
    // The empty format leaves nothing between the braces. The surface has to open without a
    // message, and saving it writes the default format out in full.
    open_worksheet(sheet.plot3d(5, 1, "M", "").text());
    EXPECT_THAT(take_boxes(), testing::IsEmpty());
    ASSERT_EQ(region_count(), 4);
    ASSERT_TRUE(plot_at(4)->is(node_kind::surface));
    EXPECT_EQ(shown_error(4), "");
    EXPECT_THAT(saved_text(), HasSubstr("{0:M}NAME{" + std::string(default_plot3d_format()) + "}{57}\x1B"));
}

TEST_F(scratchpad, a_format_result_without_a_plot_changes_nothing) {
    type("a:1\n");
    const std::string saved = saved_text();
    // The sheet has one definition and no plot to take a result. Each function is given a text of
    // the other kind and then the request to change the kind, and `settle()` lets anything they
    // posted run before the sheet is compared.
    apply_surface_dialog_result(format_contour_dialog_text({}));
    apply_contour_dialog_result(format_surface_dialog_text({}));
    apply_contour_dialog_result(change_plot_kind_text);
    apply_surface_dialog_result(change_plot_kind_text);
    settle();
    EXPECT_EQ(region_count(), 1);
    EXPECT_EQ(saved_text(), saved);
}

TEST_F(scratchpad, the_picture_dialog_takes_a_border_away) {
    command(menu_id::create_picture);
    // A new picture starts with a border, so the one click in the dialog takes it away. Without
    // this check the click might just as well have added one.
    ASSERT_TRUE(picture_has_border(plot_at(1)->text));
    on_dialog([](dialog_user& form) {
        form.click(picture_format_control::show_border);
        form.ok();
    });
    command(menu_id::picture_format);
    EXPECT_FALSE(picture_has_border(plot_at(1)->text));
}

} // namespace
} // namespace solvane::test
