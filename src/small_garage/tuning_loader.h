#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace render {
class TextRenderer;
}
} // namespace korvanta

namespace korvanta::small_garage {

/// On a car model: shows the bumpers, skirts, hood, roof, spoiler and wheels chosen for that car, and its plate text.
/// No scene places it: nothing writes the hood, roof and wheel keys that it reads.
class TuningLoader final : public Behaviour {
public:
    int CarNumber = 0;
    List<Ref<Object>> FrontBumpers, RearBumpers, SideSkirts, Hoods, Roofs, spoilers;
    List<Ref<Object>> WheelFR, WheelFL, WheelRR, WheelRL;
    int FrontBumperSelected = 0, RearBumperSelected = 0, SideSkirtSelected = 0, SpoilerSelected = 0;
    int HoodSelected = 0, RoofSelected = 0, WheelSelected = 0;
    bool LoadPlate = true;
    Ref<TextRenderer> PlateText, PlateTextFront;
    std::string PlateTextLoaded = "null";

private:
    void start() override;
};

} // namespace korvanta::small_garage
