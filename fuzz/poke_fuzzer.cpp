// Any bytes are poked onto a name and a label, and pasted. A refused poke leaves the worksheet as it was, and no poke
// shows a box, since nobody is there to answer it.

#include "core/files/region_buffer.h"
#include "core/regions/marked_regions.h"
#include "exchange/clipboard.h"
#include "exchange/dde_items.h"
#include "exchange/value_text.h"
#include "support/fuzzed_document.h"
#include "support/running_program.h"

#include <cstdint>
#include <cstdlib>

using namespace solvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A command may rightly write any file.
    if (bytes.starts_with(".CMD"))
        return 0;
    const test::fuzzed_document document;
    const int slot = current_document();
    read_paste_buffer(".EQN 0 0 0 0\n{0:a}NAME:3\x11\n.EQN 3 0 0 0\n{0:a}NAME={0}?_n_u_l_l_\x11\n");
    unmark_regions();

    for (const char* item : {"a", "<label>1"}) {
        const std::optional<std::string> before = dde_request_region(slot, "a");
        if (!dde_poke_region(slot, item, bytes) && dde_request_region(slot, "a") != before)
            std::abort();
    }
    if (!test::running_program().take_boxes().empty())
        std::abort();
    clipboard_clear();
    clipboard_put_text(bytes);
    paste_clipboard_number();
    return 0;
}
