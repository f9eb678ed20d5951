/*
 * Turns saved looks into JSON text and back, and keeps that text in one file of the data folder.
 * Writing runs from toText through a toJson for each record and property; reading runs from
 * parseSaveData, which checks the shape first, through characterFromJson to the same small list
 * helpers. SaveFile::read and resetSaveFile both move a file that does not parse aside before they
 * write a new one, and give up if the move fails. Key names are spelled out in each direction, so
 * a renamed key must change in both.
 */
#include "avatar/save_file.h"

#include "platform/core/log.h"
#include "platform/storage/json.h"

#include <algorithm>

namespace korvanta::avatar {

namespace {

Json toJson(const Vestara_Property& p) {
    return Json::Record{{"propertyName", p.propertyName},
                        {"stringValue", p.stringValue},
                        {"floatValue", p.floatValue},
                        {"materialIndex", p.materialIndex},
                        {"meshTag", p.meshTag}};
}

// Filled by position, in the order of the struct's members. A missing index becomes -1, which
// means every material, not the first one.
Vestara_Property propertyFromJson(const Json& json) {
    return {json["propertyName"].asString(), json["stringValue"].asString(), json["floatValue"].asFloat(0),
            json["materialIndex"].asInt(-1), json["meshTag"].asString()};
}

template <class T, class Convert> Json::Array arrayOf(const std::vector<T>& items, Convert convert) {
    Json::Array array;
    for (const T& item : items) array.push_back(convert(item));
    return array;
}

// The element type is whatever convert returns, so one helper serves properties, strings, ints and
// whole records.
template <class Convert> auto listOf(const Json& json, Convert convert) {
    std::vector<decltype(convert(json))> list;
    for (const Json& item : json.items()) list.push_back(convert(item));
    return list;
}

Json::Array properties(const std::vector<Vestara_Property>& list) {
    return arrayOf(list, [](const Vestara_Property& p) { return toJson(p); });
}

std::vector<Vestara_Property> properties(const Json& json) { return listOf(json, propertyFromJson); }

std::vector<std::string> strings(const Json& json) {
    return listOf(json, [](const Json& item) { return item.asString(); });
}

Json::Array strings(const std::vector<std::string>& list) {
    return arrayOf(list, [](const std::string& text) { return Json(text); });
}

// One element that is not a record rejects the whole file, so that read sets it aside instead of
// dropping that element. A null list is accepted.
bool isSaveShaped(const Json& root) {
    if (!root.isRecord()) return false;
    const Json& records = root["SavedCharacters"];
    return records.isNull() || (records.isArray() && std::ranges::all_of(records.items(), &Json::isRecord));
}

} // namespace

void saveProperty(std::vector<Vestara_Property>& properties, const Vestara_Property& p) {
    // Values play no part in the match: a weight saved as 0.2 and then as 0.7 leaves one entry,
    // 0.7, in its old position, while the same name under index 0 and index -1 stays two entries.
    const auto same = std::ranges::find_if(properties, [&](const Vestara_Property& q) { return q.sameIdentity(p); });
    if (same != properties.end())
        *same = p;
    else
        properties.push_back(p);
}

// Points into the vector itself, so edits through it change data, and adding or removing records
// can leave it dangling.
Vestara_CharacterData* findRecord(Vestara_SaveData& data, std::string_view name) {
    const auto found = std::ranges::find(data.SavedCharacters, name, &Vestara_CharacterData::CharacterName);
    return found == data.SavedCharacters.end() ? nullptr : &*found;
}

Json toJson(const Vestara_CharacterData& r) {
    return Json::Record{
        {"CharacterName", r.CharacterName},
        {"CharacterPrefab", r.CharacterPrefab},
        {"Blendshapes", properties(r.Blendshapes)},
        {"HairNames", strings(r.HairNames)},
        {"ApparelNames", strings(r.ApparelNames)},
        {"ApparelMaterials", arrayOf(r.ApparelMaterials, [](int m) { return Json(m); })},
        {"HairColor", properties(r.HairColor)},
        {"FloatProperties", properties(r.FloatProperties)},
        {"TextureProperties", properties(r.TextureProperties)},
        {"ColorProperties", properties(r.ColorProperties)},
    };
}

// Also filled by position: neighbouring members share types, so a changed member order in the
// struct could swap two lists here and still compile.
Vestara_CharacterData characterFromJson(const Json& json) {
    return {json["CharacterName"].asString(),
            json["CharacterPrefab"].asString(),
            properties(json["Blendshapes"]),
            strings(json["HairNames"]),
            strings(json["ApparelNames"]),
            listOf(json["ApparelMaterials"], [](const Json& item) { return item.asInt(); }),
            properties(json["HairColor"]),
            properties(json["FloatProperties"]),
            properties(json["TextureProperties"]),
            properties(json["ColorProperties"])};
}

std::string toText(const Vestara_SaveData& data) {
    const auto records = arrayOf(data.SavedCharacters, [](const Vestara_CharacterData& r) { return toJson(r); });
    return Json(Json::Record{{"SavedCharacters", records}}).toText(Json::Style::Pretty);
}

std::optional<Vestara_SaveData> parseSaveData(std::string_view text) {
    const std::optional<Json> root = Json::parse(text);
    if (!root || !isSaveShaped(*root)) return std::nullopt;
    return Vestara_SaveData{listOf((*root)["SavedCharacters"], characterFromJson)};
}

bool SaveFile::create() const { return files.write(saveFileName, toText({})); }

std::optional<Vestara_SaveData> SaveFile::read() const {
    if (!exists()) return std::nullopt;
    const std::optional<std::string> text = files.read(saveFileName, largestSaveFile);
    if (text)
        if (auto data = parseSaveData(*text)) return data;
    // Unreadable, too big or not ours: keep it for whoever wants to look, and start again.
    const auto moved = files.setAside(saveFileName);
    if (!moved) return std::nullopt; // Never written over.
    // Noted before create, so that setAsideName has the name even when the new file cannot be
    // written.
    setAside = *moved;
    log::warning("The avatar save file was damaged and is kept as " + *moved);
    if (!create()) return std::nullopt;
    // Empty data, unlike nullopt, tells the caller that a fresh file is in place.
    return Vestara_SaveData{};
}

bool SaveFile::write(const Vestara_SaveData& data) const { return files.write(saveFileName, toText(data)); }

bool resetSaveFile(const DataFolder& files) {
    if (!files.exists(saveFileName)) return SaveFile(files).create();
    const std::optional<std::string> text = files.read(saveFileName, largestSaveFile);
    const std::optional<Vestara_SaveData> data = text ? parseSaveData(*text) : std::nullopt;
    // Looks are saved only together with the first-run mark, so a file that holds some while the mark reads 0 has
    // outlived the preferences: the looks are the player's, and stay.
    if (data && !data->SavedCharacters.empty()) {
        log::warning("The avatar save file holds looks that the preferences do not know of, and is kept");
        return true;
    }
    // A file that parses but holds no records skips this step and is overwritten below.
    if (!data) {
        const auto moved = files.setAside(saveFileName);
        if (!moved) return false; // Never written over.
        log::warning("The avatar save file was damaged and is kept as " + *moved);
    }
    return files.write(saveFileName, R"({ "SavedCharacters": [] })");
}

} // namespace korvanta::avatar
