// Typing and editing equations in the real program.
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/grid.h"
#include "core/documents/view.h"
#include "core/files/record_strings.h"
#include "core/regions/active_region.h"
#include "core/tree/expr_node.h"
#include "core/tree/tree_walk.h"
#include "dialogs/font_lists.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/find.h"
#include "equation/edit/graphic_resize.h"
#include "equation/edit/insert_function.h"
#include "equation/layout/layout.h"
#include "equation/syntax/read_fixups.h"
#include "equation/syntax/stored_pictures.h"
#include "equation/syntax/tree_queries.h"
#include "eval/values/eval_errors.h"
#include "exchange/clipboard.h"
#include "graphics/draw/draw_state.h"
#include "graphics/fonts/font_tag.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/picture_format.h"
#include "graphics/print/page_layout.h"
#include "platform/clipboard.h"
#include "resources/menu_id.h"
#include "support/equation_text.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Regions are numbered from 1. Bodies are compared in a brief form, where _ is an empty
// placeholder and "={0}?_" is a result sign with its format number and an empty place for units:
// "d={0}?km" has km there, and a local format replaces the 0.
class equation_editing : public scratchpad {
protected:
    // Braces in the keys name special keys, several at a time if need be: {Left Left} is two
    // presses.
    struct typing_case {
        const char* keys;
        const char* body;
    };

    void run(command_code code, std::string_view argument = {}) {
        // The command is only queued here; settling carries it out before the caller looks at the
        // sheet.
        post_command(code, argument);
        settle();
    }

    // Each case is typed into an empty sheet.
    void expect_bodies(std::initializer_list<typing_case> cases) {
        for (const typing_case& each : cases) {
            // The body is read while the equation is still being edited, so it shows the tree as
            // the keys left it. Emptying the sheet afterwards makes the next case region 1 again.
            keys(each.keys);
            EXPECT_EQ(body(1), each.body) << each.keys;
            end_region_editing();
            run(command_code::reinit_win, std::to_string(current_document()));
        }
    }

    // The place in the list is the region's number, and a definition has "" as its result.
    struct shown_region {
        const char* body;
        const char* result;
    };

    // As it was typed, and again after saving and reopening.
    void expect_sheet(std::initializer_list<shown_region> expected) {
        // The second pass replaces the sheet by its own saved text, which brings out a tree that
        // calculates well but is written in a way that reads back as another one.
        for (const bool reopened : {false, true}) {
            if (reopened)
                open_worksheet(saved_text());
            int region = 0;
            for (const shown_region& each : expected) {
                EXPECT_EQ(body(++region), each.body);
                // Checked before the result, since an equation in error could otherwise pass for
                // one that has no result to show.
                EXPECT_EQ(shown_error(region), "") << each.body;
                EXPECT_EQ(shown_result(region), each.result) << each.body;
            }
        }
    }

    static std::string body(int region) { return brief_body(equation_at(region)); }

    static platform::point centre_of(int region, const expr_node* node) {
        // The boxes are made absolute before one is mapped to the window. The midpoint is in
        // window coordinates, as click and drag take them.
        make_boxes_absolute(equation_at(region));
        const box place = region_box_to_window(equation_at(region)->region, node->layout_box);
        return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    }
};

TEST_F(equation_editing, typing_stays_in_the_exponent_until_space) {
    // The space leaves the exponent, so the first is 3^2+1 = 10. Without it the +1 stays up there:
    // 3^(2+1) = 27.
    type("x:3\nx^2 +1=\nx^2+1=\n");
    EXPECT_EQ(shown_result(2), "10");
    EXPECT_EQ(shown_result(3), "27");
}

// A dead key waits for the next letter and could turn the e into an accented one. Here the power
// is made and the e goes into the exponent; a second dead key or a space only completes the sign.
TEST_F(equation_editing, a_dead_circumflex_types_the_power_and_then_the_plain_letter) {
    expect_bodies({
        {"x{Dead^}e", "(x)^(e)"},
        {"x{Dead^}{Dead^}2", "(x)^(2)"},
        {"x{Dead^}{Space}2", "(x)^(2)"},
    });
}

TEST_F(equation_editing, operators_find_their_place_by_precedence) {
    // A space widens the cursor from the operand to the expression round it, and the next operator
    // takes all that is marked. "a+b *c" therefore needs parentheses to stay a product of the sum,
    // while "a+b /c" needs none, as the fraction bar groups it. Ins moves the cursor to the front,
    // so that what is typed goes before the marked part: "a+b {Ins}*c" gives c*(a+b). Signs that
    // make no sense where they are typed are dropped, as the ")" in "a+b)" and the "=" in "x:1=".
    expect_bodies({
        {"a+b *c", "(a+b)*c"},
        {"a-b-c*-d", "a-b-c*-d"},
        {"a+b /c", "(a+b)/(c)"},
        {"(a+b)^2", "((a+b))^(2)"},
        {"a*(b+(c))*d", "a*(b+(c))*d"},
        {"a*(b+c", "a*(b+c"},
        {"a+b)", "a+b"},
        {"-a/b", "-((a)/(b))"},
        {"(a/b)+1", "((a)/(b))+1"},
        {"\\a+b  *2", "\\(a+b)*2"},
        {"n!+|x", "(n)!+|(x)"},
        {"i\\$x", "(\\(i))$x"},
        {"i$x *y", "(i$x)*y"},
        {"f(a,b+c,d)", "f(a,b+c,d)"},
        {"ab{Left}+", "a+b"},
        {"ab{Left}/", "(a)/(b)"},
        {"a{Left}-", "-a"},
        {"a+b {Ins}*c", "c*(a+b)"},
        {"a+b{Ins Up}*c", "a+b*c"},
        {"a+b '", "(a+b)"},
        {"x+1{Ins}:y", "y:x+1"},
        {"1+1=:y", "y:1+1"},
        {"x:1=", "x:1"},
        {"f(x:1{Left Left},y=", "f(x,y:1"},
        {"=7\n", "7={0}?_"},
        {"a+b*c{Left Left Left}(", "a+(b*c"},
        {"2*a+b{Left Left}*(c+d)", "2*a*(c+d)+b"},
        {"2*a+b{Left Left}*f(c+d^2)", "2*a*f(c+(d)^(2))+b"},
    });
}

