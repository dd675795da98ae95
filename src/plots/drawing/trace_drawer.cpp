// Draws traces as lines, dots, symbols, bars, steps and error bars.
#include "plots/drawing/trace_drawer.h"

#include "plots/drawing/plot_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvane {
namespace {

// Turns traces of data points into pixel paths and strokes them by type, with symbols or dots on
// top. draw_traces sets the pen for each trace and takes an error trace together with the next
// one, so error_traces_paired has to hold first. Lines, bars, steps and error bars pass through
// draw_clipped, while marks and the ends of error bars are drawn whole where shows accepts their
// point. Paths keep the points outside the box, since a line towards them may still be partly
// seen.
constexpr double symbol_reach = grid_step_x / 3.0;
constexpr double error_bar_reach = 3;
constexpr double bar_share = 1.0 / 3; // of the distance to the point before, on each side
constexpr int clip_margin = 2 * grid_step_x;
constexpr double arc_step = std::numbers::pi / 90;

// Must follow the order of the values in format.color, which color_of uses as an index without a
// check.
constexpr std::array<color_index, trace_color_count> trace_colors{
    color_index::red,  color_index::blue,  color_index::green, color_index::magenta,
    color_index::cyan, color_index::olive, color_index::black,
};

platform::color color_of(const trace_format& format) {
    return plot_color(trace_colors[static_cast<std::size_t>(format.color)]);
}

// Only a trace of the type "lines" has a line style and a symbol.
line_style style_of(const trace_format& format) {
    if (format.type != trace_type::lines || format.line == trace_line::none)
        return line_style::solid;
    // The case none has returned above, and the other lines run one ahead of line_style: value 1
    // of trace_line becomes value 0. The two enumerations must stay in step.
    return static_cast<line_style>(static_cast<int>(format.line) - 1);
}

// A trace with neither line nor symbol would not show at all, so it gets a line.
bool has_line(const trace_format& format) {
    return format.line != trace_line::none || format.symbol == trace_symbol::none;
}

void draw_trace_symbol(plot_canvas& canvas, plot_point at, trace_symbol symbol) {
    // A whole centre and a whole reach put the strokes of a plus and the sides of a box on pixels.
    // The symbol none matches no branch and draws nothing, which draw_trace_sample relies on.
    const plot_point centre{std::round(at.x), std::round(at.y)};
    const auto off = [centre](double across, double down) { return plot_point{centre.x + across, centre.y + down}; };
    const double reach = std::round(symbol_reach);
    const double long_reach = 1.5 * symbol_reach;
    if (symbol == trace_symbol::cross) {
        canvas.line(off(-reach, -reach), off(reach, reach));
        canvas.line(off(-reach, reach), off(reach, -reach));
    } else if (symbol == trace_symbol::plus) {
        canvas.rule(off(-reach, 0), off(reach, 0));
        canvas.rule(off(0, -reach), off(0, reach));
    } else if (symbol == trace_symbol::box) {
        canvas.outline(plot_path{off(-reach, -reach), off(reach, -reach), off(reach, reach), off(-reach, reach)});
    } else if (symbol == trace_symbol::diamond) {
        canvas.outline(plot_path{off(0, -long_reach), off(long_reach, 0), off(0, long_reach), off(-long_reach, 0)});
    }
}

plot_point whole(plot_point point) {
    return {std::round(point.x), std::round(point.y)};
}

plot_path bar_outline(plot_point top, double reach, double bottom) {
    const double left = top.x - reach;
    const double right = top.x + reach;
    // The path stays open at the bottom, so no line runs along the foot of a bar.
    return {whole({left, bottom}), whole({left, top.y}), whole({right, top.y}), whole({right, bottom})};
}

void draw_error_bar_end(plot_canvas& canvas, plot_point end) {
    canvas.rule({end.x - error_bar_reach, end.y}, {end.x + error_bar_reach, end.y});
}

} // namespace

double plot_mapping::pixel_radius(double radius) const {
    // In a box 200 wide, a radius half way along the axis gives 50 pixels, and its negative gives
    // -50 on a linear axis. Sizes below the start of the axis land in the centre, and a
    // logarithmic axis drops the sign.
    const double pixels = std::max(y.fraction_of_value(std::abs(radius)), 0.0) * box.width() / 2;
    return radius < 0 && !y.log ? -pixels : pixels;
}

