/*
 * Models what is worn over the clothes: hats, bags, a helmet and a face mask, each returned as one
 * finished mesh. Hats and the helmet are drawn round about the skull's centre, and aboutSkull
 * narrows them to the head's width. Bags are placed directly in the standing figure's coordinates,
 * with +Z to the front and +X to the figure's right, while the mask is cut by a Tailor. Colour is
 * builder state, so a shape without a colour of its own takes the one set before it.
 */
#include "content/models/people/accessories.h"

#include "content/models/people/tailor.h"

namespace korvanta::content::accessories {

namespace {

/// The skull's width over its depth: hats are turned round it and then narrowed by this.
constexpr float skullNarrowing = skullRadii.x / skullRadii.z;
/// Metres that a hat stands off the skull, over the hair.
constexpr float overHair = 0.034f;

/// A dome over the skull from `from` degrees above the level of the brows to the crown, as a lathe's profile about
/// the skull's centre.
Outline dome(float lift, float from, int steps = 6) {
    // The angles are spread evenly with both ends included, so `steps` pieces give steps + 1
    // points: from 12 degrees in 6 steps they are 12, 25, 38 and so on to 90. A negative `from`
    // puts the rim below the skull's centre.
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        const float up = toRadians(lerp(from, 90, float(i) / float(steps)));
        profile.push_back({(skullRadii.z + lift) * std::cos(up), (skullRadii.y + lift) * std::sin(up)});
    }
    // The float cosine of 90 degrees is not quite zero; without this the crown would miss the axis
    // by a hair instead of closing on it.
    profile.back().x = 0;
    return profile;
}

/// The height above the skull's centre of a dome's rim.
float rimHeight(float lift, float from) { return (skullRadii.y + lift) * std::sin(toRadians(from)); }
// Taken from the skull's depth, before the narrowing. For the same lift and angle it equals the
// first point of dome, so a band or brim built on it joins the crown.
float rimRadius(float lift, float from) { return (skullRadii.z + lift) * std::cos(toRadians(from)); }

/// Runs `parts` about the skull's centre, narrowed to its width.
void aboutSkull(MeshBuilder& b, const std::function<void()>& parts, Vec3 euler = {}) {
    b.group({skullCenter, euler, {skullNarrowing, 1, 1}}, parts);
}

void cap(MeshBuilder& b, Color main, Color trim, float yaw) {
    constexpr float from = 12;
    const float rim = rimHeight(overHair, from);
    aboutSkull(b,
               [&] {
                   b.smooth().color(main).lathe(dome(overHair, from), 16);
                   b.color(trim).sphere({0, skullRadii.y + overHair, 0}, 0.012f, 6);
                   b.color(trim).ellipsoid({0, rim - 0.004f, 0.09f}, {0.092f, 0.007f, 0.085f}, 12);
               },
               {0, yaw, 0});
}

void beanie(MeshBuilder& b, Color main, Color trim) {
    aboutSkull(b, [&] {
        b.smooth().color(main).lathe(dome(overHair - 0.002f, -4, 7), 16);
        b.color(main.shaded(0.9f))
            .cone({0, rimHeight(0.03f, -4), 0}, {0, rimHeight(0.03f, 16), 0}, rimRadius(0.03f, -4),
                  rimRadius(0.03f, 16), 16, Caps::None);
        b.color(trim).sphere({0, skullRadii.y + overHair + 0.022f, 0}, 0.036f, 8);
    });
}

void bucketHat(MeshBuilder& b, Color main, Color trim) {
    constexpr float from = 14;
    const float rim = rimHeight(overHair, from), radius = rimRadius(overHair, from);
    aboutSkull(b, [&] {
        b.smooth().color(main).lathe(dome(overHair, from), 16);
        b.color(trim).cone({0, rim, 0}, {0, rim + 0.018f, 0}, radius + 0.001f, radius - 0.002f, 16, Caps::None);
        b.color(main).cone({0, rim, 0}, {0, rim - 0.04f, 0}, radius, radius + 0.07f, 16, Caps::None);
    });
}

/// A crown that stands straight up from a band, with a flat brim: a fedora, a cowboy's hat or a top hat.
void brimmedHat(MeshBuilder& b, Color main, Color trim, float tall, float brim, float brimRise) {
    const float base = 0.036f, radius = rimRadius(overHair, 16) + 0.004f;
    aboutSkull(b, [&] {
        // The last point is lower than the edge before it, so the top dips in the middle: with
        // `tall` at 0.1 the edge is 10 cm above the base and the centre 9 cm.
        b.smooth().color(main).lathe({{radius, base},
                                      {radius - 0.002f, base + tall * 0.55f},
                                      {radius - 0.012f, base + tall * 0.92f},
                                      {radius * 0.6f, base + tall},
                                      {0, base + tall * 0.9f}},
                                     16);
        b.color(trim).cone({0, base, 0}, {0, base + 0.024f, 0}, radius + 0.003f, radius + 0.002f, 16, Caps::None);
        // The brim is two rings so that it can curl: the inner one has three quarters of the width
        // but only 30% of the rise. For the cowboy hat that is 7.5 cm out and 1.35 cm up, then 2.5
        // cm out and 3.15 cm up.
        b.color(main.shaded(0.92f))
            .cone({0, base, 0}, {0, base + brimRise * 0.3f, 0}, radius, radius + brim * 0.75f, 16, Caps::None);
        b.cone({0, base + brimRise * 0.3f, 0}, {0, base + brimRise, 0}, radius + brim * 0.75f, radius + brim, 16,
               Caps::None);
    });
}

void beret(MeshBuilder& b, Color main, Color trim) {
    aboutSkull(b,
               [&] {
                   b.smooth().color(main).ellipsoid({0, skullRadii.y * 0.62f, -0.012f}, {0.142f, 0.045f, 0.146f}, 16);
                   b.color(trim).cylinder({0, skullRadii.y * 0.62f + 0.04f, -0.012f},
                                          {0, skullRadii.y * 0.62f + 0.058f, -0.012f}, 0.008f, 6);
               },
               {0, 0, -10});
}

void headband(MeshBuilder& b, Color main, Color trim) {
    constexpr float lift = 0.012f;
    aboutSkull(b, [&] {
        // Three open rings share their edges at 15 and 22 degrees, so a change to either angle has
        // to be made in both neighbours, or a gap opens.
        b.smooth().color(main).cone({0, rimHeight(lift, 8), 0}, {0, rimHeight(lift, 15), 0}, rimRadius(lift, 8),
                                    rimRadius(lift, 15), 16, Caps::None);
        b.color(trim).cone({0, rimHeight(lift, 15), 0}, {0, rimHeight(lift, 22), 0}, rimRadius(lift, 15),
                           rimRadius(lift, 22), 16, Caps::None);
        b.color(main).cone({0, rimHeight(lift, 22), 0}, {0, rimHeight(lift, 28), 0}, rimRadius(lift, 22),
                           rimRadius(lift, 28), 16, Caps::None);
    });
}

} // namespace

