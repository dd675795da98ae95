// Random use must not crash, hang, leak or raise an internal error, and what is saved meanwhile must read back.
//
//     MONKEY_SEED=7 MONKEY_ACTIONS=5000 build/fuzz/tests/monkey/monkey
//
// Every action is written to standard output. A seed repeats its run, but for the moment at which Esc interrupts.
#include "core/documents/document.h"
#include "monkey/monkey.h"
#include "monkey/widgets.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/services.h"
#include "support/driver.h"
#include "support/worksheet_view.h"

#include <csignal>
#include <cstdlib>

namespace {

using namespace solvane;

constexpr int default_actions = 1000;

int setting(std::string_view name, int otherwise) {
    const std::optional<std::string> text = platform::environment_variable(name);
    return text ? std::stoi(*text) : otherwise;
}

bool reads_back(test::driver& program, const test::saved_worksheet& saved) {
    test::open_worksheet(program, saved.bytes);
    const std::vector<std::string> complaints = program.take_boxes();
    for (const std::string& complaint : complaints)
        test::note("FAILED: reading back:", complaint);
    if (!complaints.empty())
        return false;
    if (test::region_count() != saved.regions) {
        test::note("FAILED: regions read back:",
                   std::to_string(test::region_count()) + " of " + std::to_string(saved.regions));
        return false;
    }
    set_doc_unchanged(this_document, true);
    return close_document_window(program.document_window());
}

} // namespace

int main() {
    // An abort, unlike the alarm itself, leaves a trace of where the program hung.
    std::signal(SIGALRM, [](int) { std::abort(); });
    const auto saved = test::run_monkey(setting("MONKEY_SEED", 1), setting("MONKEY_ACTIONS", default_actions));

    const std::string unreadable_path = platform::absolute_path("monkey-unreadable.swd");
    test::driver program;
    for (const test::saved_worksheet& worksheet : saved) {
        if (!reads_back(program, worksheet)) {
            if (platform::replace_file(unreadable_path, worksheet.bytes))
                test::note("The file is", unreadable_path);
            return EXIT_FAILURE;
        }
    }
    test::note("Worksheets read back:", std::to_string(saved.size()));
    return EXIT_SUCCESS;
}
