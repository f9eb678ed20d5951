#pragma once

#include "content/models/people/anatomy.h"
#include "platform/render/mesh.h"

namespace korvanta::content {

/// What a vertex belongs to. With its position that decides its bones and its blend shapes, so whatever is worn bends
/// and swells exactly as the skin below it does. Head and all after it move with the head.
enum class Region { Body, Skirt, Arm, Head, Eye, Brow, Nose, Mouth, Ear };

/// The blend shapes of every mesh of a person. Those of the face also take negative weights.
inline constexpr std::array blendShapeNames{"Heavy",      "Slim",       "Muscular",   "JawWidth",
                                            "Cheeks",     "ChinLength", "EyeSize",    "EyeSpacing",
                                            "BrowHeight", "NoseSize",   "MouthWidth", "EarSize"};

/// Gives a mesh that was built round the standing figure its bones, weights and blend shapes.
void skinToFigure(Mesh& mesh, const std::vector<Region>& regions, const Anatomy& anatomy);

} // namespace korvanta::content
