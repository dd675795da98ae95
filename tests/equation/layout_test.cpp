// Layout and drawing on a surface with fixed metrics: 10 points are 13 high and 3 deep, and a character is 7 wide.
#include "equation/layout/layout.h"

#include "core/base/stream.h"
#include "core/tree/eqn_region.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/layout/node_walk.h"
#include "equation/layout/paint.h"
#include "equation/syntax/stored_form.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/fonts/font_styles.h"
#include "support/recording_surface.h"
#include "support/specimens.h"

#include <gmock/gmock.h>

#include <map>

namespace solvane::test {
namespace {

using testing::ElementsAre;

// Equations are laid out and painted on a surface that records what is drawn, and the tests
// compare the boxes of the nodes with the recorded items. Both forms of set free the equation
// before, build a new one from a tree or from stored shorthand, and paint it at once, so that
// boxes and items belong together. The drawing state and the editor state are global, so the
// fixture points them at its own objects and must clear them at the end. A test that changes a
// font style does so before set, as the layout takes its sizes from the styles.
class layout : public testing::Test {
protected:
    layout() {
        draw_state.offscreen = true;
        draw_state.offscreen_dc = &surface;
    }

    ~layout() override {
        // The editor state may still point at a node as its cursor, so it is cleared before the
        // equation is freed. The drawing state points at the surface, a member destroyed right
        // after this body.
        eqn_editor = {};
        free_font_styles();
        free_equation_region(equation);
        draw_state = {};
    }

    // Gives the top expression.
    expr_node* set(expr_node* top) {
        // The first call in a test passes the initial null here.
        free_equation_region(equation);
        equation = new_equation_region(nullptr, top);
        return paint();
    }

    // Gives null if the shorthand cannot be read, so a test can tell a bad specimen from a bad
    // layout.
    expr_node* set(std::string_view shorthand) {
        free_equation_region(equation);
        stream source{stored_body(shorthand)};
        equation = read_equation(source, nullptr);
        return equation != nullptr ? paint() : nullptr;
    }

    // Old items are dropped first so that the list holds a single painting. The top expression is
    // fetched only after the refresh, since that may change the tree, for instance by adding
    // parentheses; it hangs on the right of the root.
    expr_node* paint() {
        surface.items.clear();
        refresh_equation_region(equation);
        return equation->root->right;
    }

    // The leaf that merely ends the chain of matrix elements is left out, as it stands for nothing
    // visible.
    std::vector<const expr_node*> leaves() const {
        std::vector<const expr_node*> found;
        for_each_node(equation->root, [&](const expr_node* node) {
            if (is_leaf_kind(node->kind) && !ends_matrix_chain(*node))
                found.push_back(node);
        });
        return found;
    }

    // Looks up the node at the anchor of the box, as a click there would. The word "nothing" makes
    // a miss readable in a failed comparison.
    std::string text_at(const box& place) const {
        const expr_node* hit = node_at_point(equation->root, place.anchor_row, place.anchor_column, 0).node;
        return hit != nullptr ? hit->text : "nothing";
    }

