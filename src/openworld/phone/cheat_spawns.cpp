// The open world's side of the phone: the vehicles that a dialled code brings beside the hero.
#include "common/tags.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "openworld/phone/cheat_dialler.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/storage/preferences.h"
#include "shell/adverts/adverts_manager.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/damage/car_damage.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"

#include <array>

namespace korvanta::openworld {

namespace {

/// Spawns by number between two advert breaks.
constexpr int spawnsPerBreak = 2;
/// Seconds that a new vehicle stands free, then is held, before it is let go with its hits back.
constexpr float settleFree = 1.5f, settleHeld = 0.5f;
/// Metres kept clear round a vehicle from the phone.
constexpr float elbowRoom = 0.3f;
/// How far above and below the hero's feet the ground of a spot may lie.
constexpr float groundReach = 1.5f;
/// How far the ground under a vehicle's corners may lie from that under its middle: less than a kerb, on which a car
/// put astride it would hang.
constexpr float levelGround = 0.08f;
/// Distances and directions round the hero at which a spot is looked for when the wanted one is taken.
constexpr std::array searchRadii{4.5f, 6.5f, 9.f, 12.f};
constexpr int searchDirections = 12;

void hide(const Ref<Object>& object) {
    if (object) object->setActive(false);
}

/// Half the size of the vehicle's solids, as it stands unturned, with room to spare.
Vec3 roomOf(const Object& vehicle) {
    Bounds solids;
    for (const Ref<Collider>& part : vehicle.getAllInChildren<Collider>())
        if (!part->isTrigger()) solids.include(part->bounds());
    return solids.empty() ? Vec3{1, 0.8f, 2.5f} : solids.size() / 2.f + Vec3{elbowRoom};
}

} // namespace

void openWorldManager::spawncheatcar() {
    if (countcarads == spawnsPerBreak) {
        if (const auto adverts = shell::AdsCallerManager::Instance(world())) {
            adverts->showSmallBanners();
            adverts->ShowInterstitial();
        }
        countcarads = 0;
    }
    spawnDialled(true);
}

void openWorldManager::spawncheatcar_direct() { spawnDialled(false); }

void openWorldManager::spawnDialled(bool counted) {
    const int dialled = prefs().getInt(keys::cheatCar);
    // A short table or a short list is walked only as far as both go.
    const int entries = Cheats ? std::min(Cheats->cheat_value.count(), playervehicels.count()) : 0;
    for (int i = 0; i < entries; ++i) {
        if (Cheats->cheat_value[i] != dialled || !playervehicels[i]) continue;
        const bool first = !car_prefeb1;
        if (!first && car_prefeb2) clearCheatSlots();
        const bool inFirst = !car_prefeb1;
        const Ref<Object> point = inFirst ? car_cheat_spawnpoint1 : car_cheat_spawnpoint2;
        Object& made = world().instantiate(playervehicels[i], {.name = std::to_string(i)});
        (inFirst ? car_prefeb1 : car_prefeb2) = made;
        currentplayer = made;
        currentplayerRb = made.get<Body>();
        if (car_cheat_spawnpoint && point) car_cheat_spawnpoint->setPose(point->pose());
        if (const auto registry = vehicles::AIContoller::instance) {
            hide(registry->arrow_direction);
            hide(registry->selectcar_p);
        }
        if (car_cheat_spawnpoint) {
            const Vec3 spot = clearSpotNear(car_cheat_spawnpoint->position(), made);
            made.setPose({spot, car_cheat_spawnpoint->rotation()});
        }
        // Parked, as the start car is, until the hero takes its wheel.
        if (const auto car = made.get<vehicles::Zelt_CarControllerV3>()) car->setEnabled(false);
        if (counted) ++countcarads;
    }
    if (!currentplayerRb) return;
    currentplayerRb->setVelocity({});
    currentplayerRb->setAngularVelocity({});
    startRoutine(settling(currentplayerRb));
}

void openWorldManager::clearCheatSlots() {
    Ref<Object> kept;
    if (const auto walker = vehicles::DriveVehicle::instance) kept = walker->occupied();
    for (Ref<Object>* slot : {&car_prefeb1, &car_prefeb2}) {
        if (*slot && *slot != kept) (*slot)->destroy();
        *slot = {};
    }
}

Vec3 openWorldManager::clearSpotNear(Vec3 wanted, const Object& vehicle) const {
    const auto hero = hero::ThirdPersonCharacter::instance;
    if (!hero) return wanted;
    Physics& physics = Physics::of(world());
    const Vec3 feet = hero->object().position();
    const Vec3 chest = feet + Vec3{0, 1.2f, 0};
    const CastFilter solids{.triggers = Triggers::Ignore};
    const Vec3 room = roomOf(vehicle);
    const auto ownPart = [&](const Ref<Collider>& found) {
        const Object& owner = found->object();
        return owner.isWithin(vehicle) || owner.isWithin(hero->object());
    };
    // A spot whose ground lies near his feet, with room for the vehicle above it and nothing solid between him and it.
    const auto standing = [&](Vec3 at) -> std::optional<Vec3> {
        const std::optional<Hit> ground =
            physics.castRay({withY(at, feet.y + groundReach), axis::down}, 2 * groundReach, solids);
        if (!ground || ownPart(ground->collider)) return std::nullopt;
        const Vec3 spot = ground->point;
        const Quat facing = hero->object().rotation();
        for (const float x : {-1.f, 1.f})
            for (const float z : {-1.f, 1.f}) {
                const Vec3 corner = spot + facing * Vec3{x * room.x, 0, z * room.z};
                const std::optional<Hit> under =
                    physics.castRay({withY(corner, spot.y + groundReach), axis::down}, 2 * groundReach, solids);
                if (!under || std::abs(under->point.y - spot.y) > levelGround) return std::nullopt;
            }
        const Vec3 middle = spot + Vec3{0, room.y + elbowRoom, 0};
        for (const Ref<Collider>& found : physics.overlapBox(middle, room, facing, solids))
            if (!ownPart(found)) return std::nullopt;
        if (const auto wall = physics.castLine(chest, withY(spot, chest.y), solids); wall && !ownPart(wall->collider))
            return std::nullopt;
        return spot;
    };
    if (const auto spot = standing(wanted)) return *spot;
    const Vec3 toward = withY(wanted - feet, 0);
    const float startYaw = lengthSquared(toward) > 1e-4f ? toDegrees(std::atan2(toward.x, toward.z)) : 0;
    for (const float radius : searchRadii)
        for (int step = 0; step < searchDirections; ++step) {
            // Nearest the wanted side first: 0, +30, -30, +60 and so on.
            const int away = (step + 1) / 2;
            const float turn = float(away) * (step % 2 ? 1.f : -1.f) * 360.f / searchDirections;
            const Vec3 at = feet + fromEuler(0, startYaw + turn, 0) * Vec3{0, 0, radius};
            if (const auto spot = standing(at)) return *spot;
        }
    // Boxed in on every side: on his own spot, where he stands, rather than in a wall.
    return feet;
}

Routine openWorldManager::settling(Ref<Body> body) {
    co_await wait::seconds(settleFree);
    if (!body) co_return;
    body->kinematic = true;
    co_await wait::seconds(settleHeld);
    if (!body) co_return;
    body->kinematic = false;
    if (const auto damage = body->object().get<vehicles::DamageDetector>())
        damage->retorehitstrength(vehicles::DamageDetector::fullBar);
}

} // namespace korvanta::openworld
