// The command interpreter: the steps that all commands share, and the look-up of their handlers.

#include "core/commands/interpreter.h"

#include "core/commands/command_table.h"
#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/selection.h"
#include "eval/values/eval_state.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace solvane {
namespace {

using enum command_code;

constexpr std::array selection_clearing_commands{
    // Those that type or edit.
    insert_contour_plot,
    insert_sketch,
    insert_surface_plot,
    eqn_split,
    insert_vector_sum,
    insert_matrix_column,
    insert_transpose,
    insert_cross_product,
    insert_vectorize,
    insert_less_equal,
    insert_greater_equal,
    insert_not_equal,
    insert_bold_equals,
    key_delete,
    key_enter,
    parenthesize,
    key_backspace,
    width,
    textband,
    paste,
    pagebreak,
    matrix,
    textmark,
    justify,
    insertline,
    deleteline,
    inpaste,
    incut,
    incopy,
    forward,
    backward,
    equation,
    clear,
    center,
    search,
    replace,
    replace_all,
    mousepick,
    // Those that change settings.
    surfaceformat,
    contourformat,
    sketchformat,
    plotformat,
    format,
    set,
    randomize,
    pagelength,
    linelength,
    margin,
    filename,
    dimensions,
    // Those on the document or its window.
    split,
    unsplit,
    switch_view,
    separate,
    breakpages,
    save,
    load,
    append,
    reset,
    process,
    newwin,
    activatewin,
    handbook,
    execute,
    configsave,
};

// These name their document or make one; the others need a current one.
constexpr std::array documentless_commands{activatewin, newwin, closewin, redraw, sizewin, hideshadow, text_command};

// Commands that were once in use, and that files or other programs may still send.
constexpr std::array idle_commands{bmcmem,     lab,  margin,        linelength, memory,
                                   pagelength, quit, selectprinter, book_noop,  no_operation};

using handler_map = std::unordered_map<command_code, command_handler>;

handler_map collect_handlers() {
    handler_map handlers;
    for (const auto table : {book_commands(), edit_commands(), file_commands(), key_commands(), mouse_commands(),
                             setting_commands(), view_commands()}) {
        for (const command_entry& entry : table)
            handlers.emplace(entry.code, entry.run);
    }
    for (const command_code code : idle_commands)
        handlers.emplace(code, [](std::string_view) {});
    return handlers;
}

// What the keys that edit mean where there is nothing to edit.
command_code meaning_in_blank_space(command_code code) {
    if (code == key_backspace || code == key_delete)
        return editing.marked_first != nullptr ? clear_regions : key_left;
    return code == space ? key_right : code;
}

} // namespace

void run_command(command_code code, std::string_view text) {
    if (current_document() == no_document && std::ranges::count(documentless_commands, code) == 0)
        return;
    if (code != redraw) // the repaint that follows an interruption must not start the calculation again
        eval_state.stopped = false;
    if (in_blank_space())
        code = meaning_in_blank_space(code);
    if (command_clears_selection(code))
        unmark_regions();

    turn_to_active_region();
    static const handler_map handlers = collect_handlers();
    if (const auto handler = handlers.find(code); handler != handlers.end())
        handler->second(text);
    else
        route_key_to_region(code, text);
}

bool command_clears_selection(command_code code) {
    return is_typed_character(code) || std::ranges::count(selection_clearing_commands, code) != 0;
}

bool view_tracking_active() {
    return scroll_bar_held() || selection_drag.scrolled;
}

} // namespace solvane
