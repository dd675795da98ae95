// Random use must not crash, hang, leak or raise an internal error, and what is saved meanwhile must read back.
//
//     MONKEY_SEED=7 MONKEY_ACTIONS=5000 build/fuzz/tests/monkey/monkey
//
// Every action is written to standard output. A seed repeats its run, but for the moment at which Esc interrupts.
#include "core/base/stream.h"
#include "core/base/text.h"
#include "monkey/monkey.h"
#include "monkey/widgets.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/services.h"
#include "support/driver.h"
#include "support/worksheet_view.h"
#include "text/rtf_reader.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <regex>

namespace {

using namespace solvane;

constexpr int default_actions = 1000;

int setting(std::string_view name, int otherwise) {
    const std::optional<std::string> text = platform::environment_variable(name);
    return text ? std::stoi(*text) : otherwise;
}

// The formulas and texts of a file, without what follows from the window, the fonts in use or the state of the
// calculation: places, settings, font tables, braces, line breaks, the marks of results and empty placeholders, and
// the title flags of a plot without a title, which read back as the default.
std::string contents_of(std::string bytes) {
    static const std::regex passing(
        R"(\{\\f\d+\\fnil [^}]*\}|\\(def)?f\d+ ?|\{[-\d ]+\}(\?|(?==))|_n_u_l_l_|[{}\r\n])");
    static const std::regex untitled_plot(R"(^((-?\d+ ){5})\d+ \r?\n?$)");
    stream file = stream_from_file_bytes(std::move(bytes));
    std::string contents;
    int depth = 0; // inside rich text, a line that starts with a dot is text, not a record
    while (const std::optional<std::string> line = stream_gets(file)) {
        const bool in_text = depth > 0;
        if (in_text || line->starts_with("{\\rtf"))
            depth += rtf_depth_change(*line);
        if (in_text || (!line->starts_with('.') && !line->starts_with("Cg ")))
            contents += std::regex_replace(std::regex_replace(*line, untitled_plot, "$1"), passing, "");
    }
    return contents;
}

std::string first_difference(const std::string& before, const std::string& after) {
    constexpr std::size_t context = 60;
    const std::size_t same = std::ranges::mismatch(before, after).in1 - before.begin();
    const std::size_t from = same - std::min(same, context);
    return before.substr(from, 2 * context) + "\nbecame\n" + after.substr(from, 2 * context);
}

// Empty when the worksheet reads back whole.
std::string fault_in_reading(test::driver& program, const test::saved_worksheet& saved) {
    test::open_worksheet(program, saved.bytes);
    if (const std::vector<std::string> boxes = program.take_boxes(); !boxes.empty())
        return boxes.front();
    if (test::region_count() != saved.regions)
        return format_text("%d regions of %d", test::region_count(), saved.regions);

    const std::string before = contents_of(saved.bytes);
    const std::string after = contents_of(test::saved_text(program));
    if (before != after)
        return first_difference(before, after);
    return close_document_window(program.document_window()) ? "" : "its window does not close";
}

} // namespace

int main() {
    // An abort, unlike the alarm itself, leaves a trace of where the program hung.
    std::signal(SIGALRM, [](int) { std::abort(); });
    const auto saved = test::run_monkey(setting("MONKEY_SEED", 1), setting("MONKEY_ACTIONS", default_actions));

    const std::string unreadable_path = platform::full_path_of_file("monkey-unreadable.swd");
    test::driver program;
    for (const test::saved_worksheet& worksheet : saved) {
        if (const std::string fault = fault_in_reading(program, worksheet); !fault.empty()) {
            test::note("FAILED: reading back:", fault);
            if (platform::replace_file(unreadable_path, worksheet.bytes))
                test::note("The file is", unreadable_path);
            return EXIT_FAILURE;
        }
    }
    test::note("Worksheets read back:", std::to_string(saved.size()));
    return EXIT_SUCCESS;
}
