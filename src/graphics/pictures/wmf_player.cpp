// The metafile player: a state machine with one step for each kind of record.
#include "graphics/pictures/wmf_player.h"

#include "graphics/pictures/binary.h"
#include "graphics/pictures/dib.h"
#include "graphics/pictures/wmf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <set>
#include <utility>
#include <variant>

namespace solvane {

using namespace platform;
using wmf::function;

namespace {

// Plays the records of a Windows metafile onto a surface, scaled into a box. `play_wmf` splits the
// bytes, decides whether the target must be read back, and feeds the records in order to a
// `player`. Records that change the mapping, a setting or an object only alter state; the others
// draw, after `apply_state` has brought the surface up to date. Objects are known by slot number,
// so a create record takes a slot even when its object cannot be drawn. The player leaves the
// surface's state as it found it.
constexpr std::size_t most_objects = UINT16_MAX;
// A hostile file could otherwise make every primitive pay for thousands of clips.
constexpr int most_clips = 64;
// Two values within this bound can be added or subtracted in a 32-bit int: twice 268,435,456 is
// 536,870,912.
constexpr int largest_extent = 1 << 28;
constexpr int default_font_height = 16;
constexpr int pen_style_mask = 0x0F;
constexpr int text_is_opaque = 0x02;
constexpr int text_is_clipped = 0x04;

// Palettes and regions take a slot, and do nothing when selected.
using drawing_object = std::variant<std::monostate, pen, brush, font>;

// What a save keeps, beyond the surface's own state.
struct player_state {
    mapping map;
    map_mode mode = map_mode::anisotropic;
    bool extent_given = false;
    point position;
    int text_align = 0;
    color background = white;
    bool opaque = true;
    // Saved along with the rest, because a restore also drops the surface's clips made since the
    // save, and the count must fall with them.
    int clip_count = 0;
};

// 0 for the modes that scale freely.
int units_per_inch_of(map_mode mode) {
    switch (mode) {
    case map_mode::low_metric: return himetric_per_inch / 10;
    case map_mode::high_metric: return himetric_per_inch;
    case map_mode::low_english: return 100;
    case map_mode::high_english: return 1000;
    case map_mode::twips: return 1440;
    default: return 0;
    }
}

// Clamps before rounding, so that the result fits an int however large the product was. Halves
// round away from zero: 2.5 gives 3 and -2.5 gives -3.
int bounded(double value) {
    return static_cast<int>(std::lround(std::clamp<double>(value, -largest_extent, largest_extent)));
}

point read_point(binary_reader& in) {
    // The file has y first, so it is read before the braces below read x.
    const int y = in.s16();
    return {in.s16(), y};
}

extent read_extent(binary_reader& in) {
    const point size = read_point(in);
    return {size.x, size.y};
}

// The words 40, 30, 20, 10 give left 10, top 20, right 30 and bottom 40.
rect read_box(binary_reader& in) {
    const point far = read_point(in);
    const point near = read_point(in);
    return {near.x, near.y, far.x, far.y};
}

rect read_size_and_corner(binary_reader& in) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed, and the size comes first in the file.
    const extent size = read_extent(in);
    return rect_at(read_point(in), size);
}

color read_color(binary_reader& in) {
    return color::from_packed(in.u32());
}

// Points in a list have x before y, unlike those of `read_point`. A count larger than the data
// stops at the overrun, which callers must check before they use the points.
std::vector<point> read_points(binary_reader& in, std::size_t count) {
    std::vector<point> points;
    while (points.size() < count && !in.overrun())
        points.push_back({in.s16(), in.s16()});
    return points;
}

point moved(point place, point offset) {
    // The factor 1.0 makes the sum a double, so it cannot overflow before it is clamped.
    return {bounded(1.0 * place.x + offset.x), bounded(1.0 * place.y + offset.y)};
}

// The height's pair comes before the width's, and each pair has its denominator first: 2 then 3
// turns 1000 into 1500. A zero denominator, or a result that rounds to zero, leaves the length as
// it was, because `apply_state` divides by the window extent.
void scale_extent(binary_reader& in, extent& size) {
    for (int* length : {&size.height, &size.width}) {
        const double denominator = in.s16();
        const double numerator = in.s16();
        if (denominator != 0 && bounded(*length * numerator / denominator) != 0)
            *length = bounded(*length * numerator / denominator);
    }
}

pen read_pen(binary_reader& in) {
    const int style = in.u16() & pen_style_mask;
    const int width = std::abs(in.s16());
    in.s16(); // a height, which pens ignore
    return {read_color(in), width,
            style <= static_cast<int>(pen_style::none) ? static_cast<pen_style>(style) : pen_style::solid};
}

brush read_brush(binary_reader& in) {
    const auto kind = static_cast<wmf::brush_kind>(in.u16());
    const color paint = read_color(in);
    // Hatches count from 0 in the file and follow the order of `brush_style` from `horizontal`. A
    // number past `diagonal_cross` falls through to a solid brush of the same colour.
    const int hatch = static_cast<int>(brush_style::horizontal) + in.u16();
    if (kind == wmf::brush_kind::hatched && hatch <= static_cast<int>(brush_style::diagonal_cross))
        return {paint, static_cast<brush_style>(hatch)};
    return kind == wmf::brush_kind::none ? no_brush : brush{paint};
}

// Patterns are nearly always dithers, so the mean colour stands for one well.
brush read_pattern_brush(binary_reader& in) {
    in.u32(); // style and colour usage
    const std::optional<dib> pattern = parse_bmp(in.rest());
    if (!pattern)
        return no_brush;
    const image tile = image_from_dib(*pattern);
    // Averages one channel, chosen by the member pointer, in whole numbers: a tile half black and
    // half white gives 255 / 2 = 127.
    const auto mean = [&tile](std::uint8_t color::*part) {
        std::uint64_t sum = 0;
        for (const color& pixel : tile.pixels)
            sum += pixel.*part;
        return static_cast<std::uint8_t>(sum / tile.pixels.size());
    };
    return {{mean(&color::red), mean(&color::green), mean(&color::blue)}};
}

font read_font(binary_reader& in) {
    // A positive height includes the leading, about an eighth of it.
    constexpr double em_share = 0.88;
    font face;
    const int height = in.s16();
    // A negative height is already that of the em and only loses its sign. A positive 20 becomes
    // 17.6, rounded to 18, and 0 stands for the default 16, which becomes 14.
    face.height = height < 0 ? -height : bounded((height > 0 ? height : default_font_height) * em_share);
    in.s16(); // width
    // The division drops a part of a degree: 905 tenths become 90.
    face.rotation = in.s16() / wmf::tenths_per_degree;
    in.s16(); // the angle of each character
    face.weight = in.s16();
    face.italic = in.u8() != 0;
    face.underline = in.u8() != 0;
    face.strike_out = in.u8() != 0;
    face.character_set = in.u8();
    in.u32(); // precision, quality and pitch
    const std::string_view name = in.rest().substr(0, wmf::face_name_size);
    face.face = name.substr(0, name.find('\0'));
    if (face.character_set == wmf::symbol_character_set && face.face.empty())
        face.face = "Symbol";
    return face;
}

// `area` has its top row first.
image cropped(const image& whole, const rect& area) {
    // Cutting the area to the image keeps the row copies below inside the pixels. Columns 90 to
    // 120 of an image 100 wide leave 10 columns.
    const rect part = intersected(normalized(area), {0, 0, whole.width, whole.height});
    image result(part.size());
    for (int y = 0; y < result.height; ++y)
        std::copy_n(&whole.pixels[static_cast<std::size_t>(part.top + y) * whole.width + part.left], result.width,
                    &result.at(0, y));
    return result;
}

// Keeps its state in two places. The mapping, position, text alignment and background are in
// `now_`, while the pen, brush, font, text colour, raster mode, fill rule and clips go straight
// into the surface's state. A save or restore must therefore always act on both.
class player {
public:
    // The box is turned into device units while the caller's mapping is still in force, and the
    // caller's state is saved before it is reset. The map mode comes last, since it may replace
    // the window extent set here. A box of 200 by 100 that covers 400 by 200 pixels puts the point
    // (100, 50) at 200 and 100 pixels from its corner.
    player(surface& target, const rect& box, map_mode mode) : target_(target), box_size_(box.size()) {
        const rect device = target.state.mapping.to_device(box);
        now_.map = {{}, box_size_, {device.left, device.top}, device.size()};
        home_ = now_.map;
        target_.save();
        target_.state = {};
        set_map_mode(mode);
    }

