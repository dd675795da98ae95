// A surface measures and draws. Windows, off-screen bitmaps, printer pages and the metafile recorder implement it.
//
//     surface.state.pen = {red, 1, pen_style::dot};
//     surface.line({0, 0}, {100, 0});
//
// Text, curves and slanted lines are smoothed: erase them by repainting their box. Straight rules, and everything
// drawn in a mode other than `copy`, are pixel-exact, so inverting twice restores what was there.
#pragma once

#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/image.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace solvane::platform {

enum class pen_style { solid, dash, dot, dash_dot, dash_dot_dot, none };

struct pen {
    platform::color color = black;
    int width = 1; // In logical units; 0 is the surface's thinnest good line, whatever the mapping.
    pen_style style = pen_style::solid;

    bool operator==(const pen&) const = default;
};

// The gaps of a hatch, like those of a dotted line, are left as they are.
enum class brush_style { solid, none, horizontal, vertical, falling_diagonal, rising_diagonal, cross, diagonal_cross };

struct brush {
    platform::color color = white;
    brush_style style = brush_style::solid;

    bool operator==(const brush&) const = default;
};

constexpr pen no_pen{.style = pen_style::none};
constexpr brush no_brush{.style = brush_style::none};

// How the colour of a pen or brush is combined, bit by bit, with the colour that is there. Text and pictures are always
// copied.
enum class raster_mode {
    copy,          // the pen
    not_copy,      // not the pen
    invert,        // not what is there
    not_xor,       // not (the pen xor what is there)
    black,         // black, whatever the pen
    white,         // white, whatever the pen
    leave,         // what is there: nothing is drawn
    exclusive_or,  // the pen xor what is there
    and_pen,       // the pen and what is there
    or_pen,        // the pen or what is there
    not_and,       // not (the pen and what is there)
    not_or,        // not (the pen or what is there)
    and_not_pen,   // not the pen, and what is there
    or_not_pen,    // not the pen, or what is there
    and_not_there, // the pen, and not what is there
    or_not_there,  // the pen, or not what is there
};

// Whether what a mode draws depends on what is there, which a page of paper cannot read back.
[[nodiscard]] constexpr bool reads_what_is_there(raster_mode mode) {
    return mode != raster_mode::copy && mode != raster_mode::not_copy && mode != raster_mode::black &&
           mode != raster_mode::white && mode != raster_mode::leave;
}

enum class fill_rule { alternate, winding };

// A place between pixels; whole numbers are the pixels that a `point` names.
struct fine_point {
    double x = 0;
    double y = 0;
};

// device = (logical - window_origin) * viewport_extent / window_extent + viewport_origin.
// A device unit is 1/96 inch on every surface, however dense the screen or the printer is.
struct mapping {
    point window_origin;
    extent window_extent{1, 1};
    point viewport_origin;
    extent viewport_extent{1, 1};

    [[nodiscard]] point to_device(point logical) const;
    [[nodiscard]] point to_logical(point device) const;
    [[nodiscard]] fine_point to_fine_device(fine_point logical) const;
    [[nodiscard]] rect to_device(const rect& logical) const;
    [[nodiscard]] rect to_logical(const rect& device) const;

    bool operator==(const mapping&) const = default;
};

// What the next primitive draws with.
struct surface_state {
    platform::pen pen;
    platform::brush brush;
    platform::font font;
    color text_color = black;
    std::optional<color> text_background; // Fills the text's box first; none draws over what is there.
    raster_mode mode = raster_mode::copy;
    platform::fill_rule fill_rule = fill_rule::alternate;
    platform::mapping mapping;
};

enum class clip_shape { rectangle, ellipse, outside_rectangle };

enum class arc_shape { open, chord, pie };

// Coordinates are logical unless a comment says otherwise. Closed shapes are filled with the brush and outlined with
// the pen.
class surface {
public:
    surface() = default;
    surface(const surface&) = delete;
    surface& operator=(const surface&) = delete;
    virtual ~surface() = default;

    surface_state state;

    // Pushes and pops the state and the clipping. A restore without a save does nothing.
    void save();
    void restore();

    // Narrows the clipping until the enclosing save is restored.
    virtual void clip(const rect& area, clip_shape shape = clip_shape::rectangle) = 0;

