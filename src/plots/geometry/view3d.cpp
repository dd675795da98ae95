// The projection of 3-D plots.
#include "plots/geometry/view3d.h"

#include <array>
#include <cmath>
#include <numbers>

namespace solvane {
namespace {

// Maps 3-D points to flat positions and depths by a parallel projection. The constructor brings
// both angles into 0 to 359 and keeps their sines and cosines for the later calls. place() sets
// the centre and scales, which project() alone uses, so depths and unscaled extents can be asked
// for before it. The angles also give an octant, which picks a row from the two axis tables.
constexpr int quarter_turn = 90;
constexpr int half_turn = 180;
constexpr int full_turn = 360;
constexpr int quadrants = 4;

// Indexed by (octant - 1) % 4. Keep this table and the next complementary: each axis is true in
// exactly one of them, so it is drawn once.
constexpr std::array<box_axes, quadrants> behind_by_quadrant{
    {{true, true, true}, {true, false, false}, {false, false, false}, {false, true, true}}};
constexpr std::array<box_axes, quadrants> in_front_by_quadrant{
    {{false, false, false}, {false, true, true}, {true, true, true}, {true, false, false}}};

// The remainder of a negative number is not positive in C++, hence the second step: -30 gives -30,
// then 330.
int within_turn(int degrees) {
    return (degrees % full_turn + full_turn) % full_turn;
}

// Both are exactly 0 where they should be, so that a view from straight above shows no height at all.
double sine(int degrees) {
    return degrees % half_turn == 0 ? 0 : std::sin(degrees * std::numbers::pi / half_turn);
}

double cosine(int degrees) {
    // Reduced first so that adding the quarter turn cannot overflow. At 90 this asks for the sine
    // of 180, which is exactly 0.
    return sine(within_turn(degrees) + quarter_turn);
}

} // namespace

double length(const vector3& a) {
    return std::hypot(a.x, a.y, a.z);
}

vector3 light_direction(int azimuth, int elevation) {
    return {cosine(azimuth) * cosine(elevation), sine(azimuth) * cosine(elevation), sine(elevation)};
}

view3d::view3d(int rotation_degrees, int tilt_degrees)
    : rotation_(within_turn(rotation_degrees)), tilt_(within_turn(tilt_degrees)), cos_rotation_(cosine(rotation_)),
      sin_rotation_(sine(rotation_)), cos_tilt_(cosine(tilt_)), sin_tilt_(sine(tilt_)) {}

void view3d::place(plot_point centre, double scale_x, double scale_y) {
    centre_ = centre;
    scale_x_ = scale_x;
    scale_y_ = scale_y;
}

// A larger z gives a smaller y. At rotation 90 and tilt 90, the point (1, 0, 0) lands one vertical
// scale beyond the centre in y.
plot_point view3d::project(const vector3& point) const {
    const double across = cos_rotation_ * point.x - sin_rotation_ * point.y;
    const double toward = cos_rotation_ * point.y + sin_rotation_ * point.x;
    return {centre_.x + scale_x_ * across, centre_.y + scale_y_ * (toward * sin_tilt_ - cos_tilt_ * point.z)};
}

double view3d::depth(const vector3& point) const {
    return dot(point, {cos_tilt_ * sin_rotation_, cos_tilt_ * cos_rotation_, sin_tilt_});
}

double view3d::projected_width(const vector3& sides) const {
    return std::abs(sides.y * sin_rotation_) + std::abs(sides.x * cos_rotation_);
}

double view3d::projected_height(const vector3& sides) const {
    const double toward = std::abs(sides.y * cos_rotation_) + std::abs(sides.x * sin_rotation_);
    return toward * std::abs(sin_tilt_) + std::abs(sides.z * cos_tilt_);
}

int view3d::rotation_quadrant() const {
    if (rotation_ <= half_turn)
        return rotation_ <= quarter_turn ? 0 : 1;
    return rotation_ < half_turn + quarter_turn ? 2 : 3;
}

// Past a tilt of 90 the view is upside down, which counts as half a turn more. Rotation 10 with
// tilt 200 gives quadrant 2, then octant 1 + 2 + 4 = 7.
int view3d::octant() const {
    const bool upside_down = tilt_ > quarter_turn && tilt_ < half_turn + quarter_turn;
    const int quadrant = (rotation_quadrant() + (upside_down ? 2 : 0)) % quadrants;
    return 1 + quadrant + (tilt_ > half_turn ? quadrants : 0);
}

box_axes view3d::axes_behind() const {
    return behind_by_quadrant[(octant() - 1) % quadrants];
}

box_axes view3d::axes_in_front() const {
    return in_front_by_quadrant[(octant() - 1) % quadrants];
}

} // namespace solvane
