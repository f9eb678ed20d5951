/*
 * Callbacks that switch a given animator on or off, and one that fetches its object's navigation
 * agent at start.
 */
#include "parking/scene_hooks.h"

#include "platform/animation/animator.h"
#include "platform/navigation/agent.h"

namespace korvanta::parking {

void animators::two_anim() { two->setEnabled(true); }

void animators1::two_anim() { two->setEnabled(false); }

void navag::start() { agent = get<NavigationAgent>(); }

} // namespace korvanta::parking
