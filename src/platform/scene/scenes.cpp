/*
 * Queues scene loads and unloads and carries them out at one point of the frame. Callers only
 * append requests; World::runFrame calls serveRequests, which takes the due ones from the front
 * and builds or closes scenes, leaving waking and destroying to the lifecycle. `open.front()` is
 * the active scene, so the list gets a nameless scene on construction and a new one right after a
 * Single load clears it.
 */
#include "platform/scene/scenes.h"

#include "platform/core/per_run.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"

#include <fmt/core.h>

namespace korvanta::inline scene {

namespace {

// A background load climbs from 0 to 0.3, 0.6 and then 0.9, where it is held, so it can be served
// in the third frame at the earliest.
constexpr float readyProgress = 0.9f;
constexpr float progressPerFrame = 0.3f;

} // namespace

Object& Scene::create(std::string_view name, Vec3 position, Quat rotation) {
    Object& made = *new Object(*home, name);
    made.link(nullptr, *this);
    home->lifecycle->refresh(made);
    return made.setLocalPose({position, rotation});
}

Scenes::Scenes(World& world) : home(world), keeper(std::make_unique<Scene>(world, "kept", SceneRecipe::unnumbered)) {
    open.push_back(std::make_unique<Scene>(world, "", SceneRecipe::unnumbered));
    keeper->built = active().built = true;
}

// Requests point at recipes in here; a deque leaves them in place when it grows at the end.
void Scenes::define(SceneRecipe recipe) { known.push_back(std::move(recipe)); }

const SceneRecipe* Scenes::recipeOf(const SceneId& id) const {
    const auto found = std::ranges::find_if(known, [&](const SceneRecipe& r) { return id.matches(r.name, r.number); });
    return found == known.end() ? nullptr : &*found;
}

bool Scenes::exists(const SceneId& id) const { return recipeOf(id) != nullptr; }

bool Scenes::isLoaded(const SceneId& id) const {
    return std::ranges::any_of(open, [&](const auto& scene) { return id.matches(scene->name(), scene->number()); });
}

// The recipe is looked up at once, so an unknown scene fails in the caller and not when the queue
// is served.
void Scenes::request(const SceneId& id, LoadMode mode, std::shared_ptr<SceneLoad> background) {
    const SceneRecipe* recipe = recipeOf(id);
    if (!recipe) fail(fmt::format("no scene {}", id.name.empty() ? std::to_string(id.number) : id.name));
    requests.push_back({id, recipe, mode, std::move(background), home.time().frame()});
}

void Scenes::load(const SceneId& id, LoadMode mode) { request(id, mode, nullptr); }

std::shared_ptr<SceneLoad> Scenes::loadInBackground(const SceneId& id, LoadMode mode) {
    auto progress = std::make_shared<SceneLoad>();
    request(id, mode, progress);
    return progress;
}

void Scenes::unload(const SceneId& id) {
    requests.push_back({id, nullptr, LoadMode::Additive, {}, home.time().frame()});
}

// A plain Single load waits for a later frame: asked for in frame 10, it is served in 11.
// Otherwise a scene that reloads itself as it wakes would keep serveRequests looping.
bool Scenes::isDue(const Request& next) const {
    if (next.background) return next.background->progress >= readyProgress && next.background->allowActivation;
    return next.mode == LoadMode::Additive || next.frame < home.time().frame();
}

// A front request that is not due holds back those behind it, though their progress still climbs.
// A Single load asked for in frame 10 drops an Additive one asked for in 12, but keeps one asked
// for in 10.
void Scenes::serveRequests() {
    for (const Request& waiting : requests)
        if (SceneLoad* load = waiting.background.get())
            load->progress = std::min(load->progress + progressPerFrame, readyProgress);

    while (!requests.empty() && isDue(requests.front())) {
        const Request next = std::move(requests.front());
        requests.pop_front();
        // What the old scene went on to ask for, while its successor was loading, does not belong in the new one.
        if (next.mode == LoadMode::Single)
            std::erase_if(requests,
                          [&](const Request& r) { return r.mode == LoadMode::Additive && r.frame > next.frame; });
        if (next.recipe)
            build(*next.recipe, next.mode);
        else
            close(next.id);
        if (next.background) *next.background = {.progress = 1, .done = true};
    }
}

void Scenes::build(const SceneRecipe& recipe, LoadMode mode) {
    if (mode == LoadMode::Single) {
        closeAll();
        open.clear();
        ++changes;
        // The class-wide values of the scenes just closed start afresh with this one.
        ++sceneNumber;
        home.time().sceneLoadedAt = home.time().preciseNow();
        home.host().prefs.saveSoon();
    }
    Scene& scene = *open.emplace_back(std::make_unique<Scene>(home, recipe.name, recipe.number));
    try {
        // What was made before a fault stays: the scene is still woken and announced.
        recipe.build(scene);
    } catch (const Fault& fault) {
        home.recordStop(recipe.name, "build", fault.what());
    }
    scene.built = true;
    ++loads;
    // A copy of the roots, since waking objects may add or remove some.
    home.lifecycle->refresh(std::vector(scene.tops));
    onLoaded.emit("onLoaded", scene, mode);
}

// The search starts after the active scene, which therefore stays. `tops` holds plain pointers, so
// the objects must be destroyed before the scene is erased.
void Scenes::close(const SceneId& id) {
    const auto found = std::find_if(open.begin() + 1, open.end(),
                                    [&](const auto& scene) { return id.matches(scene->name(), scene->number()); });
    if (found == open.end()) return;
    empty(**found);
    open.erase(found);
}

void Scenes::closeAll() {
    // All at once, so that a component that is going can still reach those of the other scenes.
    std::vector<Object*> roots;
    for (const auto& scene : open) roots.insert(roots.end(), scene->tops.begin(), scene->tops.end());
    home.lifecycle->destroyNow(std::move(roots));
    // Catches what objects created while they were being destroyed. The emptied scenes themselves
    // stay in `open`.
    for (auto scene = open.rbegin(); scene != open.rend(); ++scene) empty(**scene);
}

void Scenes::empty(Scene& scene) {
    while (!scene.tops.empty()) home.lifecycle->destroyNow(scene.tops);
}

} // namespace korvanta::inline scene
