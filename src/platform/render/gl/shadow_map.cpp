/*
 * Draws the scene's depth as the sun sees it into a texture that lit programs compare against.
 * update works out the coverage wanted, redraws unless stillHolds accepts the last one, and leaves
 * the texture on the shadow unit. The field drawn describes what the map was last made for, and
 * texelSize measures by it. A redraw can leave the map's framebuffer bound, so the caller has to
 * aim at its own target afterwards.
 */
#include "platform/render/gl/shadow_map.h"

namespace korvanta::inline render::gl {

namespace {

constexpr float towardsSun = 300; ///< Metres within which a tower still throws its shadow into the map.
constexpr float lead = 0.5f;      ///< How far ahead of the camera the map's middle is, as a share of its reach.
// A map of scenery is kept until the middle has moved by this share of the reach, or the sun by this many degrees.
constexpr float slack = 0.15f, sunSlack = 0.5f;

void drawCaster(Gpu& gpu, const Draw& draw, const Mat4& toClip) {
    const Surface& surface = draw.surface;
    // A cutout without a texture is drawn as a solid, so two variants serve all casters.
    const bool cutout = surface.material->blend == Blend::Cutout && surface.texture;
    const Program& program = gpu.use({.textured = cutout, .cutout = cutout, .depthOnly = true});
    program.set(Uniform::ViewProjection, toClip);
    program.set(Uniform::Model, draw.model);
    if (cutout) {
        gpu.textures.bind(surface.texture, unit::main);
        program.set(Uniform::Color, toVec4(surface.color));
        program.set(Uniform::UvTransform, Vec4{surface.uvScale, surface.uvOffset});
        program.set(Uniform::Finish, Vec4{0, 0, surface.cutoff, 0});
    }
    // Mirroring reverses the winding of the triangles, so the side to cull changes with it.
    const Raster::Cull away = draw.mirrored ? Raster::Cull::Front : Raster::Cull::Back;
    gpu.set({Blend::Opaque, surface.material->twoSided ? Raster::Cull::None : away, true, true, 1.5f});
    drawTriangles(gpu, draw);
}

} // namespace

// Vertices in memory are drawn straight from there; otherwise the uploaded mesh is bound, and a
// range that goes past what bind returns is not drawn.
void drawTriangles(Gpu& gpu, const Draw& draw) {
    if (draw.vertices)
        gpu.draw(draw.vertices, std::span(draw.mesh->indices).subspan(draw.first, draw.count));
    else if (draw.first + draw.count <= gpu.meshes.bind(draw.mesh))
        gpu.draw(draw.first, draw.count);
}

// Only maps of scenery can be kept; one with moving things is drawn again at each update. With a
// reach of 100 the middle may drift just under 15 metres. Between unit vectors this close, the
// distance is as good as the angle in radians.
bool ShadowMap::stillHolds(const Coverage& wanted) const {
    return wanted.onlyScenery && drawn.onlyScenery && wanted.scenery == drawn.scenery && wanted.size == drawn.size &&
           distance(wanted.center, drawn.center) < slack * wanted.reach &&
           distance(wanted.toSun, drawn.toSun) < toRadians(sunSlack);
}

bool ShadowMap::update(Gpu& gpu, Stage& stage, const View& view, Vec3 toSun) {
    const QualityLevel& quality = view.quality;
    const Coverage wanted{view.eye + view.forward * (lead * quality.shadowReach),
                          toSun,
                          quality.shadowReach,
                          quality.shadowMapSize,
                          stage.sceneryRevision(),
                          quality.shadows == SunShadows::Scenery};
    if (!stillHolds(wanted)) {
        if (wanted.size != drawn.size) resize(wanted.size);
        // Set after the sizes are compared and before redraw, which takes its centre, reach and
        // texel size from it.
        drawn = wanted;
        redraw(gpu, stage, view);
    }
    glActiveTexture(GL_TEXTURE0 + unit::shadow);
    glBindTexture(GL_TEXTURE_2D, *depth);
    return hasCasters;
}

void ShadowMap::release() {
    if (drawn.size == 0) return;
    resize(0);
    // An empty coverage never holds, so the next update allocates and draws afresh.
    drawn = {};
}

void ShadowMap::resize(int size) {
    glBindTexture(GL_TEXTURE_2D, *depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs this mode: a lookup then returns how much of the spot is lit, not a
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *depth, 0);
}

// Takes the view by value because it swaps in the sun's frustum for the camera's.
void ShadowMap::redraw(Gpu& gpu, Stage& stage, View view) {
    // The middle moves by whole texels, so that the edges of shadows stay where they are.
    const Quat facing = lookRotation(-drawn.toSun);
    // Turns the centre into the sun's frame, rounds it there and turns it back. With a reach of 50
    // and 1000 texels, a texel is 0.1 metres and 12.34 becomes 12.3.
    const Vec3 middle = facing * (glm::round(drawn.center * facing / texelSize()) * texelSize());
    const Mat4 toClip = orthographicMatrix(Vec2{drawn.reach}, -towardsSun, towardsSun) * viewMatrixOf({middle, facing});
    // Takes clip space from -1 to 1 into the 0 to 1 of texture coordinates and depth.
    toMap = composeMatrix(Vec3{0.5f}, {}, Vec3{0.5f}) * toClip;
    view.frustum = area = Frustum(toClip);

    DrawList casters(view);
    for (Drawable* drawable : stage.near(view.frustum)) {
        // A map that is kept would go on showing the shadow of a moving thing where it no longer
        // is.
        if (drawn.onlyScenery && !drawable->isStatic()) continue;
        const auto* renderer = dynamic_cast<const MeshRenderer*>(drawable);
        if (!renderer || !renderer->castsShadow) continue;
        drawable->guard("draw", [&] {
            const Bounds box = drawable->bounds();
            if (const float distance = view.distanceIfSeen(*drawable, box); distance >= 0)
                casters.take(*drawable, box, distance);
        });
    }
    std::erase_if(casters.draws, [](const Draw& draw) {
        return draw.surface.isBlended() || draw.surface.material->shading != Shading::Lit;
    });
    hasCasters = !casters.draws.empty();
    // Leaves the old pixels in the map, so the false that update then returns has to be heeded.
    if (!hasCasters) return;
    gpu.aim({*framebuffer, Int2{drawn.size}});
    gpu.clear(std::nullopt);
    for (const Draw& draw : casters.draws) draw.owner->guard("draw", [&] { drawCaster(gpu, draw, toClip); });
}

} // namespace korvanta::inline render::gl
