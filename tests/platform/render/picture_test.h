/*
 * Gives picture tests a world with a small screen and one camera, helpers to place cards and a
 * ground, and a way to ask which colour appears at a world point. Tests change the world through
 * the helpers, then call seenAt or cost, which draw a new frame before they answer. All of them
 * share the one camera, so turning it affects the rest of the test.
 */
#pragma once

#include "content/models/mesh_builder.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace korvanta {

inline namespace core {
// GoogleTest finds PrintTo through the namespace of its argument, so a failed match prints the
// colour as hex.
inline void PrintTo(const Color& color, std::ostream* out) { *out << toHex(color, true); }
} // namespace core

// Compares red, green and blue as a distance and ignores alpha; the slack of 0.05 absorbs rounding
// to bytes.
MATCHER_P(Shows, expected, testing::PrintToString(expected)) {
    return distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.05f;
}

/// A camera ten metres before the origin that shows the XY plane from -3 to 3 upwards, on black.
class PictureTest : public WorldTest {
protected:
    PictureTest() : WorldTest(DeviceProfile{.screen = {320, 240}}) {}

    // Builds a new mesh on every call, so a test can edit one card's mesh without changing
    // another's.
    static MeshPtr square(float side = 1) { return content::MeshBuilder().panel({}, Vec2{side}, axis::back).build(); }

    Camera& addCamera() {
        Camera& added = world.create("camera", {0, 0, -10}).add<Camera>();
        added.orthographic = true;
        added.orthographicSize = 3;
        added.background = colors::black;
        return added;
    }
    MeshRenderer& card(Vec3 position, MaterialPtr material, float side = 1) {
        return world.create("card", position).add<MeshRenderer>(square(side), std::move(material));
    }
    MeshRenderer& card(Vec3 position, Color color, float side = 1) {
        return card(position, unlitMaterial(color), side);
    }

    /// Draws, and gives the colour where the camera shows `point`.
    Color seenAt(Vec3 point) {
        // In the starting view 240 pixels span 6 units, 40 to the unit, so x = 0.5 falls 20 pixels
        // right of the centre. The point must lie inside the picture.
        const Vec3 pixel = camera.worldToScreen(point);
        return toColor(drawFrame(world).at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }
    DrawStats cost() {
        drawFrame(world);
        return world.system<Graphics>().stats();
    }
    void lookAtGround(Vec3 from) {
        camera.orthographic = false;
        camera.object().setPosition(from).lookAt({});
    }
    MeshRenderer& ground(MaterialPtr material) {
        MeshRenderer& floor = card({}, std::move(material), 60);
        // Turns the card's face from the camera to straight up.
        floor.object().setEuler({90, 0, 0});
        return floor;
    }

    // The base class has already built the world when this initialiser runs.
    Camera& camera = addCamera();
};

/// Two texels: left and right.
inline TexturePtr halves(Color left, Color right) {
    Bitmap bitmap({2, 1}, toRgba8(left));
    bitmap.at(1, 0) = toRgba8(right);
    // Nearest keeps a hard edge between the halves, and Repeat lets a shifted texture wrap round.
    return std::make_shared<Texture>(Texture{bitmap, TextureWrap::Repeat, TextureFilter::Nearest});
}

} // namespace korvanta
