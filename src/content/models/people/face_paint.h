#pragma once

#include "content/models/people/human_skeleton.h"
#include "platform/render/mesh.h"

namespace korvanta::content {

/// A thin skin over the front of the head, from ear to ear and from under the mouth to the forehead, for freckles or
/// face paint. Its texture runs evenly: across with the bearing, and up with the height.
MeshPtr facePaintLayer(Sex sex);

} // namespace korvanta::content
