#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/graphics.h"

namespace korvanta::racing::Kelvaro {

class DriftPointController;
class Statistics;

/// The race HUD: the grid, the position, lap and clocks, the standings, the wrong-way warning, the countdown and short
/// messages, the pause, fail and result panels, and the game's own end of a race with its reward.
class RaceUI final : public Behaviour {
public:
    /// The coins that a race pays into the game's purse, once, when the player finishes it.
    static constexpr int raceReward = 5000;
    static constexpr float messageSeconds = 2;

    struct RacerInfoUI {
        Ref<ui::Text> position, name, vehicleName, bestLapTime, totalTime;
    };
    struct RacingUI {
        Ref<ui::Text> rank, lap, currentLapTime, previousLapTime, bestLapTime, totalTime, countdown, raceInfo,
            finishedText;
        List<RacerInfoUI> inRaceStandings;
        Color playerColor = rgb(0x00ff00), normalColor = colors::white;
        Ref<ui::Text> wrongwayText;
        Ref<ui::Image> wrongwayImage;
    };
    /// The texts of a drift race: the score so far, the drift under way, its multiplier and how it ended, and the
    /// points that the medals take.
    struct DriftingUI {
        Ref<Object> driftPanel;
        Ref<ui::Text> totalDriftPoints, currentDriftPoints, driftMultiplier, driftStatus, goldPoints, silverPoints,
            bronzePoints;
    };
    struct DriftResults {
        Ref<ui::Text> totalPoints, driftRaceTime, bestDrift, longestDrift;
        Ref<ui::Image> gold, silver, bronze;
    };
    struct Rewards {
        Ref<ui::Text> rewardCurrency, rewardVehicle, rewardTrack;
    };

    static inline Ref<RaceUI> instance;

    Ref<Statistics> player;
    Ref<DriftPointController> driftpointcontroller; ///< The player's, in a drift race.
    Ref<Object> startingGridPanel, GamePlay_hud_canvas;
    List<RacerInfoUI> startingGrid;
    Ref<Object> racePanel, pausePanel;
    RacingUI racingUI;
    DriftingUI driftUI;
    Ref<Object> failRacePanel;
    Ref<ui::Text> failTitle, failReason;
    Ref<Object> raceCompletePanel, raceResultsPanel, driftResultsPanel;
    List<RacerInfoUI> raceResults;
    DriftResults driftResults;
    Rewards rewardTexts;
    Ref<Object> replayPanel;
    Ref<ui::Image> progressBar; ///< How far the replay has come.
    Ref<ui::Image> screenFade;  ///< Over the whole screen, clear until a fade.
    float fadeSpeed = 0.5f;     ///< Of the opacity, a second.
    bool fadeOnStart = true;
    std::vector<std::string> raceInfos; ///< Messages waiting their turn.
    bool adshow = true;                 ///< The advert's loading screen is still to come in this race.
    bool rewardPaid = false;
    /// The open world's own controls that the race's take the place of, such as its pause button: hidden while the race
    /// scene is there.
    List<Ref<Object>> replacedControls;

    // Bound to the HUD's buttons
    void StartCountDown(float time);
    void PauseResume();
    /// Back to free roam.
    void quitjob();
    /// Back to the main menu.
    void home();

    // Called by the race
    void UpdateUIPanels();
    void RefreshInRaceStandings();
    void SetCountDownText(std::string_view value);
    void SetFinishedText(std::string_view word);
    void DisableRacePanelChildren();
    void SetFailRace(std::string_view title, std::string_view reason);
    void SetRewardText(std::string_view currency, std::string_view vehicleUnlock, std::string_view trackUnlock);
    void ShowRaceInfo(std::string info, float time, Color color);
    /// Covers the screen at once and lets the picture come back at `speed`; nothing while a fade is under way.
    void ScreenFadeOut(float speed);
    /// Shows how a drift ended, for two seconds.
    void ShowDriftRaceInfo(std::string info, Color color);

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void ClearUI();
    void UpdateRaceTexts();
    void FillStartingGrid();
    void UpdateStandings();
    void FillResults();
    void FillDriftResults();
    /// Shows the drift race's panels, or the others, for the race under way.
    void ConfigureRaceType();
    void UpdateDriftTexts();
    void setOpenWorldHud(bool on);
    /// Takes the race out of the open world: its scene, and what it lent the player's car.
    void leaveRace();
    Routine RaceInfo(std::string info, float time, Color color);

    RoutineId driftStatusShown = 0;
};

} // namespace korvanta::racing::Kelvaro
