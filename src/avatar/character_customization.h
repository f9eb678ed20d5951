#pragma once

#include "avatar/look_tables.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace korvanta::avatar {

/// The customiser of one rigged avatar model: it wears a record, dresses the model from its tables, and loads and
/// saves its record in the save file.
class CharacterCustomization final : public Behaviour {
public:
    Ref<SkinnedMeshRenderer> MainMesh; ///< The body; its root bone is the skeleton that hair and garments follow.
    Ref<Object> UI;                    ///< The creator's screen, which rebinds to this model; may be empty.
    std::string CharacterName;         ///< The record that it loads and saves.
    bool Autoload = false;
    List<HairTable> HairTables;
    List<Ref<Object>> HairObjects;
    List<ApparelTable> ApparelTables;
    List<Ref<Object>> ApparelObjects;
    PresetTable Presets;
    Vestara_CharacterData StoredCharacterData;
    std::string SavePath;

    // The save file

    void createSaveFile();
    void LoadFromJSON();
    /// False when the file could not be written; it is then as it was.
    bool SaveToJSON();
    void setCharacterName(const std::string& newName);
    void CopyCharacterData(const std::string& CharacterName1, const std::string& CharacterName2);
    /// Makes a character under `parent` from a saved record; empty when there is none.
    Ref<Object> InstantiateCharacter(const std::string& name, Object& parent);

    // Putting the look on

    /// Prepares the model and loads its record. Again, it only reloads.
    void Initialize();
    void ApplyCharacterVars(const Vestara_CharacterData& characterData, bool replaceData);
    void setBlendshapeByName(const std::string& name, float value, bool save);
    void setHairByName(const std::string& name, int slot);
    void setHair(int selection, int slot);
    void setApparelByName(const std::string& name, int slot, int materialSelection);
    void setApparel(int selection, int slot, int materialSelection);
    /// Without a texture, the one that `p.stringValue` names in the resource table.
    void setTextureProperty(const Vestara_Property& p, bool save, TexturePtr t = {});
    void setFloatProperty(const Vestara_Property& p, bool save);
    void setColorProperty(Vestara_Property p, Color c, bool save);
    void setHairColor(const Vestara_Property& p, Color color, int slot, bool save);
    List<MaterialPtr> getRelevantMaterials(int materialIndex, const std::string& meshTag);
    List<Ref<SkinnedMeshRenderer>> getMeshByTag(const std::string& tag);
    static Ref<Object> FindChildByName(std::string_view name, Object& parentObj);

    // Locks of garments

    /// Shows the price badge of a garment's button when it is locked.
    void CheckCost(const std::string& name, int slot, int materialSelection, Object& Button, const std::string& Gender);
    /// After a garment is put on: offers a locked one for unlocking, saves a free one.
    void checkifLocked(const std::string& name, int slot, int materialSelection, const std::string& Gender);
    /// The lock key of an item and colourway; empty when the table has no such item.
    std::string lockKey(const std::string& name, int slot, int materialSelection, const std::string& Gender) const;

private:
    void awake() override;
    void onEnable() override;
    void start() override;

    void padSlots();
    void addBlendshapeManagers(Object& root);
    void dress(Object& worn, bool copyPose);
    void rebindBones(Object& worn);
    Object& wearIn(List<Ref<Object>>& objects, int slot, const Template& mesh);

    bool initialized = false;
};

/// The blend shapes of one skinned mesh, by name.
class BlendshapeManager final : public Behaviour {
public:
    std::vector<std::string> blendshapeNames;
    Ref<SkinnedMeshRenderer> mesh;

    void parseBlendshapes();
    void setBlendshape(const std::string& name, float value);
};

/// Grows or shrinks a bone with the body's height and width, or keeps a child bone from growing as much.
class ScaleCharacter final : public Behaviour {
public:
    enum class ScaleMode { Scale, CounterScale };

    Vec3 TargetScale{1};
    float Height = 1, Width = 1, CounterScaleLerp = 0.5f;
    ScaleMode Mode = ScaleMode::Scale;

    void SetHeight(float h);
    void SetWidth(float w);

private:
    void lateUpdate() override;
};

/// A foot bone that records how far the shoes lift or turn it.
class TransformBone final : public Behaviour {
public:
    enum class BoneAxis { X, Y, Z };
    enum class OffsetMode { Height, FootRotation, BallRotation };

    Vec3 offset{0};
    BoneAxis Axis = BoneAxis::Y;
    OffsetMode Mode = OffsetMode::Height;

    void SetOffset(const FootOffset& f);
};

/// Names the clothes that a model shows until a look is put on.
class DefaultCloth final : public Behaviour {
public:
    Ref<Object> DefaultCloths;
};

/// Gives textures a mip-map bias when it starts: below 0 keeps a fine pattern crisp when it is seen small.
class MipBiasAdjust final : public Behaviour {
public:
    List<TexturePtr> Textures;
    List<float> MipBias; ///< One a texture; a texture without one keeps its bias.

private:
    void start() override {
        for (int i = 0; i < Textures.count() && i < MipBias.count(); ++i)
            if (Textures[i]) Textures[i]->mipBias = MipBias[i];
    }
};

} // namespace korvanta::avatar