    player(const player&) = delete;
    player& operator=(const player&) = delete;

    // First undoes the saves that the file left open, then the constructor's own, so that the
    // surface's saves and restores balance.
    ~player() {
        restore_to(0);
        target_.restore();
    }

    // A step that does not know the code returns before it reads anything, so the next one finds
    // the reader still at the first parameter. The two drawing steps share no code, and a record
    // unknown to both is ignored.
    void play(const wmf::record& record) {
        binary_reader in(record.parameters);
        if (!play_mapping(record.code, in) && !play_setting(record.code, in) && !play_object(record.code, in)) {
            apply_state();
            play_shape(record.code, in);
            play_text_or_bitmap(record.code, in);
        }
    }

private:
    // Each of these three is true when the record was one of its own.

    bool play_mapping(function code, binary_reader& in) {
        mapping& map = now_.map;
        switch (code) {
        case function::set_map_mode: set_map_mode(static_cast<map_mode>(in.u16())); break;
        case function::set_window_origin: map.window_origin = read_point(in); break;
        case function::offset_window_origin: map.window_origin = moved(map.window_origin, read_point(in)); break;
        case function::set_window_extent: set_window_extent(read_extent(in)); break;
        case function::scale_window_extent: scale_extent(in, map.window_extent); break;
        // The file states viewport places in units of the box, while the map holds device units,
        // so `home_` converts them.
        case function::set_viewport_origin: map.viewport_origin = home_.to_device(read_point(in)); break;
        case function::offset_viewport_origin:
            // Goes back to box units, adds the offset there, and converts the sum to device units
            // again. The scaling below needs no such trip, since a ratio has no unit.
            map.viewport_origin = home_.to_device(moved(home_.to_logical(map.viewport_origin), read_point(in)));
            break;
        case function::scale_viewport_extent: scale_extent(in, map.viewport_extent); break;
        default: return false;
        }
        return true;
    }

