#pragma once

#include "content/models/mesh_builder.h"
#include "content/models/people/skinning.h"

namespace korvanta::content {

/// The sections of a person's meshes. The first three are tinted by their materials, over greys in the mesh; the last
/// keeps the mesh's own colours. On the body they are the skin, the brows and the irises.
enum class Dye { Main, Trim, Extra, None };
inline constexpr int dyeCount = 4;

/// A height that may differ with the bearing: a hem, a neckline, a hairline.
struct Edge {
    Edge(float level) : heights{level} {}
    /// Evenly spaced from the front round to the back; both sides are alike.
    Edge(std::initializer_list<float> frontToBack) : heights(frontToBack) {}

    float at(float bearing) const;
    Edge raised(float by) const;

    std::vector<float> heights;
};

/// The part of a form that a layer of skin, cloth or hair covers.
struct Cut {
    Edge from = 0, to = 2; ///< Kept within the form.
    float ease = 0;        ///< Metres off the skin. What is worn outside needs at least 4 mm more.
    bool hemmed = true;    ///< The edges turn in to the skin, so that the layer has a thickness.
    Vec2 bearings{-180, 180};
    std::function<float(float bearing, float y)> bulk; ///< More ease, place by place.
};

/// The skull of the standing figure, as an ellipsoid, which hair and hats are fitted to.
inline constexpr Vec3 skullCenter{0, 1.655f, -0.003f}, skullRadii{0.112f, 0.121f, 0.12f};

/// A place above the skull: degrees round from the front, degrees up from the level of the brows, and metres out.
struct SkullPoint {
    float bearing, elevation, lift;
};

/// Builds a mesh round the standing figure: the body itself, or anything that it wears. Any shape of the MeshBuilder
/// will do once its region is set; the methods here set their own, and follow the anatomy.
class Tailor : public MeshBuilder {
public:
    Tailor(Sex sex, Detail detail);

    const Anatomy anatomy;

    bool isNear() const { return anatomy.detail == Detail::Near; }
    bool isFemale() const { return anatomy.sex == Sex::Female; }
    /// For the sides of a round shape: far figures get about half.
    int sides(int near) const { return isNear() ? near : std::max(near / 2, 4); }
    Tailor& on(Region region);
    Tailor& dye(Dye dye, float shade = 1) { return tint(dye, colors::white.shaded(shade)); }
    Tailor& tint(Dye dye, Color color);
    Tailor& fixed(Color color) { return tint(Dye::None, color); }

    /// A layer on any form. `columns` is for a whole turn.
    Tailor& wrap(const Form& form, const Cut& cut, int columns);
    Tailor& head(const Cut& cut) { return on(Region::Head).wrap(anatomy.head, cut, sides(16)); }
    Tailor& trunk(const Cut& cut) { return on(Region::Body).wrap(anatomy.trunk, cut, trunkColumns()); }
    /// Both. A cut that reaches the top goes on over the shoulders.
    Tailor& arms(const Cut& cut);
    /// Both. A cut that reaches the top joins a trunk of the same ease at the hips.
    Tailor& legs(const Cut& cut);
    /// Both. `sole` is the height of the band that is dyed Trim.
    Tailor& feet(float ease, float sole = 0);
    /// A small flat motif on the front of a form, given as (x, y).
    Tailor& patch(const Form& form, const Outline& outline, float ease);
    /// A line along the front of a form, as wide at each point as `widths` says (the last holds for the rest).
    Tailor& stripe(const Form& form, const Outline& line, const std::vector<float>& widths, float ease);
    /// A tuft of hair that curves from its root past `bend` to a point. Far figures do without.
    Tailor& lock(SkullPoint root, SkullPoint bend, SkullPoint tip, float width);
    /// A tube with a radius for each point, closed by a radius of 0: a finger, a ponytail.
    Tailor& taper(const Path& path, const std::vector<float>& radii, int sideCount);

    /// Skinned, with blend shapes, and with a section for each dye.
    MeshPtr finishPiece();

private:
    int trunkColumns() const { return isNear() ? 12 : 8; }
    std::vector<Path> rowsOf(const Form& form, const Cut& cut, const std::vector<float>& bearings) const;

    std::vector<Region> regions;
    Region current = Region::Body;
};

Vec3 onSkull(SkullPoint point);

} // namespace korvanta::content
