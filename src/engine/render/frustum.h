#pragma once

#include <array>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace engine {

/// The six planes round what a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection) {
        // A point is inside when -w <= x, y, z <= w in clip space; each of those tests is a sum of two rows.
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May say yes for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 centre = box.Center();
        const Vec3 half = box.HalfSize();
        for (const Vec4& plane : _planes) {
            const Vec3 normal(plane);
            if (glm::dot(normal, centre) + glm::dot(glm::abs(normal), half) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes{};
};

}  // namespace engine