TEST_F(equation_editing, deleting_joins_names_and_removes_operators) {
    // Del on a marked sum takes away its operator but keeps both operands, under a node written as
    // {53}. A new operator then takes the old one's place, and a second Del joins the names. That
    // body is split into two literals because \x1B would otherwise take the b as another
    // hexadecimal digit.
    expect_bodies({
        {"x+y{Left}\b", "xy"},
        {"a*b+c{Left}\bz", "a*bzc"},
        {"x+y{Left Left Del}", "xy"},
        {"x\b", "no equation"},
        {"a*b+\b", "a*b"},
        {"2*\\\b", "2*_"},
        {"f(\bg", "fg"},
        {"a+b {Del}", "a{53}\x1B"
                      "b"},
        {"a+b {Del}*", "a*b"},
        {"a+b {Del Del}", "ab"},
        {"2*(a+b){Del}", "2*a+b"},
        {"1+f(x){Del}", "1+_"},
        {"1+&\b\b", "1+_"},
        {"1+2={Right}\b", "1+2"},
        {"ab{Ctrl+G}\b", "a"},
    });
}

TEST_F(equation_editing, an_operand_that_a_deletion_puts_after_a_name_reads_back_as_it_stands) {
    // Without the operator between them, the name is applied to the fraction, power or subscript.
    constexpr typing_case cases[] = {
        {"1+b/ {Up}{Left}\b\b", "1((b)/(_))"},
        {"x+b^2 {Up}{Left}\b\b", "x((b)^(2))"},
        {"x+b[2 {Up}{Left}{Del Del}", "x((b)[(2))"},
        // Nor can a fraction, power, subscript or root be, whose last operand would take the argument.
        {"x[i,j +(a) {Up}{Left}\b\b", "((x)[(i,j))a"},
        {"x/2 +(a) {Up}{Left}\b\b", "((x)/(2))a"},
        {"\\2 +(a) {Up}{Left}\b\b", "(\\(2))a"},
        // A list before the argument is applied as it stands.
        {"(i,j)+(a) {Up}{Left}\b\b", "(i,j)a"},
    };
    // Two different trees can have the same body text, so the shape is noted while each equation
    // is edited and compared again below, both before and after reopening.
    std::vector<std::string> shapes;
    for (const typing_case& each : cases) {
        keys(each.keys);
        shapes.push_back(tree_shape(eqn_editor.edited_equation->root));
        // Enter leads on to the next region, so all the cases gather in one sheet, case n as
        // region n + 1.
        type("\n");
    }
    for (const bool reopened : {false, true}) {
        if (reopened)
            open_worksheet(saved_text());
        for (int region = 1; region <= std::ssize(cases); ++region) {
            EXPECT_EQ(body(region), cases[region - 1].body);
            EXPECT_EQ(tree_shape(equation_at(region)->root), shapes[region - 1]) << cases[region - 1].keys;
        }
    }
}

TEST_F(equation_editing, functions_ranges_and_matrices_are_stored_and_calculated) {
    // The sum of the squares from 0 to 9 is 285. Tab fills the matrix column by column, so 1, 3,
    // 2, 4 make [1 2; 3 4], whose determinant of -2 gives the inverse shown below. The body lists
    // the elements from the last typed to the first, each after the byte \366: "\3664" is that
    // byte and the digit 4.
    type("f(x):sin(x)/x\ni:0;9\nv[i:i^2\ni$i^2=\nM:");
    run(command_code::matrix, "create 2 2");
    type("1\t3\t2\t4\nM^-1=\n");
    expect_sheet({
        {"f(x):(sin(x))/(x)", ""},
        {"i:0;9", ""},
        {"(v)[(i):(i)^(2)", ""},
        {"i$(i)^(2)={0}?_", "285"},
        {"M:({2,2}\3664\3662\3663\3661)", ""},
        {"(M)^(-1)={0}?_", "[-2 1; 1.5 -0.5]"},
    });
}

TEST_F(equation_editing, calculus_units_and_greek_names_are_stored_and_calculated) {
    // The derivative of x^2 at x = 3 is 6. The integral from 0 to 1 is 1/3 although x is 3 on the
    // sheet, since its x is its own variable. With km typed in the place for units, d shows as 5.
    keys("x:3\nx?x^2=\nd:5*km\nd={Right}km\n&x^2\t0\t1\tx=\np{Ctrl+G}=\n");
    expect_sheet({
        {"x:3", ""},
        {"x\"(x)^(2)={0}?_", "6"},
        {"d:5*km", ""},
        {"d={0}?km", "5"},
        {"(0&1`(x)^(2)&x)={0}?_", "0.333"},
        {"\\p={0}?_", "3.142"},
    });
}

TEST_F(equation_editing, tab_goes_round_the_places_of_sums_and_limits) {
    run(command_code::insert_summation);
    // Tab visits the places in another order than the body lists them: the bounds 1 and 4 are
    // typed last but come first in the body. The sum is 1+2+3+4 = 10.
    type("k\tk\t1\t4=\n");
    EXPECT_EQ(body(1), "((1,4,k,k){64}\x1B)={0}?_");
    EXPECT_EQ(shown_result(1), "10");
    run(command_code::insert_limit);
    type("y\t0\tx");
    EXPECT_EQ(body(2), "((0,x,y){68}\x1B)");
}

