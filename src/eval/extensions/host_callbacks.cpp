// The 44 callbacks. Each forwards to one service, and trusts its caller to name stack entries that exist.

#include "eval/extensions/host_callbacks.h"

#include "core/base/busy.h"
#include "core/base/memory.h"
#include "core/commands/command_queue.h"
#include "core/files/data_files.h"
#include "core/files/file_version.h"
#include "core/regions/region_list.h"
#include "core/tree/expr_node.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/operators/user_functions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/function_registry.h"
#include "eval/values/random_numbers.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/fourier.h"
#include "numeric/builtins/trigonometry.h"
#include "resources/message.h"

#include <climits>
#include <new>
#include <utility>

using namespace solvane;

// Offers the bridge library plain C functions for the value stack, evaluation, errors, memory,
// region lists and commands. One macro list both declares them and fills the table that
// build_callback_table returns. Regions and nodes cross as untyped pointers and are cast back on
// the way in. The callbacks share the program's value stack, and the two that report errors differ
// in that one obeys eqerrcode_latch. Type numbers cross unchanged, as GET_STACK_TYPE shows, which
// is why these assertions must hold.
static_assert(efi::stack_type::real == value_type::real && efi::stack_type::imaginary == value_type::imaginary &&
              efi::stack_type::array == value_type::array && efi::stack_type::range == value_type::range &&
              efi::stack_type::function == value_type::function && efi::stack_type::owned == value_type::owned &&
              efi::stack_type::file == value_type::file);
// An array or argument list that is within the limits on one side must be so on the other.
static_assert(efi::most_elements == max_array_elements && efi::most_arguments == max_function_arguments);

#define SOLVANE_DECLARE(name, result, parameters) extern "C" [[gnu::visibility("default")]] result name parameters;
// The definitions below take their C linkage and visibility from these declarations. One that
// disagrees with the list does not compile.
SOLVANE_HOST_CALLBACKS(SOLVANE_DECLARE)
#undef SOLVANE_DECLARE

namespace {

// True once an extension's error has been reported, until clear_eqerrcode_latch.
bool eqerrcode_latch = false;

eqn_region* as_region(void* region) {
    return static_cast<eqn_region*>(region);
}

expr_node* as_node(void* node) {
    return static_cast<expr_node*>(node);
}

double* store(double* out, double value) {
    *out = value;
    return out;
}

// A scaling of 1 selects the lower-case family, which scales alike both ways.
function_id choose_transform(int inverse, int scaling, const std::array<function_id, 4>& family) {
    // The family is ordered forward, inverse, capital forward, capital inverse. Scaling 1 with
    // inverse 1 gives 0 + 1, the lower-case inverse; scaling 0 with inverse 0 gives 2, the capital
    // forward one. Any scaling but 1 means the capitals.
    return family[(scaling == 1 ? 0 : 2) + (inverse != 0 ? 1 : 0)];
}

// The caller is an extension, which no exception may reach.
message evaluate_without_throwing() {
    try {
        return evalfunc_from_efi_core();
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes an ordinary message, which EVALFUNC_FROM_EFI then cleans
        // up after like any other.
        take_low_memory_exit();
        return message::out_of_memory;
    }
}

} // namespace

// The value stack.

int GET_STACK_TYPE(int n) {
    // Entries are counted from 1 at the top: 1 is the top entry and 2 the one beneath it. The
    // other getters count alike.
    return stack_entry(-n).type;
}

double* GETREAL(int n, double* out) {
    return store(out, stack_entry(-n).re);
}

double* GETIMAG(int n, double* out) {
    return store(out, stack_entry(-n).im);
}

int GETSTACKNUMROWS(int n) {
    return stack_entry(-n).array.rows;
}

int GETSTACKNUMCOLS(int n) {
    return stack_entry(-n).array.cols;
}

// Hands out the entry's own block, not a copy, and it may be borrowed from a variable. It is null
// when the array lacks this part.
double* GETSTACKARRAYREAL(int n) {
    return stack_entry(-n).array.re;
}

double* GETSTACKARRAYIMAG(int n) {
    return stack_entry(-n).array.im;
}

// The size of one part in bytes, not of the real and imaginary parts together.
int GETSTACKARRAYALLOCSIZE(int n) {
    return stack_entry(-n).array.bytes_per_part;
}

int GET_FILE_NUMBER(int n) {
    return stack_entry(-n).file.slot;
}

void GETFUNC(int n, efi::function_descriptor* function) {
    const function_value& value = stack_entry(-n).function;
    // A user's function keeps its stored count even when that is 0. For a built-in one, 0 means
    // that none was stored, and the registry is asked; a stored 2 is passed on as 2.
    const bool is_counted = value.id == function_id::user_defined || value.arg_count != 0;
    *function = {value.definition, is_counted ? value.arg_count : get_function_arg_count(value.id),
                 static_cast<int>(value.id)};
}

void PUSHREAL(double x) {
    push_real(x);
}

void PUSHIMAG(double y) {
    push_imaginary(y);
}

void PUSHCPLX(double re, double im) {
    push_complex(re, im);
}

int PUSHFUNC(const efi::function_descriptor* function) {
    push_function_value(
        {as_region(function->definition), function->argument_count, static_cast<function_id>(function->id)});
    return function->id;
}

void STACKARRAY(int type, double* re, double* im, int bytes_per_part, int rows, int cols) {
    set_top_array(static_cast<value_type_flags>(type), re, im, bytes_per_part, rows, cols);
}

void* DUP(int offset) {
    // Offset 0 is the top entry here, whereas the getters call it 1.
    return &dup_stack_entry(offset);
}

int POP(int count) {
    // A count of 0 or less pops nothing, so POP(0) just tells the depth.
    for (; count > 0; --count)
        pop_entry();
    return value_stack.depth();
}

