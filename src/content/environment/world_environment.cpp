/*
 * Assembles the sky, weather, water and flags from engine components when a scene is set up, and
 * leaves the changes during play to those components. A table of looks feeds `wire`, which stores
 * part of a look in the SkyboxChanger and puts the rest in a handler for that look's event. The
 * sun, lightning, rain and ambience are made before the changer, because it is given references to
 * them. The flag's meshes and materials and the lighting presets are function-local statics, made
 * at first use and shared from then on. The underwater zone stands apart: its parts start inactive
 * and are handed to the component that governs them.
 */
#include "content/environment/world_environment.h"

#include "content/environment/environment_art.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/textures/artwork.h"
#include "openworld/environment/scene_switches.h"
#include "openworld/environment/scenery_motion.h"
#include "openworld/environment/sky_modes.h"
#include "openworld/environment/time_of_day.h"
#include "openworld/environment/underwater.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/particles.h"

namespace korvanta::content {

namespace {

using namespace openworld;

/// One look of the city's sky, and what goes with it beyond the skybox and the ambient light.
struct SkyMode {
    SkyLook look;
    Color ambient;
    Color sun;      ///< At the clear sun's intensity of 0.7.
    Vec3 sunAngles; ///< Degrees: pitch, yaw, roll.
    Fog fog;
    // Handed to `lightWindows` as it stands: 0 by day, 0.6 in the evening, 1 at night.
    float glow;      ///< Of windows, lamps and signs.
    bool clearsRain; ///< A rainy night stays rainy; day and evening clear up.
};

// Day, evening, night: addWorldEnvironment picks them by index, so the order matters. The event
// handlers keep references to these entries, which therefore need static storage.
const SkyMode skyModes[] = {
    {{palette::skyZenith, palette::skyHorizon, palette::concreteDark, palette::cloud, 0.45f, 0, palette::sunlight, 4},
     rgb(0xB4BCCB),
     palette::sunlight.shaded(1.5f),
     {48, 30, 0},
     {true, palette::skyHorizon, 150, 1150},
     0,
     true},
    {{palette::duskZenith, palette::duskHorizon, palette::concreteDark, rgb(0xFFD2B0), 0.35f, 0.1f, rgb(0xFFC27A), 6},
     rgb(0x9A8AA8),
     rgb(0xFFB27A).shaded(1.1f),
     {12, 250, 0},
     {true, palette::duskHorizon, 150, 700},
     0.6f,
     true},
    {{palette::nightZenith, palette::nightHorizon, rgb(0x10131C), rgb(0x37446B), 0.25f, 1, rgb(0xDFE8FF), 3},
     rgb(0x46527A),
     palette::moonlight.shaded(0.5f),
     {28, 200, 0},
     {true, palette::nightHorizon, 120, 620},
     1,
     false},
};

// The handlers change the sun's colour and angles but not its intensity, so a dimmer look has to
// come from a darker colour in the table.
constexpr float clearSun = 0.7f;
constexpr float ambienceVolume = 0.75f, rainVolume = 0.7f;
constexpr float advertSeconds = 8;
constexpr float flagPoleHeight = 7, flagFlutter = 0.18f;
// Metres, in the same 3 to 2 ratio as the 192 by 128 painting, so the design is not stretched.
constexpr Vec2 flagSize{3, 2};

// The sky material and ambient colour are set at once; fog, sun, windows and rain wait for the
// event. `mode` is captured by reference and must outlive the changer, while `lightWindows` is
// copied because `setup` may be gone by then.
void wire(SkyboxChanger& sky, SkyBoxData& data, const SkyMode& mode, const EnvironmentSetup& setup) {
    data.mySkybox = skyMaterial(mode.look);
    data.ambientColorToSet = mode.ambient;
    data.myEvent.connect(sky, [&sky, &mode, lightWindows = setup.lightWindows] {
        lightingOf(sky.world()).fog = mode.fog;
        if (const Ref<Light>& sun = sky.directionalLight) {
            sun->color = mode.sun;
            // Turns the object rather than the light, so the lightning, a child of that object,
            // turns with it.
            sun->object().setEuler(mode.sunAngles);
        }
        // Calling an empty std::function throws, and the default setup leaves it empty.
        if (lightWindows) lightWindows(mode.glow);
        if (mode.clearsRain) sky.stopRain();
    });
}

void addRain(Object& rain) {
    auto& drops = rain.add<ParticleSystem>();
    drops.shape = EmitterShape::Box;
    drops.box = {40, 40, 1};
    drops.rate = 3200;
    // Leaves room for the longest lives: 3200 a second for 1.3 s is 4160 drops, so the cap does
    // not thin the rain.
    drops.mostParticles = 4400;
    // Gravity rather than the launch makes them fall, so that they fall straight down however the camera that carries
    // them is turned.
    drops.lifetime = {1.1f, 1.3f};
    drops.startSpeed = {1, 2};
    drops.gravity = 2.2f;
    drops.startSize = {0.05f, 0.07f};
    drops.startColor = rgb(0xDCEAFF, 0.6f);
    drops.stretch = 0.045f;
    drops.windShare = 0.4f;
    // Drops keep their full colour for 85% of their life, then fade out instead of vanishing: one
    // that lives 1.2 s starts to fade at 1.02 s.
    drops.colorOverLife = {{0, colors::white}, {0.85f, colors::white}, {1, colors::white.withAlpha(0)}};
    // On the same object as the drops, so that switching the rain on or off takes its sound along.
    auto& sound = rain.add<AudioSource>();
    sound.clip = environment::rainLoop();
    sound.loop = sound.playOnEnable = true;
    sound.volume = rainVolume;
}

MeshPtr flagPole() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        b.smooth().color(palette::steel).cylinder({}, {0, flagPoleHeight, 0}, 0.06f, 10);
        b.color(palette::iron).cylinder({}, {0, 0.25f, 0}, 0.16f, 10);
        // The ball's centre is 0.08 above the shaft's end and its radius is 0.11, so it overlaps
        // the shaft by 0.03 and leaves no gap.
        b.color(palette::gold).sphere({0, flagPoleHeight + 0.08f, 0}, 0.11f, 10);
        return b.build();
    }();
    return mesh;
}