TEST_F(equation_editing, an_unclosed_parenthesis_does_not_spoil_the_structure_round_it) {
    run(command_code::insert_summation);
    type("(k\n");
    // The sum is itself written in parentheses. If the open one inside were written as it stands,
    // it would use up the sum's closing one, and the text could not be read back.
    EXPECT_NE(read_body(written_body(equation_at(1)).value()), nullptr);

    type("1/(a=\n");
    const std::string typed = body(2);
    open_worksheet(saved_text());
    EXPECT_EQ(body(2), typed);
    // The "=" was typed inside the open parenthesis in the denominator, yet it belongs to the
    // whole equation, and must still be at the top after reopening.
    EXPECT_TRUE(equation_top_expression(equation_at(2))->is(node_kind::compute));
}

TEST_F(equation_editing, the_status_bar_says_where_the_cursor_is) {
    type("1/");
    EXPECT_EQ(status(), "in DENOMINATOR, type space-bar to exit.");
    type("3\n");
    EXPECT_EQ(status(), "");
    // The first space marks the whole sum. The second finds nothing wider to mark, so the status
    // bar tells how to leave the region.
    type("a+b  ");
    EXPECT_EQ(status(), "Type Shift+Right Arrow or Enter to exit region.");
}

TEST_F(equation_editing, names_and_lists_have_their_limits) {
    // One box comes up for 236 letters, as the last of them is refused.
    type(std::string(236, 'n'));
    EXPECT_THAT(take_boxes(), ElementsAre("Name too long"));
    // Joining must keep to the same limit. Both ways of removing the plus are tried, Backspace
    // after it and Del on the marked sum, and each would make the long name longer by the m.
    keys("+m{Left}\b{Up Up Del Del}");
    EXPECT_THAT(take_boxes(), ElementsAre("Name too long", "Name too long"));
    type("\nf(" + std::string(50, ','));
    EXPECT_EQ(status(), "Input list too long.");
}

TEST_F(equation_editing, nesting_stops_where_the_file_could_not_be_read_back) {
    // The parenthesis beyond the limit is refused as it is typed, so what is on the sheet can
    // still be saved and read back unchanged.
    type("1+" + std::string(max_nesting_depth + 1, '('));
    EXPECT_EQ(status(), "equation too large");
    const std::string typed = body(1);
    open_worksheet(saved_text());
    EXPECT_EQ(body(1), typed);
}

TEST_F(equation_editing, undo_takes_back_one_change_and_a_second_undo_redoes_it) {
    type("a+bc");
    run(command_code::undo);
    // The letters b and c were typed in one go and count as one change, so both disappear and a
    // placeholder is left.
    EXPECT_EQ(body(1), "a+_");
    run(command_code::undo);
    EXPECT_EQ(body(1), "a+bc");

    // Backspace on the marked function empties the equation, and its region goes with it. Undo has
    // to bring back the region as well as the tree.
    keys("\nf(x)\b");
    EXPECT_EQ(region_count(), 1);
    run(command_code::undo);
    EXPECT_EQ(body(2), "f(x)");
}

TEST_F(equation_editing, a_matrix_is_resized_within_its_limits_and_undo_brings_rows_back) {
    type("M:");
    // A matrix without rows and columns is not made, and the placeholder stays.
    run(command_code::matrix, "create 0 0");
    EXPECT_EQ(body(1), "M:_");
    run(command_code::matrix, "create 3 1");
    type("1\t2\t3");
    const std::string whole = body(1);
    // Taking nine rows from three is refused as a whole and not cut down to what is possible.
    // Taking one drops the last row, the 3, and undo restores the row with its value.
    run(command_code::matrix, "resize -9 0");
    EXPECT_EQ(body(1), whole);
    run(command_code::matrix, "resize -1 0");
    EXPECT_EQ(body(1), "M:({2,1}\3662\3661)");
    run(command_code::undo);
    EXPECT_EQ(body(1), whole);
}

TEST_F(equation_editing, a_part_is_cut_and_pasted_on_placeholders_only) {
    type("y:a+b ");
    run(command_code::cut);
    EXPECT_EQ(body(1), "y:_");
    // The trailing * leaves an empty operand with the cursor on it, which is where the paste goes.
    // The sum gets parentheses there because it becomes part of a product. After z the cursor is
    // on a name, so the same paste is refused.
    type("(2)*");
    run(command_code::paste);
    EXPECT_EQ(body(1), "y:(2)*(a+b)");
    type("\nz");
    run(command_code::paste);
    EXPECT_THAT(take_boxes(), ElementsAre("Not on placeholder"));
}

TEST_F(equation_editing, a_definition_sign_counts_as_a_change_of_the_document) {
    for (const char* sign : {":", "~", "="}) {
        type("x");
        // The mark is set after the x has been typed, so that only the sign can clear it.
        set_doc_unchanged(this_document, true);
        type(sign);
        EXPECT_FALSE(doc_unchanged(this_document)) << sign;
        type("\n");
    }
}

TEST_F(equation_editing, undo_brings_back_what_a_greek_marker_or_an_inserted_function_changed) {
    keys("ab{Ctrl+G}");
    run(command_code::undo);
    EXPECT_EQ(body(1), "ab");
    // The space marks the whole name, which makes it the argument of the inserted function. The
    // command counts functions from 1, hence the 1 added to the id here and in other tests.
    keys(" ");
    run(command_code::insertfun, std::to_string(builtin_id_from_display_name("sin") + 1));
    EXPECT_EQ(body(1), "sin(ab)");
    run(command_code::undo);
    EXPECT_EQ(body(1), "ab");
}

