/* All that an extension of Solvane needs. See docs/extensions.md for a worked example.
 *
 * An extension is a shared library in the folder "efi16" beside the program, linked with -lslvnll16. It registers its
 * functions from a constructor function, while it is being loaded; at any other time the CREATE calls fail. Texts and
 * arrays that it registers are not copied, so they must be static.
 *
 * A function is written as
 *
 *     int32_t f(RESULT* result, const ARGUMENT* first, ..., [double tol,] [int origin]);
 *
 * with 1 to 10 arguments, each a pointer to the type that its kind names below. It fills in *result and returns 0, or
 * returns SLVN_ERROR(...). An overflow, a division by zero or an invalid operation while it runs shows as
 * "floating point error". No C++ exception may leave it. */

#ifndef SOLVANE_EXTENSION_H
#define SOLVANE_EXTENSION_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define SLVN_EXPORT __attribute__((visibility("default")))

/* The version of this interface, for CREATESLVNFUNCTIONPACK. */
#define SLVN_INTERFACE_VERSION 5.0F

/* The font in which a function's name is recognised: this one is any but the Greek. */
#define SLVN_ANY_FONT 13

/* The kinds of arguments and results. Where a function argument should give an array or a vector, a scalar counts as
 * one element. */
enum {
    SLVN_COMPLEX_SCALAR = 1, /* slvn_complex */
    SLVN_COMPLEX_ARRAY = 2,  /* slvn_complex_array */
    SLVN_COMPLEX_VECTOR = 3, /* slvn_complex_vector */
    SLVN_REAL_SCALAR = 4,    /* double */
    SLVN_REAL_ARRAY = 5,     /* slvn_real_array */
    SLVN_REAL_VECTOR = 6,    /* slvn_real_vector */
    SLVN_INTEGER = 7,        /* int; as an argument, between -32767 and 32767 */
    SLVN_FUNCTION = 15       /* slvn_function_argument; never a result */
};

typedef struct slvn_complex {
    double real;
    double imag;
} slvn_complex;

/* A part is a table with a pointer to each column: real[column][row]. A part that is all zero may be null.
 *
 * An array or vector that a function returns has at most 8000 elements, and each part is one block with the columns
 * one after the other. It costs no copy if that block is from SOLVANEALLOCATE and of exactly the size needed. */
typedef struct slvn_complex_array {
    unsigned rows;
    unsigned cols;
    double** real;
    double** imag;
} slvn_complex_array;

typedef struct slvn_complex_vector {
    unsigned rows;
    double* real;
    double* imag;
} slvn_complex_vector;

typedef struct slvn_real_array {
    unsigned rows;
    unsigned cols;
    double** real;
} slvn_real_array;

typedef struct slvn_real_vector {
    unsigned rows;
    double* real;
} slvn_real_vector;

/* A function of the worksheet that was passed as an argument; good until the call ends. */
typedef struct slvn_function_argument slvn_function_argument;

/* A function that the extension has registered. */
typedef struct slvn_function slvn_function;

/* Any function of the form above, cast to this type. */
typedef void (*slvn_entry_point)(void);

/* What a function returns to show its error text `text` (from 1) on its argument `argument` (from 1; 0 for none). */
#define SLVN_ERROR(text, argument) ((int32_t)((uint32_t)(argument) << 16 | (uint32_t)(text)))

/* Registering. The first parameter of each call is not used: pass 0. Failure is 0 or null. */

/* Every extension calls this; one that does not, or that names an older interface, is not kept. */
SLVN_EXPORT int CREATESLVNFUNCTIONPACK(int unused, float interface_version);

/* `parameters` ("x, y") and `description` are shown by Insert Function. With `uses_tol` and `uses_origin` the
 * function is also given the worksheet's TOL and ORIGIN. A function hides a built-in one of the same name. */
SLVN_EXPORT slvn_function* CREATESLVNFUNCTIONEX(int unused, const char* name, int font, const char* parameters,
                                                const char* description, slvn_entry_point entry, int32_t result_kind,
                                                int argument_count, const int32_t* argument_kinds, int uses_tol,
                                                int uses_origin);

/* The same; `foreign_name` and `extra` have no effect. */
SLVN_EXPORT slvn_function* CREATESLVNFUNCTIONWITHFOREIGNNAMEEX(int unused, const char* name, const char* foreign_name,
                                                               int font, int extra, const char* parameters,
                                                               const char* description, slvn_entry_point entry,
                                                               int32_t result_kind, int argument_count,
                                                               const int32_t* argument_kinds, int uses_tol,
                                                               int uses_origin);

/* The same, for a function whose error text 1 is text 1 + `message_offset` of the extension. */
SLVN_EXPORT slvn_function* CREATESLVNUSERFUNCEX(int unused, const char* name, const char* foreign_name, int font,
                                                int extra, const char* parameters, const char* description,
                                                slvn_entry_point entry, int32_t result_kind, int argument_count,
                                                const int32_t* argument_kinds, int uses_tol, int uses_origin,
                                                int message_offset);

SLVN_EXPORT int CREATESLVNERRORMESSAGETABLE(int unused, int count, const char* const* texts);

/* Says what the function's argument `argument_index` (from 0), of the kind SLVN_FUNCTION, must take and give. */
SLVN_EXPORT int CREATESLVNARGUMENTFUNCTIONEX(int unused, slvn_function* function, int argument_index,
                                             int32_t result_kind, int argument_count, const int32_t* argument_kinds);

/* Services, for while a function runs. */

/* A zero-filled block, or null. What is neither freed nor part of the result is freed when the call ends. */
SLVN_EXPORT void* SOLVANEALLOCATE(size_t size);
SLVN_EXPORT void SOLVANEFREE(void* block);

/* Call it now and then in a long function, and return an error when it is not 0. */
SLVN_EXPORT int ISUSERINTERRUPTED(void);

/* Evaluates a function argument: pass a pointer to each of its arguments, and null for the rest. The result is good
 * until the next evaluation. An array or vector can be had this way only once in a call. After a failure (null),
 * return any error: the reason for the failure is shown in its place. */
SLVN_EXPORT const void* SOLVANEEVALUATE(const slvn_function_argument* function, const void* a1, const void* a2,
                                        const void* a3, const void* a4, const void* a5, const void* a6, const void* a7,
                                        const void* a8, const void* a9);

/* The same, any number of times, into an array or vector of the right size that the caller provides; 1 on success. */
SLVN_EXPORT int SOLVANEEVALUATEPREALLOC(const slvn_function_argument* function, void* result, const void* a1,
                                        const void* a2, const void* a3, const void* a4, const void* a5, const void* a6,
                                        const void* a7, const void* a8);

#ifdef __cplusplus
}
#endif

#endif