    recording_surface surface;
    eqn_region* equation = nullptr;
};

// Two opposite corners are enough, because both boxes are upright rectangles.
bool holds(const box& outer, const box& inner) {
    return point_in_box(inner.top, inner.left, outer) && point_in_box(inner.bottom, inner.right, outer);
}

TEST_F(layout, in_every_formula_the_leaves_are_apart_and_can_be_clicked_and_all_ink_is_inside_the_region) {
    for (const int points : {10, 24}) {
        // Names and numbers have separate styles, so both must be set for the whole formula to
        // change size.
        for (const font_tag tag : {font_tag::variables, font_tag::constants})
            set_font_style(tag, keep_face, points, 0, 0, 0);
        for (const specimen& formula : specimens()) {
            SCOPED_TRACE(std::string(formula.shorthand) + " at " + std::to_string(points));
            ASSERT_NE(set(formula.shorthand), nullptr);

            const std::vector<const expr_node*> all = leaves();
            for (const expr_node* leaf : all) {
                const box& own = leaf->layout_box;
                for (const expr_node* outer = leaf->parent; outer != nullptr; outer = outer->parent)
                    EXPECT_TRUE(holds(outer->layout_box, own)) << leaf->text;
                // One unit is taken off each side so that neighbours may touch at their edges. The
                // leaf itself is among those counted, so a count of 1 means that no other overlaps
                // it.
                const box inside{own.top + 1, own.left + 1, own.bottom - 1, own.right - 1};
                EXPECT_EQ(std::ranges::count_if(
                              all, [&](const expr_node* other) { return boxes_overlap(inside, other->layout_box); }),
                          1)
                    << leaf->text;
                EXPECT_EQ(text_at(own), leaf->text);
            }

            // Drawn points may lie one past the bottom and right edges of the region, but not
            // before its top or left.
            box area = equation->box;
            area.bottom += 1;
            area.right += 1;
            for (const drawn_item& item : surface.items) {
                for (const platform::point point : item.points)
                    EXPECT_TRUE(point_in_box(point.y, point.x, area)) << point.x << ", " << point.y;
            }
        }
    }
}

// Columns from the first up to, not including, the second.
using columns = std::pair<int, int>;

// With the end left out, 3 to 5 and 5 to 8 do not meet, while 3 to 6 and 5 to 8 share column 5.
bool columns_meet(columns a, columns b) {
    return a.first < b.second && b.first < a.second;
}

TEST_F(layout, the_caret_at_either_end_of_a_name_stands_beside_its_ink_and_inside_the_equation) {
    for (const int italic : {0, 1}) {
        set_font_style(font_tag::variables, keep_face, 10, 0, italic, 0);
        for (const char* shorthand : {"'f'", "'xyz'", "('a'+'b')*'c'"}) {
            SCOPED_TRACE(std::string(shorthand) + (italic != 0 ? " in italics" : ""));
            set(shorthand);
            const std::vector<drawn_item> texts = surface.items_of(primitive::text);
            const box region = equation->box;
            for (const expr_node* name : leaves()) {
                // The drawn item is found by its text alone, so the names within one formula have
                // to differ.
                const auto drawn = std::ranges::find(texts, name->text, &drawn_item::text);
                ASSERT_NE(drawn, texts.end()) << name->text;
                // Widths and ink are measured in the surface's current font, so the font that this
                // name was drawn with is put back first.
                surface.state.font = drawn->state.font;
                const int start = drawn->points[0].x;
                // The last glyph starts after the width of all characters before it: for xyz, at 7
                // each, 14 to the right of the start.
                const int last = start + surface.text_width(name->text.substr(0, name->text.size() - 1));
                const platform::rect first_ink = surface.text_ink(name->text.substr(0, 1));
                const platform::rect last_ink = surface.text_ink(name->text.substr(name->text.size() - 1));

                eqn_editor.cursorBoxNode = const_cast<expr_node*>(name);
                for (const bool at_start : {true, false}) {
                    eqn_editor.eqn_caret_index = at_start ? 0 : static_cast<int>(name->text.size());
                    // Without this the rectangles could include some left from the formula or from
                    // the previous caret.
                    surface.items.clear();
                    draw_insertion_bars();
                    const std::vector<drawn_item> bars = surface.items_of(primitive::rectangle);
                    ASSERT_EQ(bars.size(), 1U);
                    const columns bar{bars[0].points[0].x, bars[0].points[1].x};
                    const columns glyph = at_start ? columns{start + first_ink.left, start + first_ink.right}
                                                   : columns{last + last_ink.left, last + last_ink.right};
                    EXPECT_FALSE(columns_meet(bar, glyph))
                        << name->text << (at_start ? " at the start" : " at the end");
                    // Keeping clear of the ink is not enough: at most one empty column may lie
                    // between the bar and the glyph.
                    EXPECT_LE(at_start ? glyph.first - bar.second : bar.first - glyph.second, 1) << name->text;
                    // The end of the bar is not part of it, so its last column is second - 1. The
                    // top row serves for both, as only the columns matter.
                    EXPECT_TRUE(point_in_box(region.top, bar.first, region) &&
                                point_in_box(region.top, bar.second - 1, region))
                        << name->text << " at " << bar.first;
                }
            }
        }
    }
}

// The mark before a suffix keeps its room but is not drawn, so the caret on either side of it can stand in the gap
// between the main part's last glyph and the suffix's first.
TEST_F(layout, the_caret_beside_the_mark_of_a_suffix_keeps_clear_of_the_ink_on_both_sides) {
    for (const int italic : {0, 1}) {
        set_font_style(font_tag::variables, keep_face, 10, 0, italic, 0);
        set("'x.max'");
        const std::vector<drawn_item> texts = surface.items_of(primitive::text);
        ASSERT_THAT(surface.texts(), ElementsAre("x", "max"));
        surface.state.font = texts[0].state.font;
        const platform::rect main_ink = surface.text_ink("x");
        const platform::rect suffix_ink = surface.text_ink("m");
        const columns main{texts[0].points[0].x + main_ink.left, texts[0].points[0].x + main_ink.right};
        const columns suffix{texts[1].points[0].x + suffix_ink.left, texts[1].points[0].x + suffix_ink.right};

        // The whole of x.max is a single node although it is drawn as two texts.
        eqn_editor.cursorBoxNode = equation->root->right;
        // Index 1 is just before the mark and index 2 just after it.
        for (const int index : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "at " << index << (italic != 0 ? " in italics" : ""));
            eqn_editor.eqn_caret_index = index;
            surface.items.clear();
            draw_insertion_bars();
            const std::vector<drawn_item> bars = surface.items_of(primitive::rectangle);
            ASSERT_EQ(bars.size(), 1U);
            const columns bar{bars[0].points[0].x, bars[0].points[1].x};
            EXPECT_FALSE(columns_meet(bar, main)) << bar.first;
            EXPECT_FALSE(columns_meet(bar, suffix)) << bar.first;
        }
    }
}

TEST_F(layout, there_is_one_reduced_size_and_it_ends_with_the_script) {
    set("('a')^(('b')^('c'))+('d')[('e')");
    std::vector<int> heights;
    for (const drawn_item& item : surface.items_of(primitive::text))
        heights.push_back(item.state.font.height);
    // The exponent c of the exponent b is no smaller than b itself, 10 both times. The d that
    // follows is back at 13, and the subscript e is reduced again.
    EXPECT_THAT(heights, ElementsAre(13, 10, 10, 13, 10));
    EXPECT_TRUE(full_size_fonts_active());
}

TEST_F(layout, a_compound_base_gets_parentheses_once) {
    // The tree is built by hand because a sum can then be the base without any parentheses of its
    // own.
    expr_node* sum = new_operator_node(node_kind::plus, new_name_node("a"), new_name_node("b"));
    const expr_node* power = set(new_operator_node(node_kind::power, sum, new_name_node("2")));
    // The second painting would show a second pair: the node inside the parentheses must still be
    // the sum itself.
    paint();
    EXPECT_EQ(power->left->kind, node_kind::closed_parens);
    EXPECT_EQ(power->left->right, sum);
    // A function applied to its argument already reads as one unit, so it stays bare as a base.
    EXPECT_TRUE(set("('f'('x'))^(2)")->left->is(node_kind::pair));
}

TEST_F(layout, a_newly_typed_operator_gets_all_its_places) {
    for (const auto& [kind, places] : {std::pair{node_kind::integral, 4U},
                                       {node_kind::vbindsum, 4U},
                                       {node_kind::nthderiv, 3U},
                                       {node_kind::limitmin, 3U}}) {
        set(new_operator_node(grouped(kind), new_name_node("a"), new_null_node()));
        // Only one operand was given and the other is a null node; painting must keep the a and
        // leave an integral, for example, with four places in all.
        paint();
        EXPECT_EQ(leaves().size(), places);
        EXPECT_THAT(surface.texts(), testing::Contains("a"));
    }
}

TEST_F(layout, parentheses_are_characters_then_curves_then_brackets) {
    const auto shapes = [this] { return surface.items_of(primitive::polygon).size(); };
    set("2*('a'+'b')");
    // Both parentheses are drawn before what they enclose, hence the order of the texts.
    EXPECT_THAT(surface.texts(), ElementsAre("2", "(", ")", "a", "b"));
    set("(('a')/('b')+1)");
    // A fraction makes the contents too tall for characters, and each of the two curves is one
    // polygon.
    EXPECT_EQ(shapes(), 2U);
    set("(('a')/('b')+('c'+1))");
    // With another pair inside, the tall outer pair is no longer drawn as polygons.
    EXPECT_EQ(shapes(), 0U);
}

TEST_F(layout, a_suffix_is_lowered_or_raised_but_a_number_is_one_text) {
    set("'x.max'+'y`2'+1.5+1i");
    const std::vector<drawn_item> texts = surface.items_of(primitive::text);
    ASSERT_THAT(surface.texts(), ElementsAre("x", "max", "y", "2", "1.5", "i"));
    // Rows count downwards from the baseline, so 5 is lowered and -5 in the next check is raised.
    EXPECT_EQ(texts[1].points[0], (platform::point{16, 5}));
    EXPECT_EQ(texts[3].points[0].y, -5);
}

TEST_F(layout, a_matrix_is_filled_by_columns_and_one_row_stands_on_the_baseline) {
    set("({2,2};;4;;3;;2;;1)");
    // The elements are stored last first: read backwards they are 1, 2, 3, 4, so 1 and 2 fill the
    // first column and 3 stands beside 1.
    std::map<std::string, box> at;
    for (const expr_node* leaf : leaves())
        at[leaf->text] = leaf->layout_box;
    EXPECT_EQ(at["1"].left, at["2"].left);
    EXPECT_EQ(at["1"].anchor_row, at["3"].anchor_row);
    // Row 0 is the baseline, so the two rows lie on either side of it.
    EXPECT_LT(at["1"].anchor_row, 0);
    EXPECT_GT(at["4"].anchor_row, 0);

    set("({1,2};;2;;1)");
    EXPECT_EQ(leaves().front()->layout_box.anchor_row, 0);
}

TEST_F(layout, painting_twice_moves_nothing) {
    // The right of the sum is the fraction, and the right of the fraction is b.
    const expr_node* denominator = set("1+('a')/('b')")->right->right;
    const box first = denominator->layout_box;
    // Painting again without rebuilding would expose offsets that are added to the boxes each
    // time. The first box was copied, so it cannot change along with the node.
    paint_equation_region(equation);
    EXPECT_EQ(denominator->layout_box, first);
}

TEST_F(layout, a_very_long_sum_needs_no_deep_stack) {
    // Each term becomes the parent of the sum so far, which leaves "first" 50000 levels down on
    // the left. A walk that called itself at each level would need as many stack frames.
    expr_node* sum = new_name_node("first");
    for (int term = 0; term < 50000; ++term)
        sum = new_operator_node(node_kind::plus, sum, new_name_node("x"));
    EXPECT_EQ(text_at(leftmost_descendant(set(sum))->layout_box), "first");
}

} // namespace
} // namespace solvane::test
