#pragma once

#include "platform/core/curve.h"
#include "platform/scene/object.h"

namespace korvanta::inline animation {

template <class T> struct Keyframe {
    float time = 0; ///< Seconds into the clip.
    T value;
};

/// Keys in time order, joined by straight lines. The first and the last value hold outside them.
template <class T> using Keyframes = std::vector<Keyframe<T>>;

Vec3 sample(const Keyframes<Vec3>& keys, float time);
Quat sample(const Keyframes<Quat>& keys, float time);
/// Blends along the shorter way round. Cheaper than slerp, and as good between poses.
Quat blend(Quat from, Quat to, float t);

/// The local pose of one object over time. What has no keys is left alone.
struct Track {
    std::string target;        ///< The name of an object below the animated one; empty for that object itself.
    Keyframes<Vec3> positions; ///< For a bone of the skeleton, counted from where it rests.
    Keyframes<Quat> rotations;
    Keyframes<Vec3> scales;
};

/// Any other number over time, such as a panel's opacity or a camera's field of view.
struct ValueTrack {
    std::string target;
    Curve curve;
    std::function<void(Object&, float)> apply;
};

/// A call at a moment of a clip, made on the animated object once in each pass.
struct ClipEvent {
    float time = 0;
    std::function<void(Object&)> call;
};

/// A keyed movement of bones or of plain objects.
///
///     share(Clip{"Open", 0.5f}.turn("Door", {{0, {}}, {0.5f, {0, 70, 0}}}).on(0.5f, "opened", &Gate::opened))
struct Clip {
    std::string name;
    float length = 1; ///< Seconds.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<ValueTrack> values;
    std::vector<ClipEvent> events;
    Keyframes<Vec3> travel; ///< Root motion: the way covered so far, in the object's own axes.
    float yawPerPass = 0;   ///< Root motion: degrees, at an even rate.

    // These key a plain object from a few moments, with `easing` from each to the next.

    Clip& move(std::string_view target, const Keyframes<Vec3>& positions, Ease easing = Ease::InOutSine);
    /// Euler angles, which may run through several whole turns.
    Clip& turn(std::string_view target, const Keyframes<Vec3>& angles, Ease easing = Ease::InOutSine);
    Clip& resize(std::string_view target, const Keyframes<Vec3>& scales, Ease easing = Ease::InOutSine);
    Clip& drive(std::string_view target, Curve curve, std::function<void(Object&, float)> apply);
    /// Calls `method` on each T of the animated object; an object without one is left alone. `name` is a literal.
    template <class T> Clip& on(float time, const char* name, void (T::*method)()) {
        events.push_back({time, [=](Object& animated) { animated.send(name, method); }});
        return *this;
    }

    // Progress is normalised time: 1 at the end of the first pass, and growing on from there.

    float timeAt(float progress) const;
    Vec3 travelAt(float progress) const;
    float yawAt(float progress) const { return yawPerPass * (loops ? progress : clamp01(progress)); }
    /// Appends the events from `from` up to (not including) `to`, in the order in which they are passed.
    void gatherEvents(float from, float to, std::vector<const ClipEvent*>& due) const;
};

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr share(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

} // namespace korvanta::inline animation
