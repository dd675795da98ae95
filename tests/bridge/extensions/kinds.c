/* A test extension: a function for each kind of value, and for each way in which a call can go wrong. */

#include <solvane/extension.h>

/* Offers worksheet functions that take and return the various kinds of value, some of them
   breaking a rule on purpose. Loading the library runs register_functions, which declares the
   pack, its error text and then each function through offer. When called, a function reads its
   arguments through pointers, fills in *result and returns 0 or an error status. Those that take a
   function argument call back into the program through the bridge and must check for a null
   answer. */
static int32_t swap_parts(slvn_complex* result, const slvn_complex* z) {
    result->real = z->imag;
    result->imag = z->real;
    return 0;
}

/* An int holds more than a worksheet integer may: 32767 gives 32768 here without trouble, and the
   worksheet then shows "integer too large". */
static int32_t successor(int* result, const int* n) {
    *result = *n + 1;
    return 0;
}

/* These hand back the blocks that they were given. */
static int32_t swap_array_parts(slvn_complex_array* result, const slvn_complex_array* a) {
    *result = (slvn_complex_array){a->rows, a->cols, a->imag, a->real};
    return 0;
}

/* Both parts point at one block, so {1;2} comes out as {1+1i;2+2i}. Whoever frees the result must
   not free that block twice. */
static int32_t one_block_twice(slvn_complex_vector* result, const slvn_complex_vector* v) {
    *result = (slvn_complex_vector){v->rows, v->real, v->real};
    return 0;
}

static int32_t transposed(slvn_real_array* result, const slvn_real_array* a) {
    /* One block holds the elements and a second one the pointers into it. The first index of real
       is the column: an argument of 3 rows and 2 columns gives 2 rows and 3 columns, so there are
       three pointers, at elements 0, 2 and 4 of the block. */
    double* block = SOLVANEALLOCATE(sizeof(double) * a->rows * a->cols);
    *result = (slvn_real_array){a->cols, a->rows, SOLVANEALLOCATE(sizeof(double*) * a->rows)};
    for (unsigned row = 0; row < a->rows; ++row) {
        result->real[row] = block + row * a->cols;
        for (unsigned column = 0; column < a->cols; ++column)
            result->real[row][column] = a->real[column][row];
    }
    return 0;
}

/* Claims n elements of its argument's block, however many that has. */
static int32_t first_elements(slvn_real_vector* result, const slvn_real_vector* v, const int* n) {
    *result = (slvn_real_vector){(unsigned)*n, v->real};
    /* For three elements and n = 4 the worksheet shows an error, as the block is too small for the
       claim. */
    return 0;
}

static int32_t static_vector(slvn_real_vector* result, const double* x) {
    /* This block does not come from SOLVANEALLOCATE, and the next call overwrites it. The sum
       pair(1)+pair(2) is {3;3} only if the first result is copied in time; otherwise both would
       read 2 and give {4;4}. */
    static double elements[2];
    elements[0] = elements[1] = *x;
    *result = (slvn_real_vector){2, elements};
    return 0;
}

static int32_t reciprocal(double* result, const double* x) {
    *result = 1.0 / *x;
    return 0;
}

/* The status is the number of an error text, counted from 1. As the table has one text, 1 shows
   "went wrong" and 2 an unrecognized error. */
static int32_t fail_with(double* result, const int* status) {
    *result = 0;
    return *status;
}

/* The last two parameters are no worksheet arguments: they arrive because offer asks for them.
   With a tolerance of 0.001 and an origin of 1, 2000 gives 2 + 1 = 3. */
static int32_t settings(double* result, const double* x, double tol, int origin) {
    *result = *x * tol + origin;
    return 0;
}

