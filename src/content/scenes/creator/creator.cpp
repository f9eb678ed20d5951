#include "content/scenes/creator/creator.h"

#include "avatar/character_customization.h"
#include "avatar/creator_camera.h"
#include "avatar/creator_manager.h"
#include "avatar/creator_menus.h"
#include "avatar/keys.h"
#include "content/clips/locomotion.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/person.h"
#include "content/scenes/creator/creator_wardrobe.h"
#include "content/screens/creator/creator_screen.h"
#include "content/sounds/menu_sounds.h"
#include "content/templates/avatar_model.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/scene/resources.h"

namespace korvanta::content {

using namespace avatar;
using namespace creator;

namespace {

/// Where the camera rig stands for each tab: presets, body and face, hair, tops, trousers, shoes and glasses, beard,
/// uniforms. The model stands at the origin; the panels take the left of the screen, so the rig stands to its right.
/// The close views of the face leave room above the head for a bun under the name card.
/// The camera stands `cameraDistance` in front of the rig, which it orbits.
constexpr float cameraDistance = 3.1f;
/// Mip levels by which the painted prints and face details are shown sharper than their size on the screen asks.
constexpr float printSharpening = -0.6f;
const List<Vec3> cameraSpots{{0.75f, 0.95f, 1.5f}, {0.6f, 1.1f, 0.5f},   {0.3f, 1.6f, -1.6f},  {0.45f, 1.15f, 0.4f},
                             {0.5f, 0.62f, -0.3f}, {0.4f, 0.45f, -0.7f}, {0.3f, 1.6f, -1.62f}, {0.6f, 1.05f, 0.5f}};

void buildStage(Scene& scene) {
    World& world = scene.world();
    lightingOf(world).sky = skyMaterial({.cloudCover = 0.2f});
    lightingOf(world).fog = {true, palette::skyHorizon, 20, 80};
    scene.create("Sun", {}, fromEuler(40, 150, 0)).add<Light>(LightKind::Sun, palette::sunlight);
    MeshBuilder stage;
    stage.color(palette::grass).panel({0, -0.02f, 0}, {200, 200}, axis::up);
    stage.color(rgb(0xe8ecf3)).cylinder({0, -0.02f, 0}, {0, 0.06f, 0}, 1.1f, 32);
    stage.color(palette::paint::orange).cylinder({0, -0.03f, 0}, {0, 0.05f, 0}, 1.16f, 32);
    scene.create("Stage").add<MeshRenderer>(stage.build(), litMaterial());
}

/// A model of one body, dressed by its customiser.
CharacterCustomization& buildModel(Object& parent, Sex sex, const StateMachinePtr& machine) {
    Object& model = parent.addChild(sex == Sex::Male ? "Male" : "Female");
    model.setActive(false);
    CharacterCustomization& customizer = buildAvatarModel(model, sex, true);
    model.add<Animator>(machine, humanSkeleton(sex));
    customizer.CharacterName = sex == Sex::Male ? "MaleWhite" : "FemaleWhite";
    customizer.Autoload = true;
    return customizer;
}

} // namespace

void buildCreator(Scene& scene) {
    buildStage(scene);
    const StateMachinePtr machine = share(locomotionMachine());

    // First, so that the models find the manager when they are shown.
    Object& holder = scene.create("Creator");
    auto& manager = holder.add<characterCustomizationManager>();
    // The turntable: child 0 stands empty, child 1 is the woman and child 2 the man.
    Object& turntable = scene.create("Turntable", {}, fromEuler(0, 15, 0));
    turntable.addChild("Nobody").setActive(false);
    CharacterCustomization& female = buildModel(turntable, Sex::Female, machine);
    CharacterCustomization& male = buildModel(turntable, Sex::Male, machine);
    male.object().setActive(true);
    // The weave of a print and the spots of freckles would blur into a flat colour at the distance of the whole body.
    auto& sharpen = turntable.add<MipBiasAdjust>();
    const auto sharper = [&](std::span<const std::string_view> paths) {
        for (const std::string_view path : paths)
            if (const TexturePtr painted = path.empty() ? nullptr : scene.world().resources().find<Texture>(path)) {
                sharpen.Textures.push_back(painted);
                sharpen.MipBias.push_back(printSharpening);
            }
    };
    sharper(paints::prints);
    sharper(paints::printTrims);
    sharper(paints::faceDetails);

    Object& rig = scene.create("Camera rig", cameraSpots[0], fromEuler(0, 180, 0));
    Object& eye = rig.addChild("Camera", {0, 0, -cameraDistance});
    eye.setTag(Camera::mainTag);
    eye.add<Camera>().fieldOfView = 32;
    eye.add<AudioListener>();
    rig.add<CameraController>();

    manager.maleCharacter = male;
    manager.FemaleCharacter = female;
    manager.SelectedCharacter = male;
    manager.customizer = male;
    for (const std::string_view key : keys::presetOwned) manager.CharacterNames.push_back(std::string(key));
    manager.Camera = rig;
    manager.positions = cameraSpots;
    manager.ClothingObjectsMale = apparelTables(Sex::Male);
    manager.ClothingObjectsFemale = apparelTables(Sex::Female);
    auto& models = holder.add<Vestara_UI_Manager>();
    models.CharacterParent = turntable;
    models.characterIndex = 2;
    holder.add<AudioSource>();
    models.UISounds = {sounds::click(), sounds::coins()};
    manager.ccUIManager = models;
    holder.add<CharacterRotation>().character = turntable;

    buildCreatorScreen(scene, manager);
    male.UI = female.UI = manager.CharacterCustomizationParent;
}

} // namespace korvanta::content
