// The contract between the program and the bridge library: the bridge's entries, and the table of callbacks through
// which alone it reaches the program. It is plain C at heart, and no exception crosses it.

#pragma once

#include <cstddef>
#include <cstdint>

namespace solvane::efi {

// What an entry of the value stack holds.
namespace stack_type {
inline constexpr int real = 0x0001;
inline constexpr int imaginary = 0x0002;
inline constexpr int array = 0x0004;
inline constexpr int range = 0x0100;
inline constexpr int function = 0x0200;
inline constexpr int text = 0x0400;
inline constexpr int owned = 0x0800;
inline constexpr int file = 0x1000;
} // namespace stack_type

inline constexpr int most_arguments = 10;
inline constexpr int most_elements = 8000;

// What EVALFUNC_FROM_EFI returns when all went well; else it is the number of one of the program's messages.
inline constexpr int evaluated = -1;

enum built_in_variable : int { prnprecision = 1, prncolwidth, origin, tol };

struct function_descriptor {
    void* definition; // of a function of the worksheet; else null
    int argument_count;
    int id;
};

struct host_function_record {
    const char* name;
    int font_tag;
    bool uses_tol;
    bool uses_origin;
    int argument_count;
    std::uint8_t argument_types[most_arguments];
};

// The 44 callbacks, in their fixed order: name, result, parameters. `n` counts entries from the top of the value
// stack, the top one being 1. Regions and nodes are the program's, and opaque here.
// clang-format off
#define SOLVANE_HOST_CALLBACKS(CALLBACK) \
    CALLBACK(GET_STACK_TYPE, int, (int n)) \
    CALLBACK(PUSHREAL, void, (double x)) \
    CALLBACK(PUSHFUNC, int, (const solvane::efi::function_descriptor* function)) \
    CALLBACK(GETFUNC, void, (int n, solvane::efi::function_descriptor* function)) \
    CALLBACK(EVALFUNC_FROM_EFI, int, (int mode)) \
    CALLBACK(PUSHIMAG, void, (double y)) \
    CALLBACK(DUP, void*, (int offset)) \
    CALLBACK(POP, int, (int count)) \
    CALLBACK(PUSHCPLX, void, (double re, double im)) \
    CALLBACK(GETREAL, double*, (int n, double* out)) \
    CALLBACK(GETIMAG, double*, (int n, double* out)) \
    CALLBACK(BUY, void*, (std::size_t size)) \
    CALLBACK(SELL, void, (void* block, std::size_t size)) \
    CALLBACK(EQERRCODE, int, (void* region, void* node, int code, void* module)) \
    CALLBACK(SLVNERRCODE, int, (void* region, void* node, int code, void* module)) \
    CALLBACK(RIGHTCHILD, void*, (void* node)) \
    CALLBACK(GETSTACKNUMROWS, int, (int n)) \
    CALLBACK(GETSTACKNUMCOLS, int, (int n)) \
    CALLBACK(GETSTACKARRAYREAL, double*, (int n)) \
    CALLBACK(GETSTACKARRAYIMAG, double*, (int n)) \
    CALLBACK(STACKARRAY, void, (int type, double* re, double* im, int bytes_per_part, int rows, int cols)) \
    CALLBACK(GETSTACKARRAYALLOCSIZE, int, (int n)) \
    CALLBACK(P8LUB, int, (int size)) \
    CALLBACK(SEND_SOLVANE_COMMAND, void, (int code, const char* text)) \
    CALLBACK(UPRG, int, (int list)) \
    CALLBACK(DNRG, int, (int list)) \
    CALLBACK(LASTRG, void*, (int list)) \
    CALLBACK(FIRSTRG, void*, (int list)) \
    CALLBACK(CURGID, void*, (int list)) \
    CALLBACK(ALIGN, void*, (int list, void* region)) \
    CALLBACK(INSR, void*, (int list, void* region)) \
    CALLBACK(CSIN, void, ()) \
    CALLBACK(PARAMETERFIND, void*, (int index, int count, void* node)) \
    CALLBACK(GET_RAND, double*, (double* out)) \
    CALLBACK(NCFFT, int, (void* region, void* node, int inverse, int scaling)) \
    CALLBACK(CFFT, int, (void* region, void* node, int inverse, int scaling)) \
    CALLBACK(DOSTART_LONG_ACTION, void, ()) \
    CALLBACK(DOCONTINUING_ACTION, int, (int pump)) \
    CALLBACK(DOFINISH_LONG_ACTION, void, ()) \
    CALLBACK(GET_VERSION, std::int32_t, ()) \
    CALLBACK(GET_TOL, double*, (void* region, void* node, double* out)) \
    CALLBACK(GET_FILE_NUMBER, int, (int n)) \
    CALLBACK(GET_DATA_FILE_NAME, char*, (char* out /* of PATH_MAX bytes */, int slot, const char* default_extension)) \
    CALLBACK(GET_BUILT_IN_VAR, int, (void* region, void* node, int which, double* out))
// clang-format on

struct host_callback_table {
#define SOLVANE_SLOT(name, result, parameters) result(*name) parameters; // NOLINT(bugprone-macro-parentheses)
    SOLVANE_HOST_CALLBACKS(SOLVANE_SLOT)
#undef SOLVANE_SLOT
};

static_assert(sizeof(host_callback_table) == 44 * sizeof(void (*)()));

} // namespace solvane::efi

// The bridge's entries, in the order in which the program calls them. The program looks them up by name.
extern "C" {
#pragma GCC visibility push(default)

// Answers with the version that it is offered.
void EFI_VERSION(float* bridge_version, float host_version);

// Loads the extensions, and gives their functions and all the error texts; null and 0 when there are no functions.
// `module` is handed back with every error.
void* INITDLL(const solvane::efi::host_function_record** functions, int* function_count,
              const solvane::efi::host_callback_table* callbacks, const char* const** messages, int* message_count,
              void* module);

int GETTRANSLATIONTABLE(void** table);

// Replaces the arguments on the value stack by the result, or attaches an error and leaves them.
void EXECUTEEFI(void* region, void* node, int index, void* stack_top);

const char* GETPARAMETERS(int index, const char** text);
const char* GETDESCRIPTION(int index, const char** text);

int UNLOADUSERDLLS();

#pragma GCC visibility pop
}