TEST_F(equation_editing, changing_or_switching_off_a_definition_reaches_what_depends_on_it) {
    type("a:1\na:2\na*10=\n");
    // Up and Down bring the caret to the end of the number wherever the click put it, so the 5
    // makes 25 of the 2, and a*10 becomes 250.
    click(centre_of(2, equation_top_expression(equation_at(2))->right));
    keys("{Up Down}5\n");
    EXPECT_EQ(shown_result(3), "250");
    // With the second definition switched off, a falls back on the first, and the result is 1*10.
    click(centre_of(2, equation_top_expression(equation_at(2))->left));
    run(command_code::equation);
    EXPECT_EQ(shown_result(3), "10");
}

TEST_F(equation_editing, find_visits_each_match_and_replace_changes_only_names) {
    keys("ab:2\nab+cab{Ctrl+G}\n");
    click({4, 4});
    std::vector<std::string> found;
    for (int count = 0; count < 3; ++count) {
        // The selection after a match is the whole name that holds it, so the third find selects
        // "cab" although only its last two letters match.
        run(command_code::search, "+ab");
        EXPECT_TRUE(found_text_before_caret("+ab"));
        found.push_back(get_selection_str());
    }
    EXPECT_THAT(found, ElementsAre("ab", "ab", "cab"));
    // "x}" cannot be part of a name, so nothing is changed and no box shows. The match stays
    // selected for the next replacement, which also removes the Greek marker before the b.
    run(command_code::replace, "+ab x}");
    EXPECT_EQ(body(2), "ab+ca\\b");
    run(command_code::replace, "+ab x");
    EXPECT_EQ(body(2), "ab+cx");
    EXPECT_THAT(take_boxes(), IsEmpty());
    run(command_code::search, "+ab");
    EXPECT_THAT(take_boxes(), ElementsAre("Not found"));
    // The new text holds the old one twice. The replacing has to go on behind what it has put in,
    // or it would never end.
    run(command_code::replace_all, "+ab abab");
    EXPECT_EQ(body(1) + ' ' + body(2), "abab:2 abab+cx");
}

TEST_F(equation_editing, find_goes_on_past_a_match_at_the_right_edge_of_a_region_until_not_found) {
    // Between "ab:1" above and "cab:2" and "zz:1" below. What each Find Next selects, or the box it shows.
    const auto finds = [&](const std::string& middle) {
        open_worksheet(".SLVN 303020000 0 0 4 0\n.EQN 2 1 1 0\n{0:ab}NAME:1\x11\n" + middle +
                       ".EQN 7 0 3 0\n{0:cab}NAME:2\x11\n.EQN 3 0 4 0\n{0:zz}NAME:1\x11\n");
        std::vector<std::string> found;
        // Eight finds are more than any list expected below has, so a search that goes round in
        // circles ends with a failed comparison and not with a hanging test.
        while (found.size() < 8 && (found.empty() || found.back() != "Not found")) {
            run(command_code::search, "+ab");
            // The repaint between two finds is what moves the crosshair, so it belongs to the case
            // being tested.
            command(menu_id::refresh);
            const std::vector<std::string> boxes = take_boxes();
            found.push_back(boxes.empty() ? get_selection_str() : boxes.front());
        }
        command(menu_id::close);
        return found;
    };
    const auto text = [](const std::string& rtf) { return ".TXT 3 0 2 0\nCg a30,30,11\n{\\rtf1 " + rtf + "}\n"; };
    // Repainting puts the crosshair after a match back on the grid, beyond the region when the match ends in the right
    // half of a grid step. Narrow pads move that end through a whole step.
    for (std::string pad; pad.size() < 4; pad += 'i') {
        // Each layout is tried with pads of none to three letters. In text only the match is
        // selected; in an equation it is the whole name, with its pad.
        SCOPED_TRACE(pad);
        EXPECT_THAT(finds(text(pad + "xx ab yy ab")), ElementsAre("ab", "ab", "ab", "cab", "Not found"));
        EXPECT_THAT(finds(text("x ab\\par zzz ab\\par " + pad + "xx ab yy ab")),
                    ElementsAre("ab", "ab", "ab", "ab", "ab", "cab", "Not found"));
        EXPECT_THAT(finds(".EQN 3 0 2 0\n{0:q}NAME:{0:" + pad + "ab}NAME\x11\n"),
                    ElementsAre("ab", pad + "ab", "cab", "Not found"));
    }
}

TEST_F(equation_editing, find_reaches_the_end_of_a_long_equation_and_replace_all_passes_over_results) {
    std::string sum = "1";
    for (int term = 0; term < 600; ++term)
        sum += "+{0:x}NAME";
    // The name looked for stands after 600 other terms, at the very end of the equation.
    open_worksheet(".SLVN 303020000 0 0 1 0\n.EQN 2 1 1 0\n" + sum + "+{0:target}NAME\x11\n");
    run(command_code::search, "+target");
    EXPECT_EQ(get_selection_str(), "target");

    open_worksheet(".SLVN 303020000 0 0 3 0\n.EQN 2 1 1 0\n{0:i}NAME:0;2\x11\n.EQN 3 0 2 0\n"
                   "{0:i}NAME={0}?_n_u_l_l_\x11\n.EQN 8 0 3 0\n{0:y}NAME:2\x11\n",
                   "range.swd");
    const auto is_column = [](const expr_node* node) { return node->is(node_kind::vstack); };
    // The result of the second equation has to be a column of 0, 1 and 2. Without a 2 among the
    // results, the replacement would have none to pass over and the test would show nothing.
    ASSERT_NE(find_node(equation_at(2)->root, is_column), nullptr);
    run(command_code::replace_all, "+2 7");
    EXPECT_EQ(body(1) + ' ' + body(3), "i:0;7 y:7");
    EXPECT_THAT(take_boxes(), IsEmpty());
}

