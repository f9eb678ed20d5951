#pragma once

#include "platform/scene/signals.h"
#include "platform/scene/template.h"

namespace korvanta::inline physics {

/// What a blow carries to what it breaks.
struct Attack {
    float damage = 1; ///< Taken off what a breakable thing can bear.
    float force = 5;  ///< m/s: how fast it throws the pieces apart.
};

/// A prop that breaks under blows: once they have done `strength` of damage, its whole form and its solids go, and in
/// their place its pieces fly apart. The pieces and the prop are cleared away a little later.
class Breakable final : public Component {
public:
    float strength = 1;   ///< The damage that it bears before it breaks.
    Ref<Object> whole;    ///< What is seen while it stands; hidden when it breaks.
    Template pieces;      ///< Made where it stood when it breaks. Each body in it is thrown outwards and up.
    float clearAfter = 4; ///< Seconds from the break to the removal of the pieces and the prop.
    Signal<> broken;      ///< When it breaks, once; its sound, for one, is played here.

    /// One blow.
    void hit(const Attack& attack);
    bool isBroken() const { return damage >= strength; }

private:
    void shatter(float force);

    float damage = 0;
};

} // namespace korvanta::inline physics
