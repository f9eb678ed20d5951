/*
 * Shows the man or woman chosen in the creator, and dresses the hero models from the stored
 * preferences. `awake()` puts the avatar and its skeleton into entry 0 before `start()` shows the
 * current model and applies the stored outfit. The outfit buttons act on `worn()`, which follows
 * the model index in the preferences, so a change of hero redirects them at once. `update()` waits
 * for the avatar's top to turn up and then makes its cloth the one that shirts are drawn on.
 */
#include "avatar/hero_outfits.h"

#include "avatar/keys.h"
#include "common/tags.h"
#include "hero/avatar/new_characters.h"
#include "hero/keys.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/storage/preferences.h"

namespace korvanta::avatar {

namespace {

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// Shows exactly the entry `shown` of `objects`.
void showOnly(const List<Ref<Object>>& objects, int shown) {
    for (int i = 0; i < objects.count(); ++i) show(objects[i], i == shown);
}

// An index outside the list leaves the cloth as it is. This also covers an empty list, for which
// `stored()` still returns 0.
void wearTexture(const MaterialPtr& material, const List<TexturePtr>& textures, int index) {
    if (material && textures.hasIndex(index)) material->setTexture(textures[index]);
}

} // namespace

// The scene's man or woman

void SelectCharacter::onEnable() {
    const int gender = prefs().getInt(keys::gender);
    // With no valid gender stored, both models stay as the scene has them.
    if (gender != maleCode && gender != femaleCode) return;
    show(MaleCharacter, gender == maleCode);
    show(FeMaleCharacter, gender == femaleCode);
}

// The hero models

void charactor_custom::awake() {
    charactormodel[0] = NewCharacterAvatar;
    const Ref<hero::NewCharacters> avatar =
        NewCharacterAvatar ? NewCharacterAvatar->get<hero::NewCharacters>() : nullptr;
    const int gender = prefs().getInt(keys::gender);
    // The avatar is already in entry 0 by now; without a valid gender only the skeleton set in the
    // scene is kept.
    if (!avatar || (gender != maleCode && gender != femaleCode)) return;
    avatarlist[0] = gender == maleCode ? avatar->MaleAvatar : avatar->FemaleAvatar;
}

void charactor_custom::start() {
    instance = this;
    const int model = current();
    showModel(model);
    Charactorsetting& outfit = worn();
    wearTexture(outfit.charactor, outfit.shirts, stored(keys::shirt, outfit.shirts.count()));
    const int mask = stored(keys::mask, masks.count());
    wearTexture(maskmat, masks, mask);
    if (const int hat = stored(keys::hat, outfit.hats.count()); outfit.hats.hasIndex(hat)) show(outfit.hats[hat], true);
    if (const int bag = stored(keys::bag, outfit.bags.count()); outfit.bags.hasIndex(bag)) show(outfit.bags[bag], true);
    // Entry 0 is the bare face and entry 1 serves every mask: a stored mask 4 puts texture 4 on
    // the mask's cloth and shows entry 1.
    if (outfit.mask.hasIndex(mask > 0 ? 1 : 0)) show(outfit.mask[mask > 0 ? 1 : 0], true);
}

void charactor_custom::update() {
    // Tries again each frame until a tagged top is found, and only while the avatar is the model
    // in sight. An empty tag turns the search off.
    if (!avatarTopTaken && !avatarTopTag.empty() && charactormodel[0] && charactormodel[0]->isActive()) takeAvatarTop();
}

void charactor_custom::takeAvatarTop() {
    for (const Ref<SkinnedMeshRenderer>& skin : charactormodel[0]->getAllInChildren<SkinnedMeshRenderer>()) {
        if (!skin->object().hasTag(avatarTopTag)) continue;
        Charactorsetting& outfit = charactorsetting[0];
        outfit.charactor = skin->ownMaterials()[0];
        // The print must be saved before a stored shirt is drawn over it. With shirt 2 stored, the
        // top changes to shirt 2 and the print stays available as shirt 0.
        if (!outfit.shirts.empty()) outfit.shirts[0] = outfit.charactor->texture();
        avatarTopTaken = true;
        if (current() == 0) wearTexture(outfit.charactor, outfit.shirts, stored(keys::shirt, outfit.shirts.count()));
        return;
    }
}

// A stored 7 in a list of 4 becomes 0. An empty list gives 0 as well, so callers still have to
// check the index before using it.
int charactor_custom::stored(std::string_view key, int count) const {
    const int index = prefs().getInt(key);
    return index >= 0 && index < count ? index : 0;
}

// Bounded by the number of models, while `worn()` uses the result on `charactorsetting`, so that
// list needs an entry for each model.
int charactor_custom::current() const { return stored(hero::keys::heroModel, charactormodel.count()); }

void charactor_custom::showModel(int model) {
    show(charactormodel[model], true);
    // After the model is shown, so that the animator finds the bones of the one in sight.
    if (anim && avatarlist.hasIndex(model)) anim->setSkeleton(avatarlist[model]);
    showOnly(chimage, model);
    showOnly(sket, model);
}

void charactor_custom::changecharactor() {
    int model = current();
    // The old model is hidden here because `showModel()` only shows the new one. With three models
    // the index runs 0, 1, 2, 0.
    show(charactormodel[model], false);
    model = (model + 1) % charactormodel.count();
    prefs().setInt(hero::keys::heroModel, model);
    showModel(model);
}

// The outfit: each button steps its own counter, which starts at 0 in every scene whatever the stored choice

void charactor_custom::setshirt() {
    Charactorsetting& outfit = worn();
    // The counter is shared by all models. If it stands at 3 and the model now worn has two
    // shirts, the next press returns it to 0.
    shirtnum = shirtnum < outfit.shirts.count() - 1 ? shirtnum + 1 : 0;
    prefs().setInt(keys::shirt, shirtnum);
    wearTexture(outfit.charactor, outfit.shirts, shirtnum);
}

void charactor_custom::setmask() {
    Charactorsetting& outfit = worn();
    const Ref<Object> face = outfit.mask.hasIndex(1) ? outfit.mask[1] : Ref<Object>{};
    masknum = masknum < masks.count() - 1 ? masknum + 1 : 0;
    // Only the masked face is switched: stepping past the last mask gives 0, which hides it.
    show(face, masknum > 0);
    prefs().setInt(keys::mask, masknum);
    wearTexture(maskmat, masks, masknum);
}

void charactor_custom::sethats() {
    const List<Ref<Object>>& hats = worn().hats;
    num = num < hats.count() - 1 ? num + 1 : 0;
    // Hat 0 is bare-headed, and is never shown or hidden here.
    for (int i = 1; i < hats.count(); ++i) show(hats[i], i == num);
    prefs().setInt(keys::hat, num);
}

void charactor_custom::setbag() {
    const List<Ref<Object>>& bags = worn().bags;
    numbag = numbag < bags.count() - 1 ? numbag + 1 : 0;
    // Entry 0 is left alone, as with the hats; going from bag 3 to 0 hides bags 1 to 3.
    for (int i = 1; i < bags.count(); ++i) show(bags[i], i == numbag);
    prefs().setInt(keys::bag, numbag);
}

void charactor_custom::setglass() {
    // Kept in this component only, not in the preferences, so the first press in a scene shows the
    // glasses.
    glasson = !glasson;
    show(glasses, glasson);
}

// The wheel button

void charactor_custom::checkwheels() { show(wheelbtn, currentcar != noWheelsCar); }

void charactor_custom::onCollisionEnter(const Collision& collision) {
    if (!collision.body || !collision.body->object().hasTag(tags::player)) return;
    // Stricter than `checkwheels()`: for car 28 that method shows the button, while a bump from
    // the player's body hides it.
    show(wheelbtn, currentcar != bikeNumber && currentcar != fixedWheelCar && currentcar != noWheelsCar);
}

} // namespace korvanta::avatar
