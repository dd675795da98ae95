// Any bytes as the stored form of an equation. What is accepted must be written, and read back.
#include "support/driver.h"
#include "support/equation_text.h"
#include "support/worksheet_view.h"

#include <cstdint>
#include <cstdlib>

using namespace solvane::test;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static driver program;
    [[maybe_unused]] static const std::string sheet = open_worksheet(program, ".SLVN 303020000 0 0 0 0\n");

    if (const owned_equation equation = read_body({reinterpret_cast<const char*>(data), size})) {
        const std::optional<std::string> text = written_body(equation.get());
        if (!text || read_body(*text) == nullptr)
            std::abort();
    }
    program.take_boxes();
    return 0;
}
