/*
 * Builds the hero, the camera that follows him and the dust of his landings as templates, and
 * gives the name and portrait of a hero model. One table of three models feeds all but the camera
 * and the dust, and the model's number, 0 for the avatar, is the index into it and into the lists
 * built from it. The root object carries the body, animator, sounds and control scripts, while the
 * models hang under it as hidden children with their own wardrobe. The outfit switcher is added
 * before the movement scripts, and those before the vehicle entry, which refers to them.
 */
#include "content/templates/hero.h"

#include "avatar/character_customization.h"
#include "avatar/hero_outfits.h"
#include "common/tags.h"
#include "content/clips/hero_moves.h"
#include "content/models/hero_phone.h"
#include "content/models/people/accessories.h"
#include "content/models/people/person.h"
#include "content/scenes/creator/creator_wardrobe.h"
#include "content/sounds/hero_sounds.h"
#include "content/templates/avatar_model.h"
#include "content/textures/avatar_paints.h"
#include "content/textures/outfit_paints.h"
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
#include "vehicles/bike/bike_animation.h"
#include "vehicles/entry/drive_vehicle.h"

#include <algorithm>

namespace korvanta::content {

using avatar::charactor_custom;
using hero::ThirdPersonCharacter;
using outfitPaints::Shirt;
using Pattern = outfitPaints::Shirt::Pattern;
namespace cloth = palette::cloth;

namespace {

constexpr float capsuleRadius = 0.3f, capsuleHeight = 1.8f;
constexpr float heroMass = 75; ///< kg

/// In the right palm, screen towards the face, as the hand bone lies.
constexpr Vec3 phoneInPalm{-0.028f, -0.075f, 0.012f};

/// What one hero model can change, besides the mask that all share.
struct HeroModel {
    // Also names the model's child object, except for the avatar, whose child is called "Avatar".
    std::string name;
    Look look;          ///< For the avatar, the man's first look, which shows in his portrait.
    Look female;        ///< For the avatar only: the woman's.
    Color hat, hatBand; ///< Of the everyday hats; the smart ones keep their own colours.
    Color bag, bagTrim, helmet;
    std::array<Shirt, charactor_custom::shirtCount> shirts; ///< The avatar's are prints for the creator's top.
};

/// The avatar from the creator, then the two heroes that the player can switch to: a sporty man and a woman in a
/// hoodie.
const std::array<HeroModel, charactor_custom::modelCount>& heroModels() {
    // Built at the first call and kept, so references into it stay valid. The position in the
    // array is the model's number. Fields are filled by position too, so a new field has to go in
    // at the same place in all three entries.
    static const std::array<HeroModel, charactor_custom::modelCount> models{
        HeroModel{"You", stockLooks()[0], stockLooks()[3], cloth::red, cloth::white, cloth::navy, cloth::mustard,
                  cloth::red},
        HeroModel{"Dex",
                  {Sex::Male,
                   palette::skins[3],
                   palette::hair::black,
                   rgb(0x6B4426),
                   {{Slot::Hair, "Buzz"},
                    {Slot::Beard, "Stubble"},
                    {Slot::Top, "TShirt_01", {cloth::white, cloth::mustard}},
                    {Slot::Trousers, "Jogging_Pants_01", {cloth::charcoal, cloth::white}},
                    {Slot::Socks, "Socks_01", {cloth::white}},
                    {Slot::Shoes, "Sneaker_01", {cloth::white, cloth::red}}},
                   {{"Muscular", 0.5f}}},
                  {},
                  cloth::charcoal,
                  cloth::teal,
                  cloth::teal,
                  cloth::charcoal,
                  cloth::charcoal,
                  {Shirt{Pattern::Plain, cloth::teal},
                   {Pattern::Checks, cloth::coral, cloth::red, cloth::white},
                   {Pattern::ChestBand, cloth::mustard, cloth::charcoal, cloth::white},
                   {Pattern::Dots, cloth::plum, cloth::pink}}},
        HeroModel{"Nova",
                  {Sex::Female,
                   palette::skins[1],
                   palette::hair::ginger,
                   rgb(0x4C9160),
                   {{Slot::Hair, "Bob"},
                    {Slot::Top, "Hoodie_01", {cloth::white, cloth::white}},
                    {Slot::Trousers, "Jeans_Blue_01", {cloth::denim, cloth::sky}},
                    {Slot::Shoes, "Boots_01", {cloth::leather, cloth::charcoal}}},
                   {{"Slim", 0.3f}}},
                  {},
                  cloth::pink,
                  cloth::white,
                  cloth::mustard,
                  cloth::leather,
                  cloth::pink,
                  {Shirt{Pattern::Plain, cloth::mustard},
                   {Pattern::Yoke, cloth::white, cloth::pink, cloth::plum},
                   {Pattern::Stripes, rgb(0xA8E6CF), cloth::white},
                   {Pattern::Camouflage, cloth::grey, cloth::charcoal, cloth::white}}},
    };
    return models;
}

/// A model of a look, whose top is cut from the shirt's cloth.
void dress(Object& model, const Look& look, const MaterialPtr& shirt) {
    // The body comes first, since it creates the children that the search below looks up by name.
    // Material 0 of the top is replaced and its other materials keep the dyes of the look. The
    // shirt's material is shared, so a new texture set on it later shows on the top.
    addDressedBody(model, look);
    for (const Look::Worn& worn : look.worn)
        if (worn.slot == Slot::Top)
            if (const Ref<Object> top = model.find(worn.name)) top->get<SkinnedMeshRenderer>()->materials[0] = shirt;
}

/// The avatar that the player made in the creator, dressed from the save file when it starts; until one is saved, the
/// first look of the body.
Template savedAvatar(Sex sex) {
    return {"Avatar model", [sex](Object& root) {
                avatar::CharacterCustomization& customizer = buildAvatarModel(root, sex, false);
                customizer.CharacterName = avatar::savedCharacter;
                customizer.Autoload = true;
                if (sex == Sex::Female) {
                    // The women start at preset 3, so a rotation by three turns 0 1 2 3 4 5 into 3
                    // 4 5 0 1 2 and makes a woman the first choice. It works on a copy, because
                    // the creator's own table must keep its order. The table needs at least three
                    // presets.
                    static const avatar::PresetTable womanFirst = [] {
                        auto table = std::make_shared<avatar::scrObj_Presets>(*creator::presets());
                        std::rotate(table->Presets.begin(), table->Presets.begin() + 3, table->Presets.end());
                        return table;
                    }();
                    customizer.Presets = womanFirst;
                }
            }};
}

/// Something that a model wears over its clothes, carried by one of its bones once it is first shown.
Object& carried(Object& model, std::string_view name, bone::Index bone) {
    // The meshes are modelled in place on the standing body, so the joint's position is taken off
    // again. With a joint at a height of 1.5, a point drawn at 1.6 ends up 0.1 above the bone.
    Object& worn = model.addChild(name, -jointOf(bone));
    BoneAttachment& hold = worn.add<BoneAttachment>();
    hold.figure = model;
    hold.bone = bone::name(bone);
    worn.setActive(false);
    return worn;
}

// The mesh is handed over to the renderer, while the material stays shared with whatever else uses
// it.
MeshRenderer& addWorn(Object& holder, MeshPtr mesh, const MaterialPtr& look) {
    MeshRenderer& shown = holder.add<MeshRenderer>(std::move(mesh), look);
    shown.castsShadow = false;
    return shown;
}

// The usual case of one mesh on one bone: carried() makes the hidden holder, and the renderer goes
// straight onto it. Things of more than one mesh call the two helpers themselves, as the avatar's
// scarf does.
Object& wearOver(Object& model, std::string_view name, bone::Index bone, MeshPtr mesh, const MaterialPtr& look) {
    Object& worn = carried(model, name, bone);
    addWorn(worn, std::move(mesh), look);
    return worn;
}

/// The everyday hats in the model's colours, and the smart ones in theirs.
std::pair<Color, Color> hatColors(accessories::Hat hat, const HeroModel& model) {
    using accessories::Hat;
    // The first colour is the main one and the second the trim. A hat without a case of its own
    // takes the model's two colours as they are.
    switch (hat) {
    case Hat::Fedora: return {rgb(0x4A4F5C), model.hatBand};
    case Hat::CowboyHat: return {rgb(0xA0703F), rgb(0x5C3B27)};
    case Hat::TopHat: return {rgb(0x25272E), model.hat};
    // A white band would give a white beret, so the hat colour steps in. Dex's teal band gives a
    // teal beret with charcoal trim; Nova's band is white, so hers is pink all over.
    case Hat::Beret: return {model.hatBand == cloth::white ? model.hat : model.hatBand, model.hat};
    default: return {model.hat, model.hatBand};
    }
}

/// The scarf over the face; the avatar has one for each body, and the creator's gender shows one of them.
Object& addFaceMask(Object& model, const Look& look, const Look* female, const MaterialPtr& cloth) {
    // A model with a fixed sex needs one scarf, which sits directly on the holder. A null `female`
    // stands for that case.
    if (!female) return wearOver(model, "Face mask", bone::Head, accessories::faceMaskMesh(look.sex), cloth);
    Object& both = carried(model, "Face mask", bone::Head);
    // The holder is what the outfit switches on and off; the two scarves below it are told apart
    // by this component. Both hang under the same holder, so they share its bone and offset.
    auto& pick = both.add<avatar::SelectCharacter>();
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        Object& scarf = both.addChild(sex == Sex::Male ? "Male" : "Female");
        addWorn(scarf, accessories::faceMaskMesh(sex), cloth);
        (sex == Sex::Male ? pick.MaleCharacter : pick.FeMaleCharacter) = scarf;
    }
    // The man's scarf is the one left on, so the two never start out on top of each other when the
    // holder is shown.
    pick.FeMaleCharacter->setActive(false);
    return both;
}

// Makes the wardrobe of one model and returns it as lists that are indexed by the player's choice.
// The avatar gets templates of its two bodies, to be dressed later from the save; the other heroes
// are dressed here. Hats, bags, mask and helmet are made the same way for all.
avatar::Charactorsetting outfitOf(Object& model, const HeroModel& hero, bool isAvatar, const MaterialPtr& maskCloth) {
    avatar::Charactorsetting outfit;
    outfit.charactor = litMaterial();
    if (isAvatar) {
        // The component must already be on the model, so buildHero() adds it before it calls this.
        model.get<hero::NewCharacters>()->Male = savedAvatar(Sex::Male);
        model.get<hero::NewCharacters>()->Female = savedAvatar(Sex::Female);
        // Prints in greys, which the colour of the avatar's own top tints; the first is the print chosen in the
        // creator, once the avatar is dressed.
        outfit.shirts = {nullptr, avatarPaints::print(avatarPaints::Print::Stripes),
                         avatarPaints::print(avatarPaints::Print::Checks),
                         avatarPaints::print(avatarPaints::Print::Camouflage)};
    } else {
        // The textures keep the order of the table, and the first is the one that the hero starts
        // in.
        for (const Shirt& shirt : hero.shirts) outfit.shirts.push_back(outfitPaints::shirt(shirt));
        outfit.charactor->setTexture(outfit.shirts.front());
        dress(model, hero.look, outfit.charactor);
    }
    // One material serves the hats and bags, since their colours go into the meshes. It shows both
    // sides because open shapes, such as the inside of a brim, can be seen from behind.
    const MaterialPtr worn = litMaterial();
    worn->twoSided = true;
    // An empty object stands for no hat, so choice 0 needs no special case. The real hats follow
    // one place later: Hat(0) is entry 1, named "Hat 1".
    outfit.hats.push_back(model.addChild("Bare head"));
    for (int i = 0; i < accessories::hatCount; ++i) {
        const auto hat = accessories::Hat(i);
        const auto [main, trim] = hatColors(hat, hero);
        outfit.hats.push_back(
            wearOver(model, "Hat " + std::to_string(i + 1), bone::Head, accessories::hatMesh(hat, main, trim), worn));
    }
    // As with the hats, entry 0 is an empty object. The bone is asked for per bag, because not all
    // bags need hang from the same part of the body.
    outfit.bags.push_back(model.addChild("No bag"));
    for (int i = 0; i < accessories::bagCount; ++i) {
        const auto bag = accessories::Bag(i);
        outfit.bags.push_back(wearOver(model, "Bag " + std::to_string(i + 1), accessories::bagBone(bag),
                                       accessories::bagMesh(bag, hero.bag, hero.bagTrim), worn));
    }
    // Just two entries: 0 leaves the face bare and 1 is the scarf. Its cloth is the one material
    // that all models share, so a new mask texture reaches them all.
    outfit.mask = {model.addChild("Bare face"),
                   addFaceMask(model, hero.look, isAvatar ? &hero.female : nullptr, maskCloth)};
    // Kept apart from the hats, so putting it on does not use up the hat choice. It has a shiny
    // material of its own in place of the shared one.
    outfit.helmet = wearOver(model, "Helmet", bone::Head, accessories::helmetMesh(hero.helmet, palette::glassDark),
                             glossyMaterial(colors::white, 0.8f));
    return outfit;
}

/// Glasses that stay on whichever model plays.
Object& addGlasses(Object& hero) {
    // The glasses hang under the hero rather than under a model, because hiding a model hides its
    // children too. The follower takes the head bone from the hero's own figure.
    Object& glasses = hero.addChild("Glasses");
    BoneFollower& follow = glasses.add<BoneFollower>();
    follow.figure = hero;
    follow.bone = bone::name(bone::Head);
    // One material for each part of the mesh, in the mesh's order, so the list cannot be reordered
    // freely.
    List<MaterialPtr> looks;
    for (const Color color : {cloth::charcoal, palette::glassDark, cloth::charcoal, colors::white})
        looks.push_back(glossyMaterial(color, 0.7f));
    // The offset sits on a child because the follower moves the outer object, which would
    // overwrite an offset placed there.
    glasses.addChild("Sunglasses", -jointOf(bone::Head))
        .add<MeshRenderer>(wearable(Slot::Glasses, "Sunglasses").mesh(Sex::Male), looks)
        .castsShadow = false;
    glasses.setActive(false);
    return glasses;
}

// One phone per model, carried by that model's right hand. Unlike the worn things, it is placed
// relative to the bone itself, so no joint position is taken off.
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
    // Turns the holder's +Z, the way the streaks fly: {-90, 0, 0} points it up and {0, 180, 0}
    // points it behind him.
    Vec3 facing; ///< Euler angles.
    // The size of the box in which streaks appear, in the holder's own axes. It is thin along Z,
    // so they set off from nearly one plane.
    Vec3 box;
    Between<float> speed;
    Color color;
    bool trails = false;
};

