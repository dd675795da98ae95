// Painting an equation: erasing what it covered, drawing it directly or through a cached picture, and adding the marks
// of editing.
#include "equation/layout/paint.h"

#include "books/edited_sections.h"
#include "core/base/busy.h"
#include "core/base/status_bar.h"
#include "core/commands/interpreter.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/draw_origin.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/hints.h"
#include "equation/layout/draw_nodes.h"
#include "equation/layout/layout.h"
#include "equation/layout/names.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/target.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/recording.h"
#include "platform/window.h"

#include <array>
#include <optional>
#include <utility>

namespace solvane {

namespace {

// A region of more square pixels than this keeps no bitmap, and is not drawn while the view is moving.
constexpr long long largest_cached_area = 0x40000;

struct equation_paint_state {
    // The address is compared, not followed, and old_box means something only while this is set.
    const eqn_region* old_box_owner = nullptr;
    box old_box;

    // Set only while paint_equation_region_bitmap draws; the picture belongs to that function, not
    // to this state.
    bitmap_picture* painting_bitmap = nullptr;
    sheet_point bitmap_position; // in the window

    bool paint_again_requested = false;
};

equation_paint_state paint;

// All that an equation with this box may touch.
draw_rect painted_area(const box& bounds) {
    // One row more above and below, and one column more on the right. A box with rows 0 to 20 and
    // columns 0 to 50 gives rows -1 to 21 and columns 0 to 51. Erasing, clipping and the size of
    // the pictures all use this area, so they have to change together.
    return {bounds.top - 1, bounds.left, bounds.bottom + 1, bounds.right + 1};
}

long long area_of(const draw_rect& area) {
    // The cast comes before the product, so that a very large region does not overflow an int.
    return static_cast<long long>(area.right - area.left) * (area.bottom - area.top);
}

// A region with a bitmap can be copied to its new place whatever its size, so it is not held back
// while the view moves.
bool too_big_while_tracking(const eqn_region& equation) {
    const box& bounds = equation.box;
    return equation.region->bitmap_cache == nullptr &&
           area_of({bounds.top, bounds.left, bounds.bottom, bounds.right}) > largest_cached_area;
}

bool is_long_drawing(const eqn_region& equation) {
    return equation_top_kind_is(&equation, node_kind::surface) || equation_top_kind_is(&equation, node_kind::sketch);
}

// Keeps a long drawing interruptible. What was put off meanwhile runs at its end, and must find the region up to date.
class long_drawing {
public:
    explicit long_drawing(eqn_region& equation) : equation_(equation), mode_(status_set_mode(status_mode::wait)) {}

    // The body runs before the members are destroyed, so the region has its new box and no pending
    // layout by the time busy_ ends and lets the postponed work run. Any step moved behind the end
    // of busy_ would let that work see the old state.
    ~long_drawing() {
        equation_.flags.needs_layout = false;
        replace_region_data(equation_.region, &equation_, equation_.box);
        status_set_mode(mode_);
    }

