/*
 * Loads an avatar's record, has it put on the model and writes it back, and holds the small
 * components through which a look reaches bones and blend shapes. Initialize prepares managers and
 * slots, then LoadFromJSON picks a record and hands it to ApplyCharacterVars. StoredCharacterData
 * is the shared state: the setters change it in memory, and SaveToJSON puts it into the file. A
 * save reads the whole file, replaces or adds one record and writes everything back.
 */
#include "avatar/character_customization.h"

#include "avatar/creator_manager.h"
#include "avatar/ui_binder.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

#include <algorithm>

namespace korvanta::avatar {

// Life

void CharacterCustomization::awake() { SavePath = files().path().string() + std::string(saveFileName); }

void CharacterCustomization::onEnable() {
    if (const auto manager = characterCustomizationManager::instance) manager->customizer = *this;
}

void CharacterCustomization::start() {
    if (Autoload) Initialize();
}

// The order matters: setHair and setApparel ignore a slot that HairObjects or ApparelObjects
// lacks, and a blend shape reaches only meshes with a manager, so both must be ready before the
// record is loaded.
void CharacterCustomization::Initialize() {
    // A second call only loads again: the model has its managers and its slots already.
    if (!initialized) {
        initialized = true;
        addBlendshapeManagers(object());
        HairObjects.resize(HairTables.size());
        ApparelObjects.resize(ApparelTables.size());
    }
    LoadFromJSON();
    if (UI)
        if (const auto binder = UI->get<Vestara_UI_Util>()) binder->InitilaizeAgain();
}

// Meshes that have a manager are skipped, so this can run again, as it does for hair and garments
// put on later.
void CharacterCustomization::addBlendshapeManagers(Object& root) {
    for (const Ref<SkinnedMeshRenderer>& skin : root.getAllInChildren<SkinnedMeshRenderer>()) {
        Object& holder = skin->object();
        if (holder.get<BlendshapeManager>()) continue;
        holder.add<BlendshapeManager>().parseBlendshapes();
    }
}

// The save file

void CharacterCustomization::createSaveFile() {
    if (!SaveFile(files()).create()) log::problem("The avatar save file cannot be written");
}

// Grows the record to the model's slots and never shrinks it, so slots saved beyond the model's
// tables survive. With 3 hair slots, 1 saved name becomes 3, two of them empty, while 5 stay 5.
void CharacterCustomization::padSlots() {
    Vestara_CharacterData& r = StoredCharacterData;
    const auto hairSlots = std::size_t(HairObjects.count()), apparelSlots = std::size_t(ApparelObjects.count());
    if (r.HairNames.size() < hairSlots) r.HairNames.resize(hairSlots);
    if (r.HairColor.size() < hairSlots) r.HairColor.resize(hairSlots);
    if (r.ApparelNames.size() < apparelSlots) r.ApparelNames.resize(apparelSlots);
    if (r.ApparelMaterials.size() < apparelSlots) r.ApparelMaterials.resize(apparelSlots, 0);
}

void CharacterCustomization::LoadFromJSON() {
    const SaveFile file(files());
    if (!file.ensure()) log::problem("The avatar save file cannot be created");
    if (CharacterName.empty()) return;
    std::optional<Vestara_SaveData> data = file.read();
    // A saved record wins, then the preset of the same name, then the first preset; with none of
    // these the record in memory is kept.
    if (Vestara_CharacterData* saved = data ? findRecord(*data, CharacterName) : nullptr) {
        StoredCharacterData = std::move(*saved);
    } else if (Presets && !Presets->Presets.empty()) {
        const auto& presets = Presets->Presets;
        const auto preset = std::ranges::find(presets, CharacterName, &Vestara_CharacterData::CharacterName);
        // The table is never changed: the record is a copy.
        StoredCharacterData = preset != presets.end() ? *preset : presets.front();
        // The first preset may have another name, and SaveToJSON would then add the record under
        // that one.
        StoredCharacterData.CharacterName = CharacterName;
    }
    padSlots();
    ApplyCharacterVars(StoredCharacterData, false);
}

bool CharacterCustomization::SaveToJSON() {
    const SaveFile file(files());
    if (!file.ensure() || CharacterName.empty()) return false;
    Vestara_SaveData data = file.read().value_or(Vestara_SaveData{});
    // InstantiateCharacter looks up the template by this name.
    StoredCharacterData.CharacterPrefab = object().name();
    if (Vestara_CharacterData* saved = findRecord(data, CharacterName))
        *saved = StoredCharacterData;
    else
        data.SavedCharacters.push_back(StoredCharacterData);
    if (file.write(data)) return true;
    log::problem("The avatar could not be saved");
    return false;
}

// Both names change together: SaveToJSON searches by the first and writes the second into the
// file.
void CharacterCustomization::setCharacterName(const std::string& newName) {
    CharacterName = newName;
    StoredCharacterData.CharacterName = newName;
}

void CharacterCustomization::CopyCharacterData(const std::string& CharacterName1, const std::string& CharacterName2) {
    const SaveFile file(files());
    if (!file.exists()) return log::debug("Save file does not exist.");
    std::optional<Vestara_SaveData> data = file.read();
    const Vestara_CharacterData* source = data ? findRecord(*data, CharacterName1) : nullptr;
    if (!source) return log::debug("CharacterName1 not found in save data.");
    if (Vestara_CharacterData* target = findRecord(*data, CharacterName2)) {
        const std::string name = target->CharacterName;
        *target = *source;
        target->CharacterName = name;
    }
    if (!file.write(*data)) log::problem("The avatar save file cannot be written");
}

Ref<Object> CharacterCustomization::InstantiateCharacter(const std::string& name, Object& parent) {
    const SaveFile file(files());
    if (!file.exists()) return {};
    std::optional<Vestara_SaveData> data = file.read();
    const Vestara_CharacterData* record = data ? findRecord(*data, name) : nullptr;
    if (!record) return {};
    // Only what the resource table holds can be made.
    const std::shared_ptr<Template> recipe = resources().find<Template>(record->CharacterPrefab);
    if (!recipe) return {};
    // Made inactive so that the name and Autoload are set before the character is switched on;
    // Initialize then loads it here, and start does not load it again.
    Object& character = world().instantiate(*recipe, {.parent = parent, .inactive = true});
    if (const auto customizer = character.getInChildren<CharacterCustomization>(Search::IncludeInactive)) {
        customizer->CharacterName = name;
        customizer->Autoload = false;
        character.setActive(true);
        customizer->Initialize();
    } else {
        character.setActive(true);
    }
    return character;
}

// Components of the model

void BlendshapeManager::parseBlendshapes() {
    mesh = get<SkinnedMeshRenderer>();
    blendshapeNames.clear();
    if (!mesh || !mesh->mesh) return;
    for (const BlendShape& shape : mesh->mesh->blendShapes) blendshapeNames.push_back(shape.name);
}

// A name that this mesh lacks is ignored, since a shape is sent to the body, hair and garments
// alike. The place in the list serves as the mesh's shape index, so the order from
// parseBlendshapes must stay.
void BlendshapeManager::setBlendshape(const std::string& name, float value) {
    const auto found = std::ranges::find(blendshapeNames, name);
    if (found == blendshapeNames.end() || !mesh) return;
    // The creator's sliders reach one full weight either way; a stored weight beyond is no look that it makes.
    mesh->setBlendShapeWeight(int(found - blendshapeNames.begin()),
                              std::clamp(value, -1.f, 1.f) * SkinnedMeshRenderer::fullWeight);
}

// z carries the height, x and y the width times the height: with Width 0.9, a height of 1.1 gives
// {0.99, 0.99, 1.1}. SetWidth reaches the same result, so either may be called first.
void ScaleCharacter::SetHeight(float h) {
    Height = h;
    TargetScale = {Width * h, Width * h, h};
}

void ScaleCharacter::SetWidth(float w) {
    Width = w;
    TargetScale = {Height * w, Height * w, Height};
}

void ScaleCharacter::lateUpdate() {
    if (Mode == ScaleMode::Scale) return void(object().setLocalScale(TargetScale));
    // k lies between the full height and 1: with z 1.1 and CounterScaleLerp 0.5 it is 1.05. The
    // parts of TargetScale are divisors below and must not be 0; setFloatProperty passes on only
    // sizes above 0.
    const float k = TargetScale.z + (1 - TargetScale.z) * clamp01(CounterScaleLerp);
    object().setLocalScale({k / TargetScale.z, k / TargetScale.y, k / TargetScale.x});
}

void TransformBone::SetOffset(const FootOffset& f) {
    const float value = Mode == OffsetMode::Height         ? f.HeightOffset
                        : Mode == OffsetMode::FootRotation ? f.FootRotation
                                                           : f.BallRotation;
    // The other two axes are cleared: a HeightOffset of 0.05 on axis Y gives {0, 0.05, 0}.
    offset = Vec3{0};
    offset[int(Axis)] = value;
}

} // namespace korvanta::avatar