// Makes one hidden emitter from a description. What differs between the effects is in Streaks;
// what they share is set here.
Object& addStreaks(Object& hero, const Streaks& look) {
    Object& holder = hero.addChild(look.name, look.at, fromEuler(look.facing));
    holder.addWith<ParticleSystem>([&](ParticleSystem& streaks) {
        // With lives of 0.25 to 0.45 seconds, 36 a second keeps roughly 9 to 16 streaks in the air
        // at once.
        streaks.rate = 36;
        streaks.shape = EmitterShape::Box;
        streaks.box = look.box;
        streaks.lifetime = {0.25f, 0.45f};
        streaks.startSpeed = look.speed;
        streaks.startSize = {0.03f, 0.06f};
        streaks.stretch = 0.06f;
        streaks.startColor = look.color;
        // In world space a streak stays where it was left as he runs on; in the holder's space it
        // moves and turns with him.
        streaks.space = look.trails ? Space::World : Space::Self;
        streaks.castsShadow = false;
    });
    holder.setActive(false);
    return holder;
}

// Switching the object on is what starts the cry, through playOnEnable, and it loops until the
// object is switched off. So whoever holds it needs no call to the audio source.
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

// Runs once for each hero that is built. Components are added in an order that lets later ones
// take references to earlier ones, so moving a block means checking what it uses.
void buildHero(Object& hero) {
    hero.setTag(tags::playerbot);
    Body& body = hero.add<Body>();
    body.mass = heroMass;
    // The centre is at half the height, 0.9, so the capsule reaches from 0 to 1.8 and the soles
    // are at the origin. Its friction of 0 wins against any surface because the smaller value
    // counts: 0 against 0.6 gives 0.
    CapsuleCollider& capsule = hero.add<CapsuleCollider>(capsuleRadius, capsuleHeight, Vec3{0, capsuleHeight / 2, 0});
    // Slippery, so that he slides along walls rather than sticking to them in the air.
    capsule.material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Hero", 0, 0, Combine::Minimum});
    // The animator sits on the root and outlives a change of model. It starts with the man's
    // skeleton; those of the models are listed in avatarlist below.
    hero.add<Animator>(share(heroMachine()), humanSkeleton(Sex::Male));
    addPersonShadow(hero);
    AudioSource& steps = hero.add<AudioSource>();
    steps.spatialBlend = 0.8f;
    steps.volume = 0.55f;
    steps.minDistance = 2;

    // First, so that it has shown the model that plays before the others start.
    charactor_custom& outfits = hero.add<charactor_custom>();
    outfits.anim = hero.get<Animator>();
    // A single material for the scarves of all models. It has to exist before the loop below,
    // which hands it to each of them.
    outfits.maskmat = litMaterial();
    for (int i = 0; i < outfitPaints::maskCount; ++i) outfits.masks.push_back(outfitPaints::mask(i));
    outfits.maskmat->setTexture(outfits.masks.front());
    outfits.glasses = addGlasses(hero);
    List<Ref<Object>> phones;
    // Each pass adds one entry to charactormodel, avatarlist, charactorsetting and phones, so the
    // same index means the same model in all four. Skipping an entry for one model would shift
    // those after it.
    for (int i = 0; i < charactor_custom::modelCount; ++i) {
        const HeroModel& look = heroModels()[std::size_t(i)];
        // Each waits hidden until the switcher shows the one that plays.
        Object& model = hero.addChild(i == 0 ? "Avatar" : look.name);
        model.setActive(false);
        if (i == 0) {
            hero::NewCharacters& avatar = model.add<hero::NewCharacters>();
            avatar.MaleAvatar = humanSkeleton(Sex::Male);
            avatar.FemaleAvatar = humanSkeleton(Sex::Female);
            outfits.NewCharacterAvatar = model;
        }
        outfits.charactormodel.push_back(model);
        // For the avatar this is the man's skeleton, from the first look in the table; the woman's
        // is given to the component above.
        outfits.avatarlist.push_back(humanSkeleton(look.look.sex));
        outfits.charactorsetting.push_back(outfitOf(model, look, i == 0, outfits.maskmat));
        outfits.avatarTopTag = creator::tags::top;
        phones.push_back(addPhone(model));
    }

    ThirdPersonCharacter& character = hero.add<ThirdPersonCharacter>();
    // Long enough to keep him on his feet down a ramp or a kerb.
    character.m_GroundCheckDistance = 0.3f;
    character.m_FootstepSounds = sounds::footsteps();
    // In model order, so that the phone can be found by the number of the model that plays.
    character.phonemodel = phones;
    // Slightly above the soles, so that the dust does not start inside the ground.
    character.spawnpoint = hero.addChild("Dust point", {0, 0.05f, 0});
    character.groundimapact = landingDustTemplate();
    // The emitter lies 1 below his soles and points up. At speeds of 9 to 14 a streak covers
    // between about 2.3 and 6.3 in its life, enough to rise past his feet.
    character.speedflash = addStreaks(
        hero, {"Speed lines", {0, -1, 0}, {-90, 0, 0}, {1.6f, 1.6f, 0.1f}, {9, 14}, colors::white.withAlpha(0.55f)});
    character.screemsound = addFallingCry(hero);

    hero::ThirdPersonUserControl& control = hero.add<hero::ThirdPersonUserControl>();
    // Starts 0.3 behind him, and its streaks stay in the world, so they mark where he has been.
    control.flash = addStreaks(
        hero,
        {"Sprint trail", {0, 1, -0.3f}, {0, 180, 0}, {0.7f, 1.6f, 0.1f}, {4, 7}, rgb(0x9FE3FF).withAlpha(0.7f), true});
    // Starts 2.5 in front of him and flies back. Even the slowest and shortest-lived streak covers
    // 16 times 0.25, which is 4, so it gets past him.
    control.flashsteaks = addStreaks(
        hero,
        {"Sprint streaks", {0, 1.1f, 2.5f}, {0, 180, 0}, {2.4f, 1.8f, 0.1f}, {16, 22}, colors::white.withAlpha(0.45f)});

    // Switched on by the way onto the motorbike while he rides it.
    hero.addWith<vehicles::BikeAnimation>([](vehicles::BikeAnimation& riding) {
        riding.openWorldPlayer = true;
        riding.setEnabled(false);
    });
    hero.addWith<vehicles::DriveVehicle>([&](vehicles::DriveVehicle& entry) {
        // The list goes by position: the two empty entries keep the character and the control in
        // places 4 and 5. All four components must exist by now, which is why this block comes
        // last.
        entry.characterComponents = {body, capsule, {}, {}, character, control};
        entry.zelt_controls = true;
    });
}

} // namespace

