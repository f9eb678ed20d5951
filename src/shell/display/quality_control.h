#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::shell {

/// Gives the lower quality levels coarser models, and leaves the game at level 0.
/// No scene places it: the splash sets the quality and the resolution by the device, and the settings change them.
class Lowest_Quality_At_Start final : public Behaviour {
    void onEnable() override;
};

/// Steps the quality level by the measured frame rate, and in the end settles on the level that it used most.
class Auto_Quality_FPS final : public Behaviour {
public:
    float TargetFPS_min = 75, TargetFPS_max = 105;
    float DelayBeforeStarting = 5;
    float AtStart_CheckEvery = 2;                      ///< The measuring window, until the rate is first in range.
    float Then_WhenItsStable_CheckEvery = 30;          ///< The window from then on.
    float StayOnTheMostUsedQualitySettingsAfter = 120; ///< 0 never settles.
    int FramesToSkip_AfterTheQualityHasChanged = 5;

private:
    void start() override;
    void update() override;
    void closeWindow();
    void settle();

    List<int> SaveHowManyTimesTheCurrentQualityWasUsed_Array;
    int Current_Frames = 0, framesToSkip = 0;
    float Current_Time = 0, Total_Time = 0, Currently_CheckEvery = 0;
    bool OK_To_Start_Counting = false;
};

/// Draws the common screen sizes a little smaller, and picks a quality level by memory.
/// No scene places it: the splash sets the quality and the resolution by the device, and the settings change them.
class resolutionmanager final : public Behaviour {
public:
    void verylowquality() { setQuality(0); }
    void lowquality() { setQuality(1); }
    void low2quality() { setQuality(1); }
    void low3quality() { setQuality(2); }
    void low4quality() { setQuality(3); }

private:
    void start() override;
    void setQuality(int level);
};

} // namespace korvanta::shell
