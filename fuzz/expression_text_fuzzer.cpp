// Any one-line text is refused, or gives an equation that can be saved and read back.

#include "equation/edit/equation_region.h"
#include "equation/layout/layout.h"
#include "eval/symbolic/expression_text.h"
#include "support/equation_text.h"
#include "support/fuzzed_document.h"

#include <cstdint>
#include <cstdlib>

using namespace solvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::fuzzed_document document;
    if (expr_node* tree = parse_expression_text({reinterpret_cast<const char*>(data), size})) {
        const test::owned_equation equation(new_equation_region(nullptr, tree));
        layout_equation(equation.get());
        if (!test::read_body(test::written_body(equation.get()).value()))
            std::abort();
    }
    return 0;
}
