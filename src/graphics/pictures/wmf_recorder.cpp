// Recording primitives as metafile records.
#include "graphics/pictures/wmf_recorder.h"

#include "core/base/text.h"
#include "graphics/pictures/binary.h"
#include "graphics/pictures/dib.h"
#include "graphics/pictures/metafile_picture.h"

#include <array>
#include <cmath>
#include <utility>

namespace solvane {

using namespace platform;
using wmf::function;

namespace {

constexpr int finest = 16;
constexpr std::size_t most_points = INT16_MAX;
constexpr double pixel_centre = 0.5;
// Glyphs are stretched only when a mapping's two scales differ by more than rounding would make them.
constexpr double least_stretch = 0.02;
constexpr int full_turn = 360; // degrees

std::string words(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values)
        put_s16(bytes, value);
    return bytes;
}

// A length as a parameter holds it.
int whole_units(double length) {
    return static_cast<int>(std::lround(std::clamp<double>(length, INT16_MIN, INT16_MAX)));
}

std::string long_word(std::uint32_t value) {
    std::string bytes;
    put_u32(bytes, value);
    return bytes;
}

std::string point_words(std::span<const point> points) {
    std::string bytes;
    for (const point place : points)
        bytes += words({place.x, place.y});
    return bytes;
}

std::string brush_parameters(const brush& fill) {
    const bool hatched = fill.style >= brush_style::horizontal;
    const int kind = hatched ? static_cast<int>(wmf::brush_kind::hatched) : static_cast<int>(fill.style);
    const int hatch = hatched ? static_cast<int>(fill.style) - static_cast<int>(brush_style::horizontal) : 0;
    return words({kind}) + long_word(fill.color.packed()) + words({hatch});
}

// `size` is the em's height and the mean character width in device units; a width of 0 keeps the face's own shape.
std::string font_parameters(const font& face, extent size) {
    const int angle = face.rotation * wmf::tenths_per_degree;
    // The program's own text in the face Symbol is of the symbol set; a picture's fonts keep the set they came with.
    const bool own_symbol = face.character_set == 0 && equal_ignoring_case(face.face, "Symbol");
    const auto character_set = static_cast<char>(own_symbol ? wmf::symbol_character_set : face.character_set);
    std::string name = face.face.substr(0, wmf::face_name_size - 1);
    name.resize(wmf::face_name_size);
    // The last four bytes leave precision, quality and pitch to the player.
    return words({-size.height, size.width, angle, angle, face.weight}) +
           std::string{face.italic, face.underline, face.strike_out, character_set, 0, 0, 0, 0} + name;
}

// The background shows only through a hatched brush's gaps and a styled pen's, which let what lies below show as our
// screen does. A solid fill ignores the mode, but some players draw it half transparent unless the mode is opaque.
std::optional<int> background_mode_for(const pen& outline, const brush& fill) {
    const bool styled_pen = outline.style != pen_style::solid && outline.style != pen_style::none;
    if (styled_pen || fill.style >= brush_style::horizontal)
        return wmf::transparent_background;
    if (fill.style == brush_style::solid)
        return wmf::opaque_background;
    return std::nullopt;
}

} // namespace

wmf_recorder::wmf_recorder(const rect& area, sizing kind)
    : area_(area), fineness_(std::clamp(INT16_MAX / 2 / std::max({area.width(), area.height(), 1}), 1, finest)),
      raster_mode_in_force_(words({wmf::raster_code(raster_mode::copy)})) {
    put(function::set_map_mode, {static_cast<int>(map_mode::anisotropic)});
    put(function::set_window_origin, {0, 0});
    if (kind == sizing::sized)
        put(function::set_window_extent, {area.height(), area.width()});
    set(function::set_text_align, words({wmf::align::baseline}));
}

std::string wmf_recorder::finish() {
    while (!saves_.empty())
        restore();
    use_fine_units(false);
    return wmf::whole_metafile(records_, static_cast<int>(slots_in_use_.size()));
}

// A metafile can only clip to rectangles, so an ellipse clips to its bounds. Some players begin a saved state with
// the default settings, so the settings are stated again after a save.
void wmf_recorder::clip(const rect& area, clip_shape shape) {
    use_fine_units(false);
    if (!saves_.empty() && !saves_.back().written) {
        put(function::save_state, {});
        saves_.back() = {true, raster_mode_in_force_};
        settings_.clear();
    }
    put_box(shape == clip_shape::outside_rectangle ? function::exclude_clip : function::intersect_clip, area);
}

void wmf_recorder::polyline(std::span<const point> points) {
    prepare(state.pen, state.brush, false);
    put_polyline(placed(points));
}

void wmf_recorder::curve(std::span<const fine_point> points) {
    prepare(state.pen, state.brush, true);
    put_polyline(finely_placed(points, 0));
}

void wmf_recorder::fill_tile(std::span<const fine_point> corners, color fill) {
    prepare(no_pen, {fill}, true);
    const point_list points = finely_placed(corners.first(std::min(corners.size(), most_points)), pixel_centre);
    wmf::put_record(records_, function::polygon, words({static_cast<int>(points.size())}) + point_words(points));
}

