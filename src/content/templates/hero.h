#pragma once

#include "platform/scene/template.h"

namespace korvanta::content {

/// The hero on foot, tagged "Playerbot": the avatar from the creator on a capsule body, with his animator, footsteps,
/// phone and effects. His soles are at the origin.
const Template& heroTemplate();
/// The camera that follows him: the main camera, with the listener.
const Template& heroCameraTemplate();
/// Dust kicked up where he lands.
const Template& landingDustTemplate();

} // namespace korvanta::content
