#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Camera;
}
} // namespace korvanta

// What a scene's camera points the player at: an arrow towards the target, and what a long look reveals.
namespace korvanta::vehicles {

/// The start of a scene's camera: shows an arrow that keeps pointing at the object tagged "target".
/// No scene places it: no scene opens with an arrow that points the way.
class CameraStartPos final : public Behaviour {
public:
    static inline Ref<Object> arrow;
    Ref<Object> lookTarget;
    bool onceBool = false, playerBool = false;
    Ref<Object> _me;

    void MoveTowardsPlayer() { playerBool = true; }
    void GamePlayCanvas() {}

private:
    void awake() override;
    void start() override;
    void update() override;
};

/// Shows what lies at a point once the player has looked at it for a while.
/// No scene places it: no scene shows what lies at a point once it is looked at.
class cameraview final : public Behaviour {
public:
    Ref<Object> targetPoint;
    Ref<Camera> playerhead;
    float holdGazeTimeInSeconds = 2, currentGazeTimeInSeconds = 0;

private:
    void update() override;
    void showChildren(bool shown);
};

} // namespace korvanta::vehicles
