#pragma once

#include "platform/scene/object.h"

namespace korvanta::content {

/// Gives the resting skeleton below `model` eleven jointed bodies, 70 kg in all. They start kinematic, with their
/// colliders disabled: to let the figure fall, disable its Animator and turn both round.
void addRagdoll(Object& model);

} // namespace korvanta::content
