// The graph objects of surface, parametric and contour plots. One is made for each layout or painting.
#pragma once

#include "plots/drawing/graph_label.h"
#include "plots/geometry/plot_matrix.h"
#include "plots/plot3d_format.h"

#include <optional>

namespace solvane {

struct expr_node;

// For long drawings: shows what there is so far, and lets the user interrupt. A plot that is left unfinished is painted
// once more, so that the unfinished picture is not kept.
[[nodiscard]] bool drawing_interrupted();

// What the three kinds share: the plot area, the title and the operand below.
class grfGraph3D {
public:
    // A node without a format text gets the default one.
    explicit grfGraph3D(expr_node* plot);

    // Gives the node its box and moves the operand to its place.
    void set_region_size();

protected:
    // After the layout.
    [[nodiscard]] plot_box plot_area() const;
    // Nothing when the node's value is no real matrix.
    [[nodiscard]] std::optional<plot_matrix> load_data() const;
    void draw_title() const;

    expr_node* plot_;

private:
    [[nodiscard]] int title_height() const;

    plot3d_size size_;
    std::optional<graph_label> title_;
    bool title_below_ = false;
};

class surfGraph : public grfGraph3D {
public:
    using grfGraph3D::grfGraph3D;
    void draw() const;
};

class paramGraph : public grfGraph3D {
public:
    using grfGraph3D::grfGraph3D;
    void draw() const;
};

class contourGraph : public grfGraph3D {
public:
    using grfGraph3D::grfGraph3D;
    // Also notes in the format text how many intervals the automatic grids came to.
    void draw() const;
};

} // namespace solvane