void wmf_recorder::fill_curves(std::span<const std::vector<fine_point>> outlines, color fill) {
    prepare(no_pen, {fill}, true);
    set(function::set_fill_rule, words({wmf::alternate_fill}));
    std::vector<point_list> lists;
    for (const std::vector<fine_point>& outline : outlines)
        lists.push_back(finely_placed(outline, pixel_centre));
    put_polygons(lists);
}

void wmf_recorder::polygon(std::span<const point> points) {
    prepare(state.pen, state.brush, false);
    points = points.first(std::min(points.size(), most_points));
    wmf::put_record(records_, function::polygon,
                    words({static_cast<int>(points.size())}) + point_words(placed(points)));
}

void wmf_recorder::polygons(std::span<const std::vector<point>> outlines) {
    prepare(state.pen, state.brush, false);
    std::vector<point_list> lists;
    for (const std::vector<point>& outline : outlines)
        lists.push_back(placed(outline));
    put_polygons(lists);
}

void wmf_recorder::rectangle(const rect& area) {
    prepare(state.pen, state.brush, false);
    put_box(function::rectangle, area);
}

void wmf_recorder::ellipse(const rect& bounds) {
    prepare(state.pen, state.brush, false);
    put_box(function::ellipse, bounds);
}

void wmf_recorder::arc(const rect& bounds, point start, point end, arc_shape shape) {
    constexpr std::array codes{function::arc, function::chord, function::pie};
    prepare(state.pen, state.brush, false);
    const rect box = placed(bounds);
    start = placed(start);
    end = placed(end);
    put(codes.at(static_cast<std::size_t>(shape)),
        {end.y, end.x, start.y, start.x, box.bottom, box.right, box.top, box.left});
}

// Each character's width goes with it, so that a player with other fonts keeps the layout. Turned text goes without:
// some players shorten the widths along a turned line, and the letters then overlap.
void wmf_recorder::text(point baseline, std::string_view characters) {
    if (characters.empty())
        return;
    use_fine_units(false);
    select(font_, function::create_font, font_parameters(state.font, device_font_size()));
    set(function::set_text_align, words({wmf::align::baseline}));
    set(function::set_text_color, long_word(state.text_color.packed()));
    set(function::set_background_mode,
        words({state.text_background ? wmf::opaque_background : wmf::transparent_background}));
    if (state.text_background)
        set(function::set_background_color, long_word(state.text_background->packed()));
    characters = characters.substr(0, INT16_MAX);
    const point at = placed(baseline);
    std::string parameters = words({at.y, at.x, static_cast<int>(characters.size()), 0}).append(characters);
    parameters.append(characters.size() % 2, '\0');
    if (state.font.rotation % full_turn == 0)
        parameters += advances(characters);
    wmf::put_record(records_, function::spaced_text, parameters);
}

// Each advance ends where the characters so far end, so that rounding does not add up along the line.
std::string wmf_recorder::advances(std::string_view characters) const {
    std::string widths;
    int logical_end = 0;
    for (const char& character : characters) {
        const int start = across(logical_end);
        logical_end += text_width({&character, 1});
        put_s16(widths, across(logical_end) - start);
    }
    return widths;
}

void wmf_recorder::draw_image(const rect& target, const image& picture) {
    if (picture.empty())
        return;
    use_fine_units(false);
    const rect box = placed(target);
    const std::string places =
        words({0, picture.height, picture.width, 0, 0, box.height(), box.width(), box.top, box.left});
    wmf::put_record(records_, function::stretch_dib,
                    long_word(wmf::transfer::source) + places + packed_dib_bytes(dib_from_image(picture)));
}

void wmf_recorder::on_save() {
    saves_.emplace_back();
}

void wmf_recorder::on_restore() {
    const saved_level level = std::move(saves_.back());
    saves_.pop_back();
    if (!level.written)
        return;
    use_fine_units(false);
    put(function::restore_state, {-1});
    settings_.clear();
    for (selected_object* object : {&pen_, &brush_, &font_})
        object->parameters.clear();
    state_raster_mode_brought_back(level.raster_mode);
}

// Some players end a pass of exclusive-or only where a record sets another raster mode, not where a restore brings one
// back, and then draw the passes and what lies between them in the wrong colours. So the mode that a restore brings
// back is stated again at once, before anything else is drawn or saved.
void wmf_recorder::state_raster_mode_brought_back(const std::string& restored) {
    if (std::exchange(raster_mode_in_force_, restored) != restored)
        set(function::set_raster_mode, restored);
}

void wmf_recorder::put(function code, std::initializer_list<int> parameters) {
    wmf::put_record(records_, code, words(parameters));
}

void wmf_recorder::put_box(function code, const rect& area) {
    const rect box = placed(area);
    put(code, {box.bottom, box.right, box.top, box.left});
}

