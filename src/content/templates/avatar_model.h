#pragma once

#include "content/models/people/human_skeleton.h"
#include "platform/scene/object.h"

namespace korvanta::avatar {
class CharacterCustomization;
}

namespace korvanta::content {

/// The rigged avatar model of one body, which its customiser dresses from a record of the save file: the skeleton, the
/// body with brows that take the hair's colour, a layer for face details, plain clothes until a look is put on, and
/// the bones that grow with the body and lift the feet in shoes. Whatever animates it is the caller's.
/// `withIcons` gives its tables the pictures that the creator's menus show.
avatar::CharacterCustomization& buildAvatarModel(Object& model, Sex sex, bool withIcons);

} // namespace korvanta::content
