#pragma once

#include "avatar/look_tables.h"
#include "content/models/people/human_skeleton.h"
#include "platform/core/list.h"

#include <array>

namespace korvanta::inline scene {
class Resources;
}

namespace korvanta::content::creator {

/// The tags of what a creator model wears, for the looks to pick their meshes by.
namespace tags {
inline constexpr std::string_view skin = "AvatarSkin", hair = "AvatarHair";
/// The layer over the face, and the tops that take a print.
inline constexpr std::string_view face = "AvatarFace", top = "AvatarTop";
} // namespace tags

/// The resource paths of what can be painted on: details of the face, and prints of a top with their trims, each in
/// the order of the creator's options. "" is plain.
namespace paints {
inline constexpr std::string_view noFaceDetail = "T_Transparent";
inline constexpr std::array<std::string_view, 4> faceDetails{noFaceDetail, "T_Face_Freckles", "T_Face_Blush",
                                                             "T_Face_Paint"};
inline constexpr std::array<std::string_view, 4> faceDetailNames{"None", "Freckles", "Blush", "Face paint"};
inline constexpr std::array<std::string_view, 5> prints{"", "T_Print_Stripes", "T_Print_Checks", "T_Print_Dots",
                                                        "T_Print_Camouflage"};
inline constexpr std::array<std::string_view, 5> printTrims{"", "", "T_Print_Checks_Fine", "", "T_Print_Camouflage"};
} // namespace paints

/// The hair slots, then the garment slots, of both bodies.
enum HairSlot { hairSlot, browSlot, beardSlot, hairSlotCount };
enum ApparelSlot { topSlot, trousersSlot, socksSlot, shoesSlot, glassesSlot, apparelSlotCount };

/// Whether the items have the pictures that the creator's menus show; the playing scenes do without.
enum class Icons { Drawn, None };
List<avatar::HairTable> hairTables(Sex sex, Icons icons = Icons::Drawn);
List<avatar::ApparelTable> apparelTables(Sex sex, Icons icons = Icons::Drawn);
/// The six looks of the first-time panel, three men then three women, by their ownership names.
avatar::PresetTable presets();
/// The preset record of each body's first look.
const avatar::Vestara_CharacterData& preset(int index);

/// What the models look up by path: the plain print, and the creator's models themselves.
void defineCreatorResources(Resources& resources);

} // namespace korvanta::content::creator
