#include "avatar/save_file.h"
#include "platform/scene/scenes.h"
#include "platform/storage/png_codec.h"
#include "platform/storage/preference_file.h"
#include "support/playthrough.h"

#include <cfloat>
#include <climits>
#include <regex>

namespace korvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view livery = "Livery_00.png", settingsFile = "settings.json";
constexpr std::string_view prefsFile = PreferenceFile::name, prefsCopy = PreferenceFile::copyName;
const std::string avatarFile = std::string(avatar::saveFileName.substr(1));

/// What a player who has played a while has stored beside what the first run writes: a choice in each list that the
/// game reads back by number, a painted car, coins and settings.
const std::pair<std::string_view, std::variant<int, float>> progress[] = {
    {"Money", 4321},
    {"whichcar", 0},
    {"currentcar", 0},
    {"CarSelected", 0},
    {"level", 3},
    {"parkinglevel", 2},
    {"parkinglevelonetap", 2},
    {"audionumber", 2},
    {"Quality", 2},
    {"MusicVolume", 0.5f},
    {"currentcharactor", 0},
    {"shirttext", 1},
    {"hats", 1},
    {"bagsvalue", 1},
    {"masktext", 1},
    {"AvatarNumber", 2},
    {"0spoiler", 1},
    {"0unlockspoiler", 2},
    {"0bodykit", 1},
    {"0unlockbodykit", 1},
    {"0rim", 1},
    {"0unlockrim", 2},
    {"0wheel", 1},
    {"0unlockwheel", 2},
    {"bodycolor0", 3},
    {"defaultcolor0", 1},
    {"0R", 0.2f},
    {"0G", 0.4f},
    {"0B", 0.6f},
    {"neoncolor0", 2},
    {"0neonlight", 1},
    {"0Rneon", 0.9f},
    {"flagselected0", 2},
    {"0flagUnlocked", 1},
    {"bodytexture0", 2},
    {"platebodycolor", 2},
    {"set", 3},
    {"0customtexture", 1},
    {"0Livery", 99},
    {"cheat_car", 5},
    {"0_FrontCamber", 4},
    {"wheel_size", 1.2f},
    {"buyonce", 3},
    {"currentscore", 2},
};

/// A JSON document with every whole number and every real replaced; a record or list keeps its shape.
Json everyNumber(const Json& value, const Json& whole, const Json& real) {
    if (value.isInteger()) return whole;
    if (value.isNumber()) return real;
    if (value.isArray()) {
        Json::Array items;
        for (const Json& item : value.items()) items.push_back(everyNumber(item, whole, real));
        return items;
    }
    if (!value.isRecord()) return value;
    Json::Record fields;
    for (const auto& [name, field] : value.fields()) fields.emplace_back(name, everyNumber(field, whole, real));
    return fields;
}

std::string noise(std::size_t size) {
    Random random(size);
    std::string bytes(std::max<std::size_t>(size, 64), '\0');
    for (char& c : bytes) c = static_cast<char>(random.bits());
    return bytes;
}

