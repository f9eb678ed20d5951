/*
 * Keeps running drawables registered with the world's Stage and settles which mesh and materials
 * each renderer draws. Enabling, disabling and moving go through the stage's add and remove.
 * Meshes and materials stay shared until a renderer asks for its own copy.
 */
#include "platform/render/renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/stage.h"

namespace korvanta::inline render {

bool Drawable::isVisible(const Bounds& box) const {
    if (!isRunning()) return false;
    return std::ranges::any_of(world().system<Stage>().cameras,
                               [&](const Camera* camera) { return View(*camera).distanceIfSeen(*this, box) >= 0; });
}

// The flag may change only while the drawable is off the stage, because both remove and add read
// it.
void Drawable::setStatic(bool still) {
    if (isRunning()) Drawable::onDisable();
    standsStill = still;
    if (isRunning()) Drawable::onEnable();
}

void Drawable::onEnable() {
    world().system<Stage>().add(*this);
    watchPose(standsStill);
}

void Drawable::onDisable() {
    world().system<Stage>().remove(*this);
    watchPose(false);
}

void Drawable::onMoved(Object& /*written*/) {
    Stage& stage = world().system<Stage>();
    // Adding it again puts a static drawable back among the newcomers, to be filed by its new
    // bounds.
    stage.remove(*this);
    stage.add(*this);
}

Material& Renderer::material(int index) const {
    if (!materials[index]) fail("no material on \"" + name() + '"');
    return *materials[index];
}

void Renderer::setMaterial(MaterialPtr shared, int index) {
    if (index >= materials.count()) materials.resize(static_cast<std::size_t>(index) + 1);
    materials[index] = std::move(shared);
}

Material& Renderer::ownMaterial(int index) {
    Material& current = material(index);
    copies->resize(materials.size());
    // A slot that still holds the copy made for it is kept; a material set since then is copied
    // afresh.
    if ((*copies)[index] != materials[index]) (*copies)[index] = materials[index] = std::make_shared<Material>(current);
    return material(index);
}

List<MaterialPtr> Renderer::ownMaterials() {
    for (int i = 0; i < materials.count(); ++i) ownMaterial(i);
    return materials;
}

Mesh& MeshRenderer::ownMesh() {
    if (!mesh || mesh != *meshCopy) *meshCopy = mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    return *mesh;
}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {};
    // Edits to a mesh show here only once its revision changes.
    if (measured.mesh.lock() != mesh || measured.revision != mesh->revision)
        measured = {mesh, mesh->revision, mesh->computeBounds()};
    return measured.bounds.empty() ? Bounds{} : measured.bounds.transformed(object().matrix());
}

const MeshPtr& MeshRenderer::meshAt(float distance, const View& view) const {
    if (farMeshes.empty()) return mesh;
    int level = 0;
    while (level < farMeshes.count() && distance >= farMeshes[level].distance) ++level;
    // With far meshes from 20 and 50 and a reduction of 1, distance 30 gives level 1, then 2: the
    // mesh from 50. Below 10 the reduction does not count.
    if (distance >= farMeshes[0].distance / 2) level += view.quality.detailReduction;
    return level == 0 ? mesh : farMeshes[std::min(level, farMeshes.count()) - 1].mesh;
}

void MeshRenderer::submit(DrawList& list, float distance) { list.addMesh(*this, meshAt(distance, list.view)); }

} // namespace korvanta::inline render