/// Rows from the bottom up and points from the pole outwards, so that U runs to the free end and the wind moves it.
MeshPtr flagCloth() {
    // The origin is the top corner at the pole: the first row lies at y = -2, the last at y = 0,
    // and z runs from 0 to 3. Ten columns by five rows make cells of 0.3 by 0.4 m, which gives the
    // cloth points to bend at.
    static const MeshPtr mesh = [] {
        constexpr int columns = 10, rowCount = 5;
        std::vector<Path> rows(rowCount + 1);
        for (int row = 0; row <= rowCount; ++row)
            for (int c = 0; c <= columns; ++c)
                rows[row].push_back(
                    {0, -flagSize.y + flagSize.y * float(row) / rowCount, flagSize.x * float(c) / columns});
        MeshBuilder b;
        b.smooth().uvRect({{0, 0}, {1, 1}}).sheet(rows);
        return b.build();
    }();
    return mesh;
}

} // namespace

WorldEnvironment addWorldEnvironment(Scene& scene, const EnvironmentSetup& setup) {
    Object& root = scene.create("Environment");
    auto& sun = root.addChild("Sun").add<Light>(LightKind::Sun, palette::sunlight, clearSun);
    // Along the sun, so that the sun in the sky stays where it is while the lightning is the brighter.
    auto& flash = sun.object().addChild("Lightning").add<Light>(LightKind::Sun, rgb(0xE4ECFF), 1.4f);
    flash.castsShadows = false;
    flash.setEnabled(false);

    Object& rain = root.addChild("Rain", {0, 16, 4}, fromEuler(90, 0, 0));
    // Keeping the local pose makes {0, 16, 4} an offset from the camera instead of from the root.
    if (setup.rainFollows) rain.setParent(setup.rainFollows, Keep::LocalPose);
    // Switched off before the particles and the sound are added, so that neither starts while the
    // scene is being built.
    rain.setActive(false);
    addRain(rain);

    auto& ambience = root.addChild("Ambience").add<AudioSource>();
    ambience.clip = environment::cityAmbience();
    ambience.loop = ambience.playOnEnable = true;
    ambience.volume = ambienceVolume;

    auto& wind = root.addChild("Wind", {}, fromEuler(0, 60, 0)).add<WindZone>();
    root.addWith<FlagController>([&](FlagController& flags) { flags.windZone = wind; });

    // One material is both given to the advert cycle and returned, so a change of its texture
    // shows on every face that uses it. It starts with poster 0, which is also first in the
    // cycle's list.
    const MaterialPtr billboard = litMaterial(colors::white, artwork::poster(0).texture);
    root.addWith<billboardanim>([&](billboardanim& turner) {
        turner.advertise = billboard;
        for (int n = 0; n < 3; ++n) turner.advertisetexture.push_back(artwork::poster(n).texture);
        turner.WaitBeforeTurnTime = advertSeconds;
    });

    auto& sky = root.addWith<SkyboxChanger>([&](SkyboxChanger& changer) {
        changer.directionalLight = sun;
        changer._rain = rain.get<ParticleSystem>();
        changer.flashLight = flash;
        changer.gamePlayAudio = ambience;
        wire(changer, changer.DaySkybox, skyModes[0], setup);
        wire(changer, changer.EveningSkybox, skyModes[1], setup);
        wire(changer, changer.NightSkybox, skyModes[2], setup);
    });
    // Once the rain has begun, the city picks its look.
    sky.callAfter("showRandomMode", 0, &SkyboxChanger::showRandomMode);
    return {sky, sun, billboard};
}

