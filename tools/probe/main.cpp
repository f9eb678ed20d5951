/*
 * Runs the game for a stretch of game time without a window and prints one JSON report of what it
 * cost and showed. main() turns the command line into a Request and the app's options; run() fills
 * the gaps in them, builds the game and steps it frame by frame. In each frame the monkey or the
 * tour posts its input first, and measureFrame() then advances the world and files the time under
 * loading or ordinary frames. The figures gather in one Measurements, which report() turns into
 * JSON after the loop.
 */
#include "app/game.h"
#include "content/catalogue.h"
#include "monkey.h"
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "platform/storage/png_codec.h"
#include "platform/storage/temporary_folder.h"
#include "platform/ui/survey.h"
#include "report.h"
#include "tour.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>

namespace korvanta::probe {

namespace {

constexpr int framesPerSecond = 60;

struct Request {
    float seconds = 10;
    // Lies outside the levels, which start at 0, so it cannot be mistaken for a level that was
    // asked for.
    static constexpr int gameChooses = -1;
    int quality = gameChooses; ///< A level held for the run; otherwise the game picks it and changes it.
    std::string shot;
    bool draw = false, monkey = false, stay = false, tour = false, fromMenu = false, listScenes = false;
};

template <class Work> double millisecondsOf(Work work) {
    // A steady clock is needed, since the wall clock may be set while the work runs and would then
    // give a wrong or even negative time.
    const auto begun = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
}

/// Runs one frame of `seconds` and returns what it took, in milliseconds.
double measureFrame(World& world, float seconds, Drawing drawing, Measurements& measured) {
    const Graphics& graphics = world.system<Graphics>();
    // A load happens inside runFrame(), so it shows only as a change in this count. Such a frame
    // is kept out of the other samples, where its length would distort the percentiles.
    const int loadsBefore = world.scenes().loadCount();
    const double took = millisecondsOf([&] { world.runFrame(seconds, drawing); });
    if (world.scenes().loadCount() != loadsBefore) {
        measured.loadMs.add(took);
        return took;
    }
    measured.frameMs.add(took);
    // Simulation is what remains once the drawing is taken off: a 20 ms frame with 12 ms of
    // drawing adds 8. Without drawing the whole frame counts, and old drawing figures are left
    // alone.
    measured.simMs.add(took - (drawing == Drawing::On ? graphics.stats().milliseconds : 0));
    if (drawing == Drawing::On) measured.addDrawing(graphics.stats());
    return took;
}

bool loadingShown(World& world) {
    const std::vector<std::string> shown = ui::visibleTexts(world);
    // Compares whole texts, so a longer text that merely contains the word does not count.
    return std::ranges::find(shown, "Loading") != shown.end();
}

/// Notes how long after the tap on the menu's Open world the loading screen had been shown, and the city ran.
void watchWayIn(World& world, std::chrono::steady_clock::time_point tapped, Measurements& measured) {
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tapped).count();
    };
    // Each time is set once, by the first frame that meets its condition, so this can be called in
    // every frame after the tap.
    if (!measured.menuToLoadingMs && loadingShown(world)) measured.menuToLoadingMs = since();
    if (!measured.menuToCityMs && !world.scenes().isBusy() && world.scenes().active().name() == "openworld")
        measured.menuToCityMs = since();
}

void saveShot(World& world, const std::string& path, Measurements& measured) {
    Graphics& graphics = world.system<Graphics>();
    graphics.draw(); // The first drawing of a scene also compiles and uploads.
    graphics.draw();
    measured.addDrawing(graphics.stats());
    // The flush is part of the tested expression, so a write that fails only when the buffer is
    // emptied is noticed too.
    if (!(std::ofstream(path, std::ios::binary) << encodePng(graphics.picture()) << std::flush))
        throw LaunchError("cannot write " + path);
}

