#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta::openworld {

/// Shows the roadside props of the road style chosen in the menu, and its bridge in the levels that cross one.
class scenemanager final : public Behaviour {
public:
    static constexpr int bridgeLevels[] = {13, 17, 23, 25, 27, 28};

    Ref<Object> american_style, Pakistani_style; ///< The two prop sets.
    Ref<Object> AmericanBridge, pakbridge;       ///< Absent from scenes without a bridge.

private:
    void awake() override { showStyle(false); }
    void start() override { showStyle(true); }

    void showStyle(bool withBridge);
};

/// The city's surroundings, which a stunt takes away and its end brings back.
class checksceneavailable final : public Behaviour {
public:
    static inline Ref<checksceneavailable> instance; ///< The last started.

    Ref<Object> cityEnv, city2env, city3env; ///< Those of scenes that are not loaded stay empty.

    void active_environment() { setEnvironment(true); }
    void deactive_environment() { setEnvironment(false); }

private:
    void start() override;
    void setEnvironment(bool on);
};

/// The stunt objects of the city, which a mission takes away while it runs.
class activeon final : public Behaviour {
public:
    static inline Ref<activeon> instance; ///< The last started.

    List<Ref<Object>> stunts;

    void onlogic() { setStunts(true); }
    void offlogic() { setStunts(false); }

private:
    void start() override { instance = this; }
    void setStunts(bool on);
};

/// Keeps the pedestrians off the street while a stunt or a race is in play.
class checkpeople final : public Behaviour {
public:
    static inline Ref<checkpeople> instance; ///< The last started.
    /// At or below this, in MB, the pedestrians are never brought back.
    static constexpr int leastPeopleMemory = 2048;

    Ref<Object> peoplecontainer; ///< Empty where the pedestrians are not loaded.

private:
    void start() override { instance = this; }
    void update() override;
};

/// Adds the extra paths on phones with more memory than it asks for.
class checkram final : public Behaviour {
public:
    int RammmSize = 2048; ///< MB.
    List<Ref<Object>> paths;

private:
    void start() override;
};

} // namespace korvanta::openworld
