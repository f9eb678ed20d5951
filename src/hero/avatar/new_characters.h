#pragma once

#include "platform/animation/skeleton.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::hero {

/// The root of the hero's model: puts the man or the woman made in the creator under the hero.
class NewCharacters final : public Behaviour {
public:
    Template Male, Female;
    SkeletonPtr MaleAvatar, FemaleAvatar; ///< The bones of each, for the hero's animator.

private:
    void awake() override;
};

} // namespace korvanta::hero