void run(app::Options options, const Request& request) {
    // Phrased as what is allowed, so that NaN, which fails every comparison, is turned away along
    // with zero and negative numbers.
    if (!(request.seconds > 0 && request.seconds <= 1e6f)) throw LaunchError("--seconds wants a number above 0");
    // Unless told otherwise, the probe is repeatable and keeps away from the player's own progress.
    const TemporaryFolder scratch;
    // What the command line gives is kept; only gaps are filled. The folder is declared before the
    // game and so is destroyed after it, which keeps it there for as long as the game may write.
    if (options.dataDir.empty()) options.dataDir = scratch.path();
    options.seed = options.seed.value_or(1);
    // A scene named on the command line wins over both of these, and --from-menu changes nothing
    // without --tour.
    if (request.tour && options.scene.empty()) options.scene = request.fromMenu ? "menu" : "openworld";
    if (request.stay && options.scene.empty()) throw LaunchError("--stay wants a --scene to stay in");

    const bool holdQuality = request.quality != Request::gameChooses;
    if (holdQuality && (request.quality < 0 || request.quality >= Quality::levelCount))
        throw LaunchError(fmt::format("--quality wants a level from 0 to {}", Quality::levelCount - 1));
    app::Game game(options);
    World& world = game.world();
    if (holdQuality) world.system<Quality>().hold(request.quality);
    Measurements measured;
    // The seed has a value by now, so the monkey's choices can be repeated from run to run.
    Monkey monkey(world, *options.seed);
    if (request.stay) monkey.stayIn(options.scene);
    Tour tour(world);
    const Drawing drawing = request.draw ? Drawing::On : Drawing::Off;
    // The end is set on the world's clock, not the machine's, so a slow machine takes longer over
    // a run but does not cut it short.
    const float ends = world.time().realNow() + request.seconds;
    std::optional<std::chrono::steady_clock::time_point> menuTap;
    for (float frameSeconds = 1.f / framesPerSecond; world.time().realNow() < ends && !game.device().isQuitting();
         ++measured.frames) {
        if (request.monkey) monkey.act();
        // The texts are searched once in sixty frames, beginning with the first, not in each one.
        if (request.monkey && measured.frames % framesPerSecond == 0) measured.watchNumbers(ui::visibleTexts(world));
        if (request.tour) tour.act();
        // Credited before the frame runs, so a frame that changes the scene counts for the one it
        // leaves.
        measured.sceneSeconds[world.scenes().active().name()] += frameSeconds;
        // Stamped after act() has lifted the finger and before the frame that handles it, so that
        // frame's own length is part of both waits.
        if (tour.leavesMenu()) menuTap = std::chrono::steady_clock::now();
        const double took = measureFrame(world, frameSeconds, drawing, measured);
        if (menuTap) watchWayIn(world, *menuTap, measured);
        // On a drawn tour a frame lasts as long as it took, as in the game, so that what follows the frame rate
        // sees this machine's; otherwise the clock keeps to the display's rate, and a run repeats exactly.
        if (request.tour && drawing == Drawing::On)
            frameSeconds = std::max(1.f / framesPerSecond, static_cast<float>(took / 1000));
    }
    measured.texts = ui::visibleTexts(world);
    // Must come before the report is made, since saving the shot adds one more drawing to the
    // figures.
    if (!request.shot.empty()) saveShot(world, request.shot, measured);
    fmt::print("{}\n", report(world, measured).toText(Json::Style::Pretty));
}

} // namespace

} // namespace korvanta::probe

int main(int argc, char** argv) {
    using namespace korvanta;
    return app::runProgram([&] {
        probe::Request request;
        const auto options = app::parseOptions(
            argc, argv, "Runs a scene of Korvanta without a window and reports on it as JSON.",
            {{"--seconds", &request.seconds, "Game time to run, 10 by default"},
             {"--draw", &request.draw, "Draw every frame offscreen"},
             {"--quality", &request.quality, "Hold the picture at this quality level, 0 to 3"},
             {"--shot", &request.shot, "Save the last frame as this PNG file"},
             {"--monkey", &request.monkey, "Work the visible controls and the keys at random"},
             {"--stay", &request.stay, "With --monkey, keep to the --scene and leave alone what left it"},
             {"--tour", &request.tour, "Walk to the car and drive round downtown, in real time when drawn"},
             {"--from-menu", &request.fromMenu, "With --tour, start at the main menu and tap Open world"},
             {"--list-scenes", &request.listScenes, "Print the name of each scene that a run can start in"}});
        if (!options) return;
        if (!request.listScenes) return probe::run(*options, request);
        // Needs no game to be built. Scenes with an entry in `reachedIn` are left out, as a run
        // cannot start in them.
        for (const SceneRecipe& scene : content::allScenes())
            if (scene.reachedIn.empty()) fmt::print("{}\n", scene.name);
    });
}
