// Rubber bands, selection frames, hatches, the crosshair and the equation cursor.
#include "graphics/draw/draw_marks.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "equation/layout/names.h"
#include "graphics/draw/target.h"

#include <algorithm>
#include <array>
#include <memory>

namespace solvane {

namespace {

using platform::raster_mode;

// Draws temporary marks over the document, mostly by setting a raster mode on the shared target
// for one drawing and then putting it back to copy. Rubber bands, the calculation hatch and the
// toggled cursor go away when the same call is repeated with the same geometry, so their shapes
// touch each pixel once. The crosshair instead saves the pixels it covers, in one record per
// document slot, and puts them back. The equation cursor is worked out from the editor's state at
// each call, so that state must not change between drawing and removing it.
constexpr int cut_corner = grid_step_y / 2;

// Draws with a pen in a raster mode for the length of a scope.
class marking {
public:
    // The mode is set on the target itself, which the marking only refers to. The end of the scope
    // sets copy rather than the mode found here, so a marking nested on the same target would end
    // the outer one's mode early.
    marking(const platform::pen& pen, raster_mode mode) : target_(target_with(pen)) { target_.state.mode = mode; }
    ~marking() { target_.state.mode = raster_mode::copy; }
    marking(const marking&) = delete;
    marking& operator=(const marking&) = delete;

    platform::surface* operator->() const { return &target_; }

private:
    platform::surface& target_;
};

platform::pen dotted_background_pen() {
    return {platform_color(color_index::background), 0, platform::pen_style::dot};
}

std::array<platform::point, 5> frame_points(int x1, int y1, int x2, int y2) {
    // The first point is repeated to close the frame. The polyline leaves out its last dot, so the
    // starting corner is not inverted twice.
    return {{{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}}};
}

void hatch_node(const eqn_region& equation, const expr_node& node, const platform::brush& hatch, raster_mode mode) {
    const box& own = node.layout_box;
    // Only a box without width and height counts as empty; one that is merely flat is still
    // hatched.
    const bool empty = own.right == own.left && own.bottom == own.top;
    if (is_printing() || draw_state.recording || equation.region == nullptr || empty)
        return;
    const box area = region_box_to_window(equation.region, own);
    const marking target({hatch.color}, mode);
    // The hatch stays inside the frame, because under not_xor a pixel drawn by both would cancel
    // out. For an area from 10 to 20 the frame takes columns 10 and 19, and the hatch 11 to 18.
    target->fill_rect({area.left + 1, area.top + 1, area.right - 1, area.bottom - 1}, hatch);
    target->polyline(frame_points(area.left, area.top, area.right - 1, area.bottom - 1));
}

// ---- The crosshair, in screen pixels

struct crosshair_record {
    platform::point centre;
    crosshair_size size;
    std::unique_ptr<platform::surface> covered; // the pixels round it; null while it is not shown

    [[nodiscard]] platform::rect bounds() const {
        // Right and bottom are exclusive, hence the 1: a centre at 10 with a half of 3 gives 7 to
        // 14, which is seven pixels.
        return {centre.x - size.half_x, centre.y - size.half_y, centre.x + size.half_x + 1, centre.y + size.half_y + 1};
    }

