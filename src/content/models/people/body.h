#pragma once

#include "content/models/people/tailor.h"

namespace korvanta::content {

/// What clothes hide, as heights. Skin that is hidden is left out to save triangles; it would not show if it were
/// there.
struct Cover {
    float chestTo = 0;  ///< A top, from the waist up.
    float armsFrom = 2; ///< Sleeves, from the shoulders down.
    float legsFrom = 2; ///< Trousers, from the waist down.
    float feetTo = 0;   ///< Shoes or socks, from the soles up.

    Cover with(const Cover& other) const;
};

/// The skin and the face.
MeshPtr bodyMesh(Sex sex, Detail detail = Detail::Near, const Cover& cover = {});

} // namespace korvanta::content
