#pragma once

#include "platform/core/list.h"
#include "platform/render/material.h"

namespace korvanta::content::city {

/// The section numbers of the city's meshes, each drawn with the shared material of that place in `cityMaterials`.
enum Section {
    Plain,     ///< Vertex colours alone: kerbs, trims, props.
    Asphalt,   ///< Tiled every 6 m.
    Paving,    ///< Tiled every 4 m.
    Lawn,      ///< Tiled every 8 m.
    Markings,  ///< Road paint, laid on the asphalt.
    Windows,   ///< Walls of houses and flats, tiled every 12 m; lit windows glow at night.
    Glass,     ///< Towers, tiled 12 by 14 m; lit offices glow at night.
    ShopFront, ///< Ground floors, tiled 6 by 4.5 m from the pavement up.
    Lamp,      ///< Lamp glass and signs that glow at night, in their vertex colour.
    Sea,       ///< Water, tiled every 12 m.
    Sheet,     ///< Ribbed metal, tiled 2 m across.
    Cloth,     ///< Flags: two-sided, and they flutter where U is 1.
    Gloss,     ///< Painted metal that shines: containers' ends, railings, poles.
    sectionCount
};

/// Shared by every renderer of the city, so that the platform merges them by material.
const List<MaterialPtr>& cityMaterials();

/// How brightly the windows, lamps and signs glow: 0 by day, 1 at night. Every scene that uses them follows.
void lightCity(float glow);

} // namespace korvanta::content::city