TEST_F(equation_editing, an_inserted_function_takes_the_selection_as_its_first_argument) {
    run(command_code::insertfun, std::to_string(builtin_id_from_display_name("mod") + 1));
    // Gamma goes in with the 4 marked and takes it as its argument: Gamma(4) = 3! = 6, and 7 mod 6
    // is 1.
    type("7\t4");
    run(command_code::insertfun, std::to_string(builtin_id_from_display_name("Gamma") + 1));
    type("=");
    EXPECT_EQ(body(1), "mod(7,\\G(4))={0}?_");
    EXPECT_EQ(shown_result(1), "1");
    EXPECT_THAT(insert_function_entries(), ::testing::Each(::testing::Not(HasSubstr("given"))));
}

TEST_F(equation_editing, shift_dragging_moves_an_expression_to_a_placeholder) {
    type("2*\ny:a+b ");
    // After the space the cursor's node is the sum a+b, where the drag begins. It ends on the
    // empty operand of the first equation. The part is moved, so a placeholder is left in its old
    // place.
    drag(centre_of(2, eqn_editor.cursorBoxNode), centre_of(1, find_placeholder(equation_at(1)->root)), {.shift = true});
    EXPECT_EQ(body(1), "2*(a+b)");
    EXPECT_EQ(body(2), "y:_");
}

TEST_F(equation_editing, editing_the_units_of_a_result_rescales_it) {
    keys("6*km={Right}2*km{F9}");
    EXPECT_EQ(shown_result(1), "3");
    // From the "=" node the path leads to the right to its result, right again to the units 2*km,
    // and left to the 2. Replacing it by 3 shows 6 km in units of 3 km, which is 2.
    click(centre_of(1, equation_top_expression(equation_at(1))->right->right->left));
    keys("{Up Down}\b3\n");
    EXPECT_EQ(shown_result(1), "2");
}

TEST_F(equation_editing, the_units_of_a_result_take_no_list_or_range_that_the_file_could_not_read_back) {
    // The semicolon and the comma are refused in the place for units, and the letters round them
    // join to ms. A list can still come in through the clipboard, but then it is put in
    // parentheses.
    keys("11={Right}m;,s*kg");
    EXPECT_EQ(body(1), "11={0}?ms*kg");
    keys("\nq:x,y{Left Up Up}");
    run(command_code::copy);
    keys("\n4={Right}");
    run(command_code::paste);
    EXPECT_EQ(body(3), "4={0}?(x,y)");
    const std::string typed = body(1) + ' ' + body(3);
    end_region_editing();
    open_worksheet(saved_text());
    EXPECT_EQ(body(1) + ' ' + body(3), typed);
}

TEST_F(equation_editing, enter_ends_below_an_equation_that_its_error_makes_taller) {
    // The error of 1/0 makes the first region taller after it has been typed. Enter has to go
    // below its new bottom, or "y:2" would not become a region of its own.
    type("x:1/0\ny:2\n2+=");
    EXPECT_EQ(body(2), "y:2");
    EXPECT_EQ(shown_error(3), "missing operand");
}

TEST_F(equation_editing, a_local_format_and_the_switch_are_stored_with_the_equation) {
    type("255=");
    run(command_code::format, " LOCAL rd=h ct=10 et=3 pr=3 tr=0 vm=0");
    // 255 is ff in hexadecimal, and the h marks the base.
    EXPECT_EQ(shown_result(1), "ffh");
    EXPECT_EQ(body(1), "255={-13773}?_");
    type("\na:3");
    run(command_code::equation);
    type("\na*2=\n");
    open_worksheet(saved_text());
    EXPECT_EQ(shown_result(1), "ffh");
    // The character \037 before the body marks an equation that is switched off. It is kept in the
    // file, so a*2 has no a to use after reopening and shows an error.
    EXPECT_EQ(body(2), "\037a:3");
    EXPECT_NE(shown_error(3), "");
}

TEST_F(equation_editing, a_picture_keeps_its_image_when_it_is_copied_resized_and_stored) {
    expr_node* picture = new_expr_node(node_kind::picture);
    // Four pixels of three bytes each make the 12 bytes of the text, a row that needs no padding
    // to a multiple of four.
    const dib pixels{.width = 4, .height = 1, .depth = 24, .colors = {}, .bits = "redgreenblue"};
    give_node_picture(*picture, new_bitmap_picture(pixels));
    new_equation_region_from_tree(copy_expr_tree(picture), nullptr);
    // The region was given a copy of the tree, so the original is freed here; the region's picture
    // must not depend on it.
    free_expr_tree(picture);
    end_region_editing();
    region_record* region = equation_at(1)->region;
    EXPECT_TRUE(graphic_region_resize_info(region).resizable);
    // The corner is dragged far beyond the upper left of the region. The size stops at one grid
    // step each way, and the stored pixels stay as they were.
    resize_graphic_region(region, box_at({-500, -500}));

    open_worksheet(saved_text());
    ASSERT_NE(node_bitmap(*equation_top_expression(equation_at(1))), nullptr);
    EXPECT_EQ(node_bitmap(*equation_top_expression(equation_at(1)))->stored, pixels);
    const platform::extent size = parse_bitmap_region_format(equation_top_expression(equation_at(1))->text);
    EXPECT_EQ(size.width, grid_step_x);
    EXPECT_EQ(size.height, grid_step_y);
}

