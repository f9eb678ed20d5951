/*
 * Evaluates curves and gradients by binary search over keys sorted by time. Curve::add() keeps
 * that order, so linear() and smooth() can work out slopes from neighbours once the keys are in. A
 * curve holds one key per time, while a gradient keeps several and so can jump from one colour to
 * another.
 */
#include "platform/core/curve.h"

#include "platform/core/math.h"

namespace korvanta::inline core {

namespace {

float slopeBetween(const Curve::Key& a, const Curve::Key& b) {
    // smooth() compares a lone key with itself, which would divide 0 by 0.
    return a.time == b.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

} // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) add(key);
}

Curve Curve::linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    std::vector<Key>& all = curve.points;
    for (std::size_t i = 1; i < all.size(); ++i)
        all[i - 1].outSlope = all[i].inSlope = slopeBetween(all[i - 1], all[i]);
    return curve;
}

Curve Curve::smooth(std::initializer_list<Key> keys) {
    Curve curve(keys);
    std::vector<Key>& all = curve.points;
    // At either end the key stands in for its missing neighbour. Between (0, 0) and (3, 6) a
    // middle key gets the slope 2.
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i].inSlope = all[i].outSlope = slopeBetween(all[i ? i - 1 : 0], all[std::min(i + 1, all.size() - 1)]);
    return curve;
}

void Curve::add(Key key) {
    const auto place = std::ranges::lower_bound(points, key.time, {}, &Key::time);
    if (place != points.end() && place->time == key.time)
        *place = key;
    else
        points.insert(place, key);
}

float Curve::at(float time) const {
    if (points.empty()) return 0;
    // The first key later than time, so last.time <= time < next->time and the span below is above
    // 0.
    const auto next = std::ranges::upper_bound(points, time, {}, &Key::time);
    if (next == points.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == points.end()) return last.value;
    // Cubic Hermite.
    const float span = next->time - last.time, t = (time - last.time) / span;
    // From (0, 0) to (1, 1) with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return smoothStep(last.value, next->value, t) + span * t * (1 - t) * (last.outSlope * (1 - t) - next->inSlope * t);
}

Gradient::Gradient(std::initializer_list<Key> keys) : points(keys) { std::ranges::stable_sort(points, {}, &Key::time); }

Color Gradient::at(float time) const {
    if (points.empty()) return colors::white;
    const auto next = std::ranges::upper_bound(points, time, {}, &Key::time);
    if (next == points.begin()) return next->color;
    const Key& last = *(next - 1);
    return next == points.end() ? last.color : lerp(last.color, next->color, inverseLerp(last.time, next->time, time));
}

float ease(Ease kind, float t) {
    constexpr float back = 1.70158f; // Overshoots by a tenth.
    t = clamp01(t);
    switch (kind) {
    case Ease::Linear: break;
    case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
    case Ease::OutQuad: return 1 - square(1 - t);
    case Ease::OutBack: return 1 + square(t - 1) * ((back + 1) * (t - 1) + back);
    }
    return t;
}

} // namespace korvanta::inline core
