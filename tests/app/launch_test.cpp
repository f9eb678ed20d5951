/*
 * Runs the built game and its probe as separate processes and judges them from outside, by exit
 * status and printed text. Each command goes through launch(), which runs it in the build folder
 * and hands back both. Refusals are checked by their one line of complaint, while successful probe
 * runs print a JSON report whose state_hash lets two runs be compared. The tests therefore need
 * both programs built, and a POSIX shell with timeout and env.
 */
#include "support/world_test.h"

#include <fmt/core.h>

#include <cstdio>

namespace korvanta {
namespace {

using testing::HasSubstr;

// The status is the raw value from pclose, not an exit code: it is 0 only when the command ended
// normally with 0, so the tests compare it with 0 and nothing else.
struct Outcome {
    int status = 0;
    std::string output;
};

// The command is pasted into the shell line unquoted, so callers can put variable settings in
// front and pass '' as an empty argument. Error output is merged into the same pipe, so a stray
// message also lands in what the JSON tests parse.
Outcome launch(const std::string& command) {
    FILE* pipe = popen(fmt::format("cd '{}' && {} 2>&1", buildFolder().string(), command).c_str(), "r");
    Outcome outcome;
    // The pipe is read to its end before pclose, so a talkative child is not cut off. The int
    // matters: in a char, EOF could not be told from a real byte.
    for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
    outcome.status = pclose(pipe);
    return outcome;
}

TEST(Launch, ABadStartSaysOneLineAndChangesNothing) {
    const TemporaryFolder scratch, busy, misspelt;
    const DataFolder otherGame(busy.path());
    ASSERT_TRUE(replaceFile(misspelt.path() / "settings.json", "{oops"));
    // The folder "new" does not exist yet. The check at the end that scratch is still empty thus
    // shows that no refused start created it.
    const std::string fresh = "--data-dir " + (scratch.path() / "new").string();
    const std::pair<std::string, const char*> cases[] = {
        {fresh + " --nonsense", "--nonsense"},
        {fresh + " --size 100x100", "--size"},
        {fresh + " --seed -1", "--seed"},
        {fresh + " --memory-mb lots", "--memory-mb"},
        {fresh + " --scene nowhere", "no scene \"nowhere\""},
        {fresh + " --scene ''", "--scene: wants a value"},
        {fresh + " --scene Race1",
         "\"Race1\" cannot be started by itself: it is a race of the open world, started at its marker"},
        {fresh + " --scene traffic", "laid in as the city loads (--scene openworld)"},
        {fresh + " --data-dir ''", "--data-dir: wants a value"},
        {fresh + " --processor ''", "--processor: wants a value"},
        {"--data-dir /proc/korvanta", "cannot write"},
        {"--data-dir /proc", "cannot write"},
        {"--data-dir " + busy.path().string(), "another game"},
        {"--data-dir " + misspelt.path().string(), "settings.json"},
    };
    for (const auto& [options, complaint] : cases) {
        // If the game started after all, timeout would end it after 20 seconds, also with a
        // nonzero status. Only the checks on the text tell a refusal from that.
        const Outcome outcome = launch("SDL_VIDEODRIVER=offscreen timeout 20 ./korvanta " + options);
        EXPECT_NE(outcome.status, 0) << options;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    const Outcome spider = launch("./korvanta-probe --scene spider3 --data-dir " + (scratch.path() / "new").string());
    EXPECT_NE(spider.status, 0);
    EXPECT_THAT(spider.output, HasSubstr("a spider mission of the open world, started at its marker in the city"));
    EXPECT_THAT(
        launch("./korvanta-probe --list-scenes").output,
        testing::AllOf(HasSubstr("openworld\n"), testing::Not(HasSubstr("Race1")), testing::Not(HasSubstr("traffic"))));
    for (const char* option : {"--quality", "--seconds", "--shot"}) {
        const Outcome outcome =
            launch(fmt::format("./korvanta-probe --data-dir {}/new {} ''", scratch.path().string(), option));
        EXPECT_NE(outcome.status, 0) << option;
        EXPECT_EQ(outcome.output,
                  fmt::format("korvanta: {}: wants a value, and was given none (see --help)\n", option));
    }
    // With the display variables removed and no offscreen driver asked for, there is nothing to
    // open a window on, even on a developer's desktop.
    const Outcome blind = launch("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 ./korvanta " + fresh);
    EXPECT_THAT(blind.output, testing::StartsWith("korvanta: no display"));
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
    EXPECT_TRUE(std::filesystem::is_empty(busy.path()));
}

TEST(Launch, WithoutOpenGlOnlyDrawingFailsAndSaysSoInOneLine) {
    const TemporaryFolder data;
    // The variable names a vendor file that does not exist, so EGL finds no driver whatever the
    // machine has installed.
    const std::string driverless = "__EGL_VENDOR_LIBRARY_FILENAMES=/none SDL_VIDEODRIVER=offscreen timeout 60 ";
    for (const char* program : {"./korvanta", "./korvanta-probe --draw"}) {
        const Outcome outcome = launch(driverless + program + " --data-dir " + data.path().string());
        EXPECT_NE(outcome.status, 0) << program;
        EXPECT_THAT(outcome.output, testing::MatchesRegex("korvanta: no OpenGL ES 3.0[^\n]*\n"));
    }
    // Without --draw the probe needs no OpenGL, so the same driverless setting must not stop it.
    EXPECT_EQ(launch(driverless + "./korvanta-probe --seconds 0.1").status, 0);
}

TEST(Launch, TheProbeDrawsWithoutChangingTheGame) {
    const TemporaryFolder scratch;
    const std::filesystem::path shot = scratch.path() / "shot.png";
    // Output that is not JSON becomes an empty value, so a failed run shows up as missing fields
    // in the comparisons instead of ending the test here.
    const auto probe = [](const std::string& options) {
        return Json::parse(launch("./korvanta-probe --seconds 0.5 --size 320x240 " + options).output).value_or(Json{});
    };
    // The "none" fallback on one side only keeps two runs that both report no hash from comparing
    // equal.
    EXPECT_EQ(probe("--draw --shot " + shot.string())["state_hash"].asString(),
              probe("")["state_hash"].asString("none"));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_THAT(launch("./korvanta-probe --seconds 0.1 --shot /proc/shot.png").output, HasSubstr("cannot write"));
}

TEST(Launch, TheSameSeedPlaysTheSameCityDrawnOrNot) {
    const auto stateAfter = [](std::uint64_t seed, const char* drawing) {
        const std::string options =
            fmt::format("--scene openworld --monkey --seconds 5 --size 320x240 --seed {} {}", seed, drawing);
        return Json::parse(launch("./korvanta-probe " + options).output).value_or(Json{})["state_hash"].asString();
    };
    const std::string undrawn = stateAfter(5, "");
    EXPECT_EQ(undrawn, stateAfter(5, "--draw"));
    EXPECT_EQ(undrawn, stateAfter(5, ""));
    // This also guards the equalities above: if the runs reported no hash, all of them would be
    // alike and this line would fail.
    EXPECT_NE(undrawn, stateAfter(6, "")) << "another seed plays another game";
}

TEST(Launch, TheGameEndsCleanlyOnASignal) {
    for (const char* signal : {"TERM", "INT"}) {
        const TemporaryFolder data;
        // After 3 seconds timeout sends the signal, and --preserve-status passes on the game's own
        // status instead of timeout's. A 0 therefore means that the game caught the signal and
        // left by its normal exit.
        const Outcome outcome =
            launch(fmt::format("SDL_VIDEODRIVER=offscreen timeout --preserve-status -s {} 3 ./korvanta --size 320x240 "
                               "--data-dir {}",
                               signal, data.path().string()));
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
}

TEST(Launch, TheProbeRunsEverySceneWithoutAStopAndRepeatsItself) {
    std::istringstream scenes(launch("./korvanta-probe --list-scenes").output);
    int count = 0;
    for (std::string scene; std::getline(scenes, scene); ++count) {
        const auto probe = [&] {
            return Json::parse(launch("./korvanta-probe --seconds 2 --scene " + scene).output).value_or(Json{});
        };
        const Json report = probe();
        // Two seconds at 60 frames a second make 120 frames, so a scene that ends early is caught
        // here.
        EXPECT_EQ(report["frames"].asInt(), 120) << scene;
        EXPECT_EQ(report["stops"].toText(), "[]") << scene;
        EXPECT_EQ(report["state_hash"].asString(), probe()["state_hash"].asString("none")) << scene;
    }
    // An empty scene list would skip the loop and pass without testing anything.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace korvanta
