// For fuzzers and benchmarks: one program for the whole run, with a document.
#pragma once

#include "core/documents/document.h"
#include "shell/services.h"
#include "support/driver.h"

namespace solvane::test {

inline driver& running_program() {
    // Not static: the program must shut down before any of the toolkit's static objects is destroyed.
    thread_local driver program;
    if (current_document() == no_document) {
        create_document_window({});
        program.settle();
    }
    return program;
}

} // namespace solvane::test
