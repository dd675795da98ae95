// Paints contour plots: the bands, the axes, the lines and their numbers, in that order.
#include "plots/drawing/graph3d.h"

#include "core/tree/expr_node.h"
#include "plots/drawing/graph_axis.h"
#include "plots/drawing/plot_canvas.h"
#include "plots/geometry/contour_map.h"

#include <cmath>

namespace solvane {
namespace {

// Turns a matrix of data into a painted contour plot. The axes come first, because the size of
// their numbers decides what is left for the box. Each level is then traced once, and the same
// lines serve the colour bands, the drawn lines and the numbers. The lines at one index belong to
// the level at that index, and they stay in fractions of the box until they are painted.
constexpr int label_clearance = 7;
constexpr int edge_gap = 2;

grfAxis make_axis(axis_kind kind, const contour_axis_format& format) {
    const axis_range range{format.minimum, format.maximum};
    const bool nice = format.auto_grid && range.lower != range.upper;
    return {kind,
            {range, nice ? nice_ticks(range) : ticks_by_intervals(range, format.intervals)},
            {.grid_lines = format.grid_lines, .numbered = format.numbered, .ticks_outside = true}};
}

// The plot box: what the numbers and ticks leave of the area.
plot_box box_within(const plot_box& area, const grfAxis& x, const grfAxis& y) {
    // An axis whose numbers measure zero reserves nothing, not even room for its ticks.
    const auto with_tick = [](int number) {
        return number > 0 ? number + grfAxis::tick_length + grfAxis::number_gap : 0;
    };
    const int overhang_x = (x.widest_axis_number() + 1) / 2;
    // The digits of the end numbers are centred on the corners; a power of ten stands above them.
    const int overhang_y = (y.tallest_axis_number() + y.highest_power() + 1) / 2;
    // Each side takes the larger of two needs: at the left, the y numbers with their tick, or the
    // half of an x number that sticks out past the corner. An x number 25 wide needs 13 there.
    plot_box box{area.left + std::max(with_tick(y.widest_axis_number()), overhang_x), area.top + overhang_y,
                 area.right - overhang_x, area.bottom - std::max(with_tick(x.tallest_axis_number()), overhang_y)};
    box = box.grown(-edge_gap);
    // In an area too small for its numbers the sides would cross; this keeps the box at least one
    // unit wide and high.
    box.right = std::max(box.right, box.left + 1);
    box.bottom = std::max(box.bottom, box.top + 1);
    return box;
}

// Works on a copy, since the same traced lines are converted once for the bands and again for
// drawing.
std::vector<plot_path> contour_to_pixel(std::vector<plot_path> paths, const plot_box& box) {
    for (plot_path& path : paths) {
        for (plot_point& point : path)
            point = box.at(point.x, point.y);
    }
    return paths;
}

// What lies between two levels has the colour of the upper one. Each level paints all that is above it.
void contour_draw_filled(plot_canvas& canvas, const plot_box& box, const std::vector<double>& levels,
                         const std::vector<contour_lines>& lines, bool grey) {
    const axis_range span{levels.front(), levels.back()};
    // With levels 0, 10, 20 and 30 the whole box gets the shade of 10, then what lies above 10 is
    // painted over in that of 20, and what lies above 20 in that of 30.
    canvas.fill_box(box, shade_color(span.fraction(levels[1]), grey));
    for (std::size_t level = 1; level + 1 < lines.size(); ++level) {
        canvas.fill_outlines(contour_to_pixel(contour_band_outlines(lines[level]), box),
                             shade_color(span.fraction(levels[level + 1]), grey));
    }
}

// Numbers the lines where there is room: once near the start of each, then every third of the box's size.
class contour_labels {
public:
    explicit contour_labels(const plot_box& box) : box_(box), spacing_(std::max(box.width(), box.height()) / 3.0) {}

    void contour_place_labels(const plot_path& line, const graph_label& number) {
        if (is_smaller_than(line, number))
            return;
        // Starting with a full run lets the first point with room take a number.
        double run = spacing_;
        for (std::size_t i = 1; i < line.size(); ++i) {
            run += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
            // A run that finds no room keeps growing until a point has some. With a spacing of 100
            // and points 40 apart, a number at the first step is followed by one at the fourth,
            // where the run reaches 120.
            if (run >= spacing_ && contour_label_fits(line[i], number) &&
                !contour_label_blocked(number.centred_on(line[i]))) {
                labels_.push_back({number, number.centred_on(line[i])});
                run = 0;
            }
        }
    }

    // Must follow all the lines: the paper-coloured box blanks the line beneath a number, and a
    // line painted later would run through it.
    void contour_draw_labels(plot_canvas& canvas) const {
        for (const placed_label& label : labels_) {
            canvas.fill_box({label.area.left - 1, label.area.top, label.area.right, label.area.bottom}, paper_color());
            label.number.draw(label.area);
        }
    }

private:
    struct placed_label {
        graph_label number;
        plot_box area;
    };

