// Lays out and draws a plot from any format and any data. The first byte chooses the kind of plot and the shape of
// the data; the format text follows, then a zero byte, then the data as doubles.
#include "core/base/stream.h"
#include "core/files/file_version.h"
#include "core/tree/expr_node.h"
#include "equation/edit/equation_region.h"
#include "equation/layout/layout.h"
#include "eval/values/array_builder.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"
#include "plots/plot3d_format.h"
#include "plots/plot_data.h"
#include "plots/plot_format_file.h"
#include "plots/plot_hooks.h"
#include "plots/plot_nodes.h"
#include "plots/plot_region.h"
#include "support/driver.h"
#include "support/equation_text.h"
#include "support/plot_sheet.h"
#include "support/worksheet_view.h"

#include <cmath>
#include <cstring>

namespace solvane {
namespace {

// Splits the input into a choice byte, a format text and a list of doubles, and draws one plot
// from them. The low bit of the byte picks draw_plot3d or draw_plot2d, and the rest is handed on
// as `choice`. Both build a plot node inside an equation that owns it, give it the data, call
// lay_out and then draw. The evaluation state is shared, so it is reset for each input. No picture
// is compared: a run passes if it gets to the end.
constexpr std::size_t most_values = 200;
constexpr int traces = 3;

// Whole doubles only, at most 200: 20 bytes give 2 values and the last 4 bytes are dropped.
// Infinities and NaNs are taken out, so later values move up and the list may end shorter or
// empty.
std::vector<double> finite_values(std::string_view bytes) {
    std::vector<double> values(std::min(bytes.size() / sizeof(double), most_values));
    for (std::size_t i = 0; i < values.size(); ++i)
        std::memcpy(&values[i], bytes.data() + i * sizeof(double), sizeof(double));
    std::erase_if(values, [](double value) { return !std::isfinite(value); });
    return values;
}

// Builds a chain that leans to the left, so 3 items are a sequence of a sequence and a "1". The
// least it gives is one item.
expr_node* list_of(int items) {
    expr_node* list = new_name_node("1");
    while (--items > 0)
        list = new_operator_node(node_kind::sequence, list, new_name_node("1"));
    return list;
}

void lay_out(eqn_region* equation) {
    layout_equation(equation);
    make_boxes_absolute(equation);
    equation->flags.calculated = !equation->flags.has_error;
}

// The first values are typed limits and markers where a bit of `choice` says so; all are points.
void draw_plot2d(unsigned choice, std::string_view format, const std::vector<double>& values) {
    expr_node* plot = new_operator_node(node_kind::plot, list_of(traces), list_of(1));
    const test::owned_equation equation(new_equation_region(nullptr, plot));
    stream records{std::string(format)};
    // The text is tried as stored records first; if they give no format, the same text is parsed
    // as an inline one.
    plot->format = read_plot_format(records);
    if (plot->format == nullptr)
        parse_inline_plot_format(format, plot);
    evaluate_plot2d_operands(equation.get(), plot);
    prepare_plot_node(plot);
    reset_plot_ranges();
    // Takes the values in pairs; an odd one at the end is left out.
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        // Shares the points out in order: of 12 values, i = 0 and 2 go to trace 0, 4 and 6 to
        // trace 1, 8 and 10 to trace 2. As i stays below the size, trace 3 is not reached.
        eval_state.current_trace = static_cast<int>(i * traces / values.size());
        push_real(values[i + 1]);
        push_real(values[i]);
        cplot(equation.get(), plot);
    }
    set_auto_axis_limits(equation.get(), plot);

    plot_data* data = plot_data_of(plot);
    if (data != nullptr && values.size() >= 4) {
        // Set after the automatic limits, which would otherwise replace them. An input byte of 6
        // arrives as choice 3: the x axis, with a typed lower limit and an automatic upper one.
        plot_axis_data& axis = choice & 1 ? data->x : data->y;
        axis.lower = values[0];
        axis.upper = values[1];
        axis.lower_automatic = (choice & 2) == 0;
        axis.upper_automatic = (choice & 4) == 0;
    }
    lay_out(equation.get());
    (plot_region_kind(plot) == plot_kind::polar ? polar_graph_draw_region : xy_graph_draw_region)(equation.get(), plot);
}

void draw_plot3d(unsigned choice, std::string_view format, const std::vector<double>& values) {
    const int matrices = choice & 1 ? 3 : 1;
    const int rows = 2 + static_cast<int>(choice / 2 % 8);
    // Rounding down keeps the copies below inside the list: 200 values with choice 1 give 3
    // matrices of 2 rows and 33 columns, 198 values in all. Too few values give no column, and
    // nothing is drawn.
    const int cols = static_cast<int>(values.size()) / matrices / rows;
    if (cols == 0)
        return;
    expr_node* plot = new_operator_node(node_kind::surface, list_of(matrices), nullptr);
    const test::owned_equation equation(new_equation_region(nullptr, plot));
    // A format that the conversion does not take is used as it stands.
    plot->text = convert_old_surface_format(format).value_or(std::string(format));
    for (int matrix = 0; matrix < matrices; ++matrix) {
        array_builder array(rows, cols);
        std::copy_n(values.begin() + matrix * rows * cols, rows * cols, array.real_part().begin());
        array.replace_top_entries(0);
    }
    if (!plot3d_matrix_operator(equation.get(), plot))
        return;
    lay_out(equation.get());
    if (is_contour_format(plot->text))
        draw_contour_graph(plot);
    else
        (matrices == 1 ? surface_graph_draw_region : draw_param_graph)(plot);
}

} // namespace
} // namespace solvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace solvane;
    static test::driver program;
    [[maybe_unused]] static const std::string sheet = test::open_worksheet(program, test::plot_sheet().text());
    if (size == 0)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    const std::string_view format = input.substr(0, input.find('\0'));
    // Without a zero byte the format is all the rest, and its size + 1 would be past the end,
    // where substr throws; the minimum gives an empty list instead.
    const std::vector<double> values = finite_values(input.substr(std::min(format.size() + 1, input.size())));
    const file_version_scope version(current_file_version);
    eval_state = {};
    (bytes[0] & 1 ? draw_plot3d : draw_plot2d)(bytes[0] / 2U, format, values);
    return 0;
}
