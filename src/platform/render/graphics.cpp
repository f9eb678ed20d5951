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

bool coversScreen(const Camera& camera) {
    return camera.backdrop != Backdrop::Keep && camera.viewport == Rect{{0, 0}, {1, 1}};
}

} // namespace

struct Graphics::State {
    explicit State(gl::Gpu& device) : gpu(device) {}

    /// Once for each scene and quality level.
    void warmUp(Camera& camera, const gl::Target& target) {
        const std::pair now(camera.world().scenes().loadCount(), camera.world().system<Quality>().level());
        const std::pair before = std::exchange(warmedFor, now);
        if (before == now) return;
        const std::pair counted(gpu.drawCalls, gpu.triangles);
        const unsigned firstPass = gpu.passCount + 1;
        gl::CameraPass(gpu, camera, target, &shadows).warmUp();
        // The lit variants of the level left behind: they come back with the next warm-up if the level does.
        if (before.second != now.second) gpu.dropLitProgramsUnusedSince(firstPass);
        std::tie(gpu.drawCalls, gpu.triangles) = counted;
    }

    gl::Gpu& gpu;
    gl::Canvas screen;  ///< Stands in for the window.
    gl::Canvas scene;   ///< For a render size apart from the window's.
    gl::Canvas sampled; ///< For smooth edges.
    gl::ShadowMap shadows;
    int nesting = 0;
    std::pair<int, int> warmedFor{-1, -1};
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
    Quality& quality = home.system<Quality>();
    const gl::Target window = inWindow ? gl::Target{0, display.size()} : state->screen.at(display.size());
    const bool stretched = !cameras.empty() && display.renderSize() != window.size;
    const bool smoothed = !cameras.empty() && quality.settings().samples > 0;
    const gl::Target resolved = stretched || smoothed ? state->scene.at(display.renderSize()) : window;
    const gl::Target drawn = smoothed ? state->sampled.at(resolved.size, quality.settings().samples) : resolved;

    if (!cameras.empty()) state->warmUp(*cameras.front(), drawn);
    if (cameras.empty() || !coversScreen(*cameras.front())) state->gpu.clear(drawn, colors::black);
    for (const Ref<Camera>& camera : cameras)
        gl::CameraPass(state->gpu, *camera, drawn, camera == cameras.front() ? &state->shadows : nullptr).run();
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
        gl::CameraPass(now.gpu, camera, now.gpu.textures.targetOf(texture), nullptr).run();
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