static int32_t apply(double* result, const slvn_function_argument* f, const double* x) {
    const double* value = SOLVANEEVALUATE(f, x, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    /* A null answer means that the evaluation failed, so it must be tested before it is read. */
    if (!value)
        return SLVN_ERROR(1, 0);
    *result = *value;
    return 0;
}

/* Forgets to give the function argument its value. */
static int32_t apply_to_nothing(double* result, const slvn_function_argument* f, const double* x) {
    (void)x;
    const double* value = SOLVANEEVALUATE(f, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    if (!value)
        return SLVN_ERROR(1, 0);
    *result = *value;
    return 0;
}

/* A vector result of a function argument can be had once in a call. */
static int32_t evaluate_twice(slvn_real_vector* result, const slvn_function_argument* f, const slvn_real_vector* v) {
    const slvn_real_vector* first = SOLVANEEVALUATE(f, v, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    if (!first || !SOLVANEEVALUATE(f, v, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL))
        return SLVN_ERROR(1, 0);
    *result = *first;
    return 0;
}

/* Applies a function of a vector to its own result, in place. */
static int32_t apply_again(slvn_real_vector* result, const slvn_function_argument* f, const slvn_real_vector* v) {
    *result = *v;
    /* Each round reads and writes the same block, which is the argument's own: doubling turns
       {1;2} into {2;4} and then {4;8}. A function that returns three elements for two does not fit
       and ends the loop with an error. */
    for (int round = 0; round < 2; ++round) {
        if (!SOLVANEEVALUATEPREALLOC(f, result, result, NULL, NULL, NULL, NULL, NULL, NULL, NULL))
            return SLVN_ERROR(1, 0);
    }
    return 0;
}

static slvn_function* offer(const char* name, slvn_entry_point entry, int32_t result_kind, int count,
                            const int32_t* kinds) {
    /* Only the function settings has the two extra parameters, so both flags are set for it alone. */
    const int uses_settings = entry == (slvn_entry_point)settings;
    return CREATESLVNFUNCTIONEX(0, name, SLVN_ANY_FONT, "", "", entry, result_kind, count, kinds, uses_settings,
                                uses_settings);
}

__attribute__((constructor)) static void register_functions(void) {
    static const char* const texts[] = {"went wrong"};
    /* Each element equals its index, so the address of element k serves as a list of the one kind
       k. This holds for kinds 0 to 7. */
    static const int32_t kind[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static const int32_t vector_and_count[] = {SLVN_REAL_VECTOR, SLVN_INTEGER};
    static const int32_t function_and_real[] = {SLVN_FUNCTION, SLVN_REAL_SCALAR};
    static const int32_t function_and_vector[] = {SLVN_FUNCTION, SLVN_REAL_VECTOR};
    static const int32_t twelve_reals[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    const int32_t* real = &kind[SLVN_REAL_SCALAR];

    CREATESLVNFUNCTIONPACK(0, INTERFACE_VERSION);
    CREATESLVNERRORMESSAGETABLE(0, 1, texts);
    offer("swap", (slvn_entry_point)swap_parts, SLVN_COMPLEX_SCALAR, 1, &kind[SLVN_COMPLEX_SCALAR]);
    offer("swapall", (slvn_entry_point)swap_array_parts, SLVN_COMPLEX_ARRAY, 1, &kind[SLVN_COMPLEX_ARRAY]);
    offer("both", (slvn_entry_point)one_block_twice, SLVN_COMPLEX_VECTOR, 1, &kind[SLVN_COMPLEX_VECTOR]);
    offer("flip", (slvn_entry_point)transposed, SLVN_REAL_ARRAY, 1, &kind[SLVN_REAL_ARRAY]);
    offer("head", (slvn_entry_point)first_elements, SLVN_REAL_VECTOR, 2, vector_and_count);
    offer("pair", (slvn_entry_point)static_vector, SLVN_REAL_VECTOR, 1, real);
    offer("next", (slvn_entry_point)successor, SLVN_INTEGER, 1, &kind[SLVN_INTEGER]);
    /* The name is also that of a built-in function, and the extension's takes its place: sin(4)
       shows 0.25. */
    offer("sin", (slvn_entry_point)reciprocal, SLVN_REAL_SCALAR, 1, real);
    offer("fail", (slvn_entry_point)fail_with, SLVN_REAL_SCALAR, 1, &kind[SLVN_INTEGER]);
    offer("settings", (slvn_entry_point)settings, SLVN_REAL_SCALAR, 1, real);
    offer("odd", (slvn_entry_point)reciprocal, SLVN_FUNCTION, 1, real);
    offer("dozen", (slvn_entry_point)reciprocal, SLVN_REAL_SCALAR, 12, twelve_reals);
    /* A function without a name is not registered, so this file adds sixteen functions to the
       bridge's table. */
    offer(NULL, (slvn_entry_point)reciprocal, SLVN_REAL_SCALAR, 1, real);

    slvn_function* function = offer("apply", (slvn_entry_point)apply, SLVN_REAL_SCALAR, 2, function_and_real);
    /* The prototype needs the handle from offer, so it follows at once. It says that argument 0 is
       a function of one real with a real result; a function of two variables is then refused. */
    CREATESLVNARGUMENTFUNCTIONEX(0, function, 0, SLVN_REAL_SCALAR, 1, real);
    function = offer("again", (slvn_entry_point)apply_again, SLVN_REAL_VECTOR, 2, function_and_vector);
    CREATESLVNARGUMENTFUNCTIONEX(0, function, 0, SLVN_REAL_VECTOR, 1, &kind[SLVN_REAL_VECTOR]);
    function = offer("nothing", (slvn_entry_point)apply_to_nothing, SLVN_REAL_SCALAR, 2, function_and_real);
    CREATESLVNARGUMENTFUNCTIONEX(0, function, 0, SLVN_REAL_SCALAR, 1, real);
    function = offer("twiceover", (slvn_entry_point)evaluate_twice, SLVN_REAL_VECTOR, 2, function_and_vector);
    CREATESLVNARGUMENTFUNCTIONEX(0, function, 0, SLVN_REAL_VECTOR, 1, &kind[SLVN_REAL_VECTOR]);
}
