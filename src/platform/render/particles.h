#pragma once

#include "platform/core/curve.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"

#include <optional>

namespace korvanta::inline render {

/// One value, or any between two.
template <class T> struct Between {
    Between(T only) : low(only), high(only) {}
    Between(T from, T to) : low(from), high(to) {}

    T pick(Random& random) const { return core::lerp(low, high, random.unit()); }

    T low, high;
};

enum class EmitterShape {
    Cone,   ///< From a disc of the radius, within the cone angle of +Z.
    Sphere, ///< Outwards from within the radius.
    Box,    ///< From within the box, along +Z.
};

/// Smoke, sparks, rain, confetti. Without a material the particles are soft dots.
/// Playing, stopping and clearing include the systems below this one.
class ParticleSystem final : public Renderer {
public:
    // When particles are made.
    float duration = 1; ///< Of one round.
    bool loops = true, playsOnEnable = true;
    bool emitting = true; ///< Switches the rate and the burst, but not `emit`.
    float rate = 10;      ///< A second.
    int burst = 0;        ///< At the start of each round.
    int mostParticles = 500;

    // How they start.
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0, coneAngle = 15;
    Vec3 box{1};
    Between<float> lifetime = 1, startSpeed = 1, startSize = 0.5f;
    Between<float> spin = 0; ///< Degrees a second. Particles that spin start at any angle.
    Between<Color> startColor = colors::white;
    List<Color> palette; ///< If it has any, each particle is also tinted with one of these.

    // How they live.
    Space space = Space::World; ///< With Self they move with the object.
    float gravity = 0;          ///< As a share of the world's.
    float drag = 0;             ///< A second.
    float windShare = 0;        ///< Of the wind's speed, which carries them.
    float stretch = 0;          ///< Seconds of travel that they are drawn out by: sparks and rain.
    Curve sizeOverLife = Curve::linear({{0, 1}});
    Gradient colorOverLife{{0.5f, colors::white}, {1, colors::white.withAlpha(0)}};

    /// Does nothing to a system that is playing.
    void play();
    /// Makes no more particles; those that exist live on.
    void stop();
    void clear();
    /// Makes particles now, playing or not.
    void emit(int count);
    /// Making particles, or showing the last of a round that has run out.
    bool isPlaying() const { return live->playing; }
    int particleCount() const { return static_cast<int>(live->particles.size()); }

    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;

private:
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin;
        float life, pace; ///< `life` runs from 0 to 1 at `pace` a second.
    };

    struct Live {
        std::vector<Particle> particles;
        Random random{0};
        bool playing = false, burstDue = false;
        float clock = 0, owed = 0;
        std::optional<Vec3> lastPlace;
    };

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void begin();
    void move(float seconds);
    void produce(float seconds);
    void spawn(Vec3 origin, float age);
    Ray launch();

    Uncopied<Live> live;
};

} // namespace korvanta::inline render
