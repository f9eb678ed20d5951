/*
 * Reads the stored gender once, on waking, puts the matching model under this object and gives its
 * bones to the root's animator; any other code adds nothing.
 */
#include "hero/avatar/new_characters.h"

#include "avatar/keys.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"

namespace korvanta::hero {

void NewCharacters::awake() {
    const int gender = prefs().getInt(avatar::keys::gender);
    if (gender != avatar::maleCode && gender != avatar::femaleCode) return;
    const bool male = gender == avatar::maleCode;
    world().instantiate(male ? Male : Female, {.parent = object()});
    object().root().get<Animator>()->setSkeleton(male ? MaleAvatar : FemaleAvatar);
}

} // namespace korvanta::hero