    long_drawing(const long_drawing&) = delete;
    long_drawing& operator=(const long_drawing&) = delete;

private:
    eqn_region& equation_;
    busy_section busy_;
    status_mode mode_;
};

void draw_tree(eqn_region& equation) {
    // An equation without a region also gets here from paint_once, so the region is tested before
    // it is asked about.
    const bool annotation = !is_printing() && highlight_book_edits() && equation.region != nullptr &&
                            region_is_user_annotation(equation.region);
    if (annotation)
        set_marked_document(current_document());
    set_draw_color(color_index::equation);
    set_line_style(line_style::solid);

    const font_size_scope full_size(false);
    draw_subtree(equation, equation.root);

    if (annotation) {
        clear_marked_document();
        set_draw_color(color_index::equation);
    }
}

// ---- The three ways to the window

enum class paint_path { direct, bitmap, metafile };

// A formula that is being edited changes with every key, and is quickly drawn. Text does not survive scaling well, so
// a zoomed view caches only what is slow to draw.
paint_path choose_path(const eqn_region& equation) {
    const bool slow = is_long_drawing(equation);
    const int zoom = doc_zoom(this_document);
    if (!slow && (zoom != normal_zoom || &equation == eqn_editor.edited_equation))
        return paint_path::direct;
    // At a zoom other than normal, only slow drawings get this far. Enlarged, they are recorded as
    // a metafile, which can be scaled without coarse pixels; reduced, they go on to the bitmap
    // test.
    if (zoom > normal_zoom)
        return paint_path::metafile;
    // Strictly less: 512 by 512 pixels is 262144 and is painted directly, while 512 by 511 is
    // 261632 and gets a bitmap. The margin counts too, so a box of 510 rows has 512 here.
    return area_of(painted_area(equation.box)) < largest_cached_area ? paint_path::bitmap : paint_path::direct;
}

// Leaves at most one picture, the one that the chosen path will use, and none while a layout is
// pending. A formula that starts to be edited takes the direct path and loses its bitmap here;
// otherwise the picture from before the edit could come back once the editing ends.
void drop_stale_caches(eqn_region& equation, paint_path path) {
    region_record& region = *equation.region;
    if (path != paint_path::bitmap || equation.flags.needs_layout)
        region.bitmap_cache.reset();
    if (path != paint_path::metafile || equation.flags.needs_layout)
        region.metafile_cache.reset();
}

bool has_cache(const eqn_region& equation) {
    return equation.region->bitmap_cache != nullptr || equation.region->metafile_cache != nullptr;
}

// Smoothed edges are clipped to the area that is erased, so that they leave no trace.
void paint_directly(eqn_region& equation) {
    // Also the way out when no bitmap or metafile can be made, so it must not rely on either
    // cache.
    const draw_rect area = painted_area(equation.box);
    erase_region_background(area);
    push_clip_rect(area.top, area.left, area.bottom, area.right);
    draw_tree(equation);
    pop_clip_rect();
}

// Draws the equation with the corner of its area at (0, 0) of a picture.
void draw_into_picture(eqn_region& equation, const draw_rect& area) {
    const saved_draw_origin saved;
    // For an area that starts at row -21 and column 0 the origin becomes (21, 0), and row -21
    // lands on row 0 of the picture. The saved origin comes back on return.
    set_draw_origin({-area.top, -area.left});
    draw_tree(equation);
}

void paint_equation_region_bitmap(eqn_region& equation) {
    const draw_rect area = painted_area(equation.box);
    const platform::extent size{area.right - area.left, area.bottom - area.top};
    const sheet_point position = get_draw_origin() + sheet_point{area.top, area.left};

    // A second owner beside the region: if the region's cache is reset during the drawing, the
    // picture stays alive until it has been copied to the window.
    std::shared_ptr<bitmap_picture> bitmap = equation.region->bitmap_cache;
    if (!bitmap || size != platform::extent{bitmap->bitmap_width, bitmap->bitmap_height}) {
        bitmap_picture* blank = new_blank_bitmap(size.width, size.height);
        if (blank == nullptr)
            return paint_directly(equation);
        bitmap.reset(blank, free_picture);
        // Noted before the drawing starts, since flush_region_bitmap may be called from inside it.
        // The position is kept as well, because by then the draw origin is that of the picture.
        paint.painting_bitmap = blank;
        paint.bitmap_position = position;
        begin_offscreen_drawing(*bitmap);
        draw_into_picture(equation, area);
        end_offscreen_drawing();
        // From here on a flush does nothing. The picture enters the cache only once it is
        // complete, so that nothing finds a half-drawn one there.
        paint.painting_bitmap = nullptr;
        equation.region->bitmap_cache = bitmap;
    }
    blit_picture(*bitmap, position.row, position.column);
}

void paint_equation_region_metafile(eqn_region& equation) {
    const draw_rect area = painted_area(equation.box);
    std::shared_ptr<metafile_picture> metafile = equation.region->metafile_cache;
    if (!metafile) {
        metafile_picture* recording = begin_metafile(0, 0, area.bottom - area.top, area.right - area.left);
        if (recording == nullptr)
            return paint_directly(equation);
        metafile.reset(recording, free_metafile_picture);
        draw_into_picture(equation, area);
        end_metafile(*metafile);
        equation.region->metafile_cache = metafile;
    }
    const sheet_point position = get_draw_origin() + sheet_point{area.top, area.left};
    erase_region_background(area);
    push_clip_rect(area.top, area.left, area.bottom, area.right);
    // The column comes before the row here, the other way round from blit_picture.
    play_metafile_picture(*metafile, position.column, position.row);
    pop_clip_rect();
}

box painted_box(const region_record& region, const box& bounds) {
    const draw_rect area = painted_area(bounds);
    return region_box_to_doc(&region, {area.top, area.left, area.bottom, area.right});
}

bool box_holds(const box& outer, const box& inner) {
    return point_in_box(inner.top, inner.left, outer) && point_in_box(inner.bottom, inner.right, outer);
}

// An equation that had grown over its neighbours has erased parts of them. They are painted again when the program is
// idle, since painting one now might start a calculation.
void uncover_neighbours(const eqn_region& equation) {
    // Both extents are taken to document coordinates, where the bounds of the neighbours can be
    // compared with them.
    const box before = painted_box(*equation.region, paint.old_box);
    const box now = painted_box(*equation.region, equation.box);
    platform::window* window = document_window(this_document);
    if (window == nullptr || box_holds(now, before))
        return;
    for (const region_record& other : regions_of(this_document)) {
        if (&other == equation.region || !boxes_overlap(other.bounds, before))
            continue;
        const box erased = intersect_boxes(other.bounds, before);
        if (box_holds(now, erased))
            continue;
        const box shown = doc_to_window(erased);
        window->invalidate(window->canvas().state.mapping.to_device(
            platform::rect{shown.left - 1, shown.top - 1, shown.right + 2, shown.bottom + 2}));
    }
}

void erase_old_extent(const eqn_region& equation) {
    if (paint.old_box_owner != &equation || paint.old_box == equation.box)
        return;
    // Has to come before the equation is drawn, or it would wipe the new drawing wherever the two
    // extents overlap.
    erase_region_rect(&equation, painted_area(paint.old_box));
    uncover_neighbours(equation);
}

void draw_editing_marks(const eqn_region& equation) {
    const expr_node* top = equation_top_expression(&equation);
    if (node_is(top, node_kind::sketch) && node_is(top->left, node_kind::name))
        draw_name_leaf(*top->left);

    const draw_rect area = painted_area(equation.box);
    // A bar that reached beyond this area would stay on the window, since the next paint of an
    // unchanged box erases no more than this.
    push_clip_rect(area.top, area.left, area.bottom, area.right);
    draw_insertion_bars();
    pop_clip_rect();
    if (eqn_editor.cursorBoxNode != nullptr)
        update_editor_hint();
    if (doc_show_regions(this_document))
        draw_anchor_dot(*equation.region);
}

// Boxes that await a layout may not match the screen, and a hatched region shows no formula that a
// message could belong to. Null gives false, so a caller can pass on whatever a region holds.
bool shows_error_text(const eqn_region* equation) {
    return equation != nullptr && equation->root != nullptr && equation->flags.has_error &&
           !equation->flags.needs_layout && !equation->flags.unpainted && !equation->flags.hatched;
}

void paint_on_window(eqn_region& equation) {
    const saved_draw_origin saved;
    set_origin_for_box(equation.region->bounds);
    erase_old_extent(equation);
    equation.flags.hatched = view_tracking_active() && too_big_while_tracking(equation);
    if (equation.flags.hatched) {
        fill_region_hatch(equation, *equation.root);
        return;
    }

    const bool edited = &equation == eqn_editor.edited_equation;
    layout_state.inactive_drawing = !edited;
    const paint_path path = choose_path(equation);
    drop_stale_caches(equation, path);

    // The caches are asked after the stale pictures are gone, so a drawing that is merely replayed
    // needs no wait. Being optional, the object lives until the function returns: the marks and
    // error texts are drawn before its destructor marks the layout as done.
    std::optional<long_drawing> busy;
    if (is_long_drawing(equation) && !has_cache(equation))
        busy.emplace(equation);
    if (path == paint_path::bitmap)
        paint_equation_region_bitmap(equation);
    else if (path == paint_path::metafile)
        paint_equation_region_metafile(equation);
    else
        paint_directly(equation);
    if (edited)
        draw_editing_marks(equation);
    redraw_error_texts_over(*equation.region, painted_box(*equation.region, equation.box));
}

void paint_once(eqn_region& equation) {
    make_boxes_absolute(&equation);
    // Printing, recording and offscreen drawing take the current origin as it is, and go without
    // the erasing, the caches and the editing marks.
    if (is_printing() || draw_state.recording || draw_state.offscreen || equation.region == nullptr) {
        layout_state.inactive_drawing = true;
        draw_tree(equation);
    } else {
        paint_on_window(equation);
    }
    forget_old_box();
}

} // namespace

void remember_old_box(eqn_region* equation) {
    // The first note wins until the next paint. After two layouts in a row, the box from before
    // the first is the one still on the screen; the box between them was not painted.
    if (equation == nullptr || paint.old_box_owner == equation)
        return;
    paint.old_box_owner = equation;
    paint.old_box = equation->box;
    // The equation may have been laid out since it was painted; its region still has the box that is on the screen.
    if (equation->region != nullptr) {
        // A copy is moved to an anchor at (0, 0), so that both boxes are relative to the anchor
        // before they are joined. The union may take in more than was drawn, which costs only some
        // extra erasing.
        box shown = equation->region->bounds;
        anchor_box(0, 0, shown);
        paint.old_box = union_box(paint.old_box, shown);
        paint.old_box.anchor_column = equation->box.anchor_column;
    }
}

void forget_old_box() {
    paint.old_box_owner = nullptr;
}

void paint_equation_region(eqn_region* equation) {
    if (equation == nullptr || equation->root == nullptr)
        return;
    paint_once(*equation);
    // The request is cleared as it is read. The second pass drops both pictures, since they were
    // drawn before the new layout, and notes the box again because the first pass forgot it.
    if (!std::exchange(paint.paint_again_requested, false))
        return;
    if (equation->region != nullptr) {
        equation->region->bitmap_cache.reset();
        equation->region->metafile_cache.reset();
    }
    remember_old_box(equation);
    layout_equation(equation);
    paint_once(*equation);
    // A request made during the second pass is dropped, so that a drawing which asks every time
    // cannot loop: there are two passes at most.
    paint.paint_again_requested = false;
}

void refresh_equation_region(eqn_region* equation) {
    if (equation == nullptr || equation->root == nullptr)
        return;
    remember_old_box(equation);
    layout_equation(equation);
    paint_equation_region(equation);
}

void flush_region_bitmap() {
    if (paint.painting_bitmap == nullptr)
        return;
    // The offscreen drawing has to end first, so that the copy goes to the window. It is then
    // taken up again on the same bitmap, and the caller can draw on.
    end_offscreen_drawing();
    blit_picture(*paint.painting_bitmap, paint.bitmap_position.row, paint.bitmap_position.column);
    begin_offscreen_drawing(*paint.painting_bitmap);
}

void request_region_repaint() {
    paint.paint_again_requested = true;
}

// A message hangs below its equation, where the next region may begin. Painting that region wipes the part of the
// message it covers, so the message is drawn once more on top of it.
void redraw_error_texts_over(const region_record& painted, const box& area) {
    for (region_record& other : regions_of(this_document)) {
        eqn_region* equation = other.data.equation();
        if (&other == &painted || !shows_error_text(equation) || !boxes_overlap(other.bounds, area))
            continue;
        const saved_draw_origin saved;
        set_origin_for_box(other.bounds);
        draw_error_texts_of(*equation);
    }
}

void erase_region_rect(const eqn_region* equation, const draw_rect& area) {
    if (equation == nullptr || equation->region == nullptr || is_printing())
        return;
    // Goes by the region's place in the window and not by the draw origin, so it does not matter
    // which origin is set.
    const box shown = region_box_to_window(equation->region, {area.top, area.left, area.bottom, area.right});
    erase_rect(shown.top, shown.left, shown.bottom, shown.right);
}

void erase_root_box(const eqn_region* equation) {
    if (equation != nullptr)
        erase_region_rect(equation, painted_area(equation->box));
}

void erase_region_background(const draw_rect& area) {
    const color_index previous = set_draw_color(is_printing() ? color_index::white : color_index::normal_background);
    fill_block(area);
    set_draw_color(previous);
}

void draw_rect_lines(int top, int left, int bottom, int right) {
    if (!graphics_wanted())
        return;
    const platform::rect frame = at_origin({top, left, bottom, right});
    // The first corner is repeated to close the outline; with four points the left side would be
    // missing.
    const std::array<platform::point, 5> corners{{{frame.left, frame.top},
                                                  {frame.right, frame.top},
                                                  {frame.right, frame.bottom},
                                                  {frame.left, frame.bottom},
                                                  {frame.left, frame.top}}};
    target_with({current_platform_color()}).polyline(corners);
}

} // namespace solvane
