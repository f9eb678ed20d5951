#pragma once

#include "platform/render/mesh.h"

// The things that stand in the city's streets, each made once and shared. They stand on their origin and face +Z;
// sections are those of `cityMaterials`.
namespace korvanta::content::city::props {

/// A near mesh and, where it pays, a far one with the same sections.
struct Model {
    MeshPtr near, far;
};

/// Its arm reaches over the road along +Z; the lamp hangs at `lampHeight`, `lampReach` out.
inline constexpr float lampHeight = 7.2f, lampReach = 1.6f;
const Model& streetLamp();
const Model& tree(int variant);
inline constexpr int treeVariants = 3;
const Model& bench();
const Model& bin();
/// A round sign on a post; the number is its speed limit, or 0 for a blue round sign.
const Model& speedSign(int limit);
const Model& streetNameSign();
/// The signals face +Z and hang over the road from an arm along +X.
const Model& trafficLight();
/// The frame of a billboard whose face, `billboardSize` wide and high, stands `billboardLift` up, facing +Z.
inline constexpr float billboardLift = 4.5f;
inline constexpr Vec2 billboardSize{12, 6};
const Model& billboardFrame();
/// A billboard's printed face, in section 0, to be drawn with a poster's material.
const Model& billboardPanel();
inline constexpr float flagHeight = 10;
const Model& flagpole();
/// The cloth of a flag, 3 by 2 m, with U running from the pole to the free end; in the colours given.
MeshPtr flagCloth(Color first, Color second, Color third);
const Model& fountain();
const Model& bollard();
const Model& crane();

// The two sets of roadside things of the road styles.
const Model& hydrant();
const Model& mailbox();
const Model& warningSign();
const Model& teaStall(int variant);
const Model& planter();
const Model& stripedBarrier();

// Harbour and stunts.
/// Twenty feet long along Z, on its origin.
inline constexpr Vec3 containerSize{2.44f, 2.59f, 6.06f};
const Model& container(int colour);
/// Rises along +Z from the ground to `height` over `length`.
MeshPtr rampMesh(float width, float length, float height);
const Model& cone();
const Model& tyreStack();

} // namespace korvanta::content::city::props