// Worked out from the table alone, so for the avatar it shows the stock look and not what the
// player has saved. The sex matters for model 0 and is ignored for the others. A number outside 0
// to 2, negative ones included, throws from at().
outfitPaints::Portrait heroPortrait(int model, Sex sex) {
    const HeroModel& hero = heroModels().at(std::size_t(model));
    const Look& look = model == 0 && sex == Sex::Female ? hero.female : hero.look;
    constexpr std::array backgrounds{rgb(0x6DB8F0), rgb(0xF2B93B), rgb(0x8A56B8)};
    const bool bearded =
        std::ranges::any_of(look.worn, [](const Look::Worn& worn) { return worn.slot == Slot::Beard; });
    const auto top = std::ranges::find(look.worn, Slot::Top, &Look::Worn::slot);
    // The avatar wears the top in its dye, whereas the others' tops are cut from their shirts.
    // Dex's top is dyed white in his look, but he starts in the plain teal shirt, so his portrait
    // is teal.
    const Color shirt = model == 0 && top != look.worn.end() ? top->dyes.main : hero.shirts.front().base;
    return {look.skin, look.hair, shirt, backgrounds.at(std::size_t(model)), look.sex == Sex::Female, bearded};
}

// The reference points into the table, which lives as long as the program. A number outside 0 to 2
// throws.
const std::string& heroName(int model) { return heroModels().at(std::size_t(model)).name; }

