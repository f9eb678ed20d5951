#pragma once

#include "content/models/people/human_skeleton.h"
#include "content/textures/outfit_paints.h"
#include "platform/scene/template.h"

namespace korvanta::content {

/// The hero on foot, tagged "Playerbot": the avatar from the creator on a capsule body, with his animator, footsteps,
/// phone and effects. His soles are at the origin.
const Template& heroTemplate();
/// The face of each hero model for the HUD: for the avatar, that of the man or the woman.
outfitPaints::Portrait heroPortrait(int model, Sex sex);
/// The name that the HUD gives each hero model.
const std::string& heroName(int model);
/// The camera that follows him: the main camera, with the listener.
const Template& heroCameraTemplate();
/// Dust kicked up where he lands.
const Template& landingDustTemplate();

} // namespace korvanta::content
