/*
 * Models hair, beards and glasses in code and lists them as Wearables, each a name with a function
 * that draws on a Tailor. A hairstyle first lays a darker shell over the skull with cap or
 * curtain, and may then add locks, spikes or clumps in the plain hair colour. The Tailor keeps its
 * dye from call to call, so cap and curtain set it back to plain Main for what follows. Points on
 * the skull are a bearing in degrees, 0 at the face and 180 behind, an elevation and a distance
 * off the skin.
 */
#include "content/models/people/face.h"
#include "content/models/people/wardrobe.h"

namespace korvanta::content {

namespace {

// The lower edge of the hair in metres, from the forehead in the first value round to the nape in
// the last.
const Edge shortHairline{1.714f, 1.714f, 1.704f, 1.655f, 1.625f, 1.6f, 1.566f, 1.552f, 1.55f};
const Edge tiedHairline{1.718f, 1.712f, 1.69f, 1.652f, 1.638f, 1.6f, 1.575f, 1.562f, 1.56f};
/// The mass of the hair is a little darker than the locks that lie on it.
constexpr float underShade = 0.88f;

/// Hair that follows the skull, `sides` thick at the ears and `top` thick at the crown.
void cap(Tailor& t, const Edge& hairline, float sides, float top) {
    // Added to the ease, this gives a thickness of `sides` at 1.62 m and `top` at 1.74 m. With
    // 0.009 and 0.02, a point at 1.68 m is halfway and stands 0.009 + 0.0055 = 0.0145 off the
    // skull. Without near detail another 4 mm is added throughout.
    const auto bulk = [=](float, float y) { return (top - sides) * inverseLerp(1.62f, 1.74f, y); };
    t.dye(Dye::Main, underShade).head({.from = hairline, .ease = sides + (t.isNear() ? 0 : 0.004f), .bulk = bulk});
    t.dye(Dye::Main);
}

/// Hair that falls past the ears: to `side` beside the face, and to `back` behind.
void curtain(Tailor& t, float side, float back) {
    // A copy, because the head's own form must stay as it is for the lining below and for later
    // pieces.
    Form fall = t.anatomy.head;
    std::erase_if(fall.girths, [](const Form::Girth& girth) { return girth.y < 1.63f; });
    // The new girths go in front so that the list still runs upwards, which needs a `back` below
    // 1.6. With 1.36 they sit at 1.35 and 1.48, under those kept from the head.
    fall.girths.insert(fall.girths.begin(), {{back - 0.01f, 0.092f, 0.06f, back < 1.45f ? -0.118f : -0.095f},
                                             {(back + 1.6f) / 2, 0.114f, 0.1f, -0.12f}});
    const Edge ends{1.718f, 1.712f, 1.675f, side, side - 0.005f, (side + back) / 2, back + 0.012f, back, back};
    const auto waves = [](float bearing, float y) {
        // Eight ripples round the head, 4 mm in and out at 1.6 m and fading to nothing at 1.72 m.
        // Their whole number makes the two sides of the seam, at 180 and -180 degrees, agree.
        return 0.004f * std::cos(toRadians(bearing * 8)) * inverseLerp(1.72f, 1.6f, y);
    };
    const Cut cut{.from = ends, .ease = 0.018f, .hemmed = false, .bulk = waves};
    t.on(Region::Head).dye(Dye::Main, underShade).wrap(fall, cut, t.sides(16));

    // The underside, from the scalp out to the ends.
    std::vector<Path> lining(2);
    // One step more than there are sides, so that the last point, at -180, closes the ring on the
    // first, at 180.
    for (int i = 0; i <= t.sides(16); ++i) {
        const float bearing = 180 - 360 * float(i) / float(t.sides(16)), y = ends.at(bearing);
        // The inner edge stays 6 mm under the skin and no lower than 1.64 m, so that the lining is
        // rooted in the head however far the hair falls.
        lining[0].push_back(t.anatomy.head.point(bearing, std::max(y, 1.64f), -0.006f));
        // The same ease and waves as the shell. If the two differed, the lining would come away
        // from the ends of the hair.
        lining[1].push_back(fall.point(bearing, y, cut.ease + waves(bearing, y)));
    }
    t.dye(Dye::Main, 0.7f).sheet(lining);
    // Bob and Long draw their fringe next, in whatever dye is left here.
    t.dye(Dye::Main);
}

/// Swept to both sides from a parting at that bearing.
void partedFringe(Tailor& t, float parting) {
    // The two locks that sweep to the negative side are rooted 4 and 10 degrees beyond the
    // parting, and the third 4 degrees short of it, so that they cross over the line. For a
    // parting at 22 the roots are at 26, 32 and 18.
    t.lock({parting + 4, 56, 0.008f}, {-16, 31, 0.013f}, {-64, -2, 0.006f}, 0.066f);
    t.lock({parting + 10, 72, 0.008f}, {-36, 44, 0.016f}, {-76, 4, 0.012f}, 0.07f);
    t.lock({parting - 4, 56, 0.008f}, {parting / 2 + 34, 31, 0.012f}, {68, -2, 0.006f}, 0.056f);
}

void straightFringe(Tailor& t) {
    // The locks fan out as they fall, and the outer ones hang lower. The one at 44 starts at 35.2
    // and ends at 50.6, at elevation 10 - 5.5 = 4.5, while the middle one stops at 10.
    for (const float bearing : {-44.f, -22.f, 0.f, 22.f, 44.f})
        t.lock({bearing * 0.8f, 64, 0.008f}, {bearing, 36, 0.015f},
               {bearing * 1.15f, 10 - std::abs(bearing) / 8, 0.002f}, 0.058f);
}

/// Layers that fall from the crown down the back of the head, which is what a player mostly sees of the hero.
void layeredBack(Tailor& t, float lift) {
    // The tips are lowest in the middle of the nape: -24 at bearing 180, but 64 / 3 - 24, about
    // -2.7, at 116. The lift has to suit the cap, which would swallow locks that lie too deep;
    // sidePart pairs 0.015 with a cap of 0.009 to 0.02.
    for (const float bearing : {116.f, 148.f, 180.f, 212.f, 244.f})
        t.lock({bearing, 78, lift}, {bearing + 4, 32, lift + 0.003f},
               {bearing + 8, std::abs(bearing - 180) / 3 - 24, lift - 0.004f}, 0.074f);
}

void sidePart(Tailor& t) {
    cap(t, shortHairline, 0.009f, 0.02f);
    layeredBack(t, 0.015f);
    // Three locks are combed over from one side to the other, each rooted further round and higher
    // than the last. The fourth falls the other way from near the same parting.
    t.lock({46, 40, 0.008f}, {2, 30, 0.019f}, {-52, 12, 0.008f}, 0.066f);
    t.lock({56, 48, 0.01f}, {-8, 50, 0.023f}, {-72, 22, 0.015f}, 0.074f);
    t.lock({86, 50, 0.01f}, {-30, 74, 0.014f}, {-96, 28, 0.014f}, 0.08f);
    t.lock({40, 42, 0.004f}, {66, 33, 0.013f}, {96, 14, 0.008f}, 0.048f);
}

void quiff(Tailor& t) {
    cap(t, shortHairline, 0.006f, 0.016f);
    layeredBack(t, 0.011f);
    // Each lock rises from the forehead and bends back towards the crown. The one at 12 passes
    // bearing 18.2 with a lift of 0.032 - 0.004 = 0.028, and ends at 26.4, elevation 72.
    for (const float bearing : {-34.f, -12.f, 12.f, 34.f})
        t.lock({bearing, 28, 0.002f}, {bearing * 1.1f + 5, 46, 0.032f - std::abs(bearing) / 3000},
               {bearing * 2.2f, 76 - std::abs(bearing) / 3, 0.028f}, 0.062f);
}

void spikes(Tailor& t) {
    cap(t, shortHairline, 0.008f, 0.016f);
    if (!t.isNear()) return;
    // Mirrored, as (bearing, elevation).
    constexpr Vec2 roots[]{{13, 42}, {42, 42}, {76, 42}, {26, 66}, {88, 68}, {116, 42}, {152, 64}, {158, 36}};
    // No root lies at bearing 0 or 180, where a spike would coincide with its mirror image. Each
    // starts 6 mm inside the skull and leans 7 degrees towards the crown by its tip.
    t.mirrored([&] {
        for (const Vec2& root : roots)
            t.taper({onSkull({root.x, root.y, -0.006f}), onSkull({root.x, root.y + 2, 0.024f}),
                     onSkull({root.x, root.y + 7, 0.052f})},
                    {0.036f, 0.023f, 0}, 5);
    });
}

void curls(Tailor& t) {
    cap(t, shortHairline, 0.012f, 0.03f);
    if (!t.isNear()) return;
    // Mirrored, as (bearing, elevation).
    constexpr Vec2 clumps[]{{17, 42}, {52, 34},  {88, 22},  {124, 8}, {161, -8},
                            {62, 62}, {118, 44}, {160, 28}, {148, 68}};
    t.smooth(100).mirrored([&] {
        // The turn points the upright axis of the lathe out of the skull: a clump at elevation 42
        // tilts 90 - 42 = 48 degrees, then swings to its bearing. The wide rim starts 12 mm below
        // an anchor only 8 mm out, so it is hidden in the hair.
        for (const Vec2& clump : clumps)
            t.at(onSkull({clump.x, clump.y, 0.008f}), {90 - clump.y, clump.x, 0})
                .lathe({{0.047f, -0.012f}, {0.044f, 0.014f}, {0.026f, 0.032f}, {0, 0.038f}}, 6);
    });
}

void ponytail(Tailor& t) {
    cap(t, tiedHairline, 0.01f, 0.016f);
    partedFringe(t, 20);
    // Each point has its width in the list below. The tail is pinched to 0.02 at the second point,
    // where the tie ends, so the two must move together.
    const Path tail{{0, 1.7f, -0.11f},  {0, 1.722f, -0.15f}, {0, 1.7f, -0.195f},
                    {0, 1.62f, -0.21f}, {0, 1.53f, -0.18f},  {0, 1.46f, -0.185f}};
    t.taper(tail, {0.028f, 0.02f, 0.04f, 0.046f, 0.028f, 0}, t.sides(7));
    if (t.isNear()) t.dye(Dye::Trim).cylinder({0, 1.712f, -0.133f}, {0, 1.721f, -0.15f}, 0.029f, 7);
}

void bun(Tailor& t) {
    cap(t, tiedHairline, 0.01f, 0.016f);
    partedFringe(t, 0);
    t.ellipsoid(onSkull({180, 56, 0.04f}), {0.058f, 0.052f, 0.056f}, t.sides(10));
}

void moustache(Tailor& t) {
    // Both halves start at x = 0 and so meet under the nose. The region is set here because this
    // is also worn without a beard before it.
    t.on(Region::Head).mirrored([&] {
        const auto at = [&](float x, float y) { return t.anatomy.head.onFront({x, y}, 0.003f); };
        t.taper({at(0, 1.571f), at(0.016f, 1.57f), at(0.032f, 1.565f), at(0.042f, 1.553f)}, {0.005f, 0.008f, 0.006f, 0},
                4);
    });
}

/// Up to `line`, as far as `reach` degrees round from the chin, which it lengthens by `length`.
void beard(Tailor& t, const Edge& line, float reach, float length) {
    // The extra length grows from nothing at 1.55 m to `length` at 1.49 m. At the reach itself the
    // strict comparison fails, and 0.005 - 0.006 puts the edge 1 mm under the skin.
    const auto bulk = [=](float bearing, float y) {
        // It sinks into the skin at both ends.
        return std::abs(bearing) < reach ? length * inverseLerp(1.55f, 1.49f, y) : -0.006f;
    };
    t.head({.to = line, .ease = 0.005f, .bearings = {-reach, reach}, .bulk = bulk});
}

/// A ridge of short spikes from the brow to the nape, over a shaved head.
void mohawk(Tailor& t) {
    cap(t, shortHairline, 0.003f, 0.005f);
    if (!t.isNear()) return;
    // Each spike leans back: the one at 40 is rooted at 36 and ends at 46, and the last ends at
    // 88, just short of the crown.
    for (const float elevation : {40.f, 54.f, 68.f, 82.f})
        t.taper(
            {onSkull({0, elevation - 4, -0.004f}), onSkull({0, elevation, 0.03f}), onSkull({0, elevation + 6, 0.05f})},
            {0.034f, 0.022f, 0}, 5);
    for (const float bearing : {150.f, 180.f})
        t.taper({onSkull({bearing, 70, -0.004f}), onSkull({bearing, 62, 0.03f}), onSkull({bearing, 52, 0.046f})},
                {0.034f, 0.022f, 0}, 5);
}

/// A thick, round mass of curls.
void afro(Tailor& t) {
    cap(t, shortHairline, 0.03f, 0.062f);
    if (!t.isNear()) return;
    constexpr Vec2 clumps[]{{30, 50}, {80, 40}, {130, 36}, {170, 40}, {60, 74}, {120, 66}};
    t.smooth(100).mirrored([&] {
        // The anchors are further out than in curls, to suit the thicker cap; the rims, about 24
        // mm out, are still inside it.
        for (const Vec2& clump : clumps)
            t.at(onSkull({clump.x, clump.y, 0.036f}), {90 - clump.y, clump.x, 0})
                .lathe({{0.05f, -0.012f}, {0.046f, 0.014f}, {0.028f, 0.03f}, {0, 0.036f}}, 6);
    });
}

/// A moustache whose ends curl up past the corners of the mouth.
void handlebar(Tailor& t) {
    t.on(Region::Head).mirrored([&] {
        const auto at = [&](float x, float y) { return t.anatomy.head.onFront({x, y}, 0.004f); };
        t.taper({at(0, 1.572f), at(0.02f, 1.569f), at(0.04f, 1.561f), at(0.052f, 1.566f), at(0.056f, 1.58f)},
                {0.006f, 0.009f, 0.006f, 0.004f, 0}, 4);
    });
}

/// Hair down the cheeks in front of the ears.
void sideburns(Tailor& t, float to) {
    // The upper edge is at `to` towards the face and climbs to 1.64 by the ear.
    const Edge line{to, to, to, to, 1.64f, 1.64f, 1.64f, 1.64f, 1.64f};
    t.head({.from = to - 0.09f, .to = line, .ease = 0.005f, .bearings = {62, 92}});
    t.head({.from = to - 0.09f, .to = line, .ease = 0.005f, .bearings = {-92, -62}});
}

const Edge fullBeard{1.533f, 1.548f, 1.572f, 1.6f, 1.645f, 1.6f, 1.6f, 1.6f, 1.6f};

/// Frames round two lenses of that outline, which are dyed Trim if they are dark.
Wearable spectacles(const char* name, const Outline& lens, bool dark) {
    // The function keeps its own copies of the outline and the flag, since it runs after this call
    // has returned.
    return {name, [=](Tailor& t) {
                t.on(Region::Head).mirrored([&] {
                    const auto place = [](Vec2 p) {
                        // Wraps the lens round the face, 2.2 mm back for each centimetre outwards:
                        // x = 0.029 comes to a depth of about 0.1186, and x = -0.028 to about
                        // 0.1312.
                        return Vec3{face::eye + p + Vec2{0.001f, 0}, 0.125f - p.x * 0.22f};
                    };
                    Path rim;
                    for (const Vec2& point : lens) rim.push_back(place(point));
                    // Drawn before the check for near detail, so dark lenses still show from afar,
                    // where clear spectacles vanish.
                    if (dark) t.dye(Dye::Trim).polygon({rim.rbegin(), rim.rend()});
                    if (!t.isNear()) return;
                    // The repeated corner closes the tube into a ring. It has to come after the
                    // polygon, which takes each corner once.
                    rim.push_back(rim.front());
                    t.dye(Dye::Main).tube(rim, 0.0032f, 3, Caps::None);
                    t.tube({{0, 1.636f, 0.131f}, place({-0.028f, 0.007f})}, 0.003f, 3, Caps::None);
                    t.tube({place({0.029f, 0.01f}),
                            {0.094f, 1.637f, 0.078f},
                            {0.108f, 1.636f, 0.035f},
                            {0.11f, 1.634f, -0.005f}},
                           0.0034f, 3, Caps::None);
                });
            }};
}

} // namespace

std::vector<Wearable> hairstyles() {
    return {
        {"SidePart", sidePart},
        {"Quiff", quiff},
        {"Buzz", [](Tailor& t) { cap(t, shortHairline, 0.004f, 0.007f); }},
        {"Spikes", spikes},
        {"Curls", curls},
        {"Ponytail", ponytail},
        {"Bun", bun},
        {"Bob", [](Tailor& t) { curtain(t, 1.525f, 1.52f), straightFringe(t); }},
        {"Long", [](Tailor& t) { curtain(t, 1.47f, 1.36f), partedFringe(t, 22); }},
        {"Mohawk", mohawk},
        {"Afro", afro},
    };
}

// Full, Stubble and Boxed share one outline and differ in length, 14, 1 and 6 mm, and in whether a
// moustache is added.
std::vector<Wearable> beards() {
    return {
        {"Full", [](Tailor& t) { beard(t, fullBeard, 100, 0.014f), moustache(t); }},
        {"Goatee",
         [](Tailor& t) {
             beard(t, {1.533f, 1.53f, 1.5f, 1.49f, 1.49f, 1.49f, 1.49f, 1.49f, 1.49f}, 38, 0.006f), moustache(t);
         }},
        {"Moustache", moustache},
        {"Stubble", [](Tailor& t) { beard(t, fullBeard, 100, 0.001f); }},
        {"Chinstrap",
         [](Tailor& t) {
             beard(t, {1.508f, 1.512f, 1.525f, 1.55f, 1.62f, 1.6f, 1.6f, 1.6f, 1.6f}, 100, 0.004f);
         }},
        {"Circle",
         [](Tailor& t) {
             beard(t, {1.545f, 1.54f, 1.51f, 1.49f, 1.49f, 1.49f, 1.49f, 1.49f, 1.49f}, 46, 0.006f), moustache(t);
         }},
        {"Sideburns", [](Tailor& t) { sideburns(t, 1.6f); }},
        {"Boxed", [](Tailor& t) { beard(t, fullBeard, 100, 0.006f), moustache(t); }},
        {"Handlebar", handlebar},
    };
}

std::vector<Wearable> glasses() {
    // Offsets from the middle of the lens in metres, with the nose on the negative side.
    const Outline shield{{-0.029f, 0.019f}, {0, 0.022f},        {0.031f, 0.019f},  {0.029f, -0.01f},
                         {0.016f, -0.022f}, {-0.012f, -0.022f}, {-0.026f, -0.008f}};
    return {
        spectacles("Round", ellipseOutline({0.029f, 0.026f}, 10), false),
        spectacles("Square", roundedOutline({0.06f, 0.044f}, 0.009f, 1), false),
        spectacles("Sunglasses", shield, true),
    };
}

} // namespace korvanta::content
