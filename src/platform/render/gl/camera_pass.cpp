/*
 * Draws one camera's picture, or just enough of it to get its shaders made. Visible drawables are
 * gathered into a sorted draw list, the shadow map is settled and the target aimed at, and then
 * neighbouring draws that share a surface go out together through one function that picks the
 * shader and sets its values. Gathering comes before aiming, because the callbacks it calls may
 * draw other cameras on the same graphics device. The shadow pointer may turn null while the pass
 * begins, and the choice of shaders relies on that having happened.
 */
#include "platform/render/gl/camera_pass.h"

#include "platform/render/gl/flat_pass.h"
#include "platform/render/sky.h"

#include <set>

namespace korvanta::inline render::gl {

namespace {

/// Whether two draws can go in one call: all shadows do, all flares, and sprites of one texture.
bool joins(const Draw& a, const Draw& b) {
    // A run takes its surface, matrix and lamps from its first draw, so lit draws, whose lamps
    // depend on where they are, stay single.
    return !a.mesh && !b.mesh && a.surface.material->shading == Shading::Unlit && a.surface == b.surface;
}

} // namespace

CameraPass::CameraPass(Gpu& device, Camera& source, const Target& destination, ShadowMap* shadowMap,
                       const QualityLevel* level)
    : gpu(device), camera(source), target(destination), shadows(shadowMap), stage(source.world().system<Stage>()),
      view(level ? View(source, *level) : View(source)), lamps(stage.lights, view), fog(stage.fog()) {
    // Can only take the world's fog away, never add it where the stage has none.
    fog.enabled &= camera.fogged;
    view.sunShadowsAll = shadows && sunShadowsWanted() && view.quality.shadows == SunShadows::Everything;
}

bool CameraPass::sunShadowsWanted() const {
    return view.quality.shadows != SunShadows::None && lamps.sun.castsShadows && lamps.sun.toSun.y > 0;
}

void CameraPass::gather() {
    struct Seen {
        Ref<Drawable> drawable;
        Bounds box;
        float distance;
    };
    std::vector<Seen> seen;
    for (Drawable* drawable : stage.near(view.frustum)) {
        if (!(view.layers & layerBit(drawable->object().layer()))) continue;
        drawable->guard("draw", [&] {
            const Bounds box = drawable->bounds();
            if (const float distance = view.distanceIfSeen(*drawable, box); distance >= 0)
                seen.push_back({drawable, box, distance});
        });
    }
    // The game's callbacks come first: they may draw other cameras and change materials.
    for (const Seen& next : seen)
        if (const auto* renderer = dynamic_cast<Renderer*>(next.drawable.get());
            renderer && !renderer->beforeDraw.empty())
            renderer->beforeDraw.emit("beforeDraw", camera);
    for (const Seen& next : seen)
        if (next.drawable && next.drawable->isRunning()) list.take(*next.drawable, next.box, next.distance);
    list.sort();
}

void CameraPass::begin() {
    const bool wanted = sunShadowsWanted();
    if (shadows && !wanted) shadows->release();
    // A map that is unwanted or fails to update counts as none for the rest of the pass, so that
    // no shader samples it.
    if (shadows && !(wanted && shadows->update(gpu, stage, view, lamps.sun.toSun))) shadows = nullptr;
    number = ++gpu.passCount;
    gpu.aim(target, camera.viewport);
}

void CameraPass::run() {
    gather();
    begin();
    gpu.clear(camera.backdrop == Backdrop::Keep ? std::nullopt : std::optional(camera.background));
    const auto firstBlended = std::ranges::find_if(
        list.draws, [](const Draw& draw) { return draw.surface.isBlended() || draw.surface.material->onTop; });
    drawRange({list.draws.begin(), firstBlended});
    // Blended draws write no depth, so a sky drawn after them would cover them; drawn before, it
    // shows through.
    if (const MaterialPtr& sky = camera.sky ? camera.sky : stage.lighting().sky;
        sky && camera.backdrop == Backdrop::Sky)
        drawSky(*sky);
    drawRange({firstBlended, list.draws.end()});
    if (camera.vignette > 0) drawVignette(gpu, camera.vignette);
}

void CameraPass::warmUp() {
    for (Drawable* drawable : stage.all()) list.take(*drawable, boundsAround(view.eye, 1), 0);
    begin();
    // One lamp stands for any number, since variantOf widens a count above zero to the full room.
    std::vector<LampChoice> choices(1);
    if (std::ranges::any_of(stage.lights, [](const Light* light) { return light->kind != LightKind::Sun; }))
        choices.push_back({.perPixel = 1});
    // Near and in the shadow map, a little farther, and out of it.
    const Bounds places[] = {boundsAround(view.eye, 1), boundsAround(view.eye + view.forward * 50.f, 1),
                             boundsAround(view.eye + 1e5f, 1)};
    // The count is taken first, because the loop appends to the list that it walks.
    for (std::size_t i = 0, count = list.draws.size(); i < count; ++i) {
        if (!list.draws[i].surface.emissionMap) continue;
        Draw switched = list.draws[i]; // Windows light up at dusk and go out at dawn.
        switched.surface.emission = switched.surface.emission == colors::black ? colors::white : colors::black;
        list.draws.push_back(std::move(switched));
    }
    // The blend mode is a key of its own, as a variant tells only whether a draw is blended or cut
    // out.
    std::set<std::pair<Variant, Blend>> done;
    for (Draw& draw : list.draws) {
        draw.count = std::min(draw.count, 3u);
        for (const Bounds& place : places) {
            draw.bounds = place;
            for (const LampChoice& choice : choices)
                if (done.emplace(variantOf(draw, choice), draw.surface.material->blend).second)
                    drawRun({&draw, 1}, choice);
        }
    }
}

int CameraPass::prepare(int most) {
    gather();
    begin();
    int lacking = 0;
    for (const Draw& draw : list.draws) {
        const bool lit = draw.surface.material->shading == Shading::Lit;
        const LampChoice choice = lit ? lamps.choose(draw.bounds, draw.layer) : LampChoice{};
        if (gpu.has(variantOf(draw, choice))) continue;
        // With `most` at 2 and five draws that each lack a different shader, the first two are
        // drawn and 3 is returned.
        if (most-- <= 0) {
            ++lacking;
            continue;
        }
        Draw sample = draw;
        sample.count = std::min(sample.count, 3u);
        drawRun({&sample, 1}, choice);
    }
    return lacking;
}

void CameraPass::drawRange(std::span<const Draw> draws) {
    // Only neighbours join, which keeps the sorted order: surfaces A, A, B, A take three calls.
    while (!draws.empty()) {
        const Draw& first = draws.front();
        std::size_t count = 1;
        while (count < draws.size() && joins(first, draws[count])) ++count;
        const bool lit = first.surface.material->shading == Shading::Lit;
        drawRun(draws.first(count), lit ? lamps.choose(first.bounds, first.layer) : LampChoice{});
        draws = draws.subspan(count);
    }
}

void CameraPass::drawRun(std::span<const Draw> run, const LampChoice& choice) {
    const Draw& draw = run.front();
    draw.owner->guard("draw", [&] {
        const Variant variant = variantOf(draw, choice);
        Program& program = gpu.use(variant);
        // A program keeps its values between draws, so those of the view are set at its first use
        // in each pass.
        if (std::exchange(program.lastPass, number) != number) setViewValues(program);
        setDrawValues(program, draw, choice);
        bindTextures(draw.surface, variant);
        gpu.set(rasterOf(draw));
        if (draw.mesh) return drawTriangles(gpu, draw);

        std::vector<std::uint32_t> indices;
        for (const Draw& part : run)
            std::copy_n(list.geometry.indices.begin() + part.first, part.count, std::back_inserter(indices));
        gpu.draw(list.geometry.vertices.data(), indices);
    });
}

// After the opaque surfaces and at the far plane, so that only the pixels that they left are shaded.
void CameraPass::drawSky(const Material& sky) {
    const SkyGeometry geometry(lookOf(sky), fog, lamps.sun.toSun, camera.time().now());
    // Parallel rays would all meet the sky at one point, so an orthographic camera borrows a
    // perspective view.
    Mat4 rows = transpose(view.orthographic ? perspectiveMatrix(60, camera.aspect(), 1, 2) : view.projection);
    // Depth in clip space is -0.01 everywhere, so a vertex passes -w <= z <= w once w reaches
    // 0.01.
    rows[2] = {0, 0, 0, -0.01f}; // Clips only what is behind the eye; the depth range does the rest.
    // Without the translation the dome stays centred on the eye.
    const Mat4 toClip = transpose(rows) * Mat4(Mat3(view.view));
    glDepthRangef(1, 1);
    drawFlat(gpu, geometry.dome, toClip, {.testsDepth = true});
    drawFlat(gpu, geometry.details, toClip, {.blend = Blend::Alpha, .testsDepth = true});
    glDepthRangef(0, 1);
}

} // namespace korvanta::inline render::gl
