#pragma once

#include "platform/core/math.h"

#include <array>

namespace korvanta::inline render {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = transpose(viewProjection);
        for (std::size_t i = 0; i < 3; ++i) {
            planes[2 * i] = rows[3] + rows[i];
            planes[2 * i + 1] = rows[3] - rows[i];
        }
    }

    /// May be true for a box that lies just outside a corner.
    bool touches(const Bounds& box) const {
        if (box.empty()) return false;
        const Vec3 center = box.center(), half = box.size() * 0.5f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return dot(Vec3(plane), center) + dot(abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes; ///< Facing inwards.
};

/// 0 for a point inside the box.
inline float distanceTo(const Bounds& box, Vec3 point) { return distance(glm::clamp(point, box.min, box.max), point); }

inline Bounds boundsAround(Vec3 center, float radius) { return {center - radius, center + radius}; }

} // namespace korvanta::inline render
