/* A test extension that ends the program: from its function leave(status), or, built with LEAVE_WHILE_LOADING, with
 * that status while the bridge loads it. */

#include <solvane/extension.h>

#include <stdlib.h>

static int32_t leave(double* result, const double* status) {
    (void)result;
    exit((int)*status);
}

__attribute__((constructor)) static void register_functions(void) {
    static const int32_t argument_kinds[] = {SLVN_REAL_SCALAR};

#ifdef LEAVE_WHILE_LOADING
    exit(LEAVE_WHILE_LOADING);
#endif
    if (!CREATESLVNFUNCTIONPACK(0, SLVN_INTERFACE_VERSION))
        return;
    CREATESLVNFUNCTIONEX(0, "leave", SLVN_ANY_FONT, "status", "Ends the program with this status.",
                         (slvn_entry_point)leave, SLVN_REAL_SCALAR, 1, argument_kinds, 0, 0);
}
