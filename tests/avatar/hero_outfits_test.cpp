/*
 * Drives the outfit switcher of a hero assembled in code and checks two results of each step: the
 * index kept in the preferences and the objects, textures and skeletons that end up in use. A test
 * stores its starting indices, build() puts the hero together and wakes it, and the button methods
 * are then called directly. The fixture's reference to the switcher is empty until build() has
 * run, so that call comes first. The body picker at the end needs no hero and gets a small world
 * of its own for each gender.
 */
#include "avatar/hero_outfits.h"
#include "avatar/keys.h"
#include "common/tags.h"
#include "hero/avatar/new_characters.h"
#include "hero/keys.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/world_test.h"

#include <fmt/core.h>

namespace korvanta::avatar {
namespace {

/// The switcher with three bare models, each with its lists full, as the playing scenes give it.
class HeroOutfitsTest : public WorldTest {
protected:
    // Stores the given preferences, then assembles the hero while it is inactive and wakes it
    // last, so the switcher starts with its lists filled and its indices readable. Keys that are
    // not passed keep their earlier values; the gender test relies on this by storing the gender
    // itself and calling build() without arguments.
    void build(std::initializer_list<std::pair<std::string_view, int>> stored = {}) {
        for (const auto& [key, value] : stored) prefs.setInt(key, value);
        // Filled in before it wakes, as a template is.
        Object& hero = world.create("Hero").setTag(tags::playerbot).setActive(false);
        // Kinematic, so neither gravity nor the bodies dropped on the hero in the wheel test move
        // it from its place.
        hero.add<Body>().kinematic = true;
        hero.add<BoxCollider>(Vec3{1, 2, 1}, Vec3{0, 1, 0});
        hero.add<Animator>();
        outfits = hero.add<charactor_custom>();
        outfits->anim = hero.get<Animator>();
        Object& avatar = hero.addChild("Avatar");
        avatar.setActive(false);
        auto& models = avatar.add<hero::NewCharacters>();
        // Both genders share a body whose fill-in function does nothing, which leaves the two
        // skeletons as the sign of the gender that was picked.
        models.Male = models.Female = {"Body", [](Object&) {}};
        models.MaleAvatar = male;
        models.FemaleAvatar = female;
        outfits->NewCharacterAvatar = avatar;
        // Starts the child switched off, so whatever shown() lists later was switched on after the
        // hero was built.
        const auto hidden = [](Object& holder, std::string name) -> Ref<Object> {
            return holder.addChild(name).setActive(false);
        };
        for (int m = 0; m < charactor_custom::modelCount; ++m) {
            // Entry 0 is a placeholder: once the hero has woken, charactormodel[0] refers to
            // NewCharacterAvatar instead, as the gender test checks.
            Object& model = m == 0 ? hero.addChild("Scene's own model") : hero.addChild(fmt::format("Model {}", m));
            model.setActive(false);
            outfits->charactormodel.push_back(model);
            outfits->avatarlist.push_back(std::make_shared<Skeleton>());
            Charactorsetting outfit{.charactor = litMaterial()};
            for (int i = 0; i < charactor_custom::shirtCount; ++i) outfit.shirts.push_back(texture());
            for (int i = 0; i < charactor_custom::hatCount; ++i) outfit.hats.push_back(hidden(model, "Hat"));
            for (int i = 0; i < charactor_custom::bagCount; ++i) outfit.bags.push_back(hidden(model, "Bag"));
            // Two entries serve all the masks: index 0 shows the bare face, and an index above it
            // shows entry 1, with the texture on maskmat telling which mask it is.
            outfit.mask = {hidden(model, "Bare face"), hidden(model, "Mask")};
            outfits->charactorsetting.push_back(outfit);
            outfits->chimage.push_back(hidden(hero, "Face"));
            outfits->sket.push_back(hidden(hero, "Portrait"));
        }
        outfits->maskmat = litMaterial();
        for (int i = 0; i < charactor_custom::maskCount; ++i) outfits->masks.push_back(texture());
        outfits->glasses = hidden(hero, "Glasses");
        outfits->wheelbtn = hidden(hero, "Wheels");
        hero.setActive(true);
        runFrames(1);
    }
    // Every call makes a separate texture, so comparing pointers is enough to tell which one is
    // worn; the contents play no part.
    static TexturePtr texture() { return std::make_shared<Texture>(); }

    // Hands out a reference into the switcher's own list, so later presses show through it. The
    // index is not checked here and must lie below modelCount.
    Charactorsetting& outfit(int model) { return outfits->charactorsetting[model]; }
    /// The entries of `objects` that show.
    static std::vector<int> shown(const List<Ref<Object>>& objects) {
        // Returns the positions rather than a count, so a comparison with {5} fails both when the
        // wrong entry shows and when a second one shows beside it.
        std::vector<int> on;
        for (int i = 0; i < objects.count(); ++i)
            if (objects[i]->isActiveSelf()) on.push_back(i);
        return on;
    }
    // Demands exactly one face and one portrait, but looks at just the one model's own object.
    // Tests that care whether the previous model went away check that themselves.
    void expectModel(int model) {
        EXPECT_TRUE(outfits->charactormodel[model]->isActiveSelf());
        EXPECT_EQ(shown(outfits->chimage), std::vector{model});
        EXPECT_EQ(shown(outfits->sket), std::vector{model});
        EXPECT_EQ(outfits->anim->skeleton(), outfits->avatarlist[model]);
    }

