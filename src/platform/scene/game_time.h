#pragma once

namespace korvanta::inline scene {

/// The game's one clock. It moves only by the frame lengths that the world is given. All in seconds.
class GameTime {
public:
    static constexpr float longestFrame = 0.1f;

    /// Game time since the run began. Inside a fixed step, the time of that step.
    float now() const { return static_cast<float>(preciseNow()); }
    double preciseNow() const { return stepping ? stepped : scaled; }
    /// Game time that this frame covers. Inside a fixed step, the step.
    float delta() const { return stepping ? step : scaledDelta; }
    /// Unaffected by the time scale.
    float realNow() const { return static_cast<float>(real); }
    double preciseRealNow() const { return real; }
    float realDelta() const { return unscaledDelta; }
    float sinceSceneLoad() const { return static_cast<float>(preciseNow() - sceneLoadedAt); }
    /// 1 in the first frame.
    int frame() const { return frames; }

    float scale() const { return timeScale; }
    /// Holds from the next frame on. At 0 frames go on and fixed steps do not.
    void setScale(float scale);
    /// While something outside the game covers it, such as a full-screen advert, game time stands still whatever the
    /// scale. Every suspend needs its resume.
    void suspend() { ++suspensions; }
    void resume() { --suspensions; }
    bool isSuspended() const { return suspensions > 0; }
    float fixedStep() const { return step; }
    void setFixedStep(float seconds);
    /// How far (0..1) this frame lies past the last fixed step, for interpolation.
    float stepFraction() const;

private:
    friend class World;
    friend class Scenes;

    void beginFrame(float seconds);
    bool beginStep();

    double scaled = 0, real = 0, stepped = 0, sceneLoadedAt = 0;
    float scaledDelta = 0, unscaledDelta = 0, timeScale = 1, step = 0.02f;
    int frames = 0, suspensions = 0;
    bool stepping = false;
};

} // namespace korvanta::inline scene