    [[nodiscard]] std::array<platform::rect, 2> arms() const {
        const platform::rect all = bounds();
        return {{{all.left, centre.y, all.right, centre.y + 1}, {centre.x, all.top, centre.x + 1, all.bottom}}};
    }
};

std::array<crosshair_record, document_slot_count> crosshairs;

// What has been painted over the crosshair since it was drawn is newer than the saved pixels, and stays.
void remove_crosshair(platform::surface& window, crosshair_record& crosshair) {
    // Taking the pixels out of the record marks the crosshair as not shown, so a second removal
    // does nothing.
    const std::unique_ptr<platform::surface> covered = std::move(crosshair.covered);
    if (!covered)
        return;
    const platform::rect all = crosshair.bounds();
    const auto restore = [&](int x, int y) {
        // A pixel that is no longer red has been painted over. The saved surface starts at 0, 0,
        // so the corner of the bounds is subtracted to find the pixel in it.
        if (window.pixel({x, y}) == platform_color(color_index::red))
            window.blit(platform::rect_at({x, y}, {1, 1}), *covered,
                        platform::rect_at({x - all.left, y - all.top}, {1, 1}));
    };
    for (int x = all.left; x < all.right; ++x)
        restore(x, crosshair.centre.y);
    for (int y = all.top; y < all.bottom; ++y)
        restore(crosshair.centre.x, y);
}

void show_crosshair(platform::surface& window, crosshair_record& crosshair) {
    // Overwrites the place by which an earlier crosshair is found, so that one must be removed
    // first.
    crosshair.centre = {zoom_length(this_document, draw_state.text_x), zoom_length(this_document, draw_state.text_y)};
    crosshair.size = draw_state.crosshair;
    const platform::rect all = crosshair.bounds();
    crosshair.covered = platform::make_offscreen_surface(all.size());
    // Without the saved pixels the crosshair could not be taken away again, so it is not drawn at
    // all.
    if (!crosshair.covered)
        return;
    // Must come before the arms are drawn, or the red would be saved as what lay beneath.
    crosshair.covered->blit(platform::rect_at({}, all.size()), window, all);
    for (const platform::rect& arm : crosshair.arms())
        window.fill_rect(arm, {platform_color(color_index::red)});
}

// ---- The equation cursor

bool cursor_has_mark(const expr_node* node) {
    if (is_printing() || copying_window() || node == nullptr || node->is(node_kind::eroot))
        return false;
    // An empty equation, whose root holds just a null node, shows no mark either.
    return !(node->is(node_kind::null) && node_is(node->parent, node_kind::eroot));
}

// The frame round the node, with its corner cut on the side where the next key will go. The sides run from the foot
// of the cut round to its head; the cut itself is set dot by dot, since a smoothed slant would not invert away.
struct cursor_frame {
    std::array<platform::point, 5> sides;

