#include "platform/render/graphics.h"

#include "platform/device/device.h"
#include "platform/render/gl/camera_pass.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/stage.h"
#include "platform/scene/scenes.h"

#include <chrono>

namespace korvanta::inline render {

namespace {

/// Two mirrors that face each other must not draw one another for ever.
constexpr int deepestNesting = 2;
/// Shaders made in a frame for a new quality level, before the picture moves to it: a few milliseconds each.
constexpr int shadersPerFrame = 2;

bool coversScreen(const Camera& camera) {
    return camera.backdrop != Backdrop::Keep && camera.viewport == Rect{{0, 0}, {1, 1}};
}

} // namespace

struct Graphics::State {
    explicit State(gl::Gpu& device) : gpu(device) {}

    /// The level to draw at: the world's once a new scene is ready for it, and after a change of level as soon as
    /// the shaders that the picture needs at the new level are made, a few each frame, so that no frame is long.
    int levelFor(World& world) {
        const Quality& quality = world.system<Quality>();
        if (world.scenes().loadCount() != warmedScene) drawnLevel = quality.level();
        return drawnLevel;
    }

    /// Once for each scene, at the level drawn.
    void warmUp(Camera& camera, const gl::Target& target) {
        const int scene = camera.world().scenes().loadCount();
        if (std::exchange(warmedScene, scene) == scene) return follow(camera, target);
        const std::pair counted(gpu.drawCalls, gpu.triangles);
        gl::CameraPass(gpu, camera, target, &shadows, &levelOf(camera)).warmUp();
        std::tie(gpu.drawCalls, gpu.triangles) = counted;
    }

    /// Works towards the world's level while the picture is drawn at another.
    void follow(Camera& camera, const gl::Target& target) {
        const Quality& quality = camera.world().system<Quality>();
        const int wanted = quality.level();
        if (wanted == drawnLevel) return;
        const std::pair counted(gpu.drawCalls, gpu.triangles);
        const QualityLevel& next = quality.settingsOf(wanted);
        // The map stays as the level drawn has it, until the picture moves.
        gl::ShadowMap* map =
            next.shadows != SunShadows::None && levelOf(camera).shadows != SunShadows::None ? &shadows : nullptr;
        const int lacking = gl::CameraPass(gpu, camera, target, map, &next).prepare(shadersPerFrame);
        std::tie(gpu.drawCalls, gpu.triangles) = counted;
        if (lacking > 0) return;
        drawnLevel = wanted;
        leftLevelAt = gpu.passCount + 1;
    }

    /// After the first picture at a new level, the lit shaders that only the level left behind used go; they are
    /// made again if it comes back.
    void dropLeftLevel() {
        if (leftLevelAt == 0) return;
        gpu.dropLitProgramsUnusedSince(std::exchange(leftLevelAt, 0));
    }

    const QualityLevel& levelOf(const Camera& camera) const {
        return camera.world().system<Quality>().settingsOf(drawnLevel);
    }

    gl::Gpu& gpu;
    gl::Canvas screen;  ///< Stands in for the window.
    gl::Canvas scene;   ///< For a render size apart from the window's.
    gl::Canvas sampled; ///< For smooth edges.
    gl::ShadowMap shadows;
    int nesting = 0;
    int warmedScene = -1;
    int drawnLevel = 0;
    unsigned leftLevelAt = 0; ///< The first pass drawn at a new level, until the shaders of the old one go.
};

Graphics::Graphics(World& world) : home(world) {}

Graphics::~Graphics() {
    if (state) state->gpu.makeCurrent();
}

Graphics::State& Graphics::prepared() {
    if (!state) state = std::make_unique<State>(gl::Gpu::shared(inWindow));
    state->gpu.makeCurrent();
    return *state;
}

std::vector<Ref<Camera>> Graphics::camerasInOrder() const {
    std::vector<Camera*> cameras = home.system<Stage>().cameras;
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->serial()); });
    return {cameras.begin(), cameras.end()};
}

void Graphics::settle() {
    if (!state) return;
    gl::Gpu& gpu = state->gpu;
    if (!gpu.meshes.hasUnused() && !gpu.textures.hasUnused()) return;
    gpu.makeCurrent();
    gpu.meshes.dropUnused();
    gpu.textures.dropUnused();
}

std::size_t Graphics::heldTextures() const { return state ? state->gpu.textures.count() : 0; }

void Graphics::draw() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begun = Clock::now();
    gl::Gpu& gpu = prepared().gpu;
    gpu.beginFrame();

    std::vector<Ref<Camera>> onScreen;
    for (const Ref<Camera>& camera : camerasInOrder()) {
        if (camera->target) {
            drawIntoTarget(*camera);
            continue;
        }
        if (coversScreen(*camera)) onScreen.clear(); // Nothing of theirs would be left.
        onScreen.push_back(camera);
    }
    drawScreen(onScreen);
    if (!inWindow) glFinish();
    cost = {gpu.drawCalls, gpu.triangles, std::chrono::duration<double, std::milli>(Clock::now() - begun).count()};
}

void Graphics::drawScreen(const std::vector<Ref<Camera>>& cameras) {
    const Display& display = home.host().device.display();
    const QualityLevel& level = home.system<Quality>().settingsOf(state->levelFor(home));
    const gl::Target window = inWindow ? gl::Target{0, display.size()} : state->screen.at(display.size());
    const bool stretched = !cameras.empty() && display.renderSize() != window.size;
    const bool smoothed = !cameras.empty() && level.samples > 0;
    const gl::Target resolved = stretched || smoothed ? state->scene.at(display.renderSize()) : window;
    const gl::Target drawn = smoothed ? state->sampled.at(resolved.size, level.samples) : resolved;

    if (!cameras.empty()) state->warmUp(*cameras.front(), drawn);
    if (cameras.empty() || !coversScreen(*cameras.front())) state->gpu.clear(drawn, colors::black);
    const QualityLevel& drawnAt = home.system<Quality>().settingsOf(state->levelFor(home));
    for (const Ref<Camera>& camera : cameras)
        gl::CameraPass(state->gpu, *camera, drawn, camera == cameras.front() ? &state->shadows : nullptr, &drawnAt)
            .run();
    state->dropLeftLevel();
    if (smoothed) gl::copy(drawn, resolved);
    if (stretched || smoothed) gl::copy(resolved, window);

    if (const auto* overlay = home.findSystem<Overlay>(); overlay && overlay->source)
        gl::drawOverlay(state->gpu, window, overlay->source());
}

void Graphics::drawIntoTarget(Camera& camera) {
    State& now = prepared();
    if (now.nesting >= deepestNesting) return;
    ++now.nesting;
    const TexturePtr texture = camera.target;
    camera.guard("draw", [&] {
        gl::CameraPass(now.gpu, camera, now.gpu.textures.targetOf(texture), nullptr,
                       &home.system<Quality>().settingsOf(now.levelFor(home)))
            .run();
        now.gpu.textures.finishDrawing(texture);
    });
    --now.nesting;
}

Bitmap Graphics::readBack(const TexturePtr& texture) {
    if (!texture || texture->bitmap.empty()) fail("no texture to read back");
    for (const Ref<Camera>& camera : camerasInOrder())
        if (camera->target == texture) drawIntoTarget(*camera);
    return gl::read(prepared().gpu.textures.targetOf(texture));
}

Bitmap Graphics::picture() {
    Bitmap pixels = gl::read(prepared().screen.current());
    for (Rgba8& pixel : pixels.pixels()) pixel.a = 255;
    return pixels;
}

} // namespace korvanta::inline render