TEST_F(equation_editing, a_reader_may_edit_the_sides_of_an_authors_definition_but_not_remove_its_sign) {
    type("ab:12");
    set_doc_kind(current_document(), document_kind::book);
    // Moving the threshold up to the current id counter makes the region just typed count as the
    // author's.
    document_at().author_id_threshold = document_at().region_id_counter;
    // The first Backspace takes the 2 from the number, which is allowed. After Left the caret is
    // right behind the sign, and the second Backspace is refused.
    keys("\b{Left}\b");
    EXPECT_EQ(status(), "Cannot delete this operator.");
    keys(" {Del}");
    EXPECT_EQ(status(), " No edits allowed here.");
    EXPECT_EQ(body(1), "ab:1");
    set_doc_kind(current_document(), document_kind::worksheet);
}

TEST_F(equation_editing, replace_all_reaches_text_regions_too) {
    type("\"one ab two ab");
    // Enter would start a new line within the text, so Shift+Enter is used to leave it. The text
    // is region 1 and the definition region 2.
    press("Shift+Enter");
    type("\nab:1\n");
    run(command_code::replace_all, "+ab abc");
    EXPECT_EQ(body(2), "abc:1");
    EXPECT_THAT(saved_text(), HasSubstr("one abc two abc"));
}

TEST_F(equation_editing, a_plot_is_typed_and_reopened) {
    type("x:0;5\nx^2 @x\n");
    const std::string typed = body(2);
    // The limits of both axes were left empty and are kept as placeholders, which have to come
    // back from the file too.
    EXPECT_EQ(typed, "&&(_&_)&(x)^(2)@&&(_&_)&x");
    open_worksheet(saved_text());
    EXPECT_EQ(body(2), typed);
}

TEST_F(equation_editing, a_stored_sheet_is_calculated_and_written_back_the_same) {
    // In the file, \x11 ends an equation and "_n_u_l_l_" stands for the empty place that the brief
    // form shows as "_".
    const std::string bodies = "{0:a}NAME:3\x11\n.EQN 4 0 2 0\n{0:a}NAME*2={0}?_n_u_l_l_\x11\n";
    open_worksheet(".SLVN 303020000 0 0 2 0\n.EQN 2 1 1 0\n" + bodies);
    EXPECT_EQ(shown_result(2), "6");
    EXPECT_THAT(saved_text(), HasSubstr(bodies));

    // With \x1F before its body the first equation is read as switched off, so a is undefined in
    // the second. The mark has to be written back as well.
    open_worksheet(".SLVN 303020000 0 0 2 0\n.EQN 2 1 1 0\n\x1F" + bodies, "off.swd");
    EXPECT_TRUE(is_switched_off(equation_at(1)));
    EXPECT_EQ(region_error_number(equation_at(2)), message::undefined);
    EXPECT_THAT(saved_text(), HasSubstr("\x1F" + bodies));
}

TEST_F(equation_editing, typed_equations_are_saved_with_their_fonts_and_parentheses) {
    keys("a+b *c\np{Ctrl+G}=\n");
    const std::string file = saved_text();
    // The parentheses were not typed: the space and the * brought them in, and the file has to
    // hold them to keep the product of the sum.
    EXPECT_THAT(file, HasSubstr("\n({0:a}NAME+{0:b}NAME)*{0:c}NAME\x11\n"));
    EXPECT_THAT(file, HasSubstr("\n{0:\\p}NAME={0}?_n_u_l_l_\x11\n"));
}

TEST_F(equation_editing, closing_a_parenthesis_leaves_the_clipboard_alone) {
    clipboard_put_text("the user's own");
    // The first ")" closes outside the fraction that holds the cursor.
    type("x*(1/a)^2 +(b)");
    EXPECT_EQ(body(1), "x*(((1)/(a)))^(2)+(b)");
    EXPECT_EQ(clipboard_get_text(), "the user's own");
    EXPECT_FALSE(clipboard_has_regions());
}

// Text is set in greys; the cursor's frame and bar are coloured.
bool is_ink(platform::color pixel) {
    // Very light greys count as paper. The upper bound leaves white out, which has three equal
    // parts as well.
    constexpr int darkest_paper = 0xf0;
    return pixel.red == pixel.green && pixel.green == pixel.blue && pixel.red < darkest_paper;
}

bool is_mark(platform::color pixel) {
    return pixel.red != pixel.green || pixel.green != pixel.blue;
}

// Counts the columns with at least one pixel of ink. The number does not depend on where in the
// picture the ink stands, but it falls when a side of a letter is cut off.
int inked_columns(const platform::image& picture) {
    int count = 0;
    for (int column = 0; column < picture.width; ++column) {
        bool inked = false;
        for (int row = 0; row < picture.height; ++row)
            inked = inked || is_ink(picture.at(column, row));
        count += inked ? 1 : 0;
    }
    return count;
}

