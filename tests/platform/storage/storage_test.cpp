/*
 * Checks that what is saved comes back, and that damage to the files costs as little as possible.
 * Each test works in a temporary folder, often writing with one Preferences object and reading
 * with a new one, as a restarted game would. Changes are saved by the end of a frame, by flush()
 * or by the destructor, so the braces around a Preferences object decide when its save is
 * finished. Next to the main file lies a last good copy, from which damaged values are restored.
 * The remaining tests cover settings, file names, JSON and PNG.
 */
#include "platform/storage/png_codec.h"
#include "platform/storage/preference_file.h"
#include "platform/storage/settings.h"
#include "support/world_test.h"

#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <thread>

namespace korvanta {
namespace {

using namespace std::chrono_literals;

struct Storage : testing::Test {
    TemporaryFolder scratch;
    DataFolder files{scratch.path()};
};

TEST_F(Storage, PreferencesKeepTheirValuesAndTypes) {
    {
        Preferences prefs(files);
        prefs.setInt("Money", INT_MAX - 1);
        // INT_MAX - 1 + 5000 does not fit into an int; the sum stops at INT_MAX and does not wrap
        // round.
        EXPECT_EQ(prefs.addInt("Money", 5000), INT_MAX);
        prefs.setFloat("whole", 2);
        prefs.setFloat("volume", 0.1f);
        prefs.setFloat("broken", NAN);
        prefs.setString("name", "Зоя \"\n\xff");
        prefs.setInt("gone", 1);
        // Leaving the block destroys prefs, which saves; the values below are read back from disk.
        prefs.remove("gone");
    }
    const Preferences prefs(files);
    EXPECT_EQ(prefs.getInt("Money"), INT_MAX);
    EXPECT_EQ(prefs.getFloat("whole"), 2);
    // Types stay apart: 2 set as a float is no int on reading, even though it is whole, so the
    // fallback is returned.
    EXPECT_EQ(prefs.getInt("whole", -1), -1);
    EXPECT_EQ(prefs.getFloat("Money", -1), -1);
    EXPECT_EQ(prefs.getFloat("volume"), 0.1f);
    // The byte 0xff is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(prefs.getString("name"), "Зоя \"\n\uFFFD");
    EXPECT_FALSE(prefs.has("gone") || prefs.has("broken"));
}

TEST_F(Storage, ChangesLandWithinASecondAndEqualValuesAreNotWritten) {
    Preferences prefs(files);
    prefs.setInt("Money", 5);
    for (int i = 0; i < 40; ++i) prefs.endFrame(frameSeconds);
    // The save runs beside the game, so this waits up to 2000 x 5 ms, 10 s. It waits for the copy
    // and then expects the main file to be there too, so the copy must not come first.
    for (int i = 0; i < 2000 && !files.exists(PreferenceFile::copyName); ++i) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(std::filesystem::remove(scratch.path() / PreferenceFile::name));
    prefs.setInt("Money", 5);
    EXPECT_TRUE(prefs.flush());
    // Setting 5 over 5 left nothing to save: flush() succeeds without bringing the removed file
    // back.
    EXPECT_FALSE(files.exists(PreferenceFile::name));
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
    Preferences(files).setInt("Money", 700);
    // A file cut short, valid JSON of the wrong kind, and nesting 100,000 deep, which could
    // exhaust the stack of a parser that recurses without a limit.
    for (const std::string& damage : {std::string("{\"Money\": 7"), std::string("[]"), std::string(100'000, '[')}) {
        ASSERT_TRUE(files.write(PreferenceFile::name, damage));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Preferences(files).getInt("Money"), 700);
        // One line of report for each damaged file, no more.
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    }
    // The second damaged file gets a number, so the first stays as evidence.
    EXPECT_EQ(files.read("preferences.json.damaged"), "{\"Money\": 7");
    EXPECT_EQ(files.read("preferences.json.damaged2"), "[]");
}

TEST_F(Storage, AKeyThatHoldsNoPreferenceIsResetAloneAndTheFileSetAside) {
    const std::string damaged = R"({"Money": true, "name": "Zoya", "level": [3], "volume": 0.5, "car": null})";
    ASSERT_TRUE(files.write(PreferenceFile::name, damaged));
    testing::internal::CaptureStderr();
    {
        // Being const, prefs cannot be changed here, so the mended file compared below comes from
        // the loading itself. With no earlier copy to turn to, the three unusable keys are simply
        // dropped.
        const Preferences prefs(files);
        EXPECT_EQ(prefs.getString("name"), "Zoya");
        EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
        EXPECT_FALSE(prefs.has("Money") || prefs.has("level") || prefs.has("car"));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Money, level, car"));
    EXPECT_EQ(files.read("preferences.json.damaged"), damaged);
    EXPECT_EQ(files.read(PreferenceFile::name), files.read(PreferenceFile::copyName)) << "the rest is saved at once";
    EXPECT_EQ(Preferences(files).getString("name"), "Zoya");
    EXPECT_FALSE(files.exists("preferences.json.damaged2"));
}

TEST_F(Storage, AKeyThatHoldsNoPreferenceIsTakenFromTheLastGoodCopy) {
    {
        Preferences prefs(files);
        prefs.setInt("Money", 675);
        prefs.setInt("level", 4);
        prefs.setFloat("volume", 0.5f);
    }
    const std::string damaged = R"({"Money": null, "level": [4], "volume": {"v": 1}, "car": true, "name": "Zoya"})";
    ASSERT_TRUE(files.write(PreferenceFile::name, damaged));
    testing::internal::CaptureStderr();
    // The first run mends from the copy and the second reads the mended file; both must give the
    // same values.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "as it is mended" : "after a restart");
        const Preferences prefs(files);
        EXPECT_EQ(prefs.getInt("Money"), 675);
        EXPECT_EQ(prefs.getInt("level"), 4);
        EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
        EXPECT_EQ(prefs.getString("name"), "Zoya") << "what was sound is kept";
        EXPECT_FALSE(prefs.has("car")) << "the copy never had it";
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("car start afresh"));
    EXPECT_EQ(files.read("preferences.json.damaged"), damaged);
}

TEST_F(Storage, ASettingsFileThatCannotBeReadSaysWhereItGoesWrong) {
    // A syntax error, a number too large for a double, and a file that parses but is no object.
    // The first two must name a line, the last has none to name.
    for (const std::string_view text : {"{oops", "{\n  \"remote\": {\"x\": 1.5e+9999}\n}", "[1, 2]"}) {
        ASSERT_TRUE(files.write("settings.json", text));
        const std::string named = (scratch.path() / "settings.json").string();
        EXPECT_THAT([&] { Settings::load(scratch.path()); },
                    testing::ThrowsMessage<LaunchError>(testing::AllOf(
                        testing::HasSubstr(named), testing::HasSubstr(text[0] == '[' ? "no JSON object" : "at line"))))
            << text;
    }
    // 1e308 is still below the largest double, about 1.8e308, so it must pass.
    ASSERT_TRUE(files.write("settings.json", R"({"remote": {"x": 1e308}})"));
    EXPECT_EQ(Settings::load(scratch.path())["remote"]["x"].asDouble(), 1e308);
}

TEST_F(Storage, AFailedSaveIsReportedAndTriedAgain) {
    // A directory in the place of the temporary file makes the save fail. It is removed inside the
    // block, before the destructor runs, so that the second try can succeed.
    const std::filesystem::path obstacle = scratch.path() / "preferences.json.tmp";
    std::filesystem::create_directory(obstacle);
    {
        Preferences prefs(files);
        prefs.setInt("Money", 9);
        EXPECT_FALSE(prefs.flush());
        std::filesystem::remove(obstacle);
    }
    EXPECT_EQ(Preferences(files).getInt("Money"), 9);
}

TEST(StorageUnderFire, AWriterKilledAtAnyMomentLeavesWholeFrames) {
    const TemporaryFolder scratch;
    Random random(3);
    int bought = 0;
    // Runs at least 40 rounds, and on until one purchase has reached the disk, as otherwise the
    // checks would compare nothing but zeros.
    for (int round = 0; round < 40 || bought == 0; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            const DataFolder files(scratch.path());
            // Loops until it is killed, so the child never gets back into the test. Each pass ends
            // a frame of a whole second, which makes a save due, and the filler lengthens the
            // write, giving the kill more chance to land in it.
            for (Preferences prefs(files);; prefs.endFrame(1)) {
                prefs.addInt("Money", -10);
                prefs.setString("filler", std::string(20'000, 'x'));
                prefs.addInt("items", 1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 30'000)));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone before the files are opened.
        waitpid(writer, nullptr, 0);

        const DataFolder files(scratch.path());
        const Preferences prefs(files);
        // Progress already seen on disk must not go back. Money and items change in the same
        // frame, so 3 items must go with -30; any other pair would be half a frame.
        ASSERT_GE(prefs.getInt("items"), bought);
        bought = prefs.getInt("items");
        ASSERT_EQ(prefs.getInt("Money"), -10 * bought);
        ASSERT_FALSE(files.exists("preferences.json.damaged"));
    }
}

TEST_F(Storage, NamesStayInsideTheFolder) {
    // A leading slash counts from the folder, not from the root of the disk.
    EXPECT_TRUE(files.write("/album/a.png", "x"));
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "album/a.png"));
    // The file holds one byte, which is more than the limit of 0.
    EXPECT_FALSE(files.read("album/a.png", 0));
    for (const char* name : {"../escape", "album/../../escape", ""}) EXPECT_THROW(files.exists(name), Fault) << name;
}

TEST(JsonRecords, KeepTheirOrderAndReadSafely) {
    const std::string text = R"({"z":0.1,"a":[1,true,null],"m":{"big":1e+30}})";
    const Json record = *Json::parse(text);
    // The keys come out in the order they were read, not sorted. A number too large for an int is
    // cut to INT_MAX, and a key looked up in an array gives the fallback.
    EXPECT_EQ(record.toText(), text);
    EXPECT_EQ(record["m"]["big"].asInt(), INT_MAX);
    EXPECT_EQ(record["a"]["missing"].asString("fallback"), "fallback");
    EXPECT_EQ(Json(0.1f).toText(), "0.1");
}

TEST(Png, RoundTripsAndRefusesRubbish) {
    Bitmap picture({3, 2}, {1, 2, 3, 255});
    // A mostly transparent pixel in the last corner: colours multiplied by their alpha would come
    // back changed, 200 as about 20.
    picture.at(2, 1) = {200, 100, 50, 25};
    const std::string bytes = encodePng(picture);
    EXPECT_EQ(decodePng(bytes), picture);
    EXPECT_FALSE(decodePng(bytes, 2));
    // The closing IEND chunk takes 12 bytes, so cutting 20 also reaches into the chunk before it.
    EXPECT_FALSE(decodePng(bytes.substr(0, bytes.size() - 20)));
    EXPECT_FALSE(decodePng("no picture"));
}

} // namespace
} // namespace korvanta
