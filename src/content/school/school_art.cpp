/*
 * Paints the driving school's road signs, its engine and belt buttons and its walking signal in
 * code, with no image files. The small functions each paint one sign on a 128-pixel square, most
 * of the round ones through roundSign. The public functions paint on their first call and keep the
 * results in statics, so later calls cost nothing and the references they return stay good.
 */
#include "content/school/school_art.h"

#include "content/palette.h"
#include "content/screens/icons.h"
#include "content/textures/painter.h"

namespace korvanta::content::school::art {

namespace {

constexpr Int2 signSize{128, 128};
constexpr Vec2 middle{64, 64};
const Color signRed = palette::paint::red, signBlue = palette::paint::blue, white = palette::paint::white;

Sprite roundSign(Color face, const std::function<void(Painter&)>& symbol) {
    Painter p(signSize);
    // A white disc of radius 60 under a face of 54 leaves a 6-pixel rim. The symbol is painted
    // after both, or the face would cover it.
    p.circle(middle, 60).fill(white).circle(middle, 54).fill(face);
    symbol(p);
    return p.sprite();
}

Sprite giveWay() {
    Painter p(signSize);
    p.polygon({{64, 118}, {6, 18}, {122, 18}}).fill(white).stroke(signRed, 12);
    return p.sprite();
}

Sprite stop() {
    Painter p(signSize);
    std::vector<Vec2> corners;
    for (int k = 0; k < 8; ++k) {
        // Starting half a step round, at 22.5 degrees, gives the octagon a flat top and bottom;
        // from 0 it would stand on a corner.
        const float a = toRadians(22.5f + 45 * float(k));
        corners.push_back(middle + Vec2{std::cos(a), std::sin(a)} * 60.f);
    }
    p.polygon(corners).fill(signRed).stroke(white, 5);
    p.text("STOP", {64, 66}, {36, Typeface::Black}).fill(white);
    return p.sprite();
}

Sprite signal() {
    Painter p(signSize);
    p.roundedRect({38, 6}, {52, 116}, 12).fill(palette::plastic);
    const Color lamps[] = {signRed, palette::paint::yellow, palette::paint::green};
    // The lamps' centres fall at 28, 64 and 100, which leaves 10 pixels between discs of radius
    // 13, with red at the top.
    for (int k = 0; k < 3; ++k) p.circle({64, 28 + 36 * float(k)}, 13).fill(lamps[k]);
    return p.sprite();
}

Sprite arrowSign(std::string_view glyph, Color face) {
    return roundSign(face, [glyph](Painter& p) { p.icon(glyph, middle, 78).fill(white); });
}

Sprite warning() {
    Painter p(signSize);
    p.polygon({{64, 10}, {6, 112}, {122, 112}}).fill(palette::paint::yellow).stroke(palette::paint::black, 8);
    p.text("!", {64, 78}, {64, Typeface::Black}).fill(palette::paint::black);
    return p.sprite();
}

Sprite uTurn(bool keepLeft) {
    return roundSign(signBlue, [keepLeft](Painter& p) {
        // Inside the group, points are measured from the sign's centre. The arrow is drawn once,
        // up on the left and down on the right, and an x scale of -1 mirrors it so that it comes
        // down on the left.
        p.group(middle, 0, {keepLeft ? -1.f : 1.f, 1}, [&] {
            p.line({{-20, 34}, {-20, -6}}).stroke(white, 14);
            p.arc({0, -6}, 20, 180, 360).stroke(white, 14);
            p.line({{20, -6}, {20, 18}}).stroke(white, 14);
            p.polygon({{6, 14}, {34, 14}, {20, 38}}).fill(white);
        });
    });
}

} // namespace

const List<Sprite>& signs() {
    // The sprites carry no names, so a sign is known only by its place in this list; a new one put
    // in the middle would shift those after it.
    static const List<Sprite> all{
        warning(),
        giveWay(),
        stop(),
        signal(),
        arrowSign("\ue863", signBlue), // a roundabout's turning arrows
        roundSign(signRed,
                  [](Painter& p) {
                      p.roundedRect({24, 54}, {80, 20}, 4).fill(white);
                  }),
        arrowSign(icons::turnLeft, signBlue),
        uTurn(true),
        uTurn(false),
        arrowSign(icons::turnRight, signBlue),
    };
    return all;
}

const Sprite& engine(bool running) {
    static const auto paint = [](bool on) {
        Painter p({96, 96});
        p.circle({48, 48}, 44).fill(on ? palette::paint::green : palette::paint::red.shaded(0.8f));
        p.circle({48, 48}, 44).stroke(white, 4);
        p.text("ENGINE", {48, 30}, {13, Typeface::Bold}).fill(white);
        p.icon("\ue8ac", {48, 58}, 38).fill(white); // power
        return p.sprite();
    };
    // Both states are painted on the first call, whichever is asked for, so a change of state
    // later only picks the other sprite.
    static const Sprite on = paint(true), off = paint(false);
    return running ? on : off;
}

const Sprite& belt(bool fastened) {
    static const auto paint = [](bool on) {
        Painter p({96, 96});
        p.circle({48, 48}, 44).fill(on ? palette::paint::green : palette::plastic);
        p.circle({48, 30}, 10).fill(white);
        p.roundedRect({32, 42}, {32, 34}, 10).fill(white);
        p.line({{30, 40}, {66, 76}}).stroke(on ? palette::paint::yellow : signRed, 7);
        return p.sprite();
    };
    static const Sprite on = paint(true), off = paint(false);
    return fastened ? on : off;
}

const TexturePtr& walkSign(bool walk) {
    static const auto paint = [](bool go) {
        Painter p({64, 128}, palette::plastic);
        p.roundedRect({6, 6}, {52, 116}, 8).fill(rgb(0x15171c));
        // Only one figure is painted in each state: the green one low, at y = 90, and the red one
        // high, at y = 36, as on a real signal with two lamps.
        if (go)
            p.icon("\ue536", {32, 90}, 44).fill(palette::paint::green); // a walker
        else
            p.icon("\ue7fd", {32, 36}, 44).fill(signRed); // a figure standing
        return p.texture();
    };
    static const TexturePtr go = paint(true), wait = paint(false);
    return walk ? go : wait;
}

} // namespace korvanta::content::school::art
