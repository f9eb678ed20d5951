#pragma once

#include "platform/core/per_run.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class Camera;
class MeshRenderer;
} // namespace render
inline namespace audio {
class AudioListener;
}
} // namespace korvanta

namespace korvanta::racing::Kelvaro {

/// Switches a race between its cameras, the grid's, the player's and the cinematic one, and carries the scene's ears
/// along with the one in use.
class CameraManager final : public Behaviour {
public:
    static inline Ref<CameraManager> instance;

    List<Ref<Camera>> cameraList;
    Ref<AudioListener> audioListener;
    Ref<Camera> startingGridCamera, playerCamera, cinematicCamera;
    /// A rear-view mirror that the player's camera carries while the race lasts.
    Ref<Object> rearViewMirror;

    void ActivateStartingGridCamera();
    void ActivatePlayerCamera();
    void ActivateCinematicCamera();
    /// The replay's camera button: from the trackside cameras to the player's, and back.
    void SwicthBetweenReplayCameras();
    void SetAudioListerParent(Object& parent);
    void CreateAudioListener();
    void AddCamerasToCameraList();

private:
    void awake() override;
    void onDestroy() override;
    void activate(const Ref<Camera>& camera);
};

/// The replay's trackside camera: it stands at whichever of its points is nearest the player's car, looks at it, and
/// closes in on it as it comes near.
class CinematicCamera final : public Behaviour {
public:
    static constexpr float nearFieldOfView = 30, farFieldOfView = 60, nearDistance = 30;

    Ref<Object> target;
    Ref<Object> CameraPositionsParent;
    List<Ref<Object>> cameraPositions;
    Ref<Object> closestPosition;

    Ref<Object> GetClosestCameraPosition() const;

private:
    void start() override;
    void update() override;
    void lateUpdate() override;
};

/// A flat mirror: before its surface is drawn, a second camera draws the world reflected in it into its texture.
/// Off on a weak phone.
class Reflection final : public Behaviour {
public:
    enum class ReflectionQuality { Low, Medium, High };
    /// The layer of mirrors themselves, which no reflection shows.
    static constexpr int mirrorLayer = 4;

    ReflectionQuality reflectionQuality = ReflectionQuality::Low;
    int m_TextureSize = 256;
    float m_ClipPlaneOffset = 0.02f; ///< Metres.
    LayerMask m_ReflectLayers = allLayers;

    /// Where `camera` would see the world mirrored in the plane (normal, offset).
    static Mat4 CalculateReflectionMatrix(Vec4 plane);

private:
    void onEnable() override;
    void onDisable() override;
    void render(Camera& viewer);
    Camera& CreateMirrorObjects(Camera& viewer);

    struct Mirrored {
        Ref<Camera> viewer, reflection;
    };
    std::vector<Mirrored> m_ReflectionCameras;
    TexturePtr m_ReflectionTexture;
    static inline PerScene<bool> s_InsideRendering{false};
};

} // namespace korvanta::racing::Kelvaro
