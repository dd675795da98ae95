// Layout of matrices, comma lists and columns of results. These are chains of links, each with one item on its right.
// The topmost link places every item in its own frame, and the inner links share its anchor point.
#include "equation/layout/layout_rules.h"

#include "core/tree/expr_node.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace solvane {

namespace {

// From the topmost link down.
std::vector<expr_node*> links_of(expr_node& top) {
    std::vector<expr_node*> links;
    for (expr_node* link = &top; node_is(link, top.kind) && !lacks_operand(*link); link = link->left)
        links.push_back(link);
    return links;
}

// The sizes of a matrix's rows and columns. Its links hold the elements column by column.
struct matrix_grid {
    std::vector<int> ascents;
    std::vector<int> descents;
    std::vector<int> widths;
};

matrix_grid measure_matrix(const std::vector<expr_node*>& links, std::size_t rows) {
    const std::size_t columns = (links.size() + rows - 1) / rows;
    matrix_grid grid{std::vector<int>(rows), std::vector<int>(rows), std::vector<int>(columns)};
    for (std::size_t i = 0; i < links.size(); ++i) {
        const box& element = links[i]->right->layout_box;
        grid.ascents[i % rows] = std::max(grid.ascents[i % rows], -element.top);
        grid.descents[i % rows] = std::max(grid.descents[i % rows], element.bottom);
        grid.widths[i / rows] = std::max(grid.widths[i / rows], element.right);
    }
    return grid;
}

int sum_of(const std::vector<int>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0);
}

// Items one below the other, each centred, in a frame whose top is row 0. The first item is the last link's left
// operand. An inner link reaches down to its own item, so that selecting it shows the items that it holds.
void layout_column(const node_context& at) {
    const std::vector<expr_node*> links = links_of(at.node);
    box& first = links.back()->left->layout_box;
    int widest = first.right;
    for (const expr_node* link : links)
        widest = std::max(widest, link->right->layout_box.right);

    const int width = widest + 2 * at.font.width;
    const int gap = at.font.height / 4;
    int bottom = 0;
    const auto place = [&](box& item) {
        move_box(bottom + gap - gap / 2 - item.top, (width - item.right) / 2, item);
        bottom = item.bottom + gap / 2;
    };
    place(first);
    for (auto link = links.rbegin(); link != links.rend(); ++link) {
        place((*link)->right->layout_box);
        (*link)->layout_box = centred_box(0, bottom, width);
    }
}

} // namespace

void layout_matrix(const node_context& at) {
    if (is_inner_link(at.node))
        return;
    const std::vector<expr_node*> links = links_of(at.node);
    const int rows = std::clamp(at.node.small_value, 1, static_cast<int>(links.size()));
    const matrix_grid grid = measure_matrix(links, rows);
    const int row_gap = at.font.height / 2;
    const int column_gap = 2 * at.font.width;

    // One row stands on the baseline; several are centred on the line of text.
    const int height = sum_of(grid.ascents) + sum_of(grid.descents) + (rows - 1) * row_gap;
    const int top = rows == 1 ? -grid.ascents.front() : (at.font.height - height) / 2 - at.font.ascent;

    const int margin = at.font.width / 4;
    int left = margin;
    auto link = links.begin();
    for (const int width : grid.widths) {
        int row_top = top;
        for (int row = 0; row < rows && link != links.end(); ++row, ++link) {
            box& element = (*link)->right->layout_box;
            move_box(row_top + grid.ascents[row], left + (width - element.right) / 2, element);
            row_top += grid.ascents[row] + grid.descents[row] + row_gap;
        }
        left += width + column_gap;
    }

    for (expr_node* each : links)
        each->layout_box = centred_box(top, top + height, left - column_gap + margin);
}

void layout_sequence(const node_context& at) {
    if (at.visit.list == list_style::row) {
        layout_side_by_side(at, 3 * at.font.width / 2);
    } else if (at.visit.list == list_style::plot_axis) {
        stack_boxes(at.node.left->layout_box, at.node.right->layout_box, at.font.height);
        at.node.layout_box = box_round({at.node.left->layout_box, at.node.right->layout_box});
    } else if (!is_inner_link(at.node)) {
        layout_column(at);
    }
}

void layout_result_stack(const node_context& at) {
    if (!is_inner_link(at.node))
        layout_column(at);
}

} // namespace solvane