void addRoadStyleSwitch(Scene& scene, Ref<Object> american, Ref<Object> pakistani, Ref<Object> americanBridge,
                        Ref<Object> pakistaniBridge) {
    scene.create("Road style").addWith<scenemanager>([&](scenemanager& styles) {
        styles.american_style = american;
        styles.Pakistani_style = pakistani;
        styles.AmericanBridge = americanBridge;
        styles.pakbridge = pakistaniBridge;
    });
}

Object& addUnderwaterZone(Scene& scene, Vec3 floor, Vec3 size, MaterialPtr restoredSky) {
    Object& zone = scene.create("Underwater zone", floor);
    // The zone's origin is on the floor, so the box is raised by half its height: with a size.y of
    // 6 its centre is at 3 and it spans 0 to 6.
    zone.add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).setTrigger();

    Object& underwater = zone.addChild("Under water");
    auto& haze = underwater.add<FogOverride>();
    haze.color = rgb(0x1A6E94);
    haze.start = 0;
    haze.end = 26;
    // Lifted 4 cm so that it does not flicker against the floor at the same depth.
    auto& light = underwater.addChild("Caustics", {0, 0.04f, 0}).add<MeshRenderer>();
    light.mesh = MeshBuilder().panel({}, {size.x, size.z}, axis::up).build();
    // The caustics are painted on black, which adds nothing when blended additively, so only the
    // bright seams show.
    light.setMaterial(effectMaterial(Blend::Additive, environment::caustics()));
    light.material().setColor(rgb(0x7FD8F0, 0.4f));
    // The repeats grow with the zone, which keeps the ripples one size: a floor of 20 by 30 gets 4
    // by 6 repeats.
    light.material().setTextureScale(property::texture, Vec2{size.x, size.z} / 5.f);
    light.castsShadow = false;
    light.object().addWith<ScrollUV_Caustics>([](ScrollUV_Caustics& ripple) {
        ripple.horizontalScrollSpeed = 0.04f;
        ripple.verticalScrollSpeed = 0.025f;
    });

    Object& bubbles = zone.addChild("Bubbles", {}, fromEuler(-90, 0, 0));
    auto& rising = bubbles.add<ParticleSystem>();
    rising.shape = EmitterShape::Box;
    // The quarter turn lays the box's y along the zone's z and stands its thin side upright, hence
    // size.z in second place. The bubbles start from the middle 80% of the floor, clear of the
    // edges.
    rising.box = {size.x * 0.8f, size.z * 0.8f, 0.2f};
    rising.rate = 30;
    rising.lifetime = {3, 5};
    rising.startSpeed = {0.6f, 1.2f};
    rising.startSize = {0.05f, 0.14f};
    rising.startColor = rgb(0xE8FBFF, 0.7f);

    Object& surface = zone.addChild("Surface from below", {0, size.y, 0});
    // Faces down, to be seen from under the water. Both surface layers share this mesh.
    const MeshPtr sheet = MeshBuilder().panel({}, {size.x, size.z}, -axis::up).build();
    auto& bright = surface.addChild("Sunlit water", {0, 0.05f, 0}).add<MeshRenderer>(sheet, effectMaterial());
    bright.material().setColor(rgb(0x74CBE8, 0.9f));
    // Without this the haze, which ends at 26, would swallow the bright surface in deep or distant
    // water.
    bright.material().fogged = false;
    auto& waves = surface.add<MeshRenderer>();
    waves.mesh = sheet;
    waves.setMaterial(effectMaterial(Blend::Additive, environment::caustics()));
    waves.material().setColor(rgb(0xA8ECFF, 0.45f));
    // Coarser than on the floor: 32 by 48 gives 2 by 3 repeats.
    waves.material().setTextureScale(property::texture, Vec2{size.x, size.z} / 16.f);
    waves.castsShadow = false;
    surface.addWith<textureMoving>([](textureMoving& drift) {
        drift.horizontalScrollSpeed = 0.02f;
        drift.verticalScrollSpeed = 0.015f;
    });

    // The zone itself stays active, since it carries the trigger and the component that is handed
    // these parts.
    for (Object* part : {&underwater, &bubbles, &surface}) part->setActive(false);
    zone.addWith<wrongwaychecker1>([&](wrongwaychecker1& water) {
        water.underwater = underwater;
        water.layers = {bubbles, surface};
        water.material = std::move(restoredSky);
    });
    return zone;
}

