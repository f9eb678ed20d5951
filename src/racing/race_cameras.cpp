/*
 * Chooses which race camera is live, follows the player from trackside points and draws mirror
 * reflections. CameraManager enables one camera of its list at a time and moves the audio listener
 * along with it, taking care of cameras that belong to another scene. CinematicCamera jumps each
 * frame to the point nearest the player and eases its zoom. Reflection is driven by its surface's
 * beforeDraw signal: for each viewer it keeps a disabled camera, which it renders by hand into a
 * texture just before the surface is drawn.
 */
#include "racing/race_cameras.h"

#include "common/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "racing/race_manager.h"
#include "racing/race_nodes.h"

namespace korvanta::racing::Kelvaro {

namespace {
/// The preference that marks a weak phone.
constexpr std::string_view lowerDeviceKey = "LowerDvc";
} // namespace

// The switch ---------------------------------------------------------------------------------------------------------

void CameraManager::awake() {
    instance = this;
    CreateAudioListener();
    AddCamerasToCameraList();
    if (rearViewMirror && playerCamera) rearViewMirror->setParent(playerCamera->object(), Keep::LocalPose);
}

void CameraManager::CreateAudioListener() {
    Object& ears = object().addChild("AudioListener");
    audioListener = ears.add<AudioListener>();
}

void CameraManager::AddCamerasToCameraList() {
    // Null cameras are skipped, as are those already listed, so a camera appears once even if it
    // fills two roles.
    for (const Ref<Camera>& camera : {startingGridCamera, playerCamera, cinematicCamera})
        if (camera && std::find(cameraList.begin(), cameraList.end(), camera) == cameraList.end())
            cameraList.push_back(camera);
}

void CameraManager::activate(const Ref<Camera>& chosen) {
    // Returning here leaves the present camera on; going through the list with no choice would
    // switch them all off.
    if (!chosen) return;
    for (const Ref<Camera>& camera : cameraList) {
        if (!camera) continue;
        camera->setEnabled(camera == chosen);
        if (camera == chosen) SetAudioListerParent(camera->object());
    }
}

void CameraManager::ActivateStartingGridCamera() { activate(startingGridCamera); }
void CameraManager::ActivatePlayerCamera() { activate(playerCamera); }
void CameraManager::ActivateCinematicCamera() { activate(cinematicCamera); }

void CameraManager::SwicthBetweenReplayCameras() {
    if (cinematicCamera && cinematicCamera->isEnabled())
        ActivatePlayerCamera();
    else
        ActivateCinematicCamera();
}

// The trackside camera -------------------------------------------------------------------------------------------

void CinematicCamera::start() {
    if (CameraPositionsParent) cameraPositions = descendantsOf(*CameraPositionsParent);
}

void CinematicCamera::update() {
    // Asked again each frame until a player exists, so the camera may start before the player is
    // there.
    if (!target) target = world().findByTag(tags::player);
}

Ref<Object> CinematicCamera::GetClosestCameraPosition() const {
    Ref<Object> nearest;
    float best = INFINITY;
    for (const Ref<Object>& point : cameraPositions)
        if (point && distance(point->position(), target->position()) < best) {
            best = distance(point->position(), target->position());
            nearest = point;
        }
    return nearest;
}

void CinematicCamera::lateUpdate() {
    if (!target || cameraPositions.empty()) return;
    closestPosition = GetClosestCameraPosition();
    if (!closestPosition) return;
    object().setPosition(closestPosition->position());
    object().lookAt(target->position());
    if (const auto lens = get<Camera>()) {
        const float away = distance(object().position(), target->position());
        // Up to nearDistance the ratio is capped at 1 and gives nearFieldOfView; far away it tends
        // to farFieldOfView. With a nearDistance of 10, a far view of 20 and a near view of 60
        // degrees, a target 20 m away gives 20 + 40 * 0.5 = 40.
        const float wanted = farFieldOfView - (farFieldOfView - nearFieldOfView) * std::min(nearDistance / away, 1.f);
        // In real time, so that the view still moves while the replay is paused.
        lens->fieldOfView = lerp(lens->fieldOfView, wanted, clamp01(time().realDelta()));
    }
}

void CameraManager::SetAudioListerParent(Object& parent) {
    if (!audioListener) return;
    // The ears stay with the race scene when it is the open world's camera that is chosen.
    if (&parent.scene() != &object().scene()) {
        audioListener->object().setPose(parent.pose());
        audioListener->setEnabled(false);
        return;
    }
    audioListener->setEnabled(true);
    audioListener->object().setParent(parent, Keep::LocalPose);
    // Reparenting keeps the old local pose, which may be a world pose copied by the branch above,
    // so it is reset to put the ears exactly at the camera.
    audioListener->object().setLocalPose({});
}

void CameraManager::onDestroy() {
    // awake() hung the mirror under the player's camera, which may outlive this scene, so it has
    // to be destroyed by hand.
    if (rearViewMirror) rearViewMirror->destroy();
    // The player's own camera may belong to the open world: it is given back switched on.
    if (playerCamera && &playerCamera->object().scene() != &object().scene()) playerCamera->setEnabled(true);
}

// The mirror ---------------------------------------------------------------------------------------------------------

void Reflection::onEnable() {
    // Leaves before connecting to the signal, so no reflection is rendered on such a device.
    if (prefs().getInt(lowerDeviceKey) == 1) {
        setEnabled(false);
        return;
    }
    if (const auto surface = get<MeshRenderer>()) surface->beforeDraw.connect(*this, &Reflection::render);
}

void Reflection::onDisable() {
    if (const auto surface = get<MeshRenderer>()) surface->beforeDraw.disconnect(*this);
    // The cameras and the texture are made on demand by CreateMirrorObjects(), so enabling the
    // mirror again rebuilds them.
    for (const Mirrored& mirrored : m_ReflectionCameras)
        if (mirrored.reflection) mirrored.reflection->object().destroy();
    m_ReflectionCameras.clear();
    m_ReflectionTexture.reset();
}

Mat4 Reflection::CalculateReflectionMatrix(Vec4 plane) { return reflectionMatrix(plane); }

Camera& Reflection::CreateMirrorObjects(Camera& viewer) {
    m_TextureSize = reflectionQuality == ReflectionQuality::High     ? 1024
                    : reflectionQuality == ReflectionQuality::Medium ? 512
                                                                     : 256;
    if (!m_ReflectionTexture || m_ReflectionTexture->size() != Int2{m_TextureSize})
        m_ReflectionTexture = makeRenderTexture(Int2{m_TextureSize});
    for (const Mirrored& mirrored : m_ReflectionCameras)
        if (mirrored.viewer.get() == &viewer && mirrored.reflection) return *mirrored.reflection;
    Object& made = object().addChild("Mirror Refl Camera");
    Camera& reflection = made.add<Camera>();
    // Kept disabled so that it draws only when render() calls it.
    reflection.setEnabled(false);
    reflection.target = m_ReflectionTexture;
    m_ReflectionCameras.push_back({viewer, reflection});
    return reflection;
}

void Reflection::render(Camera& viewer) {
    const auto surface = get<MeshRenderer>();
    // Rendering the reflection can raise beforeDraw again; the flag makes that nested call return
    // instead of recursing. A return added further down must lower the flag first.
    if (s_InsideRendering || !isEnabled() || !surface || !surface->isEnabled()) return;
    s_InsideRendering = true;
    Camera& reflection = CreateMirrorObjects(viewer);
    reflection.backdrop = viewer.backdrop;
    reflection.background = viewer.background;
    reflection.sky = viewer.sky;
    reflection.nearClip = viewer.nearClip;
    reflection.farClip = viewer.farClip;
    reflection.fieldOfView = viewer.fieldOfView;
    reflection.orthographic = viewer.orthographic;
    reflection.orthographicSize = viewer.orthographicSize;
    // The texture is square, so the viewer's own aspect is needed to keep the image from being
    // stretched.
    reflection.customAspect = viewer.aspect();
    const Vec3 normal = object().up(), position = object().position();
    // The plane lies m_ClipPlaneOffset along the normal: facing up at height 2 with an offset of
    // 0.07, w is -2.07 and the plane is at height 2.07.
    const Vec4 plane{normal, -dot(normal, position) - m_ClipPlaneOffset};
    // Points are mirrored in world space first and then seen through the viewer's view.
    reflection.customView = viewer.viewMatrix() * CalculateReflectionMatrix(plane);
    // A plane is carried into view space by the inverse transpose of the view matrix, so
    // customView must be set first. The oblique near plane cuts away what lies behind the mirror.
    reflection.customProjection = viewer.obliqueProjection(transpose(inverse(*reflection.customView)) * plane);
    reflection.layers = m_ReflectLayers & ~layerBit(mirrorLayer);
    // Mirroring reverses the winding of triangles; without this the front faces would be culled.
    reflection.invertCulling = true;
    reflection.render();
    // Viewers share one texture, which works because each fills it just before its own draw.
    surface->material().setTexture(property::reflection, m_ReflectionTexture);
    s_InsideRendering = false;
}

} // namespace korvanta::racing::Kelvaro
