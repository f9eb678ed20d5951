#pragma once

#include "content/models/people/human_skeleton.h"

namespace korvanta::content {

/// Near is about 3,000 triangles for a dressed figure, Far under 800.
enum class Detail { Near, Far };

/// An upright part of the body, as rounded cross-sections from the bottom up. A place on it is a height and a bearing:
/// degrees round from the front (0) past the figure's right (90).
struct Form {
    struct Girth {
        float y, halfWidth, front, back;
        bool nearOnly = false;
    };

    std::vector<Girth> girths;
    float x = 0;
    float squareness = 2; ///< 2 is an ellipse; more is boxier.

    Girth at(float y) const;
    /// `ease` is the distance off the surface.
    Vec3 point(float bearing, float y, float ease = 0) const;
    /// The point of the front that lies at (x, y) for someone who faces the figure.
    Vec3 onFront(Vec2 place, float ease = 0) const;
};

/// The measures that a body and everything that it wears are cut from. Limbs are those of the right side.
struct Anatomy {
    static constexpr float hipLine = 0.9f, crotch = 0.822f, neckLine = 1.462f;

    Anatomy(Sex bodySex, Detail level);

    Sex sex;
    Detail detail;
    Form head, trunk, arm, leg;
};

} // namespace korvanta::content
