// What is calculated again after a change, and what is not; and the errors that equations carry.
#include "eval/recalc/recalculation.h"

#include "core/base/memory.h"
#include "core/base/status_bar.h"
#include "core/tree/eqn_region.h"
#include "core/tree/tree_walk.h"
#include "eval/values/builtin_variables.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"
#include "support/sheet_cases.h"
#include "support/vector_state.h"

namespace solvane::test {
namespace {

// Builds small worksheets from text, changes a region or a setting, and compares what the regions
// then show. Regions are separated by | and numbered from 1, and shown() without a number looks at
// the last one. Removing or inserting a region shifts the numbers of those below it. Several tests
// change global settings, such as manual mode or the memory hook, and must put them back for the
// tests that follow.
TEST(recalculation, a_change_reaches_what_depends_on_it) {
    sheet page("x:5 | f(t):t*x | v[1]:f(x) | v[2]:1 | v[1]=");
    EXPECT_EQ(page.shown(), "25");
    page.replace(1, "x:6");
    EXPECT_EQ(page.shown(), "36");
    page.remove(1);
    // With x gone the regions have moved up, so number 2 is now v[1]:f(x).
    EXPECT_EQ(page.shown(2), "undefined");
    page.insert_above(1, "x:2");
    EXPECT_EQ(page.shown(), "4");
}

// Code built for a later processor, the toolkit's or the C library's, may leave them in use, and then every step of the
// walk is many times slower.
TEST(recalculation, an_evaluation_begins_with_the_vector_registers_clear) {
    if (!can_see_vector_state()) {
        GTEST_SKIP() << "the processor cannot tell whether they are in use";
    }
    const sheet page("x:2 | x+1=");
    // This must come after the sheet is built and directly before the calculation, or other code
    // could clear the registers first.
    leave_upper_vector_state_in_use();
    page.calculate(2);
    EXPECT_FALSE(upper_vector_state_in_use());
    EXPECT_EQ(page.shown(), "3");
}

TEST(recalculation, a_region_whose_inputs_stand_is_not_evaluated_again) {
    sheet page("x:1 | y:1 | rnd(y)= | rnd(1)=");
    // Each evaluation of rnd draws a new number, so unchanged digits prove that the region was
    // left alone.
    EXPECT_EQ(page.shown(3, 16), "0.5635681534186006");
    EXPECT_EQ(page.shown(4, 3), "0.809");
    page.replace(1, "x:2");
    EXPECT_EQ(page.shown(3, 3), "0.564");
    // The new text equals the old one, and still counts as a change of y: rnd(y) draws again,
    // while rnd(1) keeps 0.809.
    page.replace(2, "y:1");
    EXPECT_NE(page.shown(3, 3), "0.564");
    EXPECT_EQ(page.shown(4, 3), "0.809");
}

TEST(recalculation, a_result_changes_between_a_value_and_a_list) {
    sheet page("i:1 | 2*i=");
    EXPECT_EQ(page.shown(), "2");
    page.replace(1, "i:1;2");
    EXPECT_EQ(page.shown(), "2, 4");
    page.replace(1, "i:3");
    EXPECT_EQ(page.shown(), "6");
}

TEST(recalculation, subscripts_depend_on_the_origin) {
    sheet page("v:{5;6} | v[1]=");
    EXPECT_EQ(page.shown(), "6");
    set_builtin_variable(builtin_variable::origin, 1);
    // Setting the variable from code changes no region, so the region is recalculated by hand.
    // With an origin of 1, v[1] is the first element, 5.
    recalculate_region(page.equation(2));
    EXPECT_EQ(page.shown(), "5");
    page.insert_above(2, "ORIGIN:0");
    EXPECT_EQ(page.shown(), "6");
}

TEST(recalculation, a_call_follows_the_tolerance_that_it_is_evaluated_with) {
    sheet page("x:1 | f(a):root(x^2-a,x) | TOL:0.001 | f(2)=");
    EXPECT_EQ(page.shown(), "1.41422");
    // TOL stands between the definition of f and its call, so f itself is unchanged and only the
    // call can notice the new tolerance.
    page.replace(3, "TOL:1e-9");
    EXPECT_EQ(page.shown(), "1.41421");
}

TEST(recalculation, stops_at_the_region_drawn_and_waits_in_manual_mode) {
    const sheet page("1= | 2=");
    page.calculate(1);
    EXPECT_FALSE(page.equation(2)->flags.calculated);
    set_manual_mode(true);
    EXPECT_EQ(page.shown(2), "");
    EXPECT_EQ(status_current_mode(), status_mode::calculate);
    // The mode outlives this sheet, so it is switched back here; the waiting region is then
    // calculated.
    set_manual_mode(false);
    EXPECT_EQ(page.shown(2), "2");
}

TEST(recalculation, a_definition_that_is_switched_off_is_not_seen) {
    const sheet page("x:1 | x:2 | x=");
    page.equation(2)->root->small_value = 1;
    EXPECT_EQ(page.shown(), "1");
}

TEST(evaluation_errors, every_undefined_name_is_marked_and_nothing_else) {
    const sheet page("a+2*m+sin(b)=");
    page.calculate(1);
    std::vector<std::string> marked;
    // The marks form a chain: left holds the marked name and right leads to the next mark. The
    // unit m gets none.
    for (const expr_node* error = page.equation(1)->root->right; is_error_kind(error->kind); error = error->right) {
        marked.push_back(error->left->text + (error->is(node_kind::nerror) ? " again" : ""));
    }
    EXPECT_EQ(marked, (std::vector<std::string>{"b again", "a"}));
    EXPECT_EQ(status_text(), "Undefined variables shown in reverse");
    // Clearing returns the message that it removes, so it can be checked only once.
    EXPECT_EQ(clear_eval_errors(page.equation(1)), message::undefined);
    EXPECT_FALSE(region_has_error(page.equation(1)));
}

TEST(evaluation_errors, a_math_error_marks_its_own_operator) {
    const sheet page("x:0 | 1+ln(x)*2=");
    EXPECT_EQ(page.shown(), "domain error");
    EXPECT_TRUE(page.equation(2)->root->right->left->is(node_kind::pair));
    // The error strikes inside the expression; a depth of 0 shows that no operand was left behind.
    EXPECT_EQ(value_stack.depth(), 0);
}

TEST(evaluation_errors, an_interruption_between_evaluations_marks_nothing) {
    const sheet page("1=");
    page.calculate(1);
    mark_interrupted();
    EXPECT_FALSE(region_has_error(page.equation(1)));
}

TEST(evaluation_errors, a_refused_array_is_an_error_on_its_equation) {
    // At eight bytes an element, identity(89) needs 89 * 89 * 8 = 63,368 bytes and v[7000] at
    // least 56,000, both above the limit.
    set_memory_refusal([](std::size_t size) { return size > 55'000; });
    expect_results({{"identity(89)=", "not enough memory"}, {"v[7000]:1", "not enough memory"}});
    // The hook is global, and would go on refusing large arrays in later tests.
    set_memory_refusal(nullptr);
}

} // namespace
} // namespace solvane::test
