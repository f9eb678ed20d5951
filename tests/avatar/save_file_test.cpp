/*
 * Checks the avatar save data first as text and then as a file on disk. The text tests send
 * records through toText() and parseSaveData() and look at field order, defaults and the replacing
 * of properties. The file tests give SaveFile a temporary folder, so they can damage or rewrite
 * the file freely, and check that a read yields usable data either way.
 */
#include "avatar/save_file.h"
#include "platform/storage/json.h"
#include "platform/storage/temporary_folder.h"

#include <gmock/gmock.h>

namespace korvanta::avatar {
namespace {

// Keeps the order in which the record yields its fields, which lets ElementsAre check the order as
// well as the names.
std::vector<std::string> fieldNames(const Json& record) {
    std::vector<std::string> names;
    for (const auto& [name, value] : record.fields()) names.push_back(name);
    return names;
}

TEST(AvatarSaveFile, WritesEveryFieldInItsOrder) {
    // The empty second hair name must come back as an entry of its own; dropping it would shift
    // the names that follow.
    Vestara_CharacterData record{.CharacterName = "SavedCharacter", .HairNames = {"Curls", ""}};
    record.ColorProperties.push_back({"_Tint", "FACCACFF", 0, 0, "AvatarSkin"});
    const std::string text = toText({{record}});
    EXPECT_THAT(text, testing::HasSubstr("\n")) << "pretty-printed";
    const Json saved = Json::parse(text).value()["SavedCharacters"].items().at(0);
    EXPECT_THAT(fieldNames(saved), testing::ElementsAre("CharacterName", "CharacterPrefab", "Blendshapes", "HairNames",
                                                        "ApparelNames", "ApparelMaterials", "HairColor",
                                                        "FloatProperties", "TextureProperties", "ColorProperties"));
    EXPECT_THAT(fieldNames(saved["ColorProperties"].items().at(0)),
                testing::ElementsAre("propertyName", "stringValue", "floatValue", "materialIndex", "meshTag"));
    const Vestara_CharacterData back = parseSaveData(text).value().SavedCharacters.at(0);
    EXPECT_EQ(back.HairNames, record.HairNames);
    EXPECT_EQ(back.ColorProperties.at(0).meshTag, "AvatarSkin");
}

// An empty blendshape reads with material index -1, so an absent index cannot be taken for
// material 0. An empty record list is valid data, not damage.
TEST(AvatarSaveFile, MissingFieldsReadAsTheirDefaults) {
    const auto data = parseSaveData(R"({"SavedCharacters": [{"CharacterName": "A", "Blendshapes": [{}]}]})");
    ASSERT_TRUE(data);
    const Vestara_CharacterData& record = data->SavedCharacters.at(0);
    EXPECT_EQ(record.CharacterName, "A");
    EXPECT_TRUE(record.HairNames.empty());
    EXPECT_EQ(record.Blendshapes.at(0).materialIndex, -1);
    EXPECT_TRUE(parseSaveData(R"({ "SavedCharacters": [] })").value().SavedCharacters.empty());
}

// The Hair and Skin entries share name and material index and differ in mesh tag, so both stay.
// The third call matches the first entry and overwrites its value in position 0 instead of adding
// a third.
TEST(AvatarSaveFile, ALookPropertyIsKeptOncePerIdentity) {
    std::vector<Vestara_Property> list;
    saveProperty(list, {"_Tint", "000000FF", 0, 0, "Hair"});
    saveProperty(list, {"_Tint", "FFFFFFFF", 0, 0, "Skin"});
    saveProperty(list, {"_Tint", "FF0000FF", 0, 0, "Hair"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].stringValue, "FF0000FF");
    EXPECT_EQ(list[1].stringValue, "FFFFFFFF");
}

TEST(AvatarSaveFile, ADamagedFileIsSetAsideAndANewOneStarted) {
    // Well-formed JSON whose padding alone is as long as the limit, so the size is the one reason
    // to refuse it.
    const std::string tooBig = R"({"SavedCharacters": [], "Padding": ")" + std::string(largestSaveFile, 'x') + "\"}";
    const std::pair<const char*, std::string> damaged[] = {
        {"not JSON", "{ \"SavedCharacters\": ["},
        {"an array at the root", "[1, 2]"},
        {"records that are no list", R"({"SavedCharacters": 5})"},
        {"a record that is a number", R"({"SavedCharacters": [3]})"},
        {"over 4 MB", tooBig},
    };
    for (const auto& [what, text] : damaged) {
        TemporaryFolder folder;
        const DataFolder files(folder.path());
        // Writes through the folder directly, since SaveFile would produce well-formed text.
        ASSERT_TRUE(files.write(saveFileName, text));
        const SaveFile file(files);
        const auto data = file.read();
        ASSERT_TRUE(data) << what;
        EXPECT_TRUE(data->SavedCharacters.empty()) << what;
        ASSERT_FALSE(file.setAsideName().empty()) << what;
        // The limit is doubled for this read because the oversized case is longer than
        // largestSaveFile.
        EXPECT_EQ(files.read(file.setAsideName(), largestSaveFile * 2), text) << what << ": kept whole";
        EXPECT_TRUE(parseSaveData(files.read(saveFileName).value())) << what << ": a new file";
    }
}

TEST(AvatarSaveFile, SavingAgainReplacesTheRecordInPlace) {
    TemporaryFolder folder;
    const DataFolder files(folder.path());
    const SaveFile file(files);
    ASSERT_TRUE(file.ensure());
    Vestara_SaveData data = file.read().value();
    data.SavedCharacters = {{.CharacterName = "MaleWhite"}, {.CharacterName = "SavedCharacter"}};
    ASSERT_TRUE(file.write(data));
    data = file.read().value();
    // findRecord() points into data itself, so the edit is part of what the next write saves. The
    // name must exist, as the pointer is used unchecked.
    findRecord(data, "MaleWhite")->HairNames = {"Buzz"};
    ASSERT_TRUE(file.write(data));
    const Vestara_SaveData back = file.read().value();
    ASSERT_EQ(back.SavedCharacters.size(), 2u);
    EXPECT_EQ(back.SavedCharacters[0].HairNames, std::vector<std::string>{"Buzz"});
    // No name here means that none of the reads took the file for damaged.
    EXPECT_TRUE(file.setAsideName().empty());
}

} // namespace
} // namespace korvanta::avatar
