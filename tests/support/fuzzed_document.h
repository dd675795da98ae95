// For fuzzers that need the whole program: a document that is as new for each input.
#pragma once

#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "support/running_program.h"

namespace solvane::test {

class fuzzed_document {
public:
    // The document's folder is the driver's home, so that its data files do no harm.
    fuzzed_document() { set_doc_path(this_document, {}, program_.home().path()); }

    ~fuzzed_document() {
        post_command(command_code::reinit_win, std::to_string(current_document()));
        program_.take_boxes();
    }

    fuzzed_document(const fuzzed_document&) = delete;
    fuzzed_document& operator=(const fuzzed_document&) = delete;

private:
    driver& program_ = running_program();
};

} // namespace solvane::test
