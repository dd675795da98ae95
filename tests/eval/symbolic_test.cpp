// Expressions to the symbolic processor's text and back, and the commands that use both.

#include "core/tree/owned_tree.h"
#include "equation/edit/editor_state.h"
#include "eval/symbolic/expression_text.h"
#include "eval/symbolic/processor_names.h"
#include "eval/symbolic/symbolic_commands.h"
#include "eval/symbolic/symbolic_dialogs.h"
#include "eval/symbolic/symbolic_link.h"
#include "eval/symbolic/translation.h"
#include "support/equation_text.h"
#include "support/fixtures.h"
#include "support/formula.h"

namespace solvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using symbolic = scratchpad;

// Takes expressions out to the symbolic processor's text and back. Formulas are parsed to trees
// and written as command text, and replies are parsed to trees and written out again for
// comparison. Failures are told by a shared status in symbolic_state and by message boxes, which
// the tests collect in order with take_boxes. The last tests run whole commands, dialogs and a
// worksheet file over the same parts.
std::string translated(const expr_node* tree) {
    // The status outlasts a call. Without this reset, one refused formula would make the later
    // ones look refused too.
    symbolic_state.symbolic_status = symbolic_outcome::ok;
    const std::string text = translate_to_kernel(tree);
    return symbolic_operation_failed() ? "refused" : text;
}

TEST_F(symbolic, equations_become_command_texts) {
    const std::pair<const char*, const char*> cases[] = {
        {"a+b*c", "slvn_add(a,slvn_multiply(b,c))"},
        {"e^\\p-.5", "slvn_biminus(exp(Pi),0.5)"},
        {"12L*2i", "slvn_multiply((12*m),(2*I))"},
        {"{a,b;c,d}", "array(sparse,1..2,1..2,[(1,1)=a,(2,1)=c,(1,2)=b,(2,2)=d])"},
        {"integral(x,0,1,asin(x))", "int(arcsin(x),x=0..1)"},
        {"diff(x,2,f(\\a))", "diff(MFNT_00_f(_MGRK_a),x$2)"},
        {"v[i]:M[i,1]", "v[i,0]:=rmat(M,i,1,0)"},
        {"floor(I)", "&floor(_Solvane_I_I)"},
        {"vec(sin(v))", "map(sin,v)"},
        {"col(M,1)", "slvn_col(M,2)"},
        {"identity(n)", "refused"},
        {"a+_", "refused"},
    };
    for (const auto& [formula, text] : cases)
        EXPECT_EQ(translated(owned_tree(parse_formula(formula)).get()), text);
    // Two of the twelve formulas are refused with one box each, so the other ten must pass without
    // a message.
    EXPECT_THAT(take_boxes(), ElementsAre("Identity function requires integer literal.",
                                          "Expression contains non-symbolic operators."));
}

// What is read is shown by writing it out again.
TEST_F(symbolic, replies_become_equations) {
    // Numbers are brought to one digit before the point: 12345.0E2 is 1.2345 * 10^6, and
    // Float(-150,-4), which is -150 * 10^-4, becomes -1.5 * 10^-2. A factor of 1 is dropped, and
    // the power 1/2 turns into a root.
    const std::pair<const char*, const char*> cases[] = {
        {"a-b-c", "slvn_biminus(slvn_biminus(a,b),c)"},
        {"-a^2*b", "slvn_multiply(slvn_uminus(slvn_power(a,2)),b)"},
        {"MATRIX([[1,2],[3,4.500]])", "array(sparse,1..2,1..2,[(1,1)=1,(2,1)=3,(1,2)=2,(2,2)=4.5])"},
        {"3*I+(x+1)^(1/2)", "slvn_add((3*I),sqrt(slvn_add(x,1)))"},
        {"12345.0E2", "slvn_multiply(1.2345,slvn_power(10,6))"},
        {"Float(-150,-4)", "slvn_multiply(slvn_uminus(1.5),slvn_power(10,slvn_uminus(2)))"},
        {"MFNT_00_int(1*x,x=0..Pi)", "int(x,x=0..Pi)"},
        {"limitplus(abs(x),x=0)", "limitplus(slvn_abs(x),x=0,right)"},
        {"max(a,b)", "slvn_max(array(sparse,1..2,1..1,[(1,1)=a,(2,1)=b]))"},
        {"MFNT_04_x_SLVNCOSMETIC_y[2]", "rvec(MFNT_04_x_SLVNCOSMETIC_y,2,0)"},
        // Words in a row make one name, as when they are typed.
        {"2 x+a b[i]", "slvn_add(MFNT_01_2x,rvec(ab,i,0))"},
    };
    for (const auto& [reply, text] : cases)
        EXPECT_EQ(translated(owned_tree(parse_expression_text(reply)).get()), text);
}