TEST_F(equation_editing, a_copied_part_is_pictured_as_shown_without_the_cursor_and_with_all_its_ink) {
    font_style_record variables = get_font_style_decoded(static_cast<int>(font_tag::variables));
    variables.italic = 1;
    run(command_code::define_fontstyle, format_font_style_record(variables));
    run(command_code::define_fontstyle, end_of_font_styles);
    const auto copied_picture = [this](std::string_view keys) {
        // With the clipboard emptied first, a copy that fails gives an empty picture without ink,
        // and not the one copied before.
        clipboard_clear();
        type(keys);
        run(command_code::copy);
        return platform::clipboard_image().value_or(platform::image{});
    };
    // An equation of its own leaves room for the ink that the italic f sets past its box on both sides.
    type("f\n");
    platform::surface& window = document_surface();
    const box alone = region_box_to_window(equation_at(1)->region, equation_at(1)->box);
    // The box includes its last row and column while the rectangle ends before them, hence the 1
    // added on each far side.
    const platform::image shown = window.capture(
        window.state.mapping.to_device(platform::rect{alone.left, alone.top, alone.right + 1, alone.bottom + 1}));

    // The frame round the parentheses has a slanted corner.
    const platform::image parentheses = copied_picture("x*(a+b)");
    EXPECT_GT(inked_columns(parentheses), 0);
    EXPECT_EQ(std::ranges::count_if(parentheses.pixels, is_mark), 0);
    end_region_editing();
    const platform::image f = copied_picture("\nx+f");
    EXPECT_GT(inked_columns(shown), 0);
    // The f copied out of x+f has to have as many inked columns as the f that stands alone on the
    // screen; a picture cut at the box of the letter would have fewer.
    EXPECT_EQ(inked_columns(f), inked_columns(shown));
    EXPECT_EQ(std::ranges::count_if(f.pixels, is_mark), 0);
}

// With the whole expression chosen, the region is copied, and its picture of the screen too.
TEST_F(equation_editing, a_copied_region_is_pictured_without_the_mark_of_the_equation_being_edited) {
    type("a+b ");
    ASSERT_NE(eqn_editor.cursorBoxNode, nullptr);
    clipboard_clear();
    run(command_code::copy);
    ASSERT_TRUE(clipboard_has_regions());
    const platform::image picture = platform::clipboard_image().value_or(platform::image{});
    EXPECT_GT(inked_columns(picture), 0);
    EXPECT_EQ(std::ranges::count_if(picture.pixels, is_mark), 0);
    // The mark is back where it was.
    platform::surface& window = document_surface();
    const box shown = region_box_to_window(equation_at(1)->region, equation_at(1)->box);
    const platform::image after = window.capture(
        window.state.mapping.to_device(platform::rect{shown.left, shown.top, shown.right + 1, shown.bottom + 1}));
    // Copying may take the mark away for the picture only, so the screen must show it again
    // afterwards.
    EXPECT_GT(std::ranges::count_if(after.pixels, is_mark), 0);
}

platform::image window_picture(const box& area) {
    platform::surface& window = document_surface();
    return window.capture(
        window.state.mapping.to_device(platform::rect{area.left, area.top, area.right + 1, area.bottom + 1}));
}

// Compares without checking bounds: the part has to fit into the whole at the given place, which
// the loops of is_part_of see to.
bool shows_at(const platform::image& part, const platform::image& whole, int left, int top) {
    for (int row = 0; row < part.height; ++row) {
        for (int column = 0; column < part.width; ++column) {
            if (part.at(column, row) != whole.at(left + column, top + row))
                return false;
        }
    }
    return true;
}

// Whether the larger picture holds the other one, pixel for pixel, somewhere.
bool is_part_of(const platform::image& part, const platform::image& whole) {
    // A part larger than the whole gives no turn at all, and so false. An empty part would match
    // anywhere, which is why the test below also asks for ink in the copy.
    for (int top = 0; top + part.height <= whole.height; ++top) {
        for (int left = 0; left + part.width <= whole.width; ++left) {
            if (shows_at(part, whole, left, top))
                return true;
        }
    }
    return false;
}

// The cursor's frame is drawn over the ink at the edges of what it marks: the x and the 2 of a power, the tail of the
// f and the arm of the y. The picture is compared with the screen once the frame has gone with the end of editing, at
// zooms that map the window's units onto its pixels in several ways.
TEST_F(equation_editing, a_copy_holds_every_pixel_of_ink_that_the_screen_shows_under_the_cursor) {
    struct copy_case {
        const char* keys;
        // Whether the spaces have brought the cursor to the whole expression. If so, the region is
        // copied, and otherwise only the marked part.
        bool whole;
    };
    constexpr auto cases = std::to_array<copy_case>({{"1+x^2 ", false}, {"x^2 ", true}, {"f(x):x^2 +y    ", true}});
    // The window is captured a little beyond the region's bounds, so that ink which sticks out of
    // them can be found as well.
    constexpr int room = 4;
    for (const char* zoom : {"100", "50", "150", "200"}) {
        for (const copy_case& each : cases) {
            run(command_code::zoom, zoom);
            click({40, 100});
            type(each.keys);
            const eqn_region& equation = *equation_at(1);
            ASSERT_EQ(eqn_editor.cursorBoxNode == equation_top_expression(&equation), each.whole) << each.keys;
            clipboard_clear();
            run(command_code::copy);
            const platform::image picture = platform::clipboard_image().value_or(platform::image{});
            end_region_editing();
            const box place = doc_to_window(equation.region->bounds);
            const platform::image shown =
                window_picture({place.top - room, place.left - room, place.bottom + room, place.right + room, 0, 0});
            EXPECT_GT(inked_columns(picture), 0) << each.keys << " at " << zoom;
            EXPECT_TRUE(is_part_of(picture, shown)) << each.keys << " at " << zoom;
            run(command_code::reinit_win, std::to_string(current_document()));
        }
    }
}