MeshPtr hatMesh(Hat hat, Color main, Color trim) {
    MeshBuilder b;
    switch (hat) {
    case Hat::Cap: cap(b, main, trim, 0); break;
    case Hat::BackwardCap: cap(b, main, trim, 180); break;
    case Hat::Beanie: beanie(b, main, trim); break;
    case Hat::BucketHat: bucketHat(b, main, trim); break;
    case Hat::Fedora: brimmedHat(b, main, trim, 0.1f, 0.055f, 0.012f); break;
    case Hat::CowboyHat: brimmedHat(b, main, trim, 0.12f, 0.1f, 0.045f); break;
    case Hat::TopHat: brimmedHat(b, main, trim, 0.17f, 0.05f, 0.01f); break;
    case Hat::Beret: beret(b, main, trim); break;
    case Hat::Headband: headband(b, main, trim); break;
    }
    return b.build();
}

MeshPtr bagMesh(Bag bag, Color main, Color trim) {
    MeshBuilder b;
    b.smooth();
    switch (bag) {
    case Bag::Backpack: {
        b.color(main).bevelledBox({0, 1.2f, -0.215f}, {0.29f, 0.36f, 0.13f}, 0.035f);
        b.color(trim).bevelledBox({0, 1.11f, -0.285f}, {0.22f, 0.14f, 0.05f}, 0.02f);
        b.color(main.shaded(0.8f))
            .tube(smoothPath({{0, 1.38f, -0.2f}, {0, 1.41f, -0.22f}, {0, 1.38f, -0.25f}}, 3), 0.01f, 6);
        // One strap is written, on the right, and mirrored for the left. It goes over the
        // shoulder, down the chest and under the arm, and both ends lie behind the back at z =
        // -0.15. Nine points with 3 pieces between neighbours make 24 pieces.
        b.color(trim.shaded(0.85f)).mirrored([&] {
            b.tube(smoothPath({{0.09f, 1.37f, -0.15f},
                               {0.1f, 1.46f, -0.06f},
                               {0.105f, 1.445f, 0.05f},
                               {0.11f, 1.38f, 0.125f},
                               {0.115f, 1.29f, 0.152f},
                               {0.13f, 1.17f, 0.142f},
                               {0.16f, 1.08f, 0.1f},
                               {0.17f, 1.06f, -0.02f},
                               {0.13f, 1.07f, -0.15f}},
                              3),
                   0.011f, 6);
        });
        break;
    }
    case Bag::Messenger: {
        b.color(main).bevelledBox({0.1f, 1.02f, -0.175f}, {0.3f, 0.22f, 0.08f}, 0.025f);
        b.color(trim).box({0.1f, 1.075f, -0.218f}, {0.31f, 0.13f, 0.01f});
        // A single strap that crosses the body: from behind over the left shoulder, where x is
        // negative, then down the chest to the bag on the right.
        b.color(trim.shaded(0.8f))
            .tube(smoothPath({{-0.04f, 1.12f, -0.16f},
                              {-0.08f, 1.3f, -0.14f},
                              {-0.11f, 1.46f, -0.04f},
                              {-0.1f, 1.425f, 0.085f},
                              {0, 1.29f, 0.158f},
                              {0.1f, 1.16f, 0.148f},
                              {0.185f, 1.05f, 0.09f},
                              {0.235f, 1.05f, -0.06f},
                              {0.22f, 1.07f, -0.15f}},
                             3),
                  0.012f, 6);
        break;
    }
    case Bag::WaistPack: {
        b.color(main).bevelledBox({0, 0.99f, 0.15f}, {0.22f, 0.1f, 0.07f}, 0.03f);
        b.color(trim).box({0, 1.01f, 0.186f}, {0.18f, 0.008f, 0.004f});
        Path belt = ringAtY(ellipseOutline({0.172f, 0.118f}, 16), 0.99f);
        // The outline does not repeat its first point, so its 16 points need a 17th equal to the
        // first, or the belt would have a gap. A closed loop has no ends to cap.
        belt.push_back(belt.front());
        b.color(trim.shaded(0.8f)).tube(belt, 0.011f, 6, Caps::None);
        break;
    }
    }
    return b.build();
}

