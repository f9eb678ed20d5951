/*
 * Turns a record into what is seen on the model: blend shapes, hair, garments and material
 * properties. ApplyCharacterVars runs the setters in that order, since the material setters reach
 * only meshes that are already worn. The setters by name find a table index for setHair or
 * setApparel, which replace the worn object, bind it to the body's skeleton and note the choice in
 * StoredCharacterData. The property setters choose their materials through getRelevantMaterials
 * and change the record only when asked to save. Nothing here writes the file.
 */
#include "avatar/character_customization.h"

#include "platform/scene/resources.h"

#include <algorithm>
#include <cmath>

namespace korvanta::avatar {

namespace {

/// What a garment without a print of its own shows.
constexpr std::string_view transparentTexture = "T_Transparent";

constexpr std::string_view mainTint = "_Tint", redTint = "_Tint_R", greenTint = "_Tint_G", blueTint = "_Tint_B";
constexpr std::string_view print = "_Print";
/// The creator's sliders keep height and width within a tenth of the model's.
constexpr float largestBodyScale = 2;

template <class T> bool inRange(int index, const std::vector<T>& items) {
    return index >= 0 && std::size_t(index) < items.size();
}

// Used on a piece just put on, so that it takes the body's shape. The finite test is needed
// because std::clamp in setBlendshape lets NaN through.
void applyShapes(Object& root, const std::vector<Vestara_Property>& shapes) {
    for (const Ref<BlendshapeManager>& manager : root.getAllInChildren<BlendshapeManager>())
        for (const Vestara_Property& shape : shapes)
            if (std::isfinite(shape.floatValue)) manager->setBlendshape(shape.propertyName, shape.floatValue);
}

} // namespace

// Selections

List<Ref<SkinnedMeshRenderer>> CharacterCustomization::getMeshByTag(const std::string& tag) {
    List<Ref<SkinnedMeshRenderer>> meshes;
    // Tags are searched in the whole world, so the isWithin test keeps out another avatar that has
    // the same tag.
    for (const Ref<Object>& tagged : world().findAllByTag(tag))
        if (tagged->isWithin(object()))
            for (const Ref<SkinnedMeshRenderer>& skin : tagged->getAllInChildren<SkinnedMeshRenderer>())
                meshes.push_back(skin);
    return meshes;
}

// An empty tag means the whole model, and a negative index means all materials of a mesh.
// Otherwise one material a mesh is taken, and meshes too short for the index are skipped: index 1
// on meshes with 3 and 1 materials finds one.
List<MaterialPtr> CharacterCustomization::getRelevantMaterials(int materialIndex, const std::string& meshTag) {
    const List<Ref<SkinnedMeshRenderer>> meshes =
        meshTag.empty() ? object().getAllInChildren<SkinnedMeshRenderer>() : getMeshByTag(meshTag);
    List<MaterialPtr> found;
    for (const Ref<SkinnedMeshRenderer>& skin : meshes) {
        const List<MaterialPtr> own = skin->ownMaterials();
        if (materialIndex < 0)
            for (const MaterialPtr& material : own) found.push_back(material);
        else if (materialIndex < own.count())
            found.push_back(own[materialIndex]);
    }
    return found;
}

// Searches depth first, beginning with the parent itself, so the root bone can match too; the
// first object of that name wins.
Ref<Object> CharacterCustomization::FindChildByName(std::string_view name, Object& parentObj) {
    if (parentObj.name() == name) return parentObj;
    for (Object* child : parentObj.children())
        if (const Ref<Object> found = FindChildByName(name, *child)) return found;
    return {};
}

// The whole look

void CharacterCustomization::ApplyCharacterVars(const Vestara_CharacterData& characterData, bool replaceData) {
    // A copy: the setters below write into the worn record, which may be the one given.
    const Vestara_CharacterData look = characterData;
    // LoadFromJSON passes false because it has already stored the record. Hair and garments take
    // their shapes from the stored record, not from this copy.
    if (replaceData) StoredCharacterData = look;
    for (const Vestara_Property& shape : look.Blendshapes)
        setBlendshapeByName(shape.propertyName, shape.floatValue, false);
    // Slots beyond the model's tables stay in the record, unworn.
    for (std::size_t slot = 0; slot < look.HairNames.size() && slot < HairTables.size(); ++slot)
        setHairByName(look.HairNames[slot], int(slot));
    for (std::size_t slot = 0; slot < look.ApparelNames.size() && slot < ApparelTables.size(); ++slot)
        setApparelByName(look.ApparelNames[slot], int(slot),
                         slot < look.ApparelMaterials.size() ? look.ApparelMaterials[slot] : 0);
    // These follow the garments because they reach only materials of worn meshes, and because a
    // saved colour must win over the tint that a colourway has just set.
    for (const Vestara_Property& p : look.TextureProperties) setTextureProperty(p, false);
    for (const Vestara_Property& p : look.FloatProperties) setFloatProperty(p, false);
    for (const Vestara_Property& p : look.ColorProperties)
        if (const auto color = parseHexColor(p.stringValue)) setColorProperty(p, *color, false);
    // The nearest DefaultCloth counts: first the model's own, then the search goes up through its
    // parents.
    Ref<DefaultCloth> defaults = get<DefaultCloth>();
    for (Ref<Object> above = object().parent(); !defaults && above; above = above->parent())
        defaults = above->get<DefaultCloth>();
    if (defaults && defaults->DefaultCloths) defaults->DefaultCloths->setActive(false);
}

void CharacterCustomization::setBlendshapeByName(const std::string& name, float value, bool save) {
    if (name.empty() || !std::isfinite(value)) return;
    for (const Ref<BlendshapeManager>& manager : object().getAllInChildren<BlendshapeManager>())
        manager->setBlendshape(name, value);
    if (save) saveProperty(StoredCharacterData.Blendshapes, {.propertyName = name, .floatValue = value});
}

// Hair and garments

Object& CharacterCustomization::wearIn(List<Ref<Object>>& objects, int slot, const Template& mesh) {
    Object& worn = world().instantiate(mesh, {.parent = object()});
    objects[slot] = worn;
    return worn;
}

void CharacterCustomization::dress(Object& worn, bool copyPose) {
    addBlendshapeManagers(worn);
    applyShapes(worn, StoredCharacterData.Blendshapes);
    // Every garment is cut to the one skeleton, so a pose copy is never needed: the bones are shared.
    (void)copyPose;
    rebindBones(worn);
}

// Makes a worn mesh move with the body by replacing its bones with those of the same name in the
// body's skeleton. Skin weights refer to bones by position, so an empty name or a missing bone
// keeps its place as an empty reference: names A, empty, C give three entries. Without a body or
// its root bone the piece keeps the bones it came with.
void CharacterCustomization::rebindBones(Object& worn) {
    if (!MainMesh || !MainMesh->rootBone) return;
    for (const Ref<SkinnedMeshRenderer>& skin : worn.getAllInChildren<SkinnedMeshRenderer>()) {
        if (!skin->mesh) continue;
        List<Ref<Object>> bones;
        for (const std::string& bone : skin->mesh->boneNames)
            bones.push_back(bone.empty() ? Ref<Object>{} : FindChildByName(bone, *MainMesh->rootBone));
        skin->rootBone = MainMesh->rootBone;
        skin->bones = std::move(bones);
    }
}

void CharacterCustomization::setHairByName(const std::string& name, int slot) {
    if (!HairTables.hasIndex(slot) || !HairTables[slot]) return;
    const auto& styles = HairTables[slot]->Hairstyles;
    const auto found = std::ranges::find(styles, name, &Hairstyle::Name);
    if (found != styles.end()) setHair(int(found - styles.begin()), slot);
}

// The checks come before the old hair is destroyed, so a bad slot or selection changes nothing. A
// style without a mesh leaves the slot bare but is still recorded.
void CharacterCustomization::setHair(int selection, int slot) {
    if (!HairTables.hasIndex(slot) || !HairTables[slot] || !HairObjects.hasIndex(slot)) return;
    const scrObj_Hair& table = *HairTables[slot];
    if (!inRange(selection, table.Hairstyles)) return;
    const Hairstyle& style = table.Hairstyles[selection];
    if (HairObjects[slot]) HairObjects[slot]->destroy();
    HairObjects[slot] = {};
    if (style.Mesh) dress(wearIn(HairObjects, slot, style.Mesh), style.AddCopyPoseScript);
    if (!table.ShadowMapProperty.empty())
        setTextureProperty({.propertyName = table.ShadowMapProperty}, false, style.ShadowMap);
    // A newly made mesh does not have the player's colour yet, so the slot's saved one is put on
    // again. padSlots first makes sure that HairColor and HairNames reach this slot.
    padSlots();
    Vestara_CharacterData& r = StoredCharacterData;
    if (const auto color = parseHexColor(r.HairColor[slot].stringValue))
        setHairColor(r.HairColor[slot], *color, slot, false);
    r.HairNames[slot] = style.Name;
}

void CharacterCustomization::setApparelByName(const std::string& name, int slot, int materialSelection) {
    if (!ApparelTables.hasIndex(slot) || !ApparelTables[slot]) return;
    const auto& items = ApparelTables[slot]->Items;
    const auto found = std::ranges::find(items, name, &Apparel::Name);
    if (found != items.end()) setApparel(int(found - items.begin()), slot, materialSelection);
}

// Works like setHair, with colourways added. An item with 3 colourways takes 0 to 2 and one with
// none takes only 0; other values return before the worn garment is destroyed.
void CharacterCustomization::setApparel(int selection, int slot, int materialSelection) {
    if (!ApparelTables.hasIndex(slot) || !ApparelTables[slot] || !ApparelObjects.hasIndex(slot)) return;
    const scrObj_Apparel& table = *ApparelTables[slot];
    if (!inRange(selection, table.Items)) return;
    const Apparel& item = table.Items[selection];
    // A colourway that the item does not have changes nothing.
    if (!item.Materials.empty() ? !inRange(materialSelection, item.Materials) : materialSelection != 0) return;
    if (ApparelObjects[slot]) ApparelObjects[slot]->destroy();
    ApparelObjects[slot] = {};
    if (item.Mesh) {
        Object& worn = wearIn(ApparelObjects, slot, item.Mesh);
        addBlendshapeManagers(worn);
        applyShapes(worn, StoredCharacterData.Blendshapes);
        // A print picked for a kind of garment stays on when the garment is changed, as the body's shape does.
        for (const Vestara_Property& p : std::vector(StoredCharacterData.TextureProperties))
            if (!p.meshTag.empty() && worn.hasTag(p.meshTag)) setTextureProperty(p, false);
        if (!item.Materials.empty()) {
            const auto& chosen = item.Materials[materialSelection].MaterialDefinitions;
            const std::size_t defined = item.Materials.front().MaterialDefinitions.size();
            for (const Ref<SkinnedMeshRenderer>& skin : worn.getAllInChildren<SkinnedMeshRenderer>()) {
                const List<MaterialPtr> own = skin->ownMaterials();
                // Stops at the shortest of three counts: with 4 materials on the mesh, 2
                // definitions in the first colourway and 3 in the chosen one, materials 0 and 1
                // are tinted.
                for (int j = 0; j < own.count() && std::size_t(j) < defined && std::size_t(j) < chosen.size(); ++j) {
                    const Vestara_Apparel_Material_Definition& d = chosen[j];
                    Material& m = *own[j];
                    m.setColor(mainTint, d.MainTint);
                    m.setColor(redTint, d.TintR);
                    m.setColor(greenTint, d.TintG);
                    m.setColor(blueTint, d.TintB);
                    m.setTexture(print, d.Print ? d.Print : resources().find<Texture>(transparentTexture));
                }
            }
        }
        rebindBones(worn);
    }
    // An item with a height offset below 0 leaves the foot bones alone, so it does not undo what
    // the shoes have set. 0 does count, and clears an earlier lift.
    if (item.FootOffset.HeightOffset >= 0)
        for (const Ref<TransformBone>& bone : object().getAllInChildren<TransformBone>(Search::IncludeInactive))
            bone->SetOffset(item.FootOffset);
    // The mask is not saved as a property, since it follows from the item and is set again with
    // it.
    if (!table.MaskProperty.empty()) setTextureProperty({.propertyName = table.MaskProperty}, false, item.Mask);
    padSlots();
    StoredCharacterData.ApparelNames[slot] = item.Name;
    StoredCharacterData.ApparelMaterials[slot] = materialSelection;
}

// Material properties

void CharacterCustomization::setTextureProperty(const Vestara_Property& p, bool save, TexturePtr t) {
    // Paths are looked up in the resource table, never on the disk.
    if (!t && !p.stringValue.empty()) t = resources().find<Texture>(p.stringValue);
    for (const MaterialPtr& material : getRelevantMaterials(p.materialIndex, p.meshTag))
        material->setTexture(p.propertyName, t);
    // The record gets the property with its texture name, not the texture handed in as t.
    if (save) saveProperty(StoredCharacterData.TextureProperties, p);
}

void CharacterCustomization::setFloatProperty(const Vestara_Property& p, bool save) {
    if (!std::isfinite(p.floatValue)) return;
    for (const MaterialPtr& material : getRelevantMaterials(p.materialIndex, p.meshTag))
        material->setNumber(p.propertyName, p.floatValue);
    // Height and Width go to the bones as well as to the materials. Both bounds below are strict:
    // 1.05 scales the body, while 0 and 2 do not.
    const bool height = p.propertyName == "Height", width = p.propertyName == "Width";
    // A body of no size, turned inside out or twice its model's size is not a look.
    if ((height || width) && p.floatValue > 0 && p.floatValue < largestBodyScale)
        for (const Ref<ScaleCharacter>& scaler : object().getAllInChildren<ScaleCharacter>(Search::IncludeInactive))
            height ? scaler->SetHeight(p.floatValue) : scaler->SetWidth(p.floatValue);
    if (save) saveProperty(StoredCharacterData.FloatProperties, p);
}

// p is taken by value because its text is replaced by the colour's hex form, which
// ApplyCharacterVars parses when the look is put on again.
void CharacterCustomization::setColorProperty(Vestara_Property p, Color c, bool save) {
    for (const MaterialPtr& material : getRelevantMaterials(p.materialIndex, p.meshTag))
        material->setColor(p.propertyName, c);
    p.stringValue = toHex(c, true);
    if (save) saveProperty(StoredCharacterData.ColorProperties, p);
}

// Slot -1 stands for the whole head of hair: the tint property comes from table 0, and with 3
// slots a save fills all three stored colours. The first call does not save, as hair colours are
// kept by slot in HairColor and not in ColorProperties.
void CharacterCustomization::setHairColor(const Vestara_Property& p, Color color, int slot, bool save) {
    setColorProperty(p, color, false);
    const int tableSlot = slot == -1 ? 0 : slot;
    if (HairTables.hasIndex(tableSlot) && HairTables[tableSlot] && !HairTables[tableSlot]->TintProperty.empty())
        for (const MaterialPtr& material : getRelevantMaterials(-1, ""))
            material->setColor(HairTables[tableSlot]->TintProperty, color);
    if (!save) return;
    padSlots();
    Vestara_Property stored = p;
    stored.stringValue = toHex(color, true);
    auto& colors = StoredCharacterData.HairColor;
    if (slot == -1)
        std::ranges::fill(colors, stored);
    else if (slot >= 0 && std::size_t(slot) < colors.size())
        colors[slot] = stored;
}

} // namespace korvanta::avatar