void wmf_recorder::put_polyline(const point_list& points) {
    for (std::size_t first = 0; first + 1 < points.size(); first += most_points - 1) {
        const auto piece = std::span(points).subspan(first, std::min(most_points, points.size() - first));
        wmf::put_record(records_, function::polyline, words({static_cast<int>(piece.size())}) + point_words(piece));
    }
}

void wmf_recorder::put_polygons(const std::vector<point_list>& outlines) {
    std::string counts = words({static_cast<int>(outlines.size())});
    std::string places;
    for (const point_list& outline : outlines) {
        const auto points = std::span(outline).first(std::min(outline.size(), most_points));
        counts += words({static_cast<int>(points.size())});
        places += point_words(points);
    }
    wmf::put_record(records_, function::polygons, counts + places);
}

void wmf_recorder::set(function code, const std::string& parameters) {
    auto setting = std::ranges::find(settings_, code, &std::pair<function, std::string>::first);
    if (setting == settings_.end())
        setting = settings_.insert(setting, {code, ""});
    if (std::exchange(setting->second, parameters) != parameters)
        wmf::put_record(records_, code, parameters);
}

// A new object takes the lowest free slot of the player's table.
void wmf_recorder::select(selected_object& current, function create, const std::string& parameters) {
    if (current.parameters == parameters)
        return;
    const auto slot = std::find(slots_in_use_.begin(), slots_in_use_.end(), false) - slots_in_use_.begin();
    if (slot == std::ssize(slots_in_use_))
        slots_in_use_.push_back(false);
    slots_in_use_[slot] = true;
    wmf::put_record(records_, create, parameters);
    put(function::select_object, {static_cast<int>(slot)});
    if (current.slot) {
        put(function::delete_object, {*current.slot});
        slots_in_use_[*current.slot] = false;
    }
    current = {static_cast<int>(slot), parameters};
}

void wmf_recorder::use_fine_units(bool fine) {
    if (std::exchange(fine_, fine) == fine)
        return;
    const int numerator = fine ? fineness_ : 1;
    const int denominator = fine ? 1 : fineness_;
    put(function::scale_window_extent, {denominator, numerator, denominator, numerator});
}

void wmf_recorder::prepare(const pen& pen, const brush& brush, bool fine) {
    use_fine_units(fine);
    const int width = (pen.width > 0 ? std::max(1, across(pen.width)) : 0) * (fine ? fineness_ : 1);
    select(pen_, function::create_pen, words({static_cast<int>(pen.style), width, 0}) + long_word(pen.color.packed()));
    select(brush_, function::create_brush, brush_parameters(brush));
    if (const std::optional<int> background = background_mode_for(pen, brush))
        set(function::set_background_mode, words({*background}));
    raster_mode_in_force_ = words({wmf::raster_code(state.mode)});
    set(function::set_raster_mode, raster_mode_in_force_);
    set(function::set_fill_rule,
        words({state.fill_rule == fill_rule::winding ? wmf::winding_fill : wmf::alternate_fill}));
}

double wmf_recorder::scale_across() const {
    const mapping& map = state.mapping;
    return map.window_extent.width == 0 ? 0 : std::abs(1.0 * map.viewport_extent.width / map.window_extent.width);
}

double wmf_recorder::scale_down() const {
    const mapping& map = state.mapping;
    return map.window_extent.height == 0 ? 0 : std::abs(1.0 * map.viewport_extent.height / map.window_extent.height);
}

int wmf_recorder::across(int logical_length) const {
    return whole_units(logical_length * scale_across());
}

int wmf_recorder::down(int logical_length) const {
    return whole_units(logical_length * scale_down());
}

// A mapping that stretches one way stretches the glyphs too, as a window draws them.
extent wmf_recorder::device_font_size() const {
    const int height = std::max(1, down(state.font.height));
    const double stretch = scale_down() > 0 ? scale_across() / scale_down() : 1;
    if (std::abs(stretch - 1) < least_stretch)
        return {0, height};
    return {std::max(1, across(measure_font(state.font).average_width)), height};
}

point wmf_recorder::placed(point logical) const {
    const point device = state.mapping.to_device(logical);
    return {device.x - area_.left, device.y - area_.top};
}

rect wmf_recorder::placed(const rect& logical) const {
    const rect device = state.mapping.to_device(logical);
    return rect_at({device.left - area_.left, device.top - area_.top}, device.size());
}

wmf_recorder::point_list wmf_recorder::placed(std::span<const point> points) const {
    point_list result;
    for (const point place : points)
        result.push_back(placed(place));
    return result;
}

wmf_recorder::point_list wmf_recorder::finely_placed(std::span<const fine_point> points, double shift) const {
    const auto fine_units = [this, shift](double device, int origin) {
        const double units = (device + shift - origin) * fineness_;
        return std::isnan(units) ? 0 : static_cast<int>(std::lround(std::clamp<double>(units, INT16_MIN, INT16_MAX)));
    };
    point_list result;
    for (const fine_point& place : points) {
        const fine_point device = state.mapping.to_fine_device(place);
        result.push_back({fine_units(device.x, area_.left), fine_units(device.y, area_.top)});
    }
    return result;
}

} // namespace solvane