plot_point plot_mapping::trace_point_to_pixel(data_point point) const {
    if (polar)
        return point_on_circle(box.centre(), pixel_radius(point.y), point.x);
    return box.at(x.fraction_of_value(point.x), y.fraction_of_value(point.y));
}

bool error_traces_paired(const plot_data& data, const plot_format& format) {
    for (std::size_t trace = 0; trace < data.traces.size(); ++trace) {
        if (format.traces[trace].type != trace_type::error_bars)
            continue;
        const std::size_t needed = data.traces[trace].size();
        // The step to the partner comes first, so an error trace at the end is caught before the
        // index is used. It also passes over the partner's own type, just as draw_traces does.
        if (++trace == data.traces.size() || data.traces[trace].size() < needed)
            return false;
    }
    return true;
}

void grfPlot2D::draw_traces(const plot_data& data, const plot_format& format) {
    for (std::size_t trace = 0; trace < data.traces.size(); ++trace) {
        const trace_format& trace_style = format.traces[trace];
        canvas_.set_pen(color_of(trace_style), style_of(trace_style));
        if (trace_style.type == trace_type::error_bars) {
            draw_error_bars(data.traces[trace], data.traces[trace + 1]);
            ++trace;
        } else {
            draw_trace(data.traces[trace], trace_style);
        }
    }
}

plot_path grfPlot2D::pixels(points trace) const {
    plot_path path;
    path.reserve(trace.size());
    for (const data_point& point : trace)
        path.push_back(mapping_.trace_point_to_pixel(point));
    return path;
}

bool grfPlot2D::shows(plot_point point) const {
    const plot_box area = mapping_.box.grown(1);
    if (!mapping_.polar)
        return area.contains(point);
    return std::hypot(point.x - area.centre().x, point.y - area.centre().y) <= area.width() / 2.0;
}

void grfPlot2D::draw_trace(points trace, const trace_format& format) {
    const plot_path path = pixels(trace);
    if (format.type == trace_type::bars) {
        draw_bars(path);
    } else if (format.type == trace_type::draw) {
        draw_inside_runs(path);
    } else if (format.type == trace_type::steps) {
        if (mapping_.polar)
            draw_polar_steps(trace);
        else
            draw_steps(path);
    } else if (format.type == trace_type::lines && has_line(format)) {
        draw_clipped(path);
    }
    draw_marks(path, format);
}

void grfPlot2D::draw_clipped(std::span<const plot_point> path) {
    // A metafile cannot clip to a circle, so the lines of a polar plot are cut at its rim here.
    const plot_box bounds = mapping_.box.grown(mapping_.polar ? 1 : clip_margin);
    // Outside polar plots the cut lies clip_margin beyond the box, so a piece may still run past
    // its edge.
    for (const plot_path& piece : clip_path(path, bounds, mapping_.polar))
        canvas_.path(piece);
}

// The symbols or the dots. A line that never leaves its first point is a dot too, or there would be nothing to see.
void grfPlot2D::draw_marks(const plot_path& path, const trace_format& format) {
    const bool symbols = format.type == trace_type::lines && format.symbol != trace_symbol::none;
    const bool motionless = std::ranges::all_of(path, [&path](plot_point point) { return point == path.front(); });
    // Marks go to lines with a symbol, to the type points, and to a motionless trace of another
    // type except bars. An empty path counts as motionless too, but then the loop has nothing to
    // draw.
    if (!symbols && format.type != trace_type::points && (!motionless || format.type == trace_type::bars))
        return;
    // draw_traces may have set a broken line style, which would break up the symbols.
    canvas_.set_pen(color_of(format));
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Neighbours on one pixel share a mark: at one height, x of 10.2, 10.4 and 10.6 round to
        // 10, 10 and 11, so the second is left out.
        if (!shows(path[i]) || (i > 0 && whole(path[i]) == whole(path[i - 1])))
            continue;
        if (symbols)
            draw_trace_symbol(canvas_, path[i], format.symbol);
        else
            canvas_.dot(path[i], color_of(format));
    }
}

// Draws each stretch of consecutive visible points by itself, so a point outside breaks the line.
// The type lines instead runs on towards such a point and is cut.
void grfPlot2D::draw_inside_runs(const plot_path& path) {
    const auto inside = [this](plot_point point) { return shows(point); };
    for (auto start = std::ranges::find_if(path, inside); start != path.end();) {
        const auto end = std::find_if_not(start, path.end(), inside);
        draw_clipped({start, end});
        start = std::find_if(end, path.end(), inside);
    }
}

