#include "content/people/pedestrians.h"

#include "common/tags.h"
#include "content/models/people/person.h"
#include "content/models/people/ragdoll.h"
#include "content/people/fight_clips.h"
#include "content/people/fight_sounds.h"
#include "content/scenes/city.h"
#include "content/sounds/hero_sounds.h"
#include "hero/combat/health.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/people/pedestrians.h"
#include "openworld/people/street_fighters.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/particles.h"

#include <map>

namespace korvanta::content {

using openworld::pedestrianLayer;

namespace {

constexpr float capsuleRadius = 0.3f, capsuleHeight = 1.8f;
constexpr float personMass = 70; ///< kg
/// What a pedestrian feels coming: the hero who walks into it, a car about to.
constexpr float senseRadius = 1.2f, senseHeight = 1.2f;
/// Metres from the camera beyond which a person is not drawn: lost in the haze.
constexpr float seenWithin = 70;
/// Where the blow of a fist or a foot lands: a hand's length beyond the reach of an arm, at the belly.
constexpr Vec3 strikeSpot{0, 1.05f, 0.75f};
/// Metres to the right to which one jumps from a car.
constexpr float diveReach = 3;

/// A look for a crowd, drawn until it is of the sex asked for.
Look drawnLook(std::uint64_t seed, Sex sex) {
    Random random(seed);
    for (;;)
        if (Look look = randomLook(random); look.sex == sex) return look;
}

/// Each template's look, baked once.
const Figure& figureOf(const std::string& name, std::uint64_t seed, Sex sex) {
    static std::map<std::string, std::unique_ptr<Figure>> figures;
    auto& figure = figures[name];
    if (!figure) figure = std::make_unique<Figure>(drawnLook(seed, sex));
    return *figure;
}

/// The solid of a person and its sense of what comes near, a body that walks upright, a voice and a hit box.
void addPersonBody(Object& person, Sex sex) {
    person.setLayer(pedestrianLayer);
    person.addWith<Body>([](Body& body) {
        body.mass = personMass;
        body.frozenRotation = allAxes;
    });
    person.add<CapsuleCollider>(capsuleRadius, capsuleHeight, Vec3{0, capsuleHeight / 2, 0});
    Object& sense = person.addChild("Sense");
    sense.setLayer(senseLayer);
    sense.add<SphereCollider>(senseRadius, Vec3{0, senseHeight, 0}).setTrigger(true);
    person.add<Animator>(streetMachine(), humanSkeleton(sex));
    addPersonShadow(person).drawDistance = seenWithin;
    AudioSource& voice = person.add<AudioSource>();
    voice.spatialBlend = 1;
    voice.minDistance = 3;
    voice.volume = 0.7f;
}

Object& addModel(Object& person, const Figure& figure) {
    Object& model = person.addChild("Model");
    addFigure(model, figure).drawDistance = seenWithin;
    return model;
}

/// A second figure in the same clothes, that falls limp in the person's place when a vehicle runs it down.
Template fallingFigure(const Figure& figure) {
    return {"Ragdoll", [&figure](Object& ragdoll) {
                addFigure(ragdoll, figure).drawDistance = seenWithin;
                addRagdoll(ragdoll);
            }};
}

/// A pedestrian of either kind, with its walk, its fight and its hit points.
template <class Walker, class Fighter>
void buildPedestrian(Object& person, std::string_view tag, const Figure& figure, int blowKind) {
    person.setTag(tag);
    addPersonBody(person, figure.sex);
    Object& model = addModel(person, figure);
    person.addWith<hero::Health>([](hero::Health& health) { health.maxHp = health.currentHp = pedestrianHp; });
    Walker& walker = person.add<Walker>();
    walker.hitSounds = sounds::blows();
    walker.deathSounds = sounds::groans(figure.sex == Sex::Female);
    walker.malesound = sounds::frights(false);
    walker.femalesound = sounds::frights(true);
    walker.p = blowKind;
    walker.boxPos = person.addChild("Hit box", strikeSpot);
    walker.HitEffect = hitSparkTemplate();
    Fighter& fight = person.add<Fighter>();
    fight.obsticleArray = {std::string(tags::playerbot), std::string(tags::player)};
    fight.positionright = person.addChild("Dive point", {diveReach, 0, 0});
    fight.ragdollFigure = fallingFigure(figure);
    fight.body = model;
}

struct Walker {
    const char* name;
    std::uint64_t seed;
    Sex sex;
    int blowKind; ///< 0 and 1 snap the hero's head back, 2 doubles him over.
};

constexpr Walker walkers[]{
    {"Boy1", 11, Sex::Male, 0},    {"Boy2", 23, Sex::Male, 2},    {"Boy3", 37, Sex::Male, 1},
    {"Boy4", 41, Sex::Male, 0},    {"Boy5", 59, Sex::Male, 2},    {"Girl1", 13, Sex::Female, 0},
    {"Girl2", 29, Sex::Female, 1}, {"Girl3", 47, Sex::Female, 2},
};

/// A street fighter: a body like the hero's that a navigation agent walks about, and that falls limp when a car
/// knocks it down.
void buildStreetFighter(Object& person, const Figure& figure) {
    person.setTag(tags::human);
    addPersonBody(person, figure.sex);
    Object& model = addModel(person, figure);
    addRagdoll(model);
    person.addWith<hero::Health>([](hero::Health& health) { health.maxHp = health.currentHp = fighterHp; });
    person.addWith<NavigationAgent>([](NavigationAgent& agent) {
        agent.radius = capsuleRadius;
        agent.speed = 1.2f;
        agent.angularSpeed = 180;
    });
    hero::ThirdPersonCharacter& body = person.add<hero::ThirdPersonCharacter>();
    body.m_GroundCheckDistance = 0.3f;
    body.m_FootstepSounds = sounds::footsteps();
    body.footsSoundActive = false;
    body.hitSounds = sounds::blows();
    body.deathSounds = sounds::groans(figure.sex == Sex::Female);
    body.boxPos = person.addChild("Hit box", strikeSpot);
    body.HitEffect = hitSparkTemplate();
    body.kicksounds = sounds::whoosh();
    openworld::AICharacterControl& driver = person.add<openworld::AICharacterControl>();
    driver.playerRoot = model.find("Hips");
    driver.deathSoundClips = body.deathSounds;
    openworld::Fight& fight = person.add<openworld::Fight>();
    fight.body = model;
}

} // namespace

void fitSenses(World& world) {
    Physics& physics = Physics::of(world);
    for (const int layer : {senseLayer, pedestrianLayer, int(ignoreCastsLayer), cityLayers::water, cityLayers::ground,
                            cityLayers::buildings, cityLayers::props, cityLayers::edges})
        physics.setLayersCollide(senseLayer, layer, false);
}

const List<Template>& pathPedestrians() {
    static const List<Template> templates = [] {
        List<Template> all;
        for (const Walker& walker : walkers)
            all.push_back({walker.name, [walker](Object& person) {
                               buildPedestrian<openworld::AiHumanController, openworld::AiHumanFight>(
                                   person, tags::walkingAi, figureOf(walker.name, walker.seed, walker.sex),
                                   walker.blowKind);
                           }});
        return all;
    }();
    return templates;
}

const Template& missionPedestrian() {
    static const Template recipe{"Thug", [](Object& person) {
                                     buildPedestrian<openworld::AiHumanController1, openworld::AiHumanFight1>(
                                         person, tags::walkingAi2, figureOf("Thug", 71, Sex::Male), 1);
                                 }};
    return recipe;
}

const List<Template>& streetFighters() {
    static const List<Template> templates{
        {"Brawler", [](Object& person) { buildStreetFighter(person, figureOf("Brawler", 83, Sex::Male)); }},
        {"Bruiser", [](Object& person) { buildStreetFighter(person, figureOf("Bruiser", 97, Sex::Male)); }},
        {"Scrapper", [](Object& person) { buildStreetFighter(person, figureOf("Scrapper", 101, Sex::Female)); }},
    };
    return templates;
}

const Template& hitSparkTemplate() {
    static const Template recipe{"Hit spark", [](Object& spark) {
                                     spark.addWith<ParticleSystem>([](ParticleSystem& burst) {
                                         burst.loops = false;
                                         burst.rate = 0;
                                         burst.burst = 18;
                                         burst.duration = 0.1f;
                                         burst.shape = EmitterShape::Sphere;
                                         burst.radius = 0.05f;
                                         burst.lifetime = {0.15f, 0.35f};
                                         burst.startSpeed = {2.5f, 5};
                                         burst.startSize = {0.04f, 0.09f};
                                         burst.stretch = 0.04f;
                                         burst.drag = 5;
                                         burst.startColor = {rgb(0xFFF3B0), rgb(0xFFB347)};
                                         burst.sizeOverLife = Curve::linear({{0, 1}, {1, 0.2f}});
                                         burst.castsShadow = false;
                                     });
                                     spark.destroyAfter(0.6f);
                                 }};
    return recipe;
}

} // namespace korvanta::content
