#pragma once

#include "avatar/save_file.h"
#include "platform/render/texture.h"
#include "platform/scene/template.h"

#include <memory>

namespace korvanta::avatar {

/// One hairstyle or beard of a hair table. A style without a mesh is "none".
struct Hairstyle {
    Template Mesh;
    std::string Name;
    TexturePtr ShadowMap;
    bool AddCopyPoseScript = false;
    Sprite Icon;
};

/// The styles of one hair slot.
struct scrObj_Hair {
    std::vector<Hairstyle> Hairstyles;
    std::string ShadowMapProperty; ///< Takes the style's shadow map on every material of the model.
    std::string TintProperty;      ///< Takes the hair colour on every material of the model.
};

/// How far a pair of shoes lifts the feet. A negative height means they do not.
struct FootOffset {
    float HeightOffset = -1, FootRotation = 0, BallRotation = 0;
};

/// The tints and print of one material of a garment.
struct Vestara_Apparel_Material_Definition {
    Color MainTint = colors::white, TintR = colors::white, TintG = colors::white, TintB = colors::white;
    TexturePtr Print;
};

/// A colourway: a definition for each material of the garment, and its own price.
struct Vestara_Apparel_Material_Collection {
    std::string Label; ///< "None" is never locked.
    std::vector<Vestara_Apparel_Material_Definition> MaterialDefinitions;
    int Cost = 0;
    Sprite Icon;
};

/// One garment of an apparel table. One without a mesh takes the slot off.
struct Apparel {
    Template Mesh;
    std::string Name, DisplayName;
    bool AddCopyPoseScript = false;
    TexturePtr Mask;
    avatar::FootOffset FootOffset;
    std::vector<Vestara_Apparel_Material_Collection> Materials;
    Sprite Icon;
    int Cost = 0;
    bool isUniform = false;
};

/// The garments of one apparel slot.
struct scrObj_Apparel {
    std::vector<Apparel> Items;
    std::string MaskProperty;
    std::string Label; ///< The slot's name on screen.
};

/// Looks to start from, by record name. The first is the fallback.
struct scrObj_Presets {
    std::vector<Vestara_CharacterData> Presets;
};

using HairTable = std::shared_ptr<const scrObj_Hair>;
using ApparelTable = std::shared_ptr<const scrObj_Apparel>;
using PresetTable = std::shared_ptr<const scrObj_Presets>;

} // namespace korvanta::avatar
