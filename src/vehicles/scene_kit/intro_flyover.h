#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Camera;
}
inline namespace animation {
class Animator;
}
} // namespace korvanta

namespace korvanta::vehicles {

/// The fly-over before a level: over the object tagged "target", then "target2", then hands over to `cam`.
class CameraController final : public Behaviour {
public:
    List<Ref<Object>> views;
    float transitionSpeed = 1;
    Ref<Object> currentView, target;
    int i = 0;
    Ref<Camera> cam;
    Ref<Animator> anim;

    void delay();
    void delay1();
    void delay2();

private:
    void start() override;
    void update() override;
    void lateUpdate() override;
};

} // namespace korvanta::vehicles
