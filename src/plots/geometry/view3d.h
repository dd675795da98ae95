// The parallel projection of 3-D plots: a rotation about the vertical axis, then a tilt toward the viewer.
#pragma once

#include "plots/geometry/plot_point.h"

namespace solvane {

struct vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

[[nodiscard]] constexpr vector3 operator-(const vector3& a, const vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

[[nodiscard]] constexpr vector3 operator+(const vector3& a, const vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

[[nodiscard]] constexpr vector3 operator/(const vector3& a, double divisor) {
    return {a.x / divisor, a.y / divisor, a.z / divisor};
}

[[nodiscard]] constexpr double dot(const vector3& a, const vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

[[nodiscard]] constexpr vector3 cross(const vector3& a, const vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[nodiscard]] double length(const vector3& a);

// The unit vector at these angles, in degrees.
[[nodiscard]] vector3 light_direction(int azimuth, int elevation);

// Which of the three axes, the edges of the data's box at its least corner, are drawn on one side of the surface.
struct box_axes {
    bool x = false;
    bool y = false;
    bool z = false;
};

class view3d {
public:
    view3d(int rotation_degrees, int tilt_degrees);

    // Where the origin lands, and how many pixels a unit is across and up.
    void place(plot_point centre, double scale_x, double scale_y);

    [[nodiscard]] plot_point project(const vector3& point) const;

    // Larger is nearer to the viewer.
    [[nodiscard]] double depth(const vector3& point) const;

    // The width and height, in units, of the picture of a box with these sides.
    [[nodiscard]] double projected_width(const vector3& sides) const;
    [[nodiscard]] double projected_height(const vector3& sides) const;

    // Quarter of the rotation, 0 to 3.
    [[nodiscard]] int rotation_quadrant() const;

    // From which eighth of space the plot is seen, 1 to 8.
    [[nodiscard]] int octant() const;
    [[nodiscard]] box_axes axes_behind() const;
    [[nodiscard]] box_axes axes_in_front() const;

private:
    int rotation_; // degrees, 0 to 359
    int tilt_;
    double cos_rotation_;
    double sin_rotation_;
    double cos_tilt_;
    double sin_tilt_;
    plot_point centre_;
    double scale_x_ = 1;
    double scale_y_ = 1;
};

} // namespace solvane