/// What is done to the stored files: to their numbers, or to the bytes of some of them.
struct Damage {
    std::string name;
    std::function<std::string(std::string_view)> change; ///< The new bytes of a file, from its old ones.
    std::vector<std::string_view> files;                 ///< Empty: the numbers of every JSON file.
    bool readable = false; ///< Still what the game writes, only with values that it would not write.
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

Damage numbers(std::string name, Json whole, Json real, std::vector<std::string_view> files = {}) {
    const bool readable = !files.empty();
    return {std::move(name),
            [whole, real](std::string_view text) {
                return everyNumber(Json::parse(text).value_or(Json{}), whole, real).toText(Json::Style::Pretty);
            },
            std::move(files), readable};
}

/// The preferences with one stored key holding what no preference is; the last good copy is left whole.
Damage oneKeyHolding(std::string name, Json held) {
    return {std::move(name),
            [held](std::string_view text) {
                Json::Record fields = Json::parse(text).value_or(Json{}).fields();
                for (auto& [key, value] : fields)
                    if (key == "Money") value = held;
                return Json(std::move(fields)).toText(Json::Style::Pretty);
            },
            {prefsFile}};
}

std::vector<Damage> bytesOf(std::string_view what, std::vector<std::string_view> files) {
    const std::string name(what);
    return {
        {name + "CutShort", [](std::string_view bytes) { return std::string(bytes.substr(0, bytes.size() / 2)); },
         files},
        {name + "Emptied", [](std::string_view) { return std::string(); }, files},
        {name + "FilledWithNoise", [](std::string_view bytes) { return noise(bytes.size()); }, files},
    };
}

std::vector<Damage> damages() {
    std::vector<Damage> all = {
        numbers("EveryNumberAtMinusOne", -1, -1.5),
        numbers("EveryNumberTheLargest", INT_MAX, double(FLT_MAX)),
        numbers("EveryNumberAText", "7", "0.5"),
        numbers("EveryPreferenceZero", 0, 0.0, {prefsFile, prefsCopy}),
        {"PreferencesOfAnotherShape",
         [](std::string_view) { return std::string("[1, 2, 3]"); },
         {prefsFile, prefsCopy}},
        oneKeyHolding("AStoredKeyHoldingNothing", Json{}),
        oneKeyHolding("AStoredKeyHoldingAList", Json::Array{675}),
        oneKeyHolding("AStoredKeyHoldingARecord", Json::Record{{"Money", 675}}),
        {"SettingsNumberBeyondADouble",
         [](std::string_view) { return std::string("{\n  \"remote\": {\"ingame_ads_ram_android\": 1.5e+9999}\n}"); },
         {settingsFile}},
        {"SettingsRemoteValueOf64Bits",
         [](std::string_view) { return std::string(R"({"remote": {"ingame_ads_ram_android": 9223372036854775807}})"); },
         {settingsFile},
         true},
    };
    for (auto [what, files] :
         {std::pair<std::string_view, std::vector<std::string_view>>{"Preferences", {prefsFile, prefsCopy}},
          {"AvatarFile", {avatarFile}},
          {"Livery", {livery}},
          {"Settings", {settingsFile}}})
        for (Damage& damage : bytesOf(what, files)) all.push_back(std::move(damage));
    return all;
}

/// A player's data folder, damaged, and the game started on it to the menu and then to the city.
class DamagedStore : public Playthrough, public testing::WithParamInterface<Damage> {
protected:
    DamagedStore() { options.device.reachable = false; }

    fs::path at(std::string_view name) const { return dataFolder.path() / name; }
    std::string bytesOf(std::string_view name) const { return readFile(at(name)).value_or("(missing)"); }

