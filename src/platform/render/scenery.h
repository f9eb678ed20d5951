#pragma once

#include "platform/scene/object.h"

namespace korvanta::inline render {

/// Replaces the mesh renderers at and below `root` with a few static ones: one for each material in each square block
/// of `blockSize` metres. Levels of detail and draw distances are kept, and then count from the block.
/// Call it when the scenery has been built. The old renderers are left disabled; the new ones are children of `root`.
/// Those that are switched off, skinned or have overrides are left as they are.
void mergeScenery(Object& root, float blockSize = 64);

} // namespace korvanta::inline render
