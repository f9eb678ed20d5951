/*
 * Owns the parts of one run and drives them through each frame in a fixed order. Scene changes
 * come before starts, so that a scene built in a frame also starts in it; destruction and the
 * sweep of routines come after the last callbacks. Queued actions and system hooks run under the
 * guard below, which turns an exception into a recorded stop and lets the frame go on.
 */
#include "platform/scene/world.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/action_queue.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_name.h"
#include "platform/storage/preferences.h"

#include <fmt/core.h>

namespace korvanta::inline scene {

namespace {

/// Enough for every real fault; a reason that differs each time must not grow the list for ever.
constexpr std::size_t mostStops = 200;

// LaunchError goes on to the caller of the frame; another std::exception ends only this one
// action.
template <class Action> void guard(World& world, const std::type_info& who, const char* callback, Action action) {
    try {
        action();
    } catch (const LaunchError&) {
        throw;
    } catch (const std::exception& error) {
        world.recordStop(typeName(who), callback, error.what());
    }
}

} // namespace

// Members are made in the order of their declaration: the scheduler refers to the clock, and the
// scene list comes after the lifecycle that its scenes use.
World::World(const Host& host)
    : outside(host), generator(host.seed), queue(std::make_shared<ActionQueue>()),
      assets(std::make_unique<Resources>()), scheduler(std::make_unique<Scheduler>(clock)),
      lifecycle(std::make_unique<Lifecycle>(*this)), sceneList(std::make_unique<Scenes>(*this)) {
    ++runNumber;
}

World::~World() {
    for (const Ref<Behaviour>& behaviour : findAll<Behaviour>())
        behaviour->guard("onApplicationQuit", [&] { behaviour->onApplicationQuit(); });
    // The quit callbacks above ran with all scenes still filled. Kept objects go after those of
    // the open scenes.
    sceneList->closeAll();
    sceneList->empty(sceneList->kept());
    sceneList->closeAll(); // Whatever the kept objects made as they went.
    // Work that never ran may hold the queue itself, as a handler that answers on the game thread does.
    queue->take();
    // Systems go last, newest first. One that fetched another in its constructor was installed
    // after it, and so is destroyed before it.
    assets.reset();
    while (!systems.empty()) systems.pop_back();
}

void World::runFrame(float seconds, Drawing drawing) {
    clock.beginFrame(seconds);
    outside.input.beginFrame(clock.realDelta());
    announceFocus();
    runSystems("handleInput", &System::handleInput);
    // Guarded one by one, so an action that throws does not take the rest of the batch with it.
    for (const auto& action : queue->take()) guard(*this, typeid(ActionQueue), "action", action);
    sceneList->serveRequests();
    lifecycle->runStarts();
    runFixedSteps();
    lifecycle->run(Pass::Update);
    scheduler->runDelayed();
    runSystems("animate", &System::animate);
    lifecycle->run(Pass::Late);
    runSystems("settle", &System::settle);
    if (drawing == Drawing::On) runSystems("draw", &System::draw);
    scheduler->resumeAtEndOfFrame();
    lifecycle->destroyDoomed();
    scheduler->sweep();
    outside.prefs.endFrame(seconds);
}

// A frame may hold no step or several; each is finished, routines included, before the next
// begins.
void World::runFixedSteps() {
    while (clock.beginStep()) {
        lifecycle->run(Pass::Fixed);
        runSystems("simulate", &System::simulate);
        scheduler->resumeAfterFixedStep();
    }
    runSystems("afterFixedSteps", &System::afterFixedSteps);
}

void World::announceFocus() {
    // Stores the new state while comparing the old one. Going from focused to unfocused calls the
    // handlers with true and saves; coming back calls them with false.
    if (std::exchange(focused, outside.device.isFocused()) == outside.device.isFocused()) return;
    for (const Ref<Behaviour>& behaviour : findAll<Behaviour>())
        behaviour->guard("onApplicationPause", [&] { behaviour->onApplicationPause(!focused); });
    if (!focused) outside.prefs.saveSoon();
}

// Numbers are given per type and shared by all worlds of the process, so a world may have gaps in
// `systemsByKind`.
std::size_t World::nextSystemIndex() {
    static std::size_t count = 0;
    return count++;
}

System& World::install(std::size_t index, std::unique_ptr<System> system) {
    // Installing index 4 into a list of 2 makes it 5 long; slots 2 and 3 are null, which
    // findSystem reports as not there.
    if (index >= systemsByKind.size()) systemsByKind.resize(index + 1);
    if (const System* existing = systemsByKind[index]) fail(typeName(typeid(*existing)) + " exists already");
    systemsByKind[index] = system.get();
    return *systems.emplace_back(std::move(system));
}

void World::runSystems(const char* hookName, void (System::*hook)()) {
    // By index: a hook may bring another system into being.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // The reference holds even if `systems` grows during the hook, since the vector moves only
        // the owning pointers.
        System& system = *systems[i];
        guard(*this, typeid(system), hookName, [&] { (system.*hook)(); });
    }
}

// A stop with the same three texts only raises its count, up to the limit of the type, and is not
// logged again.
void World::recordStop(std::string_view component, std::string_view callback, std::string_view reason) {
    for (Stop& stop : stopList) {
        if (stop.component != component || stop.callback != callback || stop.reason != reason) continue;
        stop.count = saturatingAdd(stop.count, 1);
        return;
    }
    // With the list full, new stops are dropped while known ones still count.
    if (stopList.size() >= mostStops) return;
    stopList.push_back({std::string(component), std::string(callback), std::string(reason), 1});
    if (log::isVerbose()) log::debug(fmt::format("stop: {}.{}: {}", component, callback, reason));
}

// A copy, so the caller's list does not change as more components wake.
std::vector<std::pair<std::string, int>> World::wakeCounts() const {
    return {lifecycle->wakeCounts().begin(), lifecycle->wakeCounts().end()};
}

} // namespace korvanta::inline scene