    bool play_setting(function code, binary_reader& in) {
        switch (code) {
        case function::save_state: save(); break;
        case function::restore_state: restore(in.s16()); break;
        case function::intersect_clip: clip(read_box(in), clip_shape::rectangle); break;
        case function::exclude_clip: clip(read_box(in), clip_shape::outside_rectangle); break;
        case function::set_background_mode: now_.opaque = in.u16() == wmf::opaque_background; break;
        case function::set_background_color: now_.background = read_color(in); break;
        case function::set_text_color: target_.state.text_color = read_color(in); break;
        case function::set_text_align: now_.text_align = in.u16(); break;
        case function::set_raster_mode: set_raster_mode(in.u16()); break;
        case function::set_fill_rule:
            target_.state.fill_rule = in.u16() == wmf::winding_fill ? fill_rule::winding : fill_rule::alternate;
            break;
        case function::move_to: now_.position = read_point(in); break;
        default: return false;
        }
        return true;
    }

    bool play_object(function code, binary_reader& in) {
        switch (code) {
        case function::create_pen: create(read_pen(in)); break;
        case function::create_brush: create(read_brush(in)); break;
        case function::create_dib_pattern_brush: create(read_pattern_brush(in)); break;
        // The pattern is not read, but the slot must be taken, or the numbers of later objects
        // would shift.
        case function::create_pattern_brush: create(no_brush); break;
        case function::create_font: create(read_font(in)); break;
        case function::create_palette:
        case function::create_region: create({}); break;
        case function::select_object: select(in.u16()); break;
        case function::delete_object: remove(in.u16()); break;
        default: return false;
        }
        return true;
    }

