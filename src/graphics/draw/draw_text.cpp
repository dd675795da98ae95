// Text on the current target. A font measures the same on every surface, so a preview or a recording needs no other
// surface to measure on.
#include "graphics/draw/draw_text.h"

#include "core/documents/document.h"
#include "graphics/draw/target.h"
#include "graphics/fonts/style_fonts.h"

#include <array>
#include <optional>
#include <vector>

namespace solvane {

namespace {

constexpr int smallest_exact_extent = 3;

struct measured_font {
    platform::font font;
    platform::font_metrics metrics;
};

// A font tag's metrics are kept until its style changes. The fonts measured last are kept beyond that, since a
// font's metrics are its own: text is laid out by giving one tag the font of each run in turn, and a text of
// equations changes it at every part, between a few fonts.
struct metrics_cache {
    const platform::surface* target = nullptr;
    int document = no_document;
    std::array<std::optional<platform::font_metrics>, font_tag_count> of_tag;
    std::array<std::optional<measured_font>, 4> recent;
    std::size_t next_recent = 0;
};

metrics_cache cache;

platform::surface& target_in_font(font_tag tag) {
    platform::surface& target = select_draw_target();
    target.state.font = get_style_font(tag);
    return target;
}

const platform::font_metrics& current_metrics() {
    const platform::surface* target = &select_draw_target();
    if (cache.target != target || cache.document != current_document())
        cache = {target, current_document(), {}};
    std::optional<platform::font_metrics>& metrics = cache.of_tag[font_tag_number(get_current_font())];
    if (metrics)
        return *metrics;
    const platform::surface& in_font = target_in_font(get_current_font());
    for (const std::optional<measured_font>& recent : cache.recent) {
        if (recent && recent->font == in_font.state.font)
            return *(metrics = recent->metrics);
    }
    metrics = in_font.metrics();
    cache.recent[cache.next_recent] = {in_font.state.font, *metrics};
    cache.next_recent = (cache.next_recent + 1) % cache.recent.size();
    return *metrics;
}

int visible_extent(int extent) {
    return extent < smallest_exact_extent ? extent + 1 : extent;
}

} // namespace

font_tag set_current_font(font_tag tag) {
    draw_state.current_font_tag = font_tag_from_number(font_tag_number(tag)).value_or(font_tag::variables);
    return draw_state.current_font_tag;
}

font_tag get_current_font() {
    return draw_state.current_font_tag;
}

namespace {

struct text_position {
    int row;
    int column;
};

std::vector<text_position> saved_text_positions;

} // namespace

void save_text_output_position() {
    saved_text_positions.push_back({draw_state.text_y, draw_state.text_x});
}

void restore_text_output_position() {
    if (saved_text_positions.empty())
        return;
    set_text_position(saved_text_positions.back().row, saved_text_positions.back().column);
    saved_text_positions.pop_back();
}

void set_text_position(int y, int x) {
    draw_state.text_y = y;
    draw_state.text_x = x;
}

void draw_text_run(std::string_view text) {
    draw_text(draw_state.text_x, draw_state.text_y, get_current_font(), text);
    int& along = get_current_font() == font_tag::rotated ? draw_state.text_y : draw_state.text_x;
    along += text_width(text);
}

void draw_text(int x, int y, font_tag tag, std::string_view text) {
    if (text.empty() || (draw_state.printing && !draw_state.band_has_text))
        return;
    platform::surface& target = target_in_font(tag);
    target.state.text_color = current_platform_color();
    target.state.text_background.reset();
    target.text({x, y}, text);
}

int text_width(std::string_view text) {
    return visible_extent(target_in_font(get_current_font()).text_width(text));
}

platform::rect text_ink(std::string_view text) {
    return target_in_font(get_current_font()).text_ink(text);
}

int text_height(std::string_view text) {
    return visible_extent(text.empty() ? 0 : current_metrics().height);
}

int font_height() {
    return current_metrics().height;
}

int font_ascent() {
    return current_metrics().ascent;
}

int font_descent() {
    return current_metrics().descent;
}

int font_internal_leading() {
    return current_metrics().internal_leading;
}

int font_char_width() {
    return current_metrics().average_width;
}

void invalidate_font_metrics() {
    cache.of_tag = {};
}

void forget_measured_fonts() {
    cache = {};
}

} // namespace solvane
