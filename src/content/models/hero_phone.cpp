/*
 * Builds the phone on the first call and gives the same shared mesh to later callers.
 */
#include "content/models/hero_phone.h"

#include "content/models/mesh_builder.h"
#include "content/palette.h"

namespace korvanta::content {

MeshPtr phoneMesh() {
    static const MeshPtr mesh = [] {
        constexpr float thick = 0.01f, wide = 0.078f, tall = 0.16f;
        MeshBuilder phone;
        phone.color(palette::skyZenith).bevelledBox({-thick / 2, -tall / 2, 0}, {thick, tall, wide}, 0.003f);
        // The body ends at x = -0.01, so the glass lies 0.5 mm in front of it and isn't hidden
        // inside.
        phone.color(palette::glass)
            .flat()
            .panel({-thick - 0.0005f, -tall / 2 - 0.004f, 0}, {wide - 0.008f, tall - 0.02f}, axis::left);
        phone.color(palette::chrome).cylinder({0, -0.02f, 0.018f}, {0.0015f, -0.02f, 0.018f}, 0.006f, 10);
        return phone.build();
    }();
    return mesh;
}

} // namespace korvanta::content