    // In device units.
    [[nodiscard]] virtual extent size() const = 0;

    // Lines leave out their last pixel.
    void line(point from, point to);
    virtual void polyline(std::span<const point> points) = 0;
    // A smoothed polyline through exact places. A surface that knows only whole units rounds them.
    virtual void curve(std::span<const fine_point> points);
    // Solid fills through exact places, with no outline. A tile is not smoothed, so that neighbours meet with no seam;
    // the curves are, and are filled together by the alternate rule.
    virtual void fill_tile(std::span<const fine_point> corners, color fill);
    virtual void fill_curves(std::span<const std::vector<fine_point>> outlines, color fill);
    // Without a pen a polygon is not smoothed, so that neighbours meet with no seam.
    virtual void polygon(std::span<const point> points) = 0;
    // Several outlines filled as one shape, so that one may cut a hole in another.
    virtual void polygons(std::span<const std::vector<point>> outlines);
    virtual void rectangle(const rect& area) = 0;
    virtual void rounded_rectangle(const rect& area, extent corner_ellipse);
    virtual void ellipse(const rect& bounds) = 0;
    // Anticlockwise along the ellipse, from the ray through `start` to the ray through `end`.
    virtual void arc(const rect& bounds, point start, point end, arc_shape shape = arc_shape::open) = 0;

    // These three use neither the pen nor the brush of the state; the fills obey its raster mode.
    void fill_rect(const rect& area, const brush& fill);
    void fill_polygon(std::span<const point> points, const brush& fill);
    void invert_rect(const rect& area);

    // Text in the state's font, from the left end of its baseline. Its bytes are Windows-1252, or the letters of the
    // font's character set.
    virtual void text(point baseline, std::string_view characters) = 0;
    [[nodiscard]] virtual int text_width(std::string_view characters) const;
    [[nodiscard]] virtual font_metrics metrics() const;
    // Where the text's glyphs leave ink, from the left end of its baseline.
    [[nodiscard]] virtual rect text_ink(std::string_view characters) const;
    // The letters, in UTF-8, of a sign that was drawn in lines and curves, for a surface whose text is read back, as a
    // page's is when it is searched or copied from: it lays them unseen across `area`, on the baseline at row
    // `baseline`, in the state's font. A surface that keeps only what is seen has no use for them.
    virtual void unseen_letters(const rect& area, int baseline, std::string_view letters);

    // Stretches the picture over the target.
    virtual void draw_image(const rect& target, const image& picture) = 0;
    // Stretches `area` (device units of `source`) over the target. Between windows and off-screen surfaces an
    // unstretched copy keeps every pixel of a dense screen: the way to save and put back what lies under a mark.
    virtual void blit(const rect& target, const surface& source, const rect& area);

    // Draws with `draw`, which may use the raster modes that read what is there, over `device_area`. A surface that
    // cannot read back, such as a page, composes in pixels at its own resolution the parts that those modes change,
    // counting itself white beneath, and has `draw` draw the rest as it does.
    virtual void draw_reading_back(const rect& device_area, const std::function<void(surface&)>& draw);

    // One pixel for each device unit of the area; empty on a surface that keeps no pixels.
    [[nodiscard]] virtual image capture(const rect& device_area) const;
    [[nodiscard]] std::optional<color> pixel(point at) const;
    void set_pixel(point at, color value);

protected:
    // An implementation pushes and pops its clipping here.
    virtual void on_save() = 0;
    virtual void on_restore() = 0;

private:
    std::vector<surface_state> saved_;
};

// Saves a surface's state and clipping for the length of a scope.
class saved_state {
public:
    explicit saved_state(surface& target) : target_(target) { target_.save(); }
    saved_state(const saved_state&) = delete;
    saved_state& operator=(const saved_state&) = delete;
    ~saved_state() { target_.restore(); }

private:
    surface& target_;
};

// A white bitmap as dense as the screen, times `magnification` (2 for a picture that will be shown at 200 %).
// Null when the size is empty or absurdly large.
[[nodiscard]] std::unique_ptr<surface> make_offscreen_surface(extent size, double magnification = 1);

} // namespace solvane::platform
