#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta::parking {

/// The eating game: burgers make the body bigger, greens make it smaller, and a burger too many ends it.
/// No scene places it: no level of ours plays the eating game.
class sizein final : public Behaviour {
public:
    static constexpr std::string_view burgerTag = "burger", vegTag = "veg";

    /// How much has been eaten, over all instances and scenes, for the whole run.
    static inline PerRun<int> i{0};

    List<Ref<Object>> ch; ///< The small, medium and large bodies.
    bool death = false;

private:
    void start() override { showAlone(0); }
    void update() override;
    void onTriggerEnter(Collider& other) override;
    /// Shows one size and hides the others; -1 hides all.
    void showAlone(int size);
};

} // namespace korvanta::parking