void grfPlot2D::draw_bars(const plot_path& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (mapping_.polar) {
            draw_clipped(plot_path{mapping_.box.centre(), path[i]});
            continue;
        }
        // A bar takes its width from the point before, the first from the one after, a lone one
        // from the grid. With x at 100, 130 and 160 the reach is 10, so the first two bars span 90
        // to 110 and 120 to 140. The sign is dropped, as a trace may run to the left.
        const double distance = path.size() == 1 ? 2 * grid_step_x : path[i].x - path[i == 0 ? 1 : i - 1].x;
        draw_clipped(bar_outline(path[i], std::abs(distance) * bar_share, mapping_.box.bottom));
    }
}

void grfPlot2D::draw_steps(const plot_path& path) {
    plot_path stairs;
    for (const plot_point& point : path) {
        // A later point first adds a corner at its own x and the old height: (10, 50) and (20, 30)
        // give (10, 50), (20, 50), (20, 30).
        if (!stairs.empty())
            stairs.push_back({std::round(point.x), stairs.back().y});
        stairs.push_back(whole(point));
    }
    draw_clipped(stairs);
}

void grfPlot2D::draw_polar_steps(points trace) {
    constexpr double full_turn = 2 * std::numbers::pi;
    plot_path stairs;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (i > 0) {
            // fmod takes out whole turns and keeps the direction: from 0 to 5 pi / 2 the sweep is
            // pi / 2. Halving before the subtraction keeps the difference of two huge angles from
            // overflowing.
            const double sweep = 2 * std::fmod(trace[i].x / 2 - trace[i - 1].x / 2, full_turn / 2);
            // A sweep of 0.1 with steps of about 0.035 makes 2 + 1 = 3 pieces. They keep the old
            // radius; the point pushed after them adds the radial step. With whole turns removed,
            // there are about 180 pieces at most.
            const int pieces = static_cast<int>(std::abs(sweep) / arc_step) + 1;
            for (int piece = 1; piece <= pieces; ++piece)
                stairs.push_back(
                    mapping_.trace_point_to_pixel({trace[i - 1].x + sweep * piece / pieces, trace[i - 1].y}));
        }
        stairs.push_back(mapping_.trace_point_to_pixel(trace[i]));
    }
    draw_clipped(stairs);
}

void grfPlot2D::draw_error_bars(points first, points second) {
    // The second trace gives only its y, and its points beyond the length of the first are
    // ignored.
    for (std::size_t i = 0; i < first.size(); ++i) {
        const plot_path ends{whole(mapping_.trace_point_to_pixel(first[i])),
                             whole(mapping_.trace_point_to_pixel({first[i].x, second[i].y}))};
        draw_clipped(ends);
        for (const plot_point& end : ends) {
            // An end outside the plot gets no cross stroke, though the visible part of its bar is
            // drawn.
            if (shows(end))
                draw_error_bar_end(canvas_, end);
        }
    }
}

void draw_trace_sample(plot_canvas& canvas, const trace_format& format, plot_point start, int width) {
    const plot_point end{start.x + width, start.y};
    // From (10, 50) with a width of 30, middle is (25, 50), and the sample of steps runs (10, 53),
    // (25, 53), (25, 47), (40, 47).
    const plot_point middle = whole({start.x + width / 2.0, start.y});
    const plot_point top{middle.x, middle.y - error_bar_reach};
    const plot_point bottom{middle.x, middle.y + error_bar_reach};
    canvas.set_pen(color_of(format), style_of(format));
    if (format.type == trace_type::points) {
        for (const plot_point& at : {start, middle, end})
            canvas.dot(at, color_of(format));
    } else if (format.type == trace_type::bars) {
        canvas.path(bar_outline(top, error_bar_reach, bottom.y));
    } else if (format.type == trace_type::steps) {
        canvas.path(plot_path{{start.x, bottom.y}, bottom, top, {end.x, top.y}});
    } else if (format.type == trace_type::error_bars) {
        canvas.rule(top, bottom);
        draw_error_bar_end(canvas, top);
        draw_error_bar_end(canvas, bottom);
    } else if (format.type == trace_type::draw || has_line(format)) {
        canvas.line(start, end);
    }
    if (format.type == trace_type::lines) {
        canvas.set_pen(color_of(format));
        draw_trace_symbol(canvas, middle, format.symbol);
    }
}

} // namespace solvane
