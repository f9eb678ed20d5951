#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Text;
}

namespace korvanta::missions {

/// A mission marker in the city: a volume named by its level number that offers its kind of mission to the player who
/// drives or walks into it, and withdraws the offer when he leaves.
class stuntmode_trigger final : public Behaviour {
public:
    static constexpr std::string_view stuntText = "MEGA RAMP STUNT", raceText = "Racing Challenge",
                                      bonusText = "Time Challenge", archeryText = "Archery Time Challenge",
                                      scubaText = "Enjoy Scuba Dive";

    Ref<Object> stunt_mode_canvas; ///< The offer, whose start button starts the mission.
    Ref<Object> scuba_mode_canvas;
    bool stuntmode = false, spidermode = false, racemode = false, scubamode = false, bonusmode = false,
         archerymode = false;
    Ref<ui::Text> objective, objective_scuba;
    bool enterfirst = true; ///< Ready to offer.

    /// The spider mission's offer, by its level.
    static std::string_view spiderText(int level);
    /// The level that this marker offers: its name as a number, 0 when it is none.
    int level() const;

private:
    void awake() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool offersVehicleMission() const { return stuntmode || racemode || bonusmode; }
    bool offerToVehicle(const Collider& other);
    void setObjective(const Ref<ui::Text>& text, std::string_view words);
};

} // namespace korvanta::missions