    void play_shape(function code, binary_reader& in) {
        switch (code) {
        case function::line_to: line_to(in); break;
        case function::polyline:
        case function::polygon: draw_points(code, in); break;
        case function::polygons: draw_polygons(in); break;
        case function::rectangle:
        case function::ellipse:
        case function::rounded_rectangle: draw_box(code, in); break;
        case function::arc: draw_arc(in, arc_shape::open); break;
        case function::chord: draw_arc(in, arc_shape::chord); break;
        case function::pie: draw_arc(in, arc_shape::pie); break;
        case function::set_pixel: set_pixel(in); break;
        default: break;
        }
    }

    void play_text_or_bitmap(function code, binary_reader& in) {
        switch (code) {
        case function::text: draw_plain_text(in); break;
        case function::spaced_text: draw_spaced_text(in); break;
        case function::pattern_fill: fill_pattern(in); break;
        case function::copy_bitmap:
        case function::stretch_bitmap: transfer_bitmap(code, in); break;
        case function::stretch_dib: stretch_dib(in); break;
        case function::set_dib: set_dib(in); break;
        default: break;
        }
    }

    // A mode of physical units sets its own scale over any extent stated before it, as it does on the system whose
    // files these are; an extent that the file states after it holds, since the picture must fill its box.
    void set_map_mode(map_mode mode) {
        now_.mode = mode;
        const double scale = static_cast<double>(units_per_inch_of(mode)) / units_per_inch;
        if (scale > 0) {
            // The height is negative because y grows upwards in these modes. A box one inch square
            // gets an extent of 1440 by -1440 in twips. The modes without a physical unit give a
            // scale of 0 and keep the extent they had.
            now_.map.window_extent = {bounded(box_size_.width * scale), -bounded(box_size_.height * scale)};
            now_.extent_given = false;
        }
    }

    void set_window_extent(extent size) {
        // An extent of zero is ignored, because the mapping divides by it.
        if (size.width == 0 || size.height == 0)
            return;
        now_.map.window_extent = size;
        now_.extent_given = true;
    }

    // A number that names no mode leaves the mode as it was.
    void set_raster_mode(int code) {
        if (const std::optional<raster_mode> mode = wmf::raster_mode_of(code))
            target_.state.mode = *mode;
    }

    // Must run before anything is drawn or clipped, since the mapping records change only `now_`.
    // The isotropic fit is made on a copy, so a later change of extent starts again from the full
    // viewport.
    void apply_state() {
        mapping map = now_.map;
        if (now_.mode == map_mode::isotropic) {
            // The larger scale is reduced to the smaller. A window of 100 by 100 in a viewport of
            // 400 by 200 has scales 4 and 2, so the width becomes 400 * 2 / 4 = 200, and the
            // origin stays in its place.
            const double across = std::abs(1.0 * map.viewport_extent.width / map.window_extent.width);
            const double down = std::abs(1.0 * map.viewport_extent.height / map.window_extent.height);
            if (across > down)
                map.viewport_extent.width = bounded(map.viewport_extent.width * down / across);
            else if (down > across)
                map.viewport_extent.height = bounded(map.viewport_extent.height * across / down);
        }
        target_.state.mapping = map;
        target_.state.text_background = now_.opaque ? std::optional(now_.background) : std::nullopt;
    }

    void save() {
        saved_.push_back(now_);
        target_.save();
    }

    // Negative levels count back from the latest save.
    void restore(int level) {
        // With three saves, level -1 gives depth 2 and undoes the last one, while level 1 gives
        // depth 0 and goes back to the first. Level 0, or a count further back than there are
        // saves, gives a negative depth and does nothing.
        const auto depth = level < 0 ? std::ssize(saved_) + level : level - 1;
        if (depth >= 0)
            restore_to(static_cast<std::size_t>(depth));
    }

    // Each entry popped is matched by one restore of the surface, which keeps the two stacks the
    // same height. A depth at or above the current one changes nothing.
    void restore_to(std::size_t depth) {
        for (; saved_.size() > depth; saved_.pop_back()) {
            now_ = saved_.back();
            target_.restore();
        }
    }

    void clip(const rect& area, clip_shape shape) {
        // The area is in the file's units, so the surface needs the current mapping before it
        // clips.
        apply_state();
        if (++now_.clip_count <= most_clips)
            target_.clip(area, shape);
    }

