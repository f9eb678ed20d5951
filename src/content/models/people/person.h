#pragma once

#include "content/models/people/wardrobe.h"
#include "content/palette.h"
#include "platform/core/random.h"
#include "platform/render/light_effects.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace korvanta::content {

/// The colours of a piece's Main, Trim and Extra sections.
struct Dyes {
    Color main = colors::white, trim = palette::cloth::white, extra = palette::cloth::charcoal;
};

/// All that tells one person from another.
struct Look {
    struct Worn {
        Slot slot;
        std::string name;
        Dyes dyes; ///< Hair and beards take their main colour from `hair`.
    };
    struct Shape {
        std::string name; ///< One of blendShapeNames.
        float weight = 1;
    };

    Sex sex = Sex::Male;
    Color skin = palette::skins[1], hair = palette::hair::brown, eyes = rgb(0x6B4426);
    std::vector<Worn> worn;
    std::vector<Shape> shapes;
};

/// Six hand-picked people: three men, then three women.
const List<Look>& stockLooks();
/// Someone for a crowd.
Look randomLook(Random& random);

/// A look baked into one mesh for near and one for far, each a single draw call. Share it between people.
struct Figure {
    explicit Figure(const Look& look);

    Sex sex;
    MeshPtr near, far;
};

// Both add the skeleton ("Hips") and the meshes below `model`, with the soles at its origin. An Animator with
// humanSkeleton(sex), on `model` or above it, brings them to life.

/// For people who never change their clothes.
SkinnedMeshRenderer& addFigure(Object& model, const Figure& figure);
/// For people who do: the whole body, which is returned, and each worn thing are children with meshes of their own.
SkinnedMeshRenderer& addDressedBody(Object& model, const Look& look);

/// The soft shadow on the ground under someone who stands or walks, for `person`, the object with the soles at its
/// origin that moves them.
BlobShadow& addPersonShadow(Object& person);

/// One more child of `model` with a piece's mesh, bound to the bones below `model` and with a material for each dye.
SkinnedMeshRenderer& addPiece(Object& model, std::string_view name, MeshPtr mesh, const Dyes& dyes);

} // namespace korvanta::content