    /// A first run through the creator to the city, and then some progress and a painted car.
    void liveIn() {
        toTheCity();
        quit();
        for (const auto& [key, value] : progress) std::visit([&, key = key](auto held) { store(key, held); }, value);
        prefs().flush();
        ASSERT_TRUE(replaceFile(at(livery), encodePng(Bitmap({64, 64}, {250, 200, 20, 255}))));
        ASSERT_TRUE(replaceFile(at(settingsFile), R"({"privacy_policy_url": "https://example.org/privacy"})"));
    }

    /// The record of the avatar that plays, as text.
    std::string playedAvatar() const {
        std::optional<avatar::Vestara_SaveData> data = avatar::parseSaveData(bytesOf(avatarFile));
        const avatar::Vestara_CharacterData* played =
            data ? avatar::findRecord(*data, avatar::savedCharacter) : nullptr;
        return played ? toJson(*played).toText() : "(none)";
    }

    void store(std::string_view key, int value) { prefs().setInt(key, value); }
    void store(std::string_view key, float value) { prefs().setFloat(key, value); }

    void damage(const Damage& what) {
        std::vector<std::string_view> files = what.files;
        if (files.empty()) files = {prefsFile, prefsCopy, avatarFile};
        quit();
        prefs(); // Opens the folder, so that nothing of the game writes while it is damaged.
        for (const std::string_view name : files) ASSERT_TRUE(replaceFile(at(name), what.change(bytesOf(name))));
        damaged.clear();
        for (const std::string_view name : files) damaged[std::string(name)] = bytesOf(name);
    }

    void expectNoCountBelowZero() {
        for (const std::string& text : texts())
            EXPECT_FALSE(std::regex_search(text, std::regex(R"((^|\s)-\d)"))) << "a count below 0: " << text;
    }

    /// Past the creator if the game sends the player there, to the menu and on to the city.
    void toTheCity() {
        launch();
        const Scenes& scenes = world().scenes();
        waitUntil("the menu or the creator", [&] {
            return !scenes.isBusy() && (scenes.active().name() == "menu" || scenes.active().name() == "creator");
        });
        avatarOnArrival = bytesOf(avatarFile);
        if (scenes.active().name() == "creator") {
            wait(1.5f);
            tap(canTap("Save and play") ? "Save and play" : "Done");
        }
        waitForScene("menu");
        wait(2);
        expectNoCountBelowZero();
        for (const std::string_view page : {"Garage", "Three-car garage", "Levels", "Settings", "Daily reward"}) {
            tap(page);
            wait(1.5f);
            if (canTap("Enter the workshop")) tap("Enter the workshop");
            expectNoCountBelowZero();
            tap("Back");
            wait(1);
        }
        tap("Open world");
        waitForScene("openworld");
        waitUntil("the city", [&] { return bool(world().findByName("City")); });
        wait(3);
    }

    std::map<std::string, std::string> damaged;
    std::string avatarOnArrival; ///< The avatar file as the game first leaves it to the player.
};

TEST_P(DamagedStore, TheGameReachesTheMenuAndTheCityAndKeepsWhatWasNotDamaged) {
    liveIn();
    const std::string avatarBefore = playedAvatar(), avatarFileBefore = bytesOf(avatarFile),
                      liveryBefore = bytesOf(livery);
    const int coinsBefore = prefs().getInt("Money");
    damage(GetParam());
    const auto isDamaged = [&](std::string_view name) { return damaged.contains(std::string(name)); };

    if (isDamaged(settingsFile) && !GetParam().readable) {
        const std::string before = bytesOf(prefsFile);
        EXPECT_THAT([&] { launch(); },
                    testing::ThrowsMessage<LaunchError>(
                        testing::AllOf(testing::HasSubstr(at(settingsFile).string()), testing::HasSubstr("at line"))))
            << "it says where the file goes wrong";
        EXPECT_EQ(bytesOf(settingsFile), damaged[std::string(settingsFile)]) << "the game never writes it";
        EXPECT_EQ(bytesOf(prefsFile), before) << "a refused start changes nothing";
        return;
    }
    toTheCity();
    quit();

    if (GetParam().files.empty()) return;
    for (const auto& [name, bytes] : damaged) {
        if (GetParam().readable) break;
        EXPECT_EQ(bytesOf(name + ".damaged"), bytes) << name << " is set aside as it was";
    }
    if (!isDamaged(prefsFile) || !isDamaged(prefsCopy)) {
        EXPECT_GE(prefs().getInt("Money"), coinsBefore) << "the coins are kept";
        EXPECT_EQ(prefs().getInt("0Livery"), 99) << "and the car's livery slot";
    }
    if (!isDamaged(avatarFile)) {
        EXPECT_EQ(avatarOnArrival, avatarFileBefore) << "a first run that the lost preferences bring back keeps it";
        EXPECT_EQ(playedAvatar(), avatarBefore) << "the avatar is kept";
    }
    if (isDamaged(settingsFile)) {
        EXPECT_EQ(prefs().getInt("show_ingame_ads"), INT_MAX) << "a threshold beyond an int is held at its limit";
    }
    if (!isDamaged(livery)) {
        EXPECT_EQ(bytesOf(livery), liveryBefore) << "the livery is kept";
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedStore, testing::ValuesIn(damages()),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

} // namespace
} // namespace korvanta
