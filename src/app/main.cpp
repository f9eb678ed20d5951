/*
 * Runs the game in a window: the options are parsed, the window, the game and its sound are set
 * up, and a loop paces, feeds, runs and shows each frame until the player quits or a signal
 * arrives. Errors on the way are reported by runProgram, which also gives the exit code.
 */
#include "app/game.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "platform/device/window.h"
#include "platform/render/graphics.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace korvanta::app {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// A signal handler may do very little; writing a flag of this type is allowed, and the loop reads
// it once a frame.
volatile std::sig_atomic_t interrupted = 0;

void play(const Options& options) {
    // Ending the loop, rather than the process, lets the last frame's progress reach the disk.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = 1; });

    // Made before the game and so destroyed after it: the game's vibrate hook holds a reference to
    // this window.
    Window window("Korvanta", options.device.screen, Window::Mode::OnScreen);
    Game game(options, {.openPage = Window::openInBrowser, .vibrate = [&] { window.vibrate(); }});
    game.world().system<Graphics>().drawInWindow();
    game.world().addSystem<Mixer>(Speakers::openDevice());

    for (Clock::time_point last = Clock::now(); !interrupted && !game.device().isQuitting();) {
        // Read anew each frame, so a changed frame rate takes effect at once: at 60 the loop
        // sleeps until 1/60 s, about 16.7 ms, after the last frame began.
        const Seconds shortestFrame(1.f / static_cast<float>(game.device().display().frameRate()));
        std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(shortestFrame));
        const Clock::time_point now = Clock::now();
        window.pump(game.input(), game.device());
        const bool visible = !window.isMinimised();
        // The exchange stores now as the new last and returns the old one, so the frame is told
        // the time that really passed. A minimised window stops the drawing, not the game.
        game.world().runFrame(Seconds(now - std::exchange(last, now)).count(), visible ? Drawing::On : Drawing::Off);
        if (visible) window.present();
    }
}

} // namespace

} // namespace korvanta::app

int main(int argc, char** argv) {
    using namespace korvanta::app;
    return runProgram([&] {
        // Empty after a request for help, which then ends the program with success.
        if (const auto options =
                parseOptions(argc, argv, "Korvanta: drive, walk, fight and race through an open city."))
            play(*options);
    });
}