bone::Index bagBone(Bag bag) { return bag == Bag::WaistPack ? bone::Hips : bone::Chest; }

MeshPtr helmetMesh(Color shell, Color visor) {
    MeshBuilder b;
    constexpr float lift = 0.045f;
    aboutSkull(b, [&] {
        b.smooth().color(shell).lathe(dome(lift, -48, 8), 18);
        b.color(visor).ellipsoid({0, -0.01f, 0.07f}, {0.12f, 0.065f, 0.11f}, 14);
        // Both edges of this band lie on the true curve, while the shell's lowest facet spans
        // 17.25 degrees and cuts inside it, so the band shows outside the shell.
        b.color(shell.shaded(0.8f))
            .cone({0, rimHeight(lift, -48), 0}, {0, rimHeight(lift, -44), 0}, rimRadius(lift, -48),
                  rimRadius(lift, -44), 18, Caps::None);
    });
    return b.build();
}

MeshPtr faceMaskMesh(Sex sex) {
    Tailor t(sex, Detail::Near);
    // Draped over the nose, so that it stands off the face there.
    const auto overNose = [](float bearing, float y) {
        // The bump is 2.6 cm straight ahead at 1.6 m and fades smoothly: 28 degrees to a side, or
        // 3.5 cm up or down, leaves 1/e of it, about 1 cm.
        return 0.026f * std::exp(-square(bearing / 28)) * std::exp(-square((y - 1.6f) / 0.035f));
    };
    const Edge hem{1.488f, 1.5f, 1.53f, 1.55f, 1.56f}, top{1.625f, 1.628f, 1.632f, 1.635f, 1.64f};
    t.dye(Dye::Main).head({hem, top, 0.014f, true, {-116, 116}, overNose});
    return t.finishPiece();
}

} // namespace korvanta::content::accessories
