// A surface that writes what is drawn on it as a metafile.
#pragma once

#include "graphics/pictures/wmf.h"
#include "platform/surface.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace solvane {

class wmf_recorder final : public platform::surface {
public:
    // A sized recording states its extent, and so scales to the box that it is played into.
    enum class sizing { own_size, sized };

    // The corner of `area` becomes (0, 0) of the metafile.
    wmf_recorder(const platform::rect& area, sizing kind);

    // Ends the recording.
    [[nodiscard]] std::string finish();

    void clip(const platform::rect& area, platform::clip_shape shape) override;
    [[nodiscard]] platform::extent size() const override { return area_.size(); }
    void polyline(std::span<const platform::point> points) override;
    void curve(std::span<const platform::fine_point> points) override;
    void fill_tile(std::span<const platform::fine_point> corners, platform::color fill) override;
    void fill_curves(std::span<const std::vector<platform::fine_point>> outlines, platform::color fill) override;
    void polygon(std::span<const platform::point> points) override;
    void polygons(std::span<const std::vector<platform::point>> outlines) override;
    void rectangle(const platform::rect& area) override;
    void ellipse(const platform::rect& bounds) override;
    void arc(const platform::rect& bounds, platform::point start, platform::point end,
             platform::arc_shape shape) override;
    void text(platform::point baseline, std::string_view characters) override;
    void draw_image(const platform::rect& target, const platform::image& picture) override;

private:
    using point_list = std::vector<platform::point>;

    // A pen, a brush or a font in the player's table.
    struct selected_object {
        std::optional<int> slot;
        std::string parameters;
    };

    void on_save() override;
    void on_restore() override;

    void put(wmf::function code, std::initializer_list<int> parameters);
    void put_box(wmf::function code, const platform::rect& area);
    void put_polyline(const point_list& points);
    void put_polygons(const std::vector<point_list>& outlines);
    void set(wmf::function code, const std::string& parameters);
    void state_raster_mode_brought_back(const std::string& restored);
    void select(selected_object& current, wmf::function create, const std::string& parameters);
    void use_fine_units(bool fine);
    void prepare(const platform::pen& pen, const platform::brush& brush, bool fine);

    // Lengths, like places, go through the state's mapping: a picture played into the recording keeps its shape.
    [[nodiscard]] double scale_across() const;
    [[nodiscard]] double scale_down() const;
    [[nodiscard]] int across(int logical_length) const;
    [[nodiscard]] int down(int logical_length) const;
    [[nodiscard]] platform::extent device_font_size() const;
    [[nodiscard]] std::string advances(std::string_view characters) const;
    [[nodiscard]] platform::point placed(platform::point logical) const;
    [[nodiscard]] platform::rect placed(const platform::rect& logical) const;
    [[nodiscard]] point_list placed(std::span<const platform::point> points) const;
    [[nodiscard]] point_list finely_placed(std::span<const platform::fine_point> points, double shift) const;

    platform::rect area_;
    // Coordinates are whole numbers, so the units are made this much smaller for what lies between pixels.
    int fineness_;
    bool fine_ = false;
    std::string records_;
    std::vector<bool> slots_in_use_;
    selected_object pen_;
    selected_object brush_;
    selected_object font_;
    // The parameters last written for each setting.
    std::vector<std::pair<wmf::function, std::string>> settings_;
    // For each save: whether it is in the metafile, which only needs those that a clip follows, and the raster mode
    // that the metafile's restore of it brings back.
    struct saved_level {
        bool written = false;
        std::string raster_mode;
    };
    std::vector<saved_level> saves_;
    // The parameters of the raster mode in force where the records end.
    std::string raster_mode_in_force_;
};

} // namespace solvane
