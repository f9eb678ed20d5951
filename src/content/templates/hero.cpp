#include "content/templates/hero.h"

#include "common/tags.h"
#include "content/clips/hero_moves.h"
#include "content/models/hero_phone.h"
#include "content/models/people/person.h"
#include "content/sounds/hero_sounds.h"
#include "hero/avatar/new_characters.h"
#include "hero/camera/player_camera.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_attachment.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "vehicles/entry/drive_vehicle.h"

namespace korvanta::content {

using hero::ThirdPersonCharacter;

namespace {

constexpr float capsuleRadius = 0.3f, capsuleHeight = 1.8f;
constexpr float heroMass = 75; ///< kg

/// In the right palm, screen towards the face, as the hand bone lies.
constexpr Vec3 phoneInPalm{-0.028f, -0.075f, 0.012f};

Template avatarOf(const Look& look) {
    return {"Avatar model", [look](Object& root) { addDressedBody(root, look); }};
}

Object& addPhone(Object& avatar) {
    Object& phone = avatar.addChild("Phone", phoneInPalm);
    phone.add<MeshRenderer>(phoneMesh(), glossyMaterial(colors::white, 0.7f)).castsShadow = false;
    BoneAttachment& hold = phone.add<BoneAttachment>();
    hold.figure = avatar;
    hold.bone = bone::name(bone::RightHand);
    phone.setActive(false);
    return phone;
}

/// Streaks of air that rush along the holder's +Z past him: up in a fall, back in a sprint; `trails` leaves them
/// behind in the world rather than carrying them with him.
struct Streaks {
    std::string_view name;
    Vec3 at;
    Vec3 facing; ///< Euler angles.
    Vec3 box;
    Between<float> speed;
    Color color;
    bool trails = false;
};

Object& addStreaks(Object& hero, const Streaks& look) {
    Object& holder = hero.addChild(look.name, look.at, fromEuler(look.facing));
    holder.addWith<ParticleSystem>([&](ParticleSystem& streaks) {
        streaks.rate = 36;
        streaks.shape = EmitterShape::Box;
        streaks.box = look.box;
        streaks.lifetime = {0.25f, 0.45f};
        streaks.startSpeed = look.speed;
        streaks.startSize = {0.03f, 0.06f};
        streaks.stretch = 0.06f;
        streaks.startColor = look.color;
        streaks.space = look.trails ? Space::World : Space::Self;
        streaks.castsShadow = false;
    });
    holder.setActive(false);
    return holder;
}

Object& addFallingCry(Object& hero) {
    Object& cry = hero.addChild("Falling cry", {0, 1.6f, 0});
    AudioSource& voice = cry.add<AudioSource>();
    voice.clip = sounds::fallingCry();
    voice.loop = voice.playOnEnable = true;
    voice.spatialBlend = 0.6f;
    voice.volume = 0.5f;
    cry.setActive(false);
    return cry;
}

void buildHero(Object& hero) {
    hero.setTag(tags::playerbot);
    Body& body = hero.add<Body>();
    body.mass = heroMass;
    CapsuleCollider& capsule = hero.add<CapsuleCollider>(capsuleRadius, capsuleHeight, Vec3{0, capsuleHeight / 2, 0});
    // Slippery, so that he slides along walls rather than sticking to them in the air.
    capsule.material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Hero", 0, 0, Combine::Minimum});
    hero.add<Animator>(share(heroMachine()), humanSkeleton(Sex::Male));
    AudioSource& steps = hero.add<AudioSource>();
    steps.spatialBlend = 0.8f;
    steps.volume = 0.55f;
    steps.minDistance = 2;

    Object& avatar = hero.addChild("Avatar");
    hero::NewCharacters& models = avatar.add<hero::NewCharacters>();
    models.Male = avatarOf(stockLooks()[0]);
    models.Female = avatarOf(stockLooks()[3]);
    models.MaleAvatar = humanSkeleton(Sex::Male);
    models.FemaleAvatar = humanSkeleton(Sex::Female);

    ThirdPersonCharacter& character = hero.add<ThirdPersonCharacter>();
    // Long enough to keep him on his feet down a ramp or a kerb.
    character.m_GroundCheckDistance = 0.3f;
    character.m_FootstepSounds = sounds::footsteps();
    character.phonemodel = {addPhone(avatar)};
    character.spawnpoint = hero.addChild("Dust point", {0, 0.05f, 0});
    character.groundimapact = landingDustTemplate();
    character.speedflash = addStreaks(
        hero, {"Speed lines", {0, -1, 0}, {-90, 0, 0}, {1.6f, 1.6f, 0.1f}, {9, 14}, colors::white.withAlpha(0.55f)});
    character.screemsound = addFallingCry(hero);

    hero::ThirdPersonUserControl& control = hero.add<hero::ThirdPersonUserControl>();
    control.flash = addStreaks(
        hero,
        {"Sprint trail", {0, 1, -0.3f}, {0, 180, 0}, {0.7f, 1.6f, 0.1f}, {4, 7}, rgb(0x9FE3FF).withAlpha(0.7f), true});
    control.flashsteaks = addStreaks(
        hero,
        {"Sprint streaks", {0, 1.1f, 2.5f}, {0, 180, 0}, {2.4f, 1.8f, 0.1f}, {16, 22}, colors::white.withAlpha(0.45f)});

    hero.addWith<vehicles::DriveVehicle>([&](vehicles::DriveVehicle& entry) {
        entry.characterComponents = {body, capsule, {}, {}, character, control};
        entry.zelt_controls = true;
    });
}

} // namespace

const Template& heroTemplate() {
    static const Template recipe{"Hero", buildHero};
    return recipe;
}

const Template& heroCameraTemplate() {
    static const Template recipe{"Hero camera", [](Object& rig) {
                                     rig.setTag(Camera::mainTag);
                                     rig.add<Camera>().nearClip = 0.1f;
                                     rig.add<AudioListener>();
                                     hero::PlayerCamera& orbit = rig.add<hero::PlayerCamera>();
                                     // The pivot is his chest, not his soles; only scenery blocks the view.
                                     orbit.targetOffset = {0, 1.45f, 0};
                                     orbit.cameraDistance = 3;
                                     orbit.lineOfSightMask = layerBit(0);
                                 }};
    return recipe;
}

const Template& landingDustTemplate() {
    static const Template recipe{"Landing dust", [](Object& dust) {
                                     dust.setEuler({-90, 0, 0});
                                     dust.addWith<ParticleSystem>([](ParticleSystem& puff) {
                                         puff.loops = false;
                                         puff.rate = 0;
                                         puff.burst = 26;
                                         puff.duration = 0.2f;
                                         puff.coneAngle = 85;
                                         puff.radius = 0.25f;
                                         puff.lifetime = {0.5f, 0.9f};
                                         puff.startSpeed = {1.2f, 2.6f};
                                         puff.startSize = {0.25f, 0.5f};
                                         puff.drag = 4;
                                         puff.gravity = -0.04f;
                                         puff.startColor = palette::pavement.withAlpha(0.7f);
                                         puff.sizeOverLife = Curve::linear({{0, 0.6f}, {1, 1.6f}});
                                         puff.castsShadow = false;
                                     });
                                     dust.destroyAfter(1.5f);
                                 }};
    return recipe;
}

} // namespace korvanta::content