    SkeletonPtr male = std::make_shared<Skeleton>(), female = std::make_shared<Skeleton>();
    Ref<charactor_custom> outfits;
};

TEST_F(HeroOutfitsTest, StartsInTheStoredModelAndOutfit) {
    build({{hero::keys::heroModel, 1}, {keys::shirt, 2}, {keys::mask, 4}, {keys::hat, 5}, {keys::bag, 3}});
    EXPECT_EQ(charactor_custom::instance.get(), outfits.get());
    expectModel(1);
    EXPECT_FALSE(outfits->charactormodel[0]->isActiveSelf());
    EXPECT_EQ(outfit(1).charactor->texture(), outfit(1).shirts[2]);
    EXPECT_EQ(outfits->maskmat->texture(), outfits->masks[4]);
    EXPECT_EQ(shown(outfit(1).hats), std::vector{5});
    EXPECT_EQ(shown(outfit(1).bags), std::vector{3});
    EXPECT_EQ(shown(outfit(1).mask), std::vector{1});
}

// Masks run from 0 to 8 and hats from 0 to 9, so 9 and 10 are the first values past the end, while
// -1 covers the lower side. The hero button then stores 1, which shows that it counts on from the
// corrected 0 and not from the stored 7.
TEST_F(HeroOutfitsTest, AStoredIndexOutsideItsListReadsAsTheFirst) {
    build({{hero::keys::heroModel, 7}, {keys::shirt, -1}, {keys::mask, 9}, {keys::hat, 10}, {keys::bag, 40}});
    expectModel(0);
    EXPECT_EQ(outfit(0).charactor->texture(), outfit(0).shirts[0]);
    EXPECT_EQ(outfits->maskmat->texture(), outfits->masks[0]);
    EXPECT_EQ(shown(outfit(0).hats), std::vector{0});
    EXPECT_EQ(shown(outfit(0).bags), std::vector{0});
    EXPECT_EQ(shown(outfit(0).mask), std::vector{0});
    outfits->changecharactor();
    expectModel(1);
    EXPECT_EQ(prefs.getInt(hero::keys::heroModel), 1);
}

TEST_F(HeroOutfitsTest, TheFirstModelIsTheCreatorsAvatarOfTheChosenGender) {
    for (const auto& [gender, bones] : {std::pair{maleCode, &male}, {femaleCode, &female}, {noGender, nullptr}}) {
        prefs.setInt(keys::gender, gender);
        build();
        EXPECT_EQ(outfits->charactormodel[0], outfits->NewCharacterAvatar) << gender;
        EXPECT_TRUE(outfits->NewCharacterAvatar->isActiveSelf()) << gender;
        // Null stands for no gender chosen; the skeleton from build() must then still be in place,
        // so the check is that neither gender's skeleton took over.
        const SkeletonPtr wanted = bones ? *bones : nullptr;
        if (wanted) {
            EXPECT_EQ(outfits->avatarlist[0], wanted) << gender;
        } else {
            EXPECT_TRUE(outfits->avatarlist[0] != male && outfits->avatarlist[0] != female) << "the scene's bones stay";
        }
        // Removes this round's hero and runs a frame before the next round builds another one in
        // the same world.
        outfits->object().destroy();
        runFrames(1);
    }
}

TEST_F(HeroOutfitsTest, TheHeroButtonGoesRoundTheThreeModels) {
    build({{hero::keys::heroModel, 2}});
    outfits->changecharactor();
    EXPECT_EQ(prefs.getInt(hero::keys::heroModel), 0);
    expectModel(0);
    EXPECT_FALSE(outfits->charactormodel[2]->isActiveSelf());
    outfits->changecharactor();
    expectModel(1);
}

// The button keeps its own count from 0 and does not go on from the stored 5, so the first press
// gives hat 1, not 6. Eight more presses reach hat 9, and the next wraps to 0.
TEST_F(HeroOutfitsTest, HatsCarryOnFromTheCounterAndWrapToBareHeaded) {
    build({{keys::hat, 5}});
    outfits->sethats();
    EXPECT_EQ(shown(outfit(0).hats), std::vector{1}) << "hat 5 goes, and the count starts afresh";
    EXPECT_EQ(prefs.getInt(keys::hat), 1);
    for (int press = 2; press <= 9; ++press) outfits->sethats();
    EXPECT_EQ(shown(outfit(0).hats), std::vector{9});
    outfits->sethats();
    EXPECT_EQ(prefs.getInt(keys::hat), 0);
    EXPECT_EQ(shown(outfit(0).hats), std::vector<int>{}) << "hat 0 is never shown or hidden by the button";
}

TEST_F(HeroOutfitsTest, MasksShirtsAndBagsWrapAfterTheirLast) {
    build();
    std::vector<int> masks;
    for (int press = 0; press < 9; ++press) {
        outfits->setmask();
        masks.push_back(prefs.getInt(keys::mask));
        // Presses count from 0 here: presses 0 to 7 store masks 1 to 8 and show the mask, and
        // press 8 wraps to mask 0 and bares the face.
        EXPECT_EQ(outfit(0).mask[1]->isActiveSelf(), press < 8) << press;
        EXPECT_EQ(outfits->maskmat->texture(), outfits->masks[masks.back()]);
    }
    EXPECT_EQ(masks, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    std::vector<int> shirts, bags;
    // With four shirts and four bags, five presses pass the wrap once and end on index 1.
    for (int press = 0; press < 5; ++press) {
        outfits->setshirt();
        outfits->setbag();
        shirts.push_back(prefs.getInt(keys::shirt));
        bags.push_back(prefs.getInt(keys::bag));
    }
    EXPECT_EQ(shirts, (std::vector{1, 2, 3, 0, 1}));
    EXPECT_EQ(outfit(0).charactor->texture(), outfit(0).shirts[1]);
    EXPECT_EQ(bags, (std::vector{1, 2, 3, 0, 1}));
    EXPECT_EQ(shown(outfit(0).bags), (std::vector{0, 1})) << "bag 0, shown at the start, is never hidden";
    outfits->setglass();
    EXPECT_TRUE(outfits->glasses->isActiveSelf());
    outfits->setglass();
    EXPECT_FALSE(outfits->glasses->isActiveSelf());
}

TEST_F(HeroOutfitsTest, TheCreatedAvatarsTopTakesTheShirtsOnceHeIsDressed) {
    build({{keys::shirt, 2}});
    outfits->avatarTopTag = "Top";
    // Lets frames pass with nothing tagged as the top, so the switcher has to go on looking after
    // it has started.
    runFrames(2);
    const TexturePtr print = texture();
    Object& top = outfits->NewCharacterAvatar->addChild("Jacket").setTag("Top");
    top.add<SkinnedMeshRenderer>(std::make_shared<Mesh>(), List<MaterialPtr>{litMaterial(colors::white, print)});
    runFrames(1);
    const MaterialPtr cloth = top.get<SkinnedMeshRenderer>()->materials[0];
    EXPECT_EQ(outfit(0).charactor, cloth);
    EXPECT_EQ(outfit(0).shirts[0], print) << "the print chosen in the creator is the first shirt";
    EXPECT_EQ(cloth->texture(), outfit(0).shirts[2]) << "and the stored shirt is put on";
    // The four presses give shirts 1, 2, 3 and 0, ending on the print. Had the count gone on from
    // the stored 2, they would have ended on shirt 2 again.
    for (int press = 0; press < 4; ++press) outfits->setshirt();
    EXPECT_EQ(cloth->texture(), print);
}

TEST_F(HeroOutfitsTest, TheWheelButtonHidesForCarsWithoutWheelsToChange) {
    build();
    // One hero serves all four cars, so checkwheels() must also bring the button back: car 25 ends
    // with it hidden, and car 28 expects it shown again.
    for (const auto& [car, atTheDoor, bumped] :
         {std::tuple{0, true, true}, {25, true, false}, {28, true, false}, {30, false, false}}) {
        outfits->currentcar = car;
        outfits->checkwheels();
        EXPECT_EQ(outfits->wheelbtn->isActiveSelf(), atTheDoor) << car;
        // A body tagged as the player falls from height 4 onto the hero's box within the second,
        // and that contact makes the switcher decide anew, by a stricter rule than checkwheels()
        // for cars 25 and 28.
        Object& rolling = world.create("Car", {0, 4, 0}).setTag(tags::player);
        rolling.add<Body>();
        rolling.add<SphereCollider>(0.5f);
        run(1);
        EXPECT_EQ(outfits->wheelbtn->isActiveSelf(), bumped) << car;
        rolling.destroy();
        runFrames(1);
    }
}

TEST(SelectCharacter, ShowsTheBodyOfTheStoredGenderAndLeavesBothWithoutOne) {
    for (const auto& [gender, man, woman] :
         {std::tuple{maleCode, true, false}, {femaleCode, false, true}, {noGender, true, true}}) {
        TestWorld test;
        test.prefs.setInt(keys::gender, gender);
        Object& holder = test.world.create("Holder");
        // The holder stays inactive until both bodies are assigned, because the choice is made
        // when it wakes.
        holder.setActive(false);
        auto& pick = holder.add<SelectCharacter>();
        pick.MaleCharacter = holder.addChild("Man");
        pick.FeMaleCharacter = holder.addChild("Woman");
        holder.setActive(true);
        EXPECT_EQ(pick.MaleCharacter->isActiveSelf(), man) << gender;
        EXPECT_EQ(pick.FeMaleCharacter->isActiveSelf(), woman) << gender;
    }
}

} // namespace
} // namespace korvanta::avatar