    // Takes the lowest free slot, as later records expect. With slots 0 to 3 filled and slot 1
    // deleted, the next object goes into 1 and the one after it into 4. A new object beyond the
    // limit is dropped.
    void create(drawing_object object) {
        if (!free_slots_.empty())
            objects_[free_slots_.extract(free_slots_.begin()).value()] = std::move(object);
        else if (objects_.size() < most_objects)
            objects_.push_back(std::move(object));
    }

    // The object is copied into the state, so deleting or refilling its slot later does not change
    // what is selected. An empty slot matches none of the three kinds.
    void select(std::size_t slot) {
        if (slot >= objects_.size())
            return;
        if (const auto* chosen = std::get_if<pen>(&objects_[slot]))
            target_.state.pen = *chosen;
        else if (const auto* fill = std::get_if<brush>(&objects_[slot]))
            target_.state.brush = *fill;
        else if (const auto* face = std::get_if<font>(&objects_[slot]))
            target_.state.font = *face;
    }

    void remove(std::size_t slot) {
        if (slot >= objects_.size())
            return;
        objects_[slot] = {};
        // Being a set, this holds a slot once even if the file deletes it twice, so two new
        // objects cannot share it.
        free_slots_.insert(slot);
    }

    void line_to(binary_reader& in) {
        const point end = read_point(in);
        // The exchange hands over the old position as the start and leaves the end as the new
        // position. A record cut short leaves the position alone.
        if (!in.overrun())
            target_.line(std::exchange(now_.position, end), end);
    }

    void draw_points(function code, binary_reader& in) {
        const std::vector<point> points = read_points(in, in.u16());
        if (in.overrun())
            return;
        if (code == function::polygon)
            target_.polygon(points);
        else
            target_.polyline(points);
    }

    void draw_polygons(binary_reader& in) {
        // The counts of all the outlines come before the first point, so they get a reader of
        // their own. Counts of 3 and 4 split the 7 points that follow.
        binary_reader counts(in.take(in.u16() * sizeof(std::uint16_t)));
        std::vector<std::vector<point>> outlines;
        while (!counts.rest().empty())
            outlines.push_back(read_points(in, counts.u16()));
        if (!in.overrun())
            target_.polygons(outlines);
    }

    void draw_box(function code, binary_reader& in) {
        const extent corner = code == function::rounded_rectangle ? read_extent(in) : extent{};
        const rect box = read_box(in);
        if (in.overrun())
            return;
        if (code == function::ellipse)
            target_.ellipse(box);
        else if (code == function::rectangle)
            target_.rectangle(box);
        else
            target_.rounded_rectangle(box, corner);
    }

    void draw_arc(binary_reader& in, arc_shape shape) {
        // Parameters come in reverse, so the end of the arc is first and its box last.
        const point end = read_point(in);
        const point start = read_point(in);
        const rect box = read_box(in);
        if (!in.overrun())
            target_.arc(box, start, end, shape);
    }

    void set_pixel(binary_reader& in) {
        const color value = read_color(in);
        // The place is mapped here, and the mapping is then cleared so that the surface does not
        // map it a second time. `apply_state` puts the mapping back before the next record draws.
        const point device = target_.state.mapping.to_device(read_point(in));
        target_.state.mapping = {};
        if (!in.overrun())
            target_.set_pixel(device, value);
    }

    // Characters are padded to a whole word: a count of 5 moves the reader by 6 bytes and returns
    // 5.
    static std::string_view read_characters(binary_reader& in, std::size_t count) {
        return in.take(count + count % 2).substr(0, count);
    }

    void draw_plain_text(binary_reader& in) {
        const std::string_view characters = read_characters(in, in.u16());
        const point at = read_point(in);
        if (!in.overrun())
            draw_text(at, characters, {});
    }

