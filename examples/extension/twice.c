/* An extension that adds the function twice(x) to Solvane. From the top of the source tree:
 *
 *   cc -shared -fPIC -Isrc/bridge/include examples/extension/twice.c -Lbuild/release/bin -lslvnll16 \
 *      -o build/release/bin/efi16/twice.so
 */

#include <solvane/extension.h>

enum { error_negative = 1 };

static const char* const error_texts[] = {"negative"};

static int32_t twice(double* result, const double* x) {
    if (*x < 0)
        return SLVN_ERROR(error_negative, 1);
    *result = 2 * *x;
    return 0;
}

__attribute__((constructor)) static void register_functions(void) {
    static const int32_t argument_kinds[] = {SLVN_REAL_SCALAR};

    if (!CREATESLVNFUNCTIONPACK(0, SLVN_INTERFACE_VERSION))
        return;
    CREATESLVNERRORMESSAGETABLE(0, 1, error_texts);
    CREATESLVNFUNCTIONEX(0, "twice", SLVN_ANY_FONT, "x", "Twice x, which must not be negative.",
                         (slvn_entry_point)twice, SLVN_REAL_SCALAR, 1, argument_kinds, 0, 0);
}
