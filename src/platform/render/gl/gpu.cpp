/*
 * Keeps what the graphics context was last told, so that a program is compiled when its variant is
 * first asked for and render state goes to GL only when it changes. Before a draw, callers pick
 * the target with aim, the program with use and the state with set. Code that binds a program or
 * changes such state past use and set leaves their records wrong, and later calls are then skipped
 * by mistake.
 */
#include "platform/render/gl/gpu.h"

namespace korvanta::inline render::gl {

namespace {

void setEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Alpha only ever grows, so an opaque picture stays opaque under whatever is blended over it.
void setBlend(Blend blend) {
    // Relies on the order of Blend: only the modes declared after Cutout switch blending on.
    setEnabled(GL_BLEND, blend > Blend::Cutout);
    if (blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

} // namespace

Gpu::Gpu(bool useCurrentContext) {
    if (!useCurrentContext) context.emplace();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Gpu& Gpu::shared(bool useCurrentContext) {
    // Never destroyed: by the time statics go, the context may have gone and taken everything with it.
    static Gpu* const gpu = new Gpu(useCurrentContext);
    return *gpu;
}

void Gpu::makeCurrent() const {
    if (context) context->makeCurrent();
}

void Gpu::beginFrame() {
    drawCalls = triangles = 0;
    meshes.dropUnused();
    textures.dropUnused();
}

// Rounds both edges rather than the size, so that areas sharing an edge meet without a gap: split
// at 0.3, a target 101 wide gives 0 to 30 and 30 to 101. GL refuses a negative size, so an area
// turned inside out becomes empty.
void Gpu::aim(const Target& target, const Rect& area) {
    const Int2 low(glm::round(area.min * Vec2(target.size)));
    const Int2 size = glm::max(Int2(glm::round(area.max * Vec2(target.size))) - low, Int2{0});
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(low.x, low.y, size.x, size.y);
    glScissor(low.x, low.y, size.x, size.y);
    // glClear heeds the scissor but not the viewport, so without this a clear would wipe the whole
    // target.
    setEnabled(GL_SCISSOR_TEST, size != target.size);
}

// Depth writing is switched on first because glClear obeys the depth mask.
void Gpu::clear(std::optional<Color> color) {
    set({.writesDepth = true});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::clear(const Target& target, Color color) {
    aim(target);
    clear(color);
}

Program& Gpu::use(const Variant& variant) {
    Program& program = programs.try_emplace(variant, variant).first->second;
    if (std::exchange(currentProgram, &program) != &program) program.use();
    return program;
}

void Gpu::dropLitProgramsUnusedSince(unsigned pass) {
    std::erase_if(programs, [&](const auto& entry) {
        const auto& [variant, program] = entry;
        const bool unused = variant.lit && program.lastPass < pass;
        // A program made later could lie at the same address and be taken for the one in use.
        if (unused && currentProgram == &program) currentProgram = nullptr;
        return unused;
    });
}

void Gpu::set(const Raster& raster) {
    // Empty at the start, currentRaster equals nothing, so the first call sends everything.
    if (std::exchange(currentRaster, raster) == raster) return;
    setBlend(raster.blend);
    setEnabled(GL_CULL_FACE, raster.cull != Raster::Cull::None);
    glCullFace(raster.cull == Raster::Cull::Front ? GL_FRONT : GL_BACK);
    setEnabled(GL_DEPTH_TEST, raster.testsDepth);
    glDepthMask(raster.writesDepth);
    setEnabled(GL_POLYGON_OFFSET_FILL, raster.depthBias != 0);
    glPolygonOffset(raster.depthBias, 2 * raster.depthBias);
}

void Gpu::draw(const Vertex* vertices, std::span<const std::uint32_t> indices) {
    Meshes::bindMemory(vertices);
    drawIndexed(reinterpret_cast<std::uintptr_t>(indices.data()), indices.size());
}

void Gpu::drawIndexed(std::uintptr_t indices, std::size_t count) {
    if (count == 0) return;
    // The offset into the bound index buffer, which the call takes in the place of a pointer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(indices)); // NOLINT(performance-no-int-to-ptr)
    ++drawCalls;
    triangles += static_cast<int>(count / 3);
}

} // namespace korvanta::inline render::gl
