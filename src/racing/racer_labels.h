#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

#include <array>

namespace korvanta {
inline namespace render {
class TextRenderer;
}
namespace ui {
class Text;
}
} // namespace korvanta

namespace korvanta::racing::Kelvaro {

class Statistics;

/// A label that floats over an opponent: its position, name and distance, shown when it is near and just ahead.
class RacerName final : public Behaviour {
public:
    enum class DisplayMode { OnlyRankAhead, AlwaysDisplay };

    DisplayMode displayMode = DisplayMode::OnlyRankAhead;
    Ref<Object> target;
    Ref<Statistics> target_stats;
    Ref<TextRenderer> racerPosition, racerName, racerDistance;
    Vec3 positionOffset{0, 1.5f, 0.5f};
    float visibleDistance = 30; ///< Metres from the player.
    Ref<Object> player;

    /// Sits down on its target, which the race manager has just set.
    void Initialize();
    float GetDistanceFromPlayer() const;
    /// Whether the opponent lies behind the player.
    bool IsPlayerAhead() const;
    void Display();

private:
    void update() override;
};

/// A marker that floats high over a racer, turning with it, for the map's view from above.
class RacerPointer final : public Behaviour {
public:
    Ref<Object> target;
    float height = 25; ///< Metres over the racer where it stood at first.
    float wantedHeight = 0;

private:
    void start() override;
    void update() override;
};

/// The arrow over the player's car that points at the next node of the route.
class WaypointArrow final : public Behaviour {
public:
    Ref<Statistics> _stats;
    Ref<Object> waypointArrow;
    float rotateSpeed = 2;
    bool show = true;

private:
    void start() override;
    void update() override;
};

/// Lets a text fade in and out once a second, in real time.
class TextAlpha final : public Behaviour {
public:
    float fadeSpeed = 2;
    Ref<ui::Text> text;

private:
    void awake() override;
    void update() override;
};

/// A country and eleven of its people's names, of the table that a name pick draws from.
struct NameCountry {
    std::string_view country;
    std::array<std::string_view, 11> names;
};
/// The table of countries, found by the resource path `NamesScrptss::tablePath`.
using NameTable = std::array<NameCountry, 33>;

/// Draws a country and one of its names, each time it is switched on.
class NamesScrptss final : public Behaviour {
public:
    static constexpr std::string_view tablePath = "RacerCountries";
    /// The countries from 1 to this draw a name of their own; the others keep the name counter of the draw before.
    static constexpr int ownNamesUpTo = 26;

    std::string Country2Str;
    static inline PerScene<std::string> Name2Str;
    int User2CountryCounter = 0, User2NameCounter = 0;

    void CountrySelection();

private:
    void onEnable() override { CountrySelection(); }
};

/// Removes a racer's marker once its racer has gone.
class nullcheck final : public Behaviour {
public:
    Ref<RacerPointer> target;

private:
    void update() override;
};

} // namespace korvanta::racing::Kelvaro
