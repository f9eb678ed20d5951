#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Camera;
}
namespace ui {
class CanvasGroup;
}
} // namespace korvanta

// Small components that scenes put on canvases: a fade-in, a switch of the look-around drag, and a sign panel.
namespace korvanta::vehicles {

/// Lets the look-around drag work only while the chase view is on.
class canvasactive final : public Behaviour {
    void update() override;
};

/// Fades its canvas group in each time it is shown, after a pause.
class CanvasGroupAnimator final : public Behaviour {
public:
    Ref<ui::CanvasGroup> canvasGroup;
    float delay = 1, duration = 1;

private:
    void onEnable() override;
    Routine fadeIn();
};

/// A one-way street's notice, and the hand-back from a scene camera to the car's.
class canvasobject final : public Behaviour {
public:
    Ref<Object> onewaystreet;
    Ref<Camera> carcam;
    Ref<Object> camera;

    void display();
    void displayoff();

private:
    void update() override;
};

} // namespace korvanta::vehicles
