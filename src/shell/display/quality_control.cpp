/*
 * Sets the game's one quality level in three independent ways: by a fixed pass, by measured frame
 * rate, and by memory. The frame-rate component counts frames in windows, moves at most one level
 * per window, and finally keeps the level with the most windows and disables itself.
 */
#include "shell/display/quality_control.h"

#include "platform/device/device.h"
#include "platform/render/quality.h"

namespace korvanta::shell {

namespace {

constexpr std::pair<Int2, Int2> reducedResolutions[] = {
    {{1280, 720}, {1024, 576}},   {{1440, 720}, {1024, 576}},   {{1920, 1080}, {1600, 900}},
    {{2160, 1080}, {1920, 1080}}, {{2560, 1440}, {1920, 1080}},
};

/// The memory, in MB, from which each level above 0 is chosen.
constexpr int memoryForLevel[] = {4096, 6145, 8193};

} // namespace

void Lowest_Quality_At_Start::onEnable() {
    Quality& quality = world().system<Quality>();
    // The level is set before its settings are touched, because `settings()` takes no level.
    // Levels 2, 1 and 0 get reductions of 0, 1 and 2, and counting down makes 0 the last level
    // set.
    for (int level = 2; level >= 0; --level) {
        quality.setLevel(level);
        quality.settings().detailReduction = 2 - level;
    }
}

void Auto_Quality_FPS::start() {
    // The delay counts towards settling: with 5 and 120, about 115 seconds of windows are
    // measured.
    Total_Time = DelayBeforeStarting;
    Currently_CheckEvery = AtStart_CheckEvery;
    SaveHowManyTimesTheCurrentQualityWasUsed_Array.assign(Quality::levelCount, 0);
    callAfter("startCounting", DelayBeforeStarting, [this] { OK_To_Start_Counting = true; });
}

void Auto_Quality_FPS::update() {
    // Slow motion and pauses say nothing about the device, so the rate is measured in real time.
    if (!OK_To_Start_Counting || time().delta() == 0) return;
    if (framesToSkip > 0) {
        --framesToSkip;
        return;
    }
    ++Current_Frames;
    Current_Time += time().realDelta();
    if (Current_Time >= Currently_CheckEvery) closeWindow();
    if (StayOnTheMostUsedQualitySettingsAfter > 0 && Total_Time >= StayOnTheMostUsedQualitySettingsAfter) settle();
}

// With the defaults, 120 frames in 2 seconds are 60 a second, below 75, so the level drops by one.
// 180 frames give 90, which is in range and lengthens the window to 30 seconds for good.
void Auto_Quality_FPS::closeWindow() {
    Quality& quality = world().system<Quality>();
    const float Current_FPS = static_cast<float>(Current_Frames) / Current_Time;
    const int Current_Quality = quality.level();
    if (Current_FPS < TargetFPS_min || Current_FPS > TargetFPS_max)
        quality.setLevel(Current_Quality + (Current_FPS < TargetFPS_min ? -1 : 1));
    else
        Currently_CheckEvery = Then_WhenItsStable_CheckEvery;
    // The level is read back, so frames are skipped only if it really moved.
    if (quality.level() != Current_Quality) framesToSkip = FramesToSkip_AfterTheQualityHasChanged;

    ++SaveHowManyTimesTheCurrentQualityWasUsed_Array[quality.level()];
    Total_Time += std::exchange(Current_Time, 0);
    Current_Frames = 0;
}

void Auto_Quality_FPS::settle() {
    const List<int>& uses = SaveHowManyTimesTheCurrentQualityWasUsed_Array;
    // On a tie the first maximum wins, which is the lower level.
    world().system<Quality>().setLevel(static_cast<int>(std::ranges::max_element(uses) - uses.begin()));
    OK_To_Start_Counting = false;
    setEnabled(false);
}

void resolutionmanager::start() {
    Display& display = device().display();
    for (const auto& [screen, reduced] : reducedResolutions)
        if (display.size() == screen) display.setRenderSize(reduced);
    // The level is the number of thresholds reached: 6144 MB reaches only 4096 and gives 1, while
    // 8193 MB gives 3.
    setQuality(
        static_cast<int>(std::ranges::count_if(memoryForLevel, [this](int mb) { return device().memoryMb() >= mb; })));
}

void resolutionmanager::setQuality(int level) { world().system<Quality>().setLevel(level); }

} // namespace korvanta::shell
