#pragma once

#include "platform/storage/data_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace korvanta::inline storage {
class Json;
}

namespace korvanta::avatar {

inline constexpr std::string_view saveFileName = "/Vestara.json";
/// A bigger file is not ours: it is set aside unread.
inline constexpr std::size_t largestSaveFile = 4 << 20;

/// One value of a look: a blend-shape weight, or a material property on some of the model's meshes.
struct Vestara_Property {
    std::string propertyName; ///< Blend-shape name, or material property name.
    std::string stringValue;  ///< Texture resource path, or colour text RRGGBBAA.
    float floatValue = 0;
    int materialIndex = -1; ///< -1 for every material of each selected mesh.
    std::string meshTag;    ///< Empty for every skinned mesh of the character.

    /// Whether the two name the same value, so that a list keeps one of them.
    bool sameIdentity(const Vestara_Property& other) const {
        return propertyName == other.propertyName && materialIndex == other.materialIndex && meshTag == other.meshTag;
    }
};

/// One saved avatar: a look under a name. The preset tables hold the same records.
struct Vestara_CharacterData {
    std::string CharacterName, CharacterPrefab;
    std::vector<Vestara_Property> Blendshapes;
    std::vector<std::string> HairNames, ApparelNames; ///< One a slot; "" where nothing is chosen.
    std::vector<int> ApparelMaterials;                ///< The colourway of each apparel slot.
    std::vector<Vestara_Property> HairColor;          ///< One a hair slot.
    std::vector<Vestara_Property> FloatProperties, TextureProperties, ColorProperties;
};

/// The record of the avatar that the player plays, which the creator saves and the playing scenes put on.
inline constexpr std::string_view savedCharacter = "SavedCharacter";

/// The whole save file.
struct Vestara_SaveData {
    std::vector<Vestara_CharacterData> SavedCharacters;
};

/// Replaces the entry of `properties` with the identity of `p`, or appends `p`.
void saveProperty(std::vector<Vestara_Property>& properties, const Vestara_Property& p);
/// The first record of that name, or null.
Vestara_CharacterData* findRecord(Vestara_SaveData& data, std::string_view name);

Json toJson(const Vestara_CharacterData& record);
/// Missing fields and fields of another type read as their defaults.
Vestara_CharacterData characterFromJson(const Json& json);
/// Pretty-printed, with every field in its order.
std::string toText(const Vestara_SaveData& data);
/// Nothing for text that is not JSON or not a root with a list of records.
std::optional<Vestara_SaveData> parseSaveData(std::string_view text);

/// The avatar save file in the data folder.
class SaveFile {
public:
    explicit SaveFile(const DataFolder& folder) : files(folder) {}

    bool exists() const { return files.exists(saveFileName); }
    /// Writes an empty root over whatever is there. False when it cannot be written.
    bool create() const;
    /// Creates the file when it is missing, once. False when there is still none.
    bool ensure() const { return exists() || create(); }
    /// Nothing when there is no file. A damaged one is set aside under another name and a new one is started, so
    /// that it reads as empty.
    std::optional<Vestara_SaveData> read() const;
    /// Replaces the whole file; after a failure the old one is still whole.
    [[nodiscard]] bool write(const Vestara_SaveData& data) const;
    /// The last file set aside, if any.
    const std::string& setAsideName() const { return setAside; }

private:
    const DataFolder& files;
    mutable std::string setAside;
};

/// Leaves the save file with no avatars in it, unless it holds some: those stay. A damaged file is set aside first.
/// False when it cannot be written.
[[nodiscard]] bool resetSaveFile(const DataFolder& files);

} // namespace korvanta::avatar
