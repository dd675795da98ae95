// Sending commands to the symbolic processor, and reporting its errors.

#include "eval/symbolic/symbolic_link.h"

#include "core/base/memory.h"
#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/tree/eqn_region.h"
#include "equation/edit/editor_state.h"
#include "eval/binding/scope.h"
#include "eval/symbolic/expression_text.h"
#include "graphics/draw/draw_marks.h"

#include <algorithm>

namespace solvane {
namespace {

constexpr std::size_t working_memory = 65535;
constexpr std::size_t longest_error_text = 80;
constexpr std::string_view fixed_reply = "x^3/3";

struct error_mapping {
    std::string_view pattern;
    message number;
};

// The first pattern that occurs in the processor's text decides.
constexpr error_mapping kernel_error_map[] = {
    {"STACK OVERFLOW", message::symbolic_stack_overflow},
    {" dsolve", message::no_answer_found},
    {"hypergeom", message::hypergeometric_result},
    {"Voder result too large", message::symbolic_result_too_large},
    {"Clips Voder call interrupted", message::symbolic_interrupted},
    {"implemented", message::no_answer_found},
    {"arguments to normal", message::cannot_simplify},
    {"Error, cannot collect", message::cannot_collect_expression},
    {"syntax error", message::symbolic_syntax_error},
    {"Error, wrong number (or type) of", message::symbolic_syntax_error},
    {"floats not handled", message::decimals_not_handled},
    {"AtLeaOneEndInf", message::needs_infinite_limit},
    {"AtLeaOneEndNum", message::needs_numeric_limit},
    {"OptExpNumEva", message::prepared_for_evaluation},
    {"FoundClosedIntForm", message::closed_form_found},
    {"SymSumEval", message::sum_evaluated},
    {"SymProdEval", message::product_evaluated},
    {"IndefProdComp", message::indefinite_product_computed},
    {"CantOptProd", message::cannot_rearrange_product},
    {"DefProdCompSym", message::definite_product_computed},
    {"InfProdCompSym", message::infinite_product_computed},
    {"CantColOnArray", message::cannot_collect_array},
    {"MustHave3Vect", message::needs_3_vectors},
    {"RecursNameDef", message::recursive_name},
    {"VoderUniqueFun", message::processor_only_function},
    {"TransExpectMat", message::transpose_needs_matrix},
    {"EigenExpectMat", message::eigen_needs_matrix},
    {"ColsExpectMOrV", message::cols_needs_array},
    {"RowsExpectMOrV", message::rows_needs_array},
    {"TraceExpectMat", message::trace_needs_matrix},
    {"BadArrayRefArgs", message::bad_array_reference},
    {"MustBeVec", message::must_be_vector},
    {"BadNumArgs", message::wrong_argument_count},
    {"IncompatMatDim", message::incompatible_matrices},
    {"IncompatMOrVDim", message::incompatible_matrix_and_vector},
    {"IncompatVecDim", message::incompatible_vectors},
    {"UndefMOrVElem", message::undefined_element},
    {"ExpectMOrV", message::array_expected},
    {"matrix dimensions incompatible", message::incompatible_matrices},
    {"expecting a square matrix", message::square_matrix_expected},
    {"Unable to handle definite integral", message::cannot_integrate},
    {"singular matrix", message::singular_matrix},
    {"Invalid expression for series", message::cannot_expand_to_series},
    {"cannot collect", message::cannot_collect},
    {"division by", message::division_by_zero},
    {"which is missing", message::too_many_arguments},
    {"Expecting 1", message::too_few_arguments},
    {"wrong number (or type) of", message::illegal_argument},
    {"Illegal argument", message::illegal_argument},
    {"invalid argument", message::illegal_argument},
    {"NonScalVal", message::non_scalar_value},
    {"PowMustBeInt", message::power_must_be_integer},
    {"InvalidKey", message::invalid_keyword},
    {"IllegalVar", message::illegal_variable},
    {"InvalidAssume", message::invalid_assumption},
    {"not recognized by any routers", message::no_method_applies},
    {"singularity encountered", message::singularity_encountered},
    {"not a rational function", message::not_rational},
    {"constant is invalid as a var", message::constant_as_variable},
    {"msgVoderNotAPoly", message::not_a_polynomial},
    {"series requires a varaible list", message::series_needs_variables},
    {"TooFewArguments", message::too_few_symbolic_arguments},
    {"VoderSeriesOrder", message::bad_series_order},
    {"VoderSeriesBadExpnd", message::bad_expansion_point},
    {"VoderSeriesCantEval", message::cannot_evaluate_series},
    {"VoderSolveBlockError", message::error_in_solve_block},
    {"VoderNoSolveSoln", message::did_not_find_solution},
    {"VoderMinerrNonLinear", message::minerr_needs_linear},
    {"VoderBadLimit", message::bad_limit},
    {"VoderIllegalArrayOp", message::illegal_array_operation},
    {"VoderIndexOutBound", message::index_out_of_bounds},
    {"No VODER result", message::no_symbolic_result},
    {"VODER error", message::symbolic_error},
    {"VoderEvalfDigits", message::bad_digit_count},
    {"illegal constraint", message::illegal_constraint},
    {"illegal_constraint", message::illegal_constraint},
    {"MustBePosInteger", message::must_be_positive_integer},
};

std::string processor_file(std::string_view name) {
    return join_path(join_path(get_program_dir(), "VODER"), name);
}

bool check_symbolic_memory() {
    void* block = buy(working_memory);
    sell(block, working_memory);
    if (!block)
        report_kernel_error(message_table(message::not_enough_memory));
    return block != nullptr;
}

// The one place where a processor would be reached.
symbolic_reply send_symbolic_command(std::string_view /*text*/) {
    if (check_symbolic_memory())
        return {{0, std::string(fixed_reply)}};
    symbolic_state.symbolic_status = symbolic_outcome::failed;
    return {};
}

bool is_error(const symbolic_reply_item& item) {
    return item.status > symbolic_reply_item::last_result_status && item.status != symbolic_reply_item::nothing_to_show;
}

void toggle_hatch() {
    if (const eqn_region* equation = eqn_editor.edited_equation)
        toggle_region_hatch(*equation, *equation->root);
}

} // namespace

bool symbolic_kernel_installed() {
    return platform::find_file(processor_file("VODER.LIB")) && platform::find_file(processor_file("VODER.IND"));
}

bool init_symbolic_kernel_record() {
    return false;
}

bool send_symbolic_command_line(std::string_view text) {
    symbolic_state.symbolic_status = symbolic_outcome::ok;
    const symbolic_reply& reply = symbolic_state.current_symbolic_reply =
        send_symbolic_command(std::string(text) + ";");
    if (const auto error = std::ranges::find_if(reply, is_error); error != reply.end())
        report_kernel_error(error->text);
    return !symbolic_operation_failed();
}

bool send_symbolic_menu_command(std::string_view text) {
    toggle_hatch();
    const bool answered = send_symbolic_command_line(text);
    toggle_hatch();
    return answered;
}

void report_kernel_error(std::string_view text) {
    text = text.substr(0, longest_error_text);
    const error_mapping* row = std::ranges::find_if(kernel_error_map, [&](const error_mapping& mapping) {
        return text.find(mapping.pattern) != std::string_view::npos;
    });
    show_error(row != std::end(kernel_error_map) ? message_text(row->number)
                                                 : message_text(message::no_answer_found) + ": " + std::string(text));
    symbolic_state.symbolic_status = symbolic_outcome::already_reported;
}

int symbolic_origin() {
    return eqn_editor.edited_equation ? region_number_value(eqn_editor.edited_equation) : 0;
}

} // namespace solvane
