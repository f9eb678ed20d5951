#pragma once

#include "avatar/look_tables.h"
#include "content/models/people/human_skeleton.h"
#include "platform/core/list.h"

namespace korvanta::inline scene {
class Resources;
}

namespace korvanta::content::creator {

/// The tags of what a creator model wears, for the looks to pick their meshes by.
namespace tags {
inline constexpr std::string_view skin = "AvatarSkin", hair = "AvatarHair";
}

/// The hair slots, then the garment slots, of both bodies.
enum HairSlot { hairSlot, browSlot, beardSlot, hairSlotCount };
enum ApparelSlot { topSlot, trousersSlot, socksSlot, shoesSlot, glassesSlot, apparelSlotCount };

List<avatar::HairTable> hairTables(Sex sex);
List<avatar::ApparelTable> apparelTables(Sex sex);
/// The six looks of the first-time panel, three men then three women, by their ownership names.
avatar::PresetTable presets();
/// The preset record of each body's first look.
const avatar::Vestara_CharacterData& preset(int index);

/// What the models look up by path: the plain print, and the creator's models themselves.
void defineCreatorResources(Resources& resources);

} // namespace korvanta::content::creator
