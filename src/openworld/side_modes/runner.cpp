/*
 * Rolls a runner along +Z over road tiles drawn from a shared pool. The pool keeps one queue of
 * copies per key; laying a tile shows the front copy, moves it to the next stretch of road and
 * sends it to the back, while the pool's own update hides copies left behind the camera. The
 * runner reaches the pool through the static instance that awake sets, and it must file its
 * templates there before it lays the first tile.
 */
#include "openworld/side_modes/runner.h"

#include "common/scene_numbers.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

#include <cmath>

namespace korvanta::openworld {

namespace {
Ref<Camera> mainCamera(World& world) {
    const Ref<Object> eye = world.findByTag(Camera::mainTag);
    return eye ? eye->get<Camera>() : Ref<Camera>{};
}
} // namespace

// The pool -----------------------------------------------------------------------------------------------------------

void PoolManager::awake() { Instance = this; }

void PoolManager::start() { cam = mainCamera(world()); }

void PoolManager::CreatePool(int key, const Template& original, int numberOfObj) {
    if (pool.contains(key)) return;
    std::deque<Ref<Object>>& copies = pool[key];
    for (int i = 0; i < numberOfObj; ++i) {
        Object& copy = world().instantiate(original);
        copy.setParent(object());
        copy.setActive(false);
        copies.push_back(copy);
    }
}

// An unknown key or an empty queue gives a null reference, and both forms of Reuse then do
// nothing.
Ref<Object> PoolManager::next(int key) {
    const auto found = pool.find(key);
    if (found == pool.end() || found->second.empty()) return {};
    const Ref<Object> copy = found->second.front();
    found->second.pop_front();
    found->second.push_back(copy);
    if (copy) copy->setActive(true);
    return copy;
}

void PoolManager::Reuse(int key, Vec3 position, Quat rotation) {
    if (const Ref<Object> copy = next(key)) copy->setPose({position, rotation});
}

void PoolManager::Reuse(int key) { next(key); }

void PoolManager::update() {
    if (!cam) return;
    const float at = cam->object().position().z;
    // A copy at z = 0 is hidden once the camera passes z = 25, but it keeps its place in the
    // queue.
    for (auto& [key, copies] : pool)
        for (const Ref<Object>& copy : copies)
            if (copy && copy->isActiveSelf() && copy->position().z + behind < at) copy->setActive(false);
}

// The runner ---------------------------------------------------------------------------------------------------------

void Runner::start() {
    cam = mainCamera(world());
    aud = get<AudioSource>();
    // Keys start at 1, so the initial 0 in prevRand matches no template.
    if (const Ref<PoolManager> pools = PoolManager::Instance)
        for (int i = 0; i < int(Tiles.size()); ++i) pools->CreatePool(i + 1, Tiles[std::size_t(i)], 2);
    // The two tiles go down at z = 0 and 50, which leaves zPos at 100.
    for (int i = 0; i < starTiles; ++i) layTile();
}

void Runner::layTile() {
    const Ref<PoolManager> pools = PoolManager::Instance;
    if (Tiles.empty() || !pools) return;
    // Never the same template twice running, unless it is the only one.
    do num = random().range(1, int(Tiles.size()) + 1);
    while (num == prevRand && Tiles.size() > 1);
    pools->Reuse(num, {0, 0, zPos}, {});
    prevRand = num;
    zPos += tileLength;
}

void Runner::home() { scenes().load(sceneNumbers::menu); }

void Runner::update() {
    const float elapsed = time().delta();
    const bool pressed = input().isHeld(Key::MouseLeft) || !input().touches().empty();
    // Held, full speed takes about 6.7 seconds (1 / 0.15). Released, the braking is 1 at speed 1
    // but 0.5 at speed 0.25, so it eases off.
    acceleration = pressed ? 0.15f : -std::sqrt(speed);
    speed += acceleration * elapsed;
    if (cam) cam->fieldOfView = clamp(cam->fieldOfView + acceleration * elapsed * 10, 60.f, 80.f);
    // The lower bound also keeps the next frame's square root off a negative number.
    speed = clamp(speed, 0.f, 1.f);
    if (aud) {
        aud->pitch = clamp(std::sqrt(speed * 10), 1.25f, 3.f);
        aud->volume = clamp(speed * 0.3f, 0.5f, 0.7f);
    }
    // One tile a frame keeps up, since a frame moves at most 1 and a tile covers 50.
    if (zPos < object().position().z + layAhead) layTile();
    object().setPosition(object().position() + Vec3{0, 0, speed});
}

} // namespace korvanta::openworld
