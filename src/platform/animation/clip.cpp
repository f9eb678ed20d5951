/*
 * Builds clips out of keyframes and reads them at any moment. move(), turn() and resize() bake the
 * easing into dense keys, so that sampling needs only a search and a plain blend. Progress counts
 * passes, 1 being one of them; timeAt() folds it into a time, while travelAt() and gatherEvents()
 * also heed the whole passes of a looping clip.
 */
#include "platform/animation/clip.h"

namespace korvanta::inline animation {

namespace {

constexpr float keysPerSecond = 30;

template <class T, class Blend> T sampleWith(const Keyframes<T>& keys, float time, Blend between) {
    if (keys.empty()) return {};
    // Keys must be sorted by time. `next` is the first key later than `time`, so the divisor below
    // is above zero; 1.5 s between keys at 1 s and 3 s gives 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    return between(last->value, next->value, (time - last->time) / (next->time - last->time));
}

/// The same movement in keys so close that straight lines between them show the easing.
Keyframes<Vec3> eased(const Keyframes<Vec3>& keys, Ease easing) {
    Keyframes<Vec3> dense;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe<Vec3>&from = keys[i], &to = keys[i + 1];
        // A change over a second gets 30 steps and one over a tenth of a second gets 6, not 3;
        // between equal values a single key will do.
        const int steps = from.value == to.value ? 1 : std::max(roundToInt((to.time - from.time) * keysPerSecond), 6);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            dense.push_back({lerp(from.time, to.time, t), glm::mix(from.value, to.value, ease(easing, t))});
        }
    }
    if (!keys.empty()) dense.push_back(keys.back());
    return dense;
}

Track& trackOf(Clip& clip, std::string_view target) {
    const auto found = std::ranges::find(clip.tracks, target, &Track::target);
    return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(Track{std::string(target)});
}

} // namespace

// A quaternion and its negative are the same rotation, so a negative dot product flips the second
// one's sign to take the shorter way round.
Quat blend(Quat from, Quat to, float t) { return normalize(from * (1 - t) + to * (dot(from, to) < 0 ? -t : t)); }

Vec3 sample(const Keyframes<Vec3>& keys, float time) {
    return sampleWith(keys, time, [](Vec3 a, Vec3 b, float t) { return lerp(a, b, t); });
}

Quat sample(const Keyframes<Quat>& keys, float time) { return sampleWith(keys, time, blend); }

Clip& Clip::move(std::string_view target, const Keyframes<Vec3>& positions, Ease easing) {
    trackOf(*this, target).positions = eased(positions, easing);
    return *this;
}

Clip& Clip::turn(std::string_view target, const Keyframes<Vec3>& angles, Ease easing) {
    Keyframes<Quat>& rotations = trackOf(*this, target).rotations;
    rotations.clear();
    for (const auto& [time, euler] : eased(angles, easing)) rotations.push_back({time, fromEuler(euler)});
    return *this;
}

Clip& Clip::resize(std::string_view target, const Keyframes<Vec3>& scales, Ease easing) {
    trackOf(*this, target).scales = eased(scales, easing);
    return *this;
}

Clip& Clip::drive(std::string_view target, Curve curve, std::function<void(Object&, float)> apply) {
    values.push_back({std::string(target), std::move(curve), std::move(apply)});
    return *this;
}

float Clip::timeAt(float progress) const {
    return length * (loops ? progress - std::floor(progress) : clamp01(progress));
}

Vec3 Clip::travelAt(float progress) const {
    if (travel.empty()) return {};
    // Each finished pass of a loop adds the whole journey: with a last key of 2 along an axis and
    // a progress of 2.5, the sample at half the clip gets 4 added.
    return sample(travel, timeAt(progress)) + travel.back().value * (loops ? std::floor(progress) : 0);
}

void Clip::gatherEvents(float from, float to, std::vector<const ClipEvent*>& due) const {
    if (events.empty()) return;
    std::vector<std::pair<float, const ClipEvent*>> passed;
    for (const ClipEvent& event : events) {
        const float first = inverseLerp(0, length, event.time);
        const int lastPass = loops ? int(to) : 0;
        // An event at the very end of a looping clip has `first` at 1 and falls where the next
        // pass begins, so the search starts a pass early to find it. `from` counts and `to` does
        // not, so frames that meet at a value call its event once.
        for (int pass = loops ? std::max(int(from) - 1, 0) : 0; pass <= lastPass; ++pass)
            if (const float at = first + float(pass); at >= from && at < to) passed.emplace_back(at, &event);
    }
    std::ranges::sort(passed); // Equal times keep the order of the list, which is that of their addresses.
    for (const auto& entry : passed) due.push_back(entry.second);
}

} // namespace korvanta::inline animation