TEST_F(symbolic, a_reply_that_no_equation_can_hold_is_refused) {
    // The 5000 parentheses test that deep nesting is refused and does not use up the call stack.
    // In the last reply the two words join into one name of 250 letters, which is too long
    // although it was sent in two pieces.
    for (const std::string& reply : std::vector<std::string>{
             "MATRIX([[1,2],[3]])", "MFNT_17_x", "a;b", "a)", "x_MCHR_17_", std::string(5000, '('), "int(f,x)",
             std::string(300, 'x'), std::string(200, 'x') + " " + std::string(50, 'y')}) {
        EXPECT_EQ(parse_expression_text(reply), nullptr) << reply;
        EXPECT_EQ(symbolic_state.symbolic_status, symbolic_outcome::unreadable) << reply;
    }
    // Three of the nine replies bring up a box; the other six are refused through the status
    // alone.
    EXPECT_THAT(take_boxes(), ElementsAre("No closed form found for integral.", HasSubstr("name too long"),
                                          HasSubstr("name too long")));
    // The font prefix is dropped, the Greek letter is spelled out and the marker becomes a dot;
    // the +1 after the name passes through unchanged.
    EXPECT_EQ(decode_kernel_name("MFNT_04__MGRK_A_SLVNCOSMETIC_x+1"), "`Alpha`.x+1");
}

TEST_F(symbolic, the_processors_errors_become_our_messages) {
    report_kernel_error("Error, division by zero");
    report_kernel_error("strange");
    report_kernel_error("Error, (in slvn_simplify) syntax error");
    // Only the first 80 characters are looked at, and shown.
    report_kernel_error(std::string(75, '.') + "hypergeom");
    // The 75 dots and "hyper" fill the 80 characters, so the full word hypergeom is never seen.
    // The routine named in the third error does not hide the words "syntax error" after it.
    EXPECT_THAT(take_boxes(), ElementsAre("Division by zero.", "No answer found.: strange",
                                          "Syntax error in the symbolic expression.",
                                          "No answer found.: " + std::string(75, '.') + "hyper"));
}

TEST_F(symbolic, a_command_replaces_the_expression_by_the_reply) {
    type("y:2*x");
    // Typing leaves the cursor on x, which serves as the variable to integrate over.
    expr_node* variable = eqn_editor.cursorBoxNode;
    build_symbolic_menu_command(menu_id::symbolic_integrate, variable);
    // Building only fills the buffer, so the text can be checked before the command is run.
    EXPECT_EQ(symbolic_state.symbolic_command_buffer, "slvn_menu_int(slvn_multiply(2,x),\")");
    run_symbolic_menu_command(menu_id::symbolic_integrate, variable);
    // The integral of 2*x would be x^2. What counts here is that the reply takes the place of the
    // right side while y: stays.
    EXPECT_EQ(brief_body(equation_at(1)), "y:((x)^(3))/(3)");

    type("\n");
    // This time the result becomes a region of its own, the second equation, and the first is left
    // as it is.
    read_and_place_symbolic_result({80, 16});
    place_symbolic_comment("by integration", {160, 16});
    EXPECT_EQ(brief_body(equation_at(2)), "((x)^(3))/(3)");
    EXPECT_THAT(saved_text(), HasSubstr("by integration"));
}

TEST_F(symbolic, the_dialogs) {
    // This dialog stays open while the test goes on, so it is filled after the call. The two below
    // hold their caller until they close, so their handlers are set beforehand.
    open_symbolic_dialog();
    dialog("Voder").fill(symbolic_control::command, "int(x^2,x)");
    dialog("Voder").click(symbolic_control::execute);
    EXPECT_EQ(dialog("Voder")->text(symbolic_control::reply), "x^3/3");

    on_dialog([](dialog_user& digits) {
        digits.fill(symbolic_control::evalf_digits, "4001");
        digits.ok();
        // The refused 4001 leaves the dialog open with 20 back in the field; the second ok closes
        // it.
        EXPECT_EQ(digits->text(symbolic_control::evalf_digits), "20");
        digits.fill(symbolic_control::evalf_digits, "30");
        digits.ok();
    });
    EXPECT_EQ(ask_evalf_digits(), "Digits:=30");

    on_dialog([](dialog_user& series) {
        series.fill(symbolic_control::series_order, "0");
        series.ok();
        // An order of 0 is refused in the same way, and the field returns to 6.
        EXPECT_EQ(series->text(symbolic_control::series_order), "6");
        series.fill(symbolic_control::series_order, "9");
        series.ok();
    });
    EXPECT_EQ(ask_series_order(), "Order := 9");
}

TEST_F(symbolic, rule_settings_in_a_file_are_read_and_stay_off) {
    open_worksheet(".SLVN 303020000 0 0 0 0\n.CMD OVELIN 1\n.CMD RULE_PACK 99 1\n.CMD RULE_PACK Some^Pack 1\n");
    // The ^ in the file stands for a space in the name. The three settings together bring up a
    // single box.
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("<Some Pack>")));
    EXPECT_THAT(saved_text(), testing::Not(HasSubstr("OVELIN")));
}

} // namespace
} // namespace solvane::test
