// Start-up and exit of everything below the windows.

#include "core/commands/engine.h"

#include "core/base/busy.h"
#include "core/base/memory.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "eval/extensions/extension_host.h"
#include "eval/recalc/region_evaluation.h"
#include "eval/values/eval_errors.h"
#include "graphics/draw/draw_state.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/print/printer_setup.h"
#include "text/text_editor.h"

namespace solvane {

void init_engine() {
    init_memory_reserves();
    set_busy_window_source([] { return document_window(this_document); });
    set_interrupt_handler(mark_interrupted);
    set_progress_painter(paint_calculation_hatch);
    dInit();
    setup_printer(); // before the fonts, whose list says which of them the printer has
    load_installed_fonts();
    leave_text_region();
    load_bridge_dll();
}

void shutdown_engine() {
    free_picture_imports();
    release_printer();
    release_draw_objects();
    unload_extension_dlls();
}

} // namespace solvane