    void draw_spaced_text(binary_reader& in) {
        const point at = read_point(in);
        const std::size_t count = in.u16();
        const int options = in.u16();
        // This box is in the order left, top, right, bottom, unlike that of `read_box`, and is
        // present only with one of the two options.
        const rect box =
            (options & (text_is_opaque | text_is_clipped)) != 0 ? rect{in.s16(), in.s16(), in.s16(), in.s16()} : rect{};
        const std::string_view characters = read_characters(in, count);
        if (in.overrun())
            return;
        std::vector<int> advances;
        // Takes an advance for every character or none at all, because the space left is checked
        // against all those still due. `draw_text` relies on this when it indexes them.
        while (advances.size() < count && in.rest().size() >= (count - advances.size()) * sizeof(std::int16_t))
            advances.push_back(in.s16());
        // Ends the raster mode and the clip set below with this record. That clip is therefore not
        // counted in `clip_count`.
        const saved_state saved(target_);
        // The box behind the text is filled as the text is drawn, whatever the raster mode.
        target_.state.mode = raster_mode::copy;
        if ((options & text_is_opaque) != 0)
            target_.fill_rect(box, {now_.background});
        if ((options & text_is_clipped) != 0)
            target_.clip(box);
        draw_text(at, characters, advances);
    }

    // A place relative to the text's own direction, which turns with the font and ignores a flipped mapping.
    [[nodiscard]] point along_text(point from, double forward, double down) const {
        const mapping& map = target_.state.mapping;
        const double angle = target_.state.font.rotation * std::numbers::pi / 180;
        // An axis is flipped when its window and viewport extents differ in sign. Text turned by
        // 90 degrees and moved forward by 10 goes to y - 10 in a plain mapping and to y + 10 in a
        // flipped one, which is up the page both times.
        const int x_sign = (map.window_extent.width < 0) == (map.viewport_extent.width < 0) ? 1 : -1;
        const int y_sign = (map.window_extent.height < 0) == (map.viewport_extent.height < 0) ? 1 : -1;
        return moved(from, {bounded(x_sign * (forward * std::cos(angle) + down * std::sin(angle))),
                            bounded(y_sign * (down * std::cos(angle) - forward * std::sin(angle)))});
    }

    void draw_text(point at, std::string_view characters, const std::vector<int>& advances) {
        const double own_width = target_.text_width(characters);
        const double width = advances.empty() ? own_width : std::accumulate(advances.begin(), advances.end(), 0.0);
        // The bits of `centre` include that of `right`, and those of `baseline` include that of
        // `bottom`, so the masked value is compared as a whole instead of bit by bit.
        const int across = now_.text_align & wmf::align::centre;
        const int upright = now_.text_align & wmf::align::baseline;
        // How far the anchor lies from the start of the text: nothing, half the width or all of
        // it.
        const double lead = across == wmf::align::centre ? width / 2 : across == wmf::align::right ? width : 0;
        const font_metrics metrics = target_.metrics();
        // The way down from the anchor to the baseline. Text hung from its top has its baseline an
        // ascent below, and text stood on its bottom has it a descent above.
        const int drop = upright == wmf::align::baseline ? 0
                         : upright == wmf::align::bottom ? -metrics.descent
                                                         : metrics.ascent;
        // The place in the record gives way to the current position, which then moves past the
        // text. For a width of 60 it moves by 60 when left-aligned, by -60 when right-aligned, and
        // not at all when centred.
        if ((now_.text_align & wmf::align::from_position) != 0)
            at = std::exchange(now_.position, along_text(now_.position, width - 2 * lead, 0));
        // Text without advances ends here, so the loop below has one for each character. Advances
        // that add up to the font's own width also let the text be drawn in one piece.
        if (width == own_width) {
            target_.text(along_text(at, -lead, drop), characters);
            return;
        }
        double forward = -lead;
        for (std::size_t i = 0; i < characters.size(); forward += advances[i++])
            target_.text(along_text(at, forward, drop), characters.substr(i, 1));
    }

    void fill_pattern(binary_reader& in) {
        const std::uint32_t operation = in.u32();
        const rect area = read_size_and_corner(in);
        if (!in.overrun())
            fill_area(area, operation);
    }

    void fill_area(const rect& area, std::uint32_t operation) {
        const saved_state saved(target_);
        // The fill is laid down as it is, whatever raster mode the file has set. Operations other
        // than these four draw nothing.
        target_.state.mode = raster_mode::copy;
        switch (operation) {
        case wmf::transfer::pattern: target_.fill_rect(area, target_.state.brush); break;
        case wmf::transfer::black: target_.fill_rect(area, {black}); break;
        case wmf::transfer::white: target_.fill_rect(area, {white}); break;
        case wmf::transfer::invert: target_.invert_rect(area); break;
        default: break;
        }
    }

