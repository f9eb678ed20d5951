/*
 * Counts down the hits a car has left as it collides, keeps the shared damage bar in step and
 * dents the body meshes. A counted collision runs from onCollisionEnter through showStage to
 * PropagateDamage, which hands each contact point to the enabled MeshDeformer parts of the car.
 * Those move their own vertices and commit the result. The open world manager supplies the bar,
 * the starting hits and the repair panel, and the code copes with its absence.
 */
#include "vehicles/damage/car_damage.h"

#include "common/tags.h"
#include "openworld/open_world_manager.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphics.h"

namespace korvanta::vehicles {

using openworld::openWorldManager;

namespace {

/// The bar's colours: healthy, then the platform's standard yellow at the middle stage, then red.
constexpr Color healthy{0, 1, 0, 1}, worn{1, 235.f / 255, 4.f / 255, 1}, wrecked{1, 0, 0, 1};
/// The shares of a full bar below which the middle and the last stage begin.
constexpr float middleStage = 0.5f, lastStage = 0.25f;

Ref<ui::Image> damageBar() {
    const Ref<openWorldManager> world = openWorldManager::instance;
    return world && world->Damage_Bar ? world->Damage_Bar->get<ui::Image>() : Ref<ui::Image>{};
}

void show(const List<Ref<Object>>& effects, std::size_t index) {
    if (index < effects.size() && effects[index]) effects[index]->setActive(true);
}

} // namespace

void DamageDetector::awake() {
    Instance = this;
    delayhit = false;
    const Ref<openWorldManager> world = openWorldManager::instance;
    retorehitstrength(world ? world->No_of_Hits : defaultHits);
}

void DamageDetector::retorehitstrength(int carhit) {
    carhitstrength = carhit;
    if (const Ref<ui::Image> bar = damageBar()) bar->fillAmount = float(carhit) / fullBar;
}

void DamageDetector::onCollisionEnter(const Collision& collision) {
    if (!collision.hasTag(tags::hookable) && !collision.hasTag(tags::traffic)) return;
    // The lockout lets a crash with several touches cost one hit. The zero check keeps the count
    // from going negative and the repair from being offered again.
    if (delayhit || carhitstrength <= 0) return;
    --carhitstrength;
    showStage(true);
    for (const Contact& contact : collision.contacts) PropagateDamage(contact.point, damageForce);
    if (const Ref<openWorldManager> world = openWorldManager::instance; carhitstrength <= 0 && world) {
        world->Repair_Damaged = true;
        if (world->CarRepairPanel) world->CarRepairPanel->setActive(true);
    }
    delayhit = true;
    callAfter("delayhitfalse", hitLockout, &DamageDetector::delayhitfalse);
}

void DamageDetector::showStage(bool lightEffects) {
    // With a full bar of 5, 3 hits left give 0.6 and stay healthy, 2 give 0.4 and turn worn, 1
    // gives 0.2 and turns wrecked.
    const float fill = float(carhitstrength) / fullBar;
    const Ref<ui::Image> bar = damageBar();
    if (bar) bar->fillAmount = fill;
    // The stage follows the bar as it is drawn, and the share itself where there is no bar.
    const float f = bar ? bar->fillAmount : fill;
    Color color = healthy;
    if (f >= lastStage && f < middleStage) {
        color = worn;
        if (lightEffects) show(Engine_Fire_Smoke, 0);
    } else if (f < lastStage) {
        color = wrecked;
        if (lightEffects) show(Engine_Fire_Smoke, 1);
    }
    if (bar) bar->color = color;
}

void DamageDetector::PropagateDamage(Vec3 point, float force) {
    for (const Ref<MeshDeformer>& part : object().getAllInChildren<MeshDeformer>())
        if (part->isEnabled()) part->AddDeformingForce(point, force);
}

// Dents ------------------------------------------------------------------------------------------------------------

void MeshDeformer::awake() {
    if (const auto renderer = get<MeshRenderer>()) dents = MeshDents(*renderer);
    if (!dents) log::debug("MeshFilter is missing on " + object().name());
}

void MeshDeformer::AddDeformingForce(Vec3 point, float force) {
    if (!dents) return;
    // Converted once, before the loop, because the vertices are held in the part's own space.
    const Vec3 local = object().pointToLocal(point);
    for (int i = 0, count = int(dents.count()); i < count; ++i) AddForceToVertex(i, local, force);
    dents.commit();
}

void MeshDeformer::AddForceToVertex(int i, Vec3 point, float force) {
    std::vector<Vec3>& deformedVertices = dents.vertices();
    Vec3& vertex = deformedVertices.at(std::size_t(i));
    // With force 10 and a step of 0.02 s, a vertex 1 unit away moves 10 / (1 + 1) * 0.02 = 0.1,
    // and one 3 units away moves 0.02.
    const Vec3 d = vertex - point;
    const float s = lengthSquared(d);
    // Inside a contact callback the frame time is the physics step.
    const float step = force / (1 + s) * time().delta();
    const float length = std::sqrt(s);
    // A vertex right at the contact point has no direction to be pushed in, so it stays put
    // instead of being divided by a length near zero.
    const Vec3 direction = length > 1e-5f ? d / length : Vec3{};
    vertex += direction * step;
}

void MeshDeformer::RestoreOriginalVertices() { dents.restore(); }

} // namespace korvanta::vehicles
