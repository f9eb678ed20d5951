#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace navigation {
class NavigationAgent;
}
} // namespace korvanta

// Small hooks that animation events and the scene data call.
namespace korvanta::parking {

/// Switches an animator on from an animation event.
/// No scene places it: no animation of ours calls it.
class animators final : public Behaviour {
public:
    Ref<Animator> two;

    void two_anim();
};

/// Switches an animator off from an animation event.
/// No scene places it: no animation of ours calls it.
class animators1 final : public Behaviour {
public:
    Ref<Animator> two;

    void two_anim();
};

/// Holds the navigation agent of its object.
/// No scene places it: it does nothing beyond holding its agent.
class navag final : public Behaviour {
public:
    Ref<NavigationAgent> agent;

private:
    void start() override;
};

} // namespace korvanta::parking