// Flags of one design share one material, so a change to it shows on them all. Designs from 0 up
// wrap round: 4 gives the same material as 1.
MaterialPtr wavingFlagMaterial(int design) {
    static const std::array<MaterialPtr, environment::flagDesignCount> materials = [] {
        std::array<MaterialPtr, environment::flagDesignCount> made;
        for (int n = 0; n < environment::flagDesignCount; ++n) {
            made[n] = litMaterial(colors::white, environment::flagDesign(n));
            // The cloth is a single sheet without thickness and would otherwise vanish when seen
            // from behind.
            made[n]->twoSided = true;
            made[n]->setNumber(property::flutter, flagFlutter);
        }
        return made;
    }();
    return materials[static_cast<std::size_t>(design % environment::flagDesignCount)];
}

Object& addWavingFlag(Object& parent, Vec3 foot, int design) {
    Object& pole = parent.addChild("Flagpole", foot);
    pole.add<MeshRenderer>(flagPole(), litMaterial());
    // The cloth hangs from 6.85 down to 4.85 above the foot, and its 0.06 offset equals the
    // shaft's radius, so the hoist starts at the pole's surface.
    pole.addChild("Flag", {0, flagPoleHeight - 0.15f, 0.06f})
        .add<MeshRenderer>(flagCloth(), wavingFlagMaterial(design));
    return pole;
}

// Keys run from 0 to 1 over one day, with 0.5 at noon. Each track has the same colour at 0 and at
// 1, so the light does not jump when the day starts again; keep the two ends equal when editing.
std::shared_ptr<const LightingPreset> cityDayPreset() {
    static const auto preset = std::make_shared<const LightingPreset>(LightingPreset{
        .AmbientColor = {{0, rgb(0x2A3352)},
                         {0.22f, rgb(0x4E4F78)},
                         {0.3f, rgb(0x9A8AA8)},
                         {0.5f, rgb(0xB4BCCB)},
                         {0.72f, rgb(0x9A8AA8)},
                         {0.8f, rgb(0x4E4F78)},
                         {1, rgb(0x2A3352)}},
        .DirectionalColor = {{0, rgb(0x303C66)},
                             {0.23f, rgb(0x5A4A70)},
                             {0.28f, rgb(0xFFA468)},
                             {0.4f, palette::sunlight},
                             {0.62f, palette::sunlight},
                             {0.72f, rgb(0xFF9A5C)},
                             {0.78f, rgb(0x5A4A70)},
                             {1, rgb(0x303C66)}},
        .FogColor = {{0, palette::nightHorizon},
                     {0.25f, palette::duskHorizon},
                     {0.35f, palette::skyHorizon},
                     {0.65f, palette::skyHorizon},
                     {0.75f, palette::duskHorizon},
                     {1, palette::nightHorizon}},
    });
    return preset;
}

// Sun and fog colours come from cityDayPreset, so an edit there reaches both cycles; only the
// sky's tint is set here, and it too ends on the colour it starts with.
std::shared_ptr<const LightingPresetGI> cityDayPresetGI() {
    static const auto preset = std::make_shared<const LightingPresetGI>(LightingPresetGI{
        .SkyboxColor = {{0, rgb(0x2E3764)},
                        {0.25f, rgb(0xFFC4A0)},
                        {0.4f, colors::white},
                        {0.65f, colors::white},
                        {0.75f, rgb(0xFFB080)},
                        {1, rgb(0x2E3764)}},
        .DirectionalColor = cityDayPreset()->DirectionalColor,
        .FogColor = cityDayPreset()->FogColor,
    });
    return preset;
}

} // namespace korvanta::content
