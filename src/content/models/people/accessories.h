#pragma once

#include "content/models/people/human_skeleton.h"
#include "platform/render/mesh.h"

// What the hero wears over his clothes and can change in the street: hats, bags, a mask, a motorbike helmet. Each is
// rigid, for one bone to carry, and lies where it sits on the standing figure: its object goes at minus the bone's
// joint, below the bone.
namespace korvanta::content::accessories {

/// The hats that can be worn, from the first after bare-headed.
enum class Hat { Cap, Beanie, BucketHat, Fedora, CowboyHat, Beret, Headband, TopHat, BackwardCap };
inline constexpr int hatCount = 9;
/// Carried on the chest bone, apart from the waist pack on the hips.
enum class Bag { Backpack, Messenger, WaistPack };
inline constexpr int bagCount = 3;

/// Coloured in `main`, with a band, a peak or a pompom in `trim`.
MeshPtr hatMesh(Hat hat, Color main, Color trim);
MeshPtr bagMesh(Bag bag, Color main, Color trim);
bone::Index bagBone(Bag bag);
MeshPtr helmetMesh(Color shell, Color visor);
/// A scarf over the mouth and nose, which a print covers from the wearer's right cheek to the left.
MeshPtr faceMaskMesh(Sex sex);

} // namespace korvanta::content::accessories