    void transfer_bitmap(function code, binary_reader& in) {
        const bool stretches = code == function::stretch_bitmap;
        const std::uint32_t operation = in.u32();
        rect source = stretches ? read_size_and_corner(in) : rect_at(read_point(in), {});
        // The form without a bitmap has a spare word before its four last.
        const bool has_bitmap = in.rest().size() > 5 * sizeof(std::int16_t);
        if (!has_bitmap)
            in.u16();
        const rect area = read_size_and_corner(in);
        // A plain copy states only the source corner, because it does not scale. An area of 40 by
        // 30 with the corner (5, 6) takes the source from there to (45, 36).
        if (!stretches)
            source = rect_at({source.left, source.top}, area.size());
        if (has_bitmap)
            draw_dib(in.rest(), area, source, false);
        else if (!in.overrun())
            fill_area(area, operation);
    }

    void stretch_dib(binary_reader& in) {
        in.u32(); // the operation
        in.u16(); // colour usage
        const rect source = read_size_and_corner(in);
        const rect area = read_size_and_corner(in);
        draw_dib(in.rest(), area, source, true);
    }

    void set_dib(binary_reader& in) {
        in.take(3 * sizeof(std::uint16_t)); // colour usage, and the rows present
        const point corner = read_point(in);
        const rect area = read_size_and_corner(in);
        // The source gets the size of the area, so this form does not scale either.
        draw_dib(in.rest(), area, rect_at(corner, area.size()), true);
    }

    void draw_dib(std::string_view bytes, const rect& area, rect source, bool counts_from_bottom) {
        const std::optional<dib> bitmap = parse_bmp(bytes);
        if (!bitmap)
            return;
        // `cropped` counts rows from the top. In a bitmap 100 high, rows 10 to 30 from the bottom
        // become rows 70 to 90.
        if (counts_from_bottom)
            source = {source.left, bitmap->height - source.bottom, source.right, bitmap->height - source.top};
        target_.draw_image(area, cropped(image_from_dib(*bitmap), source));
    }

    surface& target_;
    extent box_size_;
    // Fixed once the constructor is done, so viewport records keep the same units whatever the
    // file does to `now_.map`.
    mapping home_; // from document units within the box
    player_state now_;
    std::vector<player_state> saved_;
    std::vector<drawing_object> objects_;
    std::set<std::size_t> free_slots_;
};

// Whether the picture draws in a way that depends on what is there, which a page cannot read back.
bool needs_reading_back(std::span<const wmf::record> records) {
    // Looks through all the records beforehand, since the choice of canvas must be made before the
    // first of them draws. The three bitmap and fill records have their operation first, so one
    // read is enough.
    return std::ranges::any_of(records, [](const wmf::record& each) {
        binary_reader in(each.parameters);
        switch (each.code) {
        case function::set_raster_mode: {
            const std::optional<raster_mode> mode = wmf::raster_mode_of(in.u16());
            return mode && platform::reads_what_is_there(*mode);
        }
        case function::pattern_fill:
        case function::copy_bitmap:
        case function::stretch_bitmap: return in.u32() == wmf::transfer::invert;
        default: return false;
        }
    });
}

} // namespace

void play_wmf(std::string_view bits, surface& target, const rect& box, map_mode mode) {
    // An empty box would give the player a window extent of zero to divide by.
    if (box.empty())
        return;
    const std::vector<wmf::record> records = wmf::records_of(bits);
    // Each run builds its own player on the canvas it is given, so the mapping starts from that
    // canvas, and its state is restored before the call returns. The captures are references to
    // locals, so the function must not be kept for later.
    const auto play_on = [&records, &box, mode](surface& canvas) {
        player machine(canvas, box, mode);
        for (const wmf::record& record : records)
            machine.play(record);
    };
    if (needs_reading_back(records))
        target.draw_reading_back(target.state.mapping.to_device(box), play_on);
    else
        play_on(target);
}

} // namespace solvane