    // Its number would cover such a line altogether.
    static bool is_smaller_than(const plot_path& line, const graph_label& number) {
        // A path with no points counts as small too, and front() is not reached for it.
        return std::ranges::all_of(line, [&](plot_point point) {
            return std::abs(point.x - line.front().x) <= number.width() &&
                   std::abs(point.y - line.front().y) <= number.height();
        });
    }

    [[nodiscard]] bool contour_label_fits(plot_point at, const graph_label& number) const {
        const plot_box inner{box_.left + number.width(), box_.top + 2 * number.height(), box_.right - number.width(),
                             box_.bottom - 2 * number.height()};
        return inner.contains(at);
    }

    [[nodiscard]] bool contour_label_blocked(const plot_box& area) const {
        // Touching counts as blocked: beside a number that ends at 100, one starting at 107 is
        // refused and one at 108 is accepted.
        const plot_box wanted = area.grown(label_clearance);
        return std::ranges::any_of(labels_, [&wanted](const placed_label& label) {
            return wanted.left <= label.area.right && label.area.left <= wanted.right &&
                   wanted.top <= label.area.bottom && label.area.top <= wanted.bottom;
        });
    }

    plot_box box_;
    double spacing_;
    std::vector<placed_label> labels_;
};

void contour_draw_lines(plot_canvas& canvas, const plot_box& box, const std::vector<double>& levels,
                        const std::vector<contour_lines>& lines, const contour_format& format) {
    if (levels.empty())
        return;
    // All numbers share one precision, taken from as many equal intervals as there are gaps
    // between levels: five levels give four.
    const int precision =
        ticks_by_intervals({levels.front(), levels.back()}, static_cast<int>(levels.size()) - 1).precision;
    // One instance serves all levels, so that numbers of different levels also keep clear of each
    // other.
    contour_labels labels(box);
    canvas.set_pen(plot_color(color_index::black));
    for (std::size_t level = 0; level < lines.size(); ++level) {
        const graph_label number = graph_label::number(levels[level], precision);
        for (const std::vector<plot_path>* paths : {&lines[level].open, &lines[level].closed}) {
            for (const plot_path& line : contour_to_pixel(*paths, box)) {
                if (format.contour_lines)
                    canvas.path(line);
                if (format.numbered_contours)
                    labels.contour_place_labels(line, number);
            }
        }
    }
    labels.contour_draw_labels(canvas);
}

// The lines of each level; of fewer when the user interrupts.
std::vector<contour_lines> trace_levels(const contour_map& map) {
    std::vector<contour_lines> lines;
    for (const double level : map.levels()) {
        // Asked before each level, so an interruption shortens the result at its end and the
        // indexes still match the levels.
        if (drawing_interrupted())
            break;
        lines.push_back(map.trace(level));
    }
    return lines;
}

void note_intervals(contour_axis_format& format, const grfAxis& axis) {
    // Six ticks make five intervals; one tick or none still counts as one interval.
    format.intervals = std::clamp(axis.tick_count() - 1, 1, max_grid_intervals);
}

} // namespace

void contourGraph::draw() const {
    draw_title();
    const std::optional<plot_matrix> matrix = load_data();
    if (!matrix)
        return;
    contour_format format = read_contour_format(plot_->text);
    const grfAxis x_axis = make_axis(axis_kind::horizontal, format.x);
    const grfAxis y_axis = make_axis(axis_kind::vertical, format.y);
    const plot_box area = plot_area();
    const plot_box box = box_within(area, x_axis, y_axis);
    const contour_map map(*matrix, format.automatic_contours, format.contour_count);
    const std::vector<contour_lines> lines = trace_levels(map);

    plot_canvas canvas;
    // Clipped to the area rather than the box, because the ticks lie outside the box.
    canvas.clip(area);
    if (format.shading != plot_shading::white && !lines.empty())
        contour_draw_filled(canvas, box, map.levels(), lines, format.shading == plot_shading::gray);
    for (const grfAxis* axis : {&x_axis, &y_axis}) {
        axis->display_grid(canvas, box);
        axis->draw_numbers(box, area);
    }
    contour_draw_lines(canvas, box, map.levels(), lines, format);
    canvas.set_pen(plot_color(color_index::equation));
    canvas.frame(box);

    note_intervals(format.x, x_axis);
    note_intervals(format.y, y_axis);
    // Drawing changes the plot's text, although the method is const, so that the format records
    // the intervals that were really used. Without data this is not reached and the text stays as
    // it was.
    plot_->text = write_contour_format(format);
}

} // namespace solvane