// The screen's own marks of regions: the dot at a region's anchor while regions are shown, the dotted frames round
// regions while they are asked for, and the line of the right margin, here across the region. The picture of the region
// is the same with them and without them. It is copied through the editor, whose cursor is on the whole expression,
// and then chosen with the mouse.
TEST_F(equation_editing, a_copied_region_holds_no_pixel_of_the_marks_of_regions) {
    click({40, 100});
    type("x^2+y^2  ");
    ASSERT_EQ(eqn_editor.cursorBoxNode, equation_top_expression(equation_at(1)));
    const region_record& region = *equation_at(1)->region;
    for (const bool editing : {true, false}) {
        if (!editing)
            end_region_editing();
        const box place = doc_to_window(region.bounds);
        // The margin is put through the middle of the region, so that its line would cross the ink
        // if it came into the picture.
        const int margin_column = (region.bounds.left + region.bounds.right) / 2;
        const auto copied = [&](bool marks_shown) {
            run(command_code::view, marks_shown ? "1" : "0");
            // The command flips the frames, so it is run only when they are not yet as wanted.
            if (document_at().outlines != marks_shown)
                run(command_code::toggle_region_frames);
            page_set_right_edge(this_document, marks_shown ? margin_column : 0);
            run(command_code::redraw);
            // The drag begins and ends one grid step outside the region, so that it encloses the
            // region and does not start on it.
            if (!editing)
                drag({place.left - grid_step_x, place.top - grid_step_y},
                     {place.right + grid_step_x, place.bottom + grid_step_y});
            clipboard_clear();
            run(command_code::copy);
            EXPECT_TRUE(clipboard_has_regions());
            return platform::clipboard_image().value_or(platform::image{});
        };
        const platform::image plain = copied(false);
        const platform::image shown = copied(true);
        // The size must match the region's bounds, as differs_along takes pixels from the copy by
        // their distance from the upper left corner of those bounds.
        ASSERT_EQ(shown.width, place.right - place.left + 1);
        ASSERT_EQ(shown.height, place.bottom - place.top + 1);
        // True if the screen differs from the copy somewhere along the line. This shows that each
        // mark was on the screen when the copy was made; otherwise two equal pictures would prove
        // nothing.
        const auto differs_along = [&](const box& line) {
            const platform::image screen = window_picture(line);
            bool differs = false;
            for (int row = 0; row < screen.height; ++row) {
                for (int column = 0; column < screen.width; ++column) {
                    const platform::color copied_pixel =
                        shown.at(line.left - place.left + column, line.top - place.top + row);
                    differs = differs || screen.at(column, row) != copied_pixel;
                }
            }
            return differs;
        };
        const sheet_point anchor = doc_to_window(anchor_point(region.bounds));
        const int margin_x = doc_to_window(sheet_point{0, margin_column}).column;
        EXPECT_TRUE(differs_along({anchor.row, anchor.column, anchor.row, anchor.column, 0, 0})) << "the dot shows";
        EXPECT_TRUE(differs_along({place.top, place.left, place.top, place.right, 0, 0})) << "the frame shows";
        EXPECT_TRUE(differs_along({place.top + 1, margin_x, place.bottom - 1, margin_x, 0, 0})) << "the margin shows";
        EXPECT_GT(inked_columns(shown), 0);
        EXPECT_TRUE(shown == plain) << (editing ? "while editing" : "chosen with the mouse");
    }
}

// While regions are shown, the screen is grey between them; a copy of several regions has the page there instead, as
// its metafile has.
TEST_F(equation_editing, a_copy_of_several_regions_has_none_of_the_grey_that_shows_them) {
    click({40, 100});
    type("a:1\n");
    click({40, 160});
    type("b:2\n");
    end_region_editing();
    const box first = doc_to_window(equation_at(1)->region->bounds);
    const box second = doc_to_window(equation_at(2)->region->bounds);
    // A row halfway between the two regions, where the grey shows. The assertions make sure that
    // there is such a gap.
    const int between = (first.bottom + second.top) / 2;
    ASSERT_LT(first.bottom, between);
    ASSERT_LT(between, second.top);
    const auto copied = [&](bool regions_shown) {
        run(command_code::view, regions_shown ? "1" : "0");
        drag({first.left - grid_step_x, first.top - grid_step_y},
             {std::max(first.right, second.right) + grid_step_x, second.bottom + grid_step_y});
        clipboard_clear();
        run(command_code::copy);
        return platform::clipboard_image().value_or(platform::image{});
    };
    const platform::image plain = copied(false);
    const platform::image shown = copied(true);
    // The copy begins at the upper left corner of the first region, so the window's pixel at the
    // left edge in the row between is the copy's pixel at column 0, between - first.top rows down.
    EXPECT_NE(window_picture({between, first.left, between, first.left, 0, 0}).at(0, 0),
              plain.at(0, between - first.top))
        << "the screen shows the regions";
    EXPECT_GT(inked_columns(shown), 0);
    EXPECT_TRUE(shown == plain);
}

TEST_F(equation_editing, a_move_that_finds_only_hidden_places_leaves_the_cursor_where_it_was) {
    type("a+b");
    // All three nodes of a+b are hidden, so no key finds a place to go to. The cursor has to stay
    // on the b with its caret behind the letter, and not end up on a hidden node or nowhere.
    expr_node* top = equation_top_expression(equation_at(1));
    for (expr_node* node : {top, top->left, top->right})
        node->flags.hidden = true;
    for (const char* key : {"Right", "Left", "Tab", "Shift+Tab"}) {
        press(key);
        EXPECT_EQ(eqn_editor.cursorBoxNode, top->right) << key;
        EXPECT_EQ(eqn_editor.eqn_caret_index, 1) << key;
    }
}

TEST_F(equation_editing, a_click_just_beyond_a_number_puts_the_caret_at_its_end) {
    type("x:12\n");
    const box bounds = equation_at(1)->region->bounds;
    click({bounds.right + 2, bounds.anchor_row});
    // Backspace takes the 2 and the 5 follows the 1, which can only come out as 15 if the click
    // put the caret behind the last digit.
    type("\b5\n");
    EXPECT_EQ(body(1), "x:15");
}

} // namespace
} // namespace solvane::test
