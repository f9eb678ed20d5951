#include "content/missions/mission_props.h"

#include "common/tags.h"
#include "content/missions/mission_sounds.h"
#include "content/models/mesh_builder.h"
#include "content/screens/icons.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/hud_navigation.h"
#include "shell/helpers/timers.h"

namespace korvanta::content {

namespace {

/// Metres from a kerb to a checkpoint's post.
constexpr float postClearance = 1.2f;
constexpr float coinRadius = 0.45f, coinThickness = 0.1f, coinHeight = 1.1f;

MaterialPtr glow(Color color, float strength = 1) {
    MaterialPtr material = unlitMaterial(color);
    material->setColor(property::emission, color.shaded(strength));
    return material;
}

MaterialPtr veil(Color color) {
    MaterialPtr material = effectMaterial(Blend::Additive);
    material->setColor(color);
    material->fogged = true;
    return material;
}

/// A ring lying on the road, `radius` across its middle.
MeshPtr ringMesh(float radius, float thickness) {
    MeshBuilder ring;
    Path circle;
    for (int k = 0; k <= 48; ++k) {
        const float a = 2 * pi * float(k) / 48;
        circle.push_back({radius * std::sin(a), 0, radius * std::cos(a)});
    }
    ring.tube(circle, thickness, 6, Caps::None);
    return ring.build();
}

/// An icon that shows from both ways along the road.
void addIcon(Object& holder, icons::Icon glyph, Color color, float size) {
    for (const float yaw : {0.f, 180.f}) {
        auto& text = holder.addChild("Icon", {}, fromEuler(0, yaw, 0)).add<TextRenderer>();
        text.text = std::string(glyph);
        text.font = Font::Icons;
        text.size = size;
        text.color = color;
    }
}

} // namespace

const Template& coinTemplate() {
    static const Template recipe{
        "Coin", [](Object& coin) {
            coin.setTag(tags::coin);
            coin.add<SphereCollider>(0.9f, Vec3{0, coinHeight, 0}).setTrigger();
            // Spun about its own Z, which points up: the coin turns on its edge.
            Object& spin = coin.addChild("Spin", {0, coinHeight, 0}, fromEuler(-90, 0, 0));
            spin.add<shell::Spinning>();
            static const MeshPtr disc = [] {
                MeshBuilder shape;
                shape.cylinder({0, -coinThickness / 2, 0}, {0, coinThickness / 2, 0}, coinRadius, 20);
                shape.color(rgb(0xb07d12))
                    .cylinder({0, -coinThickness, 0}, {0, coinThickness, 0}, coinRadius * 0.55f, 20);
                return shape.build();
            }();
            static const MaterialPtr gold = glossyMaterial(rgb(0xffc531), 0.8f, 0.9f);
            spin.add<MeshRenderer>(disc, gold).drawDistance = 160;
        }};
    return recipe;
}

Object& addCheckpointGate(Object& parent, std::string_view name, Vec2 at, float yaw, float width, int turn,
                          bool finish) {
    Object& gate = parent.addChild(name, {at.x, 0, at.y}, fromEuler(0, yaw, 0));
    gate.add<BoxCollider>(Vec3{width, 5, 3}, Vec3{0, 2.5f, 0}).setTrigger();
    const Color color = finish ? rgb(0xffd166) : rgb(0x39d5ff);
    // Two posts and a bar over the road, and a faint curtain between them.
    static const MeshPtr post = [] {
        MeshBuilder shape;
        shape.cylinder({0, 0, 0}, {0, 5.5f, 0}, 0.22f, 10);
        return shape.build();
    }();
    // The posts stand on the pavements, clear of the kerbs.
    const float span = width + 2 * postClearance;
    for (const float side : {-1.f, 1.f})
        gate.addChild("Post", {side * span / 2, 0, 0}).add<MeshRenderer>(post, glow(color)).drawDistance = 400;
    MeshBuilder bar;
    bar.box({0, 5.4f, 0}, {span, 0.45f, 0.3f});
    gate.addChild("Bar").add<MeshRenderer>(bar.build(), glow(color)).drawDistance = 400;
    MeshBuilder curtain;
    curtain.panel({0, 2.6f, 0}, {span, 5.2f}, {0, 0, 1});
    auto& sheet = gate.addChild("Curtain").add<MeshRenderer>(curtain.build(), veil(color.withAlpha(0.22f)));
    sheet.castsShadow = false;
    sheet.drawDistance = 300;
    const icons::Icon sign = finish     ? icons::flag
                             : turn < 0 ? icons::turnLeft
                             : turn > 0 ? icons::turnRight
                                        : icons::up;
    // Read by the driver coming up to it; from behind it would point the wrong way, so it has one face.
    auto& words = gate.addChild("Sign", {0, 7, 0}).add<TextRenderer>();
    words.text = std::string(sign);
    words.font = Font::Icons;
    words.size = 2.4f;
    words.color = color;
    auto& target = gate.add<ui::NavTarget>();
    target.glyph = std::string(finish ? icons::flag : icons::place);
    target.color = color;
    target.label = finish ? "Finish" : "Checkpoint";
    // It chimes as it comes up, when the one before has been passed.
    auto& chime = gate.add<AudioSource>();
    chime.clip = sounds::checkpointChime();
    chime.playOnEnable = true;
    chime.spatialBlend = 0;
    chime.volume = 0.7f;
    return gate;
}

Object& addMarkerLook(Object& marker, icons::Icon glyph, Color color, std::string_view label) {
    Object& look = marker.addChild("Look");
    auto& ring = look.addChild("Ring", {0, 0.08f, 0}).add<MeshRenderer>(ringMesh(4.2f, 0.12f), glow(color, 1.2f));
    ring.castsShadow = false;
    ring.drawDistance = 500;
    static const MeshPtr beam = [] {
        MeshBuilder shape;
        shape.cone({0, 0, 0}, {0, 9, 0}, 4, 3.2f, 24, Caps::None);
        return shape.build();
    }();
    auto& light = look.addChild("Beam").add<MeshRenderer>(beam, veil(color.withAlpha(0.16f)));
    light.castsShadow = false;
    light.drawDistance = 600;
    addIcon(look.addChild("Sign", {0, 5, 0}), glyph, color, 2.6f);
    auto& target = marker.add<ui::NavTarget>();
    target.glyph = std::string(glyph);
    target.color = color;
    target.label = std::string(label);
    // On the maps and the compass; arrows at the screen's edge are for the way of a course.
    target.indicated = false;
    return look;
}

void addRoadsideHoop(Object& finish, float width) {
    const Color color = rgb(0xff7a14);
    MeshBuilder hoop;
    Path circle;
    const float radius = width / 2 + 1.5f;
    for (int k = 0; k <= 40; ++k) {
        const float a = 2 * pi * float(k) / 40;
        circle.push_back({radius * std::sin(a), radius * std::cos(a), 0});
    }
    hoop.tube(circle, 0.3f, 8, Caps::None);
    auto& ring = finish.addChild("Hoop").add<MeshRenderer>(hoop.build(), glow(color, 1.2f));
    ring.drawDistance = 500;
    auto& target = finish.add<ui::NavTarget>();
    target.glyph = std::string(icons::flame);
    target.color = color;
    target.label = "Roadside stunt";
    target.indicated = false;
}

} // namespace korvanta::content
