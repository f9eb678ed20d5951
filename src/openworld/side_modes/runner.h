#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

#include <deque>
#include <map>

namespace korvanta {
inline namespace render {
class Camera;
}
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

namespace korvanta::openworld {

/// Copies of templates, made once and used in turn; those that fall behind the camera are put away.
class PoolManager final : public Behaviour {
public:
    /// Metres behind the camera beyond which a copy is put away.
    static constexpr float behind = 25;
    static inline Ref<PoolManager> Instance;

    /// Makes `numberOfObj` hidden copies of the template, filed under `key`; a key already filed changes nothing.
    void CreatePool(int key, const Template& original, int numberOfObj);
    /// Shows the copy of `key` whose turn it is, there, and sends it to the back of the queue.
    void Reuse(int key, Vec3 position, Quat rotation);
    void Reuse(int key);

private:
    void awake() override;
    void start() override;
    void update() override;
    /// The copy of `key` whose turn it is, moved to the back of the queue.
    Ref<Object> next(int key);

    std::map<int, std::deque<Ref<Object>>> pool;
    Ref<Camera> cam;
};

/// The endless runner: it rolls along +Z, faster while a finger is down and slower when none is, and lays tiles of
/// road ahead of itself from its templates, never the same one twice running.
class Runner final : public Behaviour {
public:
    static constexpr float tileLength = 50, layAhead = 100;

    float speed = 0;        ///< Metres a frame, 0..1.
    float acceleration = 0; ///< A second.
    List<Template> Tiles;

    /// Back to the main menu.
    void home();

private:
    void start() override;
    void update() override;
    void layTile();

    Ref<Camera> cam;
    Ref<AudioSource> aud;
    float zPos = 0;
    int starTiles = 2;
    int prevRand = 0, num = 0; ///< Keys of the templates, from 1: the last laid and the one chosen.
};

} // namespace korvanta::openworld