const Template& heroTemplate() {
    static const Template recipe{"Hero", buildHero};
    return recipe;
}

const Template& heroCameraTemplate() {
    static const Template recipe{"Hero camera", [](Object& rig) {
                                     rig.setTag(Camera::mainTag);
                                     // A short near distance, so that things close to the lens are
                                     // not cut open when the camera is pushed in.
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
                                     // Turns the emitter's axis from forward to up, so that the
                                     // cone opens around the vertical.
                                     dust.setEuler({-90, 0, 0});
                                     dust.addWith<ParticleSystem>([](ParticleSystem& puff) {
                                         // No loop and no steady rate: the 26 puffs of the burst
                                         // are all there is.
                                         puff.loops = false;
                                         puff.rate = 0;
                                         puff.burst = 26;
                                         puff.duration = 0.2f;
                                         // Nearly flat, so the dust spreads along the ground. At a
                                         // speed of 2 a puff on the cone's edge moves about 1.99
                                         // outwards and 0.17 up.
                                         puff.coneAngle = 85;
                                         puff.radius = 0.25f;
                                         puff.lifetime = {0.5f, 0.9f};
                                         puff.startSpeed = {1.2f, 2.6f};
                                         puff.startSize = {0.25f, 0.5f};
                                         puff.drag = 4;
                                         // Below zero, so the dust drifts up a little once the
                                         // drag has slowed it.
                                         puff.gravity = -0.04f;
                                         puff.startColor = palette::pavement.withAlpha(0.7f);
                                         // A factor on the starting size: a puff that starts at
                                         // 0.5 grows from 0.3 to 0.8 as it ages.
                                         puff.sizeOverLife = Curve::linear({{0, 0.6f}, {1, 1.6f}});
                                         puff.castsShadow = false;
                                     });
                                     // The emitter runs for 0.2 seconds and a puff lives 0.9 at
                                     // most, so all are gone by 1.1 and the object removes itself
                                     // after that.
                                     dust.destroyAfter(1.5f);
                                 }};
    return recipe;
}

} // namespace korvanta::content
