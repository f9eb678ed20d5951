/*
 * Holds the body's measures as tables of cross-sections and turns them into points on a surface.
 * The constructor picks the tables for a sex and thins them once for Far. After that, at blends
 * two neighbouring sections, point places a bearing on the blend, and onFront works back from a
 * position seen from the front to a bearing. Sections must stay in rising order of height, because
 * at searches them as a sorted list.
 */
#include "content/models/people/anatomy.h"

namespace korvanta::content {

namespace {

using Girths = std::vector<Form::Girth>;

constexpr bool fine = true;

Girths headOf(Sex sex) {
    Girths head{{1.490f, 0, 0.04f, 0.04f},          {1.492f, 0.042f, 0.090f, 0, fine},
                {1.515f, 0.075f, 0.105f, -0.036f},  {1.550f, 0.094f, 0.112f, -0.068f, fine},
                {1.590f, 0.104f, 0.114f, -0.095f},  {1.635f, 0.107f, 0.113f, -0.112f, fine},
                {1.680f, 0.106f, 0.110f, -0.117f},  {1.720f, 0.094f, 0.097f, -0.106f, fine},
                {1.746f, 0.072f, 0.073f, -0.084f},  {1.763f, 0.041f, 0.038f, -0.052f, fine},
                {personHeight, 0, -0.007f, -0.007f}};
    if (sex == Sex::Female)
        for (Form::Girth& girth : head)
            girth.halfWidth *= lerp(0.7f, 0.98f, std::sqrt(inverseLerp(1.49f, 1.61f, girth.y)));
    return head;
}

Girths trunkOf(Sex sex) {
    if (sex == Sex::Male)
        return {{0.90f, 0.164f, 0.094f, -0.114f},       {0.98f, 0.155f, 0.097f, -0.100f},
                {1.08f, 0.148f, 0.099f, -0.088f, fine}, {1.19f, 0.156f, 0.109f, -0.097f, fine},
                {1.29f, 0.168f, 0.117f, -0.107f},       {1.38f, 0.164f, 0.094f, -0.100f, fine},
                {1.426f, 0.126f, 0.064f, -0.080f},      {1.464f, 0.060f, 0.046f, -0.060f},
                {1.56f, 0.050f, 0.046f, -0.050f}};
    return {{0.90f, 0.168f, 0.086f, -0.122f},        {0.98f, 0.150f, 0.084f, -0.100f, fine},
            {1.08f, 0.118f, 0.077f, -0.070f},        {1.18f, 0.125f, 0.087f, -0.075f, fine},
            {1.225f, 0.134f, 0.113f, -0.081f, fine}, {1.28f, 0.142f, 0.119f, -0.086f},
            {1.37f, 0.140f, 0.080f, -0.086f, fine},  {1.418f, 0.106f, 0.050f, -0.070f},
            {1.456f, 0.048f, 0.036f, -0.050f},       {1.56f, 0.040f, 0.038f, -0.044f}};
}

Girths armOf(Sex sex) {
    Girths arm{{0.885f, 0.022f, 0.028f, -0.028f},
               {1.05f, 0.039f, 0.042f, -0.042f, fine},
               {1.12f, 0.040f, 0.042f, -0.044f},
               {1.19f, 0.044f, 0.047f, -0.046f, fine},
               {1.31f, 0.049f, 0.055f, -0.055f}};
    const float scale = sex == Sex::Male ? 1 : 0.87f;
    // nearOnly is carried over by hand; left out, it would fall back to false and Far would keep
    // each of these sections.
    for (Form::Girth& girth : arm)
        girth = {girth.y, girth.halfWidth * scale, girth.front * scale, girth.back * scale, girth.nearOnly};
    return arm;
}

Girths legOf(Sex sex) {
    Girths leg{{0.07f, 0.032f, 0.034f, -0.040f},       {0.16f, 0.034f, 0.034f, -0.042f, fine},
               {0.35f, 0.054f, 0.049f, -0.068f, fine}, {0.44f, 0.051f, 0.055f, -0.055f, fine},
               {0.49f, 0.053f, 0.063f, -0.051f},       {0.55f, 0.060f, 0.068f, -0.059f, fine},
               {0.77f, 0.079f, 0.087f, -0.096f}};
    if (sex == Sex::Female)
        for (Form::Girth& girth : leg) {
            const float scale = lerp(0.92f, 1, inverseLerp(0.49f, 0.77f, girth.y));
            girth = {girth.y, girth.halfWidth * scale, girth.front * scale * 0.95f, girth.back * scale, girth.nearOnly};
        }
    return leg;
}

float signedPower(float x, float exponent) {
    // A negative base with a fractional exponent gives NaN, so the power is taken of the size and
    // the sign put back.
    return std::abs(x) < 1e-5f ? 0 : signOf(x) * std::pow(std::abs(x), exponent);
}

} // namespace

Form::Girth Form::at(float y) const {
    // The search is held between the second and the last section, so there is one below to blend
    // with even beyond the ends; it needs at least two. The male trunk at 1.00 blends 0.98 and
    // 1.08 with t = 0.2, for a half width of 0.1536.
    const auto high = std::ranges::lower_bound(girths.begin() + 1, girths.end() - 1, y, {}, &Girth::y), low = high - 1;
    const float t = inverseLerp(low->y, high->y, y);
    return {y, lerp(low->halfWidth, high->halfWidth, t), lerp(low->front, high->front, t),
            lerp(low->back, high->back, t)};
}

Vec3 Form::point(float bearing, float y, float ease) const {
    const Vec3 outwards{std::sin(toRadians(bearing)), 0, std::cos(toRadians(bearing))};
    const auto surface = [&](float height) {
        const Girth girth = at(height);
        return Vec3{x + girth.halfWidth * signedPower(outwards.x, 2 / squareness), height,
                    (girth.front + girth.back + (girth.front - girth.back) * signedPower(outwards.z, 2 / squareness)) /
                        2};
    };
    // At a closed tip all bearings share one point, so the offset goes straight up or down; along
    // the bearings it would tear the tip open.
    if (at(y).halfWidth < 1e-5f) return surface(y) + Vec3{0, y > girths[1].y ? ease : -ease, 0};
    constexpr float step = 0.012f;
    // The slope is how fast the form widens with height, measured over 24 mm. A slope of 0.5 tilts
    // the offset to 0.89 outwards and 0.45 down, square to the surface instead of level.
    const float slope = dot(surface(y + step) - surface(y - step), outwards) / (2 * step);
    return surface(y) + normalize(withY(outwards, -slope)) * ease;
}

Vec3 Form::onFront(Vec2 place, float ease) const {
    // The power undoes the exponent of 2 / squareness in point. The clamp keeps asin in range: a
    // place past the side lands on bearing 90 or -90.
    const float across = clamp((place.x - x) / at(place.y).halfWidth, -1, 1);
    return point(toDegrees(std::asin(signedPower(across, squareness / 2))), place.y, ease);
}

Anatomy::Anatomy(Sex bodySex, Detail level)
    : sex(bodySex), detail(level), head{headOf(sex), 0, 2.3f}, trunk{trunkOf(sex), 0, 2.4f},
      arm{armOf(sex), jointOf(bone::RightUpperArm, sex).x}, leg{legOf(sex), jointOf(bone::RightThigh).x} {
    // No table marks its first or last section as fine, so the thinned forms keep their full
    // height.
    if (detail == Detail::Far)
        for (Form* form : {&head, &trunk, &arm, &leg})
            std::erase_if(form->girths, [](auto& girth) { return girth.nearOnly; });
}

} // namespace korvanta::content
