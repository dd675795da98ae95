// Dropping the pictures that regions keep of themselves.

#include "core/documents/region_images.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "eval/values/value_storage.h"
#include "graphics/draw/colors.h"
#include "text/text_region.h"

namespace solvane {
namespace {

// Makes regions give up the pictures they keep, so that their next painting starts afresh. The
// helper only flags an equation for a new layout and hands a text region to the text module; other
// kinds of region pass through it unchanged. The bitmap and metafile caches on the region record
// are separate from that and are reset only where a function names them. The functions that also
// paint work through the current document, so list position, drawing origin and document scope
// matter there.
void discard_images(region_record& region) {
    if (eqn_region* equation = region.data.equation())
        equation->flags.needs_layout = true;
    else if (text_block* text = region.data.text())
        discard_text_region_images(text);
}

} // namespace

void discard_invisible_region_images(int doc) {
    const box& visible = document_at(doc).visible_box;
    for (region_record& region : regions_of(doc)) {
        if (!boxes_overlap(region.bounds, visible))
            region.bitmap_cache.reset();
    }
}

void discard_all_region_images() {
    for (region_record& region : regions_of(this_document))
        discard_images(region);
}

void discard_marked_region_images() {
    for (region_record* region : marked_regions())
        discard_images(*region);
}

void release_all_region_caches() {
    for (int doc = 0; doc < document_slot_count; ++doc) {
        for (region_record& region : regions_of(doc)) {
            region.bitmap_cache.reset();
            region.metafile_cache.reset();
            discard_images(region);
            if (const eqn_region* equation = region.data.equation())
                clear_tree_values(equation->root);
        }
    }
}

void refresh_offscreen_equations() {
    const saved_list_cursor cursor(this_document);
    const saved_draw_origin origin;
    // Painting goes through the list's current region, so the loop has to seek to each equation
    // first; that moves the cursor and the drawing origin saved above.
    for (region_record& region : regions_of(this_document)) {
        eqn_region* equation = region.data.equation();
        if (equation == nullptr || !equation->flags.hatched || !boxes_overlap(region.bounds, document_at().visible_box))
            continue;
        // Set before the painting below, so that the equation is laid out anew.
        equation->flags.needs_layout = true;
        rcbl_seek(this_document, &region);
        repaint_current_region(this_document);
    }
    update_caret_position(this_document);
}

void reapply_colors_all_documents(int color_slot, std::uint32_t color, bool use_system) {
    set_user_color(color_slot, color, use_system);
    for (int doc = 0; doc < document_slot_count; ++doc) {
        if (!document_in_use(doc))
            continue;
        // The two calls below take no document and act on the current one, so each slot must be
        // made current in turn.
        const document_scope scope(doc);
        discard_all_region_images();
        refresh_document_view();
    }
}

} // namespace solvane
