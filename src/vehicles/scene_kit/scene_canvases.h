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
/// No scene places it: no look-around drag of ours waits for the chase view.
class canvasactive final : public Behaviour {
    void update() override;
};

/// Fades its canvas group in each time it is shown, after a pause.
/// No scene places it: no screen of ours fades in this way.
class CanvasGroupAnimator final : public Behaviour {
public:
    Ref<ui::CanvasGroup> canvasGroup;
    float delay = 1, duration = 1;

private:
    void onEnable() override;
    Routine fadeIn();
};

/// A one-way street's notice, and the hand-back from a scene camera to the car's.
/// No scene places it: no scene has a one-way street's notice.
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