    [[nodiscard]] platform::point cut_head() const { return sides.back(); }
    [[nodiscard]] platform::point cut_foot() const { return sides.front(); }
};

cursor_frame cursor_outline(const box& area, bool before) {
    const int left = area.left;
    const int top = area.top;
    const int right = area.right;
    const int bottom = area.bottom;
    // A box smaller than the usual cut limits it, so that the cut does not reach past the opposite
    // side.
    const int cut = std::min({cut_corner, right - left, bottom - top});
    // For a box from 0, 0 to 20, 10 and a cut of 4, the sides run from 0, 4 down, round and back
    // to 4, 0. The other case mirrors this at the top right, from 16, 0 round to 20, 4.
    if (before)
        return {{{{left, top + cut}, {left, bottom}, {right, bottom}, {right, top}, {left + cut, top}}}};
    return {{{{right - cut, top}, {left, top}, {left, bottom}, {right, bottom}, {right, top + cut}}}};
}

// Like the sides, the cut leaves out its last dot, which starts the sides.
void draw_cut(const marking& target, const cursor_frame& frame, platform::color color) {
    const platform::point foot = frame.cut_foot();
    platform::point dot = frame.cut_head();
    const int step_x = foot.x > dot.x ? 1 : -1;
    const int step_y = foot.y > dot.y ? 1 : -1;
    // Testing x alone is enough, as the cut is equally long both ways. From head 4, 0 to foot 0, 4
    // it sets 4, 0, then 3, 1, then 2, 2 and 1, 3. A cut of 0 sets nothing.
    for (; dot.x != foot.x; dot.x += step_x, dot.y += step_y)
        target->fill_rect(platform::rect_at(dot, {1, 1}), {color});
}

int caret_bar_offset(const expr_node& name) {
    return caret_bar_column_of(name, eqn_editor.eqn_caret_index, insertion_bar_width);
}

void draw_cursor_mark(raster_mode mode) {
    const expr_node* node = eqn_editor.cursorBoxNode;
    if (!cursor_has_mark(node))
        return;
    // The layout box lacks the region's origin, so the caller must have set the draw origin to
    // that region.
    const box area = moved_by(node->layout_box, get_draw_origin());
    const bool before = eqn_editor.eqn_insert_before;
    const platform::color color = platform_color(before ? color_index::red : color_index::blue);
    const marking target({color}, mode);
    // A negative caret index means that the name is selected as a whole, and it gets the frame
    // like other nodes.
    if (node->is(node_kind::name) && eqn_editor.eqn_caret_index >= 0) {
        const int left = area.left + caret_bar_offset(*node);
        // The bottom of a filled rectangle is exclusive; the 1 makes the bar reach the row on
        // which the frame's lower side would lie.
        target->fill_rect({left, area.top, left + insertion_bar_width, area.bottom + 1}, {color});
    } else {
        const cursor_frame frame = cursor_outline(area, before);
        target->polyline(frame.sides);
        draw_cut(target, frame, color);
    }
}

} // namespace

void xor_rectangle(int x1, int y1, int x2, int y2) {
    if (graphics_wanted())
        marking(dotted_background_pen(), raster_mode::invert)->polyline(frame_points(x1, y1, x2, y2));
}

void xor_ellipse(int x1, int y1, int x2, int y2) {
    if (graphics_wanted())
        marking(dotted_background_pen(), raster_mode::invert)->ellipse(platform::normalized({x1, y1, x2, y2}));
}

void xor_line(int x1, int y1, int x2, int y2) {
    if (graphics_wanted())
        marking(dotted_background_pen(), raster_mode::invert)->line({x1, y1}, {x2, y2});
}

void draw_inverse_dotted_frame(int x1, int y1, int x2, int y2) {
    if (graphics_wanted())
        marking(dotted_background_pen(), raster_mode::not_copy)->polyline(frame_points(x1, y1, x2, y2));
}

// Where the frame lay on a region, painting the region again gives back its own colour.
void erase_frame(int x1, int y1, int x2, int y2) {
    if (graphics_wanted())
        target_with({platform_color(color_index::background)}).polyline(frame_points(x1, y1, x2, y2));
}

void invert_rect(const draw_rect& area) {
    if (graphics_wanted())
        select_draw_target().invert_rect(platform::normalized(platform_rect(area)));
}

void invert_region_frame(const box& area) {
    // A draw_rect is given as top, left, bottom, right, unlike the platform's rectangles, which
    // begin with left.
    invert_rect({area.top - 1, area.left - 1, area.bottom + 1, area.right + 1});
}

void toggle_region_hatch(const eqn_region& equation, const expr_node& node) {
    // A region of another list than the current document's is passed over, since its place would
    // be taken in the wrong window.
    if (equation.region != nullptr && equation.region->list == &rcbl_of(this_document))
        hatch_node(equation, node, {platform_color(color_index::green), platform::brush_style::rising_diagonal},
                   raster_mode::not_xor);
}

void fill_region_hatch(const eqn_region& equation, const expr_node& node) {
    // Painted in copy mode, so a second call does not remove it; the region has to be painted
    // again.
    hatch_node(equation, node, {platform_color(color_index::cyan), platform::brush_style::diagonal_cross},
               raster_mode::copy);
}

void draw_crosshair(bool show) {
    if (is_printing())
        return;
    platform::surface& window = document_surface();
    const platform::saved_state saved(window);
    // Crosshair records are in screen pixels, so the zoom mapping is switched off until the saved
    // state is restored at the end.
    window.state.mapping = {};

    crosshair_record& crosshair = crosshairs[resolve_document(this_document)];
    // Done whether or not a new one follows, so a call with `show` moves the crosshair, and one
    // during editing just removes it.
    remove_crosshair(window, crosshair);
    if (show && eqn_editor.cursorBoxNode == nullptr && !editing_in_progress(region_type::text))
        show_crosshair(window, crosshair);
}

void draw_insertion_bars() {
    draw_cursor_mark(raster_mode::copy);
}

void toggle_insertion_bars() {
    draw_cursor_mark(raster_mode::not_xor);
}

} // namespace solvane
