#pragma once

#include "platform/core/color.h"
#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Image;
class Slider;
class Text;
} // namespace korvanta::ui

namespace korvanta::vehicles {

/// A message that shows for a moment.
/// No scene places it: the HUD shows its messages itself.
class Zelt_InfoLabel final : public Behaviour {
public:
    /// Seconds that a message of `ShowInfo` stays.
    static constexpr float shownFor = 1;

    static inline Ref<Zelt_InfoLabel> instance;
    static Ref<Zelt_InfoLabel> Instance(World& world);

    Ref<ui::Text> text;
    float timer = shownFor;

    void ShowInfo(std::string_view words);
    /// Shows the words for that many seconds.
    void ShowInfoCo(std::string_view words, float seconds);

private:
    void awake() override;
    void update() override;
    Routine showingFor(float seconds);
};

/// Writes the value of the slider above it into the text below it, with one decimal.
/// No scene places it: no slider of ours writes its value beside it.
class Zelt_UISliderTextReader final : public Behaviour {
public:
    Ref<ui::Slider> slider;
    Ref<ui::Text> text;

private:
    void awake() override;
    void update() override;
};

/// Tints the dashboard's pictures with the colour that three sliders give.
/// No scene places it: the dashboard keeps its own colours.
class Zelt_DashboardColors final : public Behaviour {
public:
    List<Ref<ui::Image>> huds;
    Color hudColor = colors::white;
    Ref<ui::Slider> hudColor_R, hudColor_G, hudColor_B;

private:
    void start() override;
    void update() override;
};

} // namespace korvanta::vehicles