// Evaluating.

int EVALFUNC_FROM_EFI(int /*mode*/) {
    // Taken before evaluating, while the function still lies on top of its arguments. At depth 6
    // with 2 arguments it is 6 - 1 - 2 = 3.
    const int depth_below = value_stack.depth() - 1 - top_entry().function.arg_count;
    const message error = evaluate_without_throwing();
    if (error == message::none)
        return efi::evaluated;
    // After a failure an unknown number of entries may be left, so the stack is cut back to the
    // depth below the arguments, and function and arguments are gone as well.
    drop_entries(value_stack.depth() - depth_below);
    // The first message of the extensions would read as success.
    return static_cast<int>(error == static_cast<message>(efi::evaluated) ? message::invalid : error);
}

void CSIN() {
    complex_sin_top();
}

int NCFFT(void* region, void* node, int inverse, int scaling) {
    using enum function_id;
    cfft_any_size(as_region(region), as_node(node),
                  choose_transform(inverse, scaling, {cfft, icfft, capital_cfft, capital_icfft}));
    // Nonzero means failure here, while GET_BUILT_IN_VAR answers 1 for a variable it knows.
    return evaluation_failed();
}

int CFFT(void* region, void* node, int inverse, int scaling) {
    using enum function_id;
    fft_builtin(as_region(region), as_node(node),
                choose_transform(inverse, scaling, {fft, ifft, capital_fft, capital_ifft}));
    return evaluation_failed();
}

double* GET_RAND(double* out) {
    return store(out, random_uniform());
}

double* GET_TOL(void* region, void* node, double* out) {
    GET_BUILT_IN_VAR(region, node, efi::built_in_variable::tol, out);
    return out;
}

int GET_BUILT_IN_VAR(void* region, void* node, int which, double* out) {
    *out = 0;
    // The output is already 0 at this point, so an unknown number still leaves it defined.
    if (which < efi::built_in_variable::prnprecision || which > efi::built_in_variable::tol)
        return 0;
    // Turns the interface's number into one that counts from 0 at prnprecision.
    const auto variable = static_cast<builtin_variable>(which - efi::built_in_variable::prnprecision);
    *out = lookup_variable_value(as_region(region), as_node(node), variable).value_or(0);
    // Answers 1 even if the lookup failed; the error is then on the node and the output is 0.
    return 1;
}

// Nodes and their errors.

void* RIGHTCHILD(void* node) {
    return as_node(node)->right;
}

void* PARAMETERFIND(int index, int count, void* node) {
    // Index 0 is the node itself and arguments count from 1, so index 2 asks for the argument at
    // place 1. A null node comes back as null.
    return index == 0 || !node ? node : argument_node_at(as_node(node), index - 1, count);
}

int EQERRCODE(void* region, void* node, int code, void* module) {
    // Tests and closes the latch in one step: the first error of a call is attached, and later
    // ones answer 0 and change nothing.
    if (std::exchange(eqerrcode_latch, true))
        return 0;
    return extension_error_to_node(as_region(region), as_node(node), code, module);
}

int SLVNERRCODE(void* region, void* node, int code, void* /*module*/) {
    // The code is one of the program's own messages and does not pass the latch.
    return set_eval_error(as_region(region), as_node(node), static_cast<message>(code));
}

// Memory.

void* BUY(std::size_t size) {
    return buy(size);
}

void SELL(void* block, std::size_t size) {
    sell(block, size);
}

int P8LUB(int size) {
    return round_buffer_size(size);
}

// Region lists. A step answers 0 when it has moved.

int UPRG(int list) {
    return !rcbl_prev(list);
}

int DNRG(int list) {
    return !rcbl_next(list);
}

// Moves the list's current region besides returning it, so a following UPRG or DNRG steps from
// there. CURGID only reads it.
void* LASTRG(int list) {
    rcbl_last(list);
    return rcbl_current(list);
}

void* FIRSTRG(int list) {
    rcbl_first(list);
    return rcbl_current(list);
}

void* CURGID(int list) {
    return rcbl_current(list);
}

void* ALIGN(int list, void* region) {
    rcbl_seek(list, static_cast<region_record*>(region));
    // Read back from the list rather than echoed, so the caller learns where the list really
    // stands.
    return rcbl_current(list);
}

void* INSR(int list, void* region) {
    rcbl_insert(list, static_cast<region_record*>(region));
    return region;
}

// The program.

void SEND_SOLVANE_COMMAND(int code, const char* text) {
    post_command(static_cast<command_code>(code), text ? text : "");
}

void DOSTART_LONG_ACTION() {
    begin_busy();
}

int DOCONTINUING_ACTION(int pump) {
    return poll_user_interrupt(pump != 0);
}

void DOFINISH_LONG_ACTION() {
    end_busy();
}

std::int32_t GET_VERSION() {
    return current_file_version;
}

char* GET_DATA_FILE_NAME(char* out, int slot, const char* default_extension) {
    // copy returns how many characters it wrote, which is where the terminator goes: a path of 12
    // characters ends at out[12]. Longer paths are cut at PATH_MAX - 1, so the buffer must hold
    // PATH_MAX characters.
    out[data_file_full_path(slot, default_extension ? default_extension : "").copy(out, PATH_MAX - 1)] = '\0';
    return out;
}

const efi::host_callback_table& solvane::build_callback_table() {
#define SOLVANE_ENTRY(name, result, parameters) ::name,
    // Static, so the bridge may keep the reference for as long as the program runs.
    static constexpr efi::host_callback_table table{SOLVANE_HOST_CALLBACKS(SOLVANE_ENTRY)};
#undef SOLVANE_ENTRY
    return table;
}

void solvane::clear_eqerrcode_latch() {
    eqerrcode_latch = false;
}
