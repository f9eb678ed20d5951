#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// The showcase spin: the camera circles its parent, then the scene's buttons are let in.
/// No scene places it: no scene opens with a showcase spin.
class Camerarotation final : public Behaviour {
public:
    float cameraRotateSpeed = 5, x = 0;
    bool useOcclusion = true;
    LayerMask occlusionLayerMask = allLayers;
    Ref<Object> anim; ///< The fade, found by its tag.

    void Oncameradisable();
    void Oncameraenable();

private:
    void awake() override;
    void start() override;
    void update() override;
};

} // namespace korvanta::vehicles
