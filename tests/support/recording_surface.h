// A surface with fixed metrics that notes what is drawn on it, so that no test of layout depends on a font's pixels.
#pragma once

#include "platform/surface.h"

#include <string>
#include <vector>

namespace solvane::test {

enum class primitive { clip, polyline, polygon, rectangle, ellipse, arc, text, image };

struct drawn_item {
    primitive kind;
    // In device units. A rectangle or the bounds of a shape give two corners; an arc adds its start and end.
    std::vector<platform::point> points;
    std::string text;
    platform::surface_state state;
};

// In a font of height h every character is (h + 1) / 2 wide, the ascent is h and the descent h / 4. A character's ink
// stands from the baseline to the ascent and fills its width but for the last column, as letters keep a little room
// after themselves; an italic one leans past its width by a fifth of the ascent. A blank leaves no ink.
class recording_surface final : public platform::surface {
public:
    explicit recording_surface(platform::extent size = {800, 600}) : size_(size) {}

    std::vector<drawn_item> items;

    [[nodiscard]] std::vector<drawn_item> items_of(primitive kind) const;
    [[nodiscard]] std::vector<std::string> texts() const;

    void clip(const platform::rect& area, platform::clip_shape shape) override;
    [[nodiscard]] platform::extent size() const override { return size_; }
    void polyline(std::span<const platform::point> points) override;
    void polygon(std::span<const platform::point> points) override;
    void rectangle(const platform::rect& area) override;
    void ellipse(const platform::rect& bounds) override;
    void arc(const platform::rect& bounds, platform::point start, platform::point end,
             platform::arc_shape shape) override;
    void text(platform::point baseline, std::string_view characters) override;
    [[nodiscard]] int text_width(std::string_view characters) const override;
    [[nodiscard]] platform::font_metrics metrics() const override;
    [[nodiscard]] platform::rect text_ink(std::string_view characters) const override;
    void draw_image(const platform::rect& target, const platform::image& picture) override;

private:
    void on_save() override {}
    void on_restore() override {}
    void note(primitive kind, std::vector<platform::point> points, std::string_view characters = {});

    platform::extent size_;
};

} // namespace solvane::test
