#pragma once

#include "platform/physics/body.h"

namespace korvanta::inline physics {

/// What ties the body of its object to another body, or to the world. The fields may be written at any time.
class Link : public Component {
public:
    Vec3 anchor; ///< In this object's space.

    /// The two are at rest as they stand now. A link that is never connected holds on to the world.
    void connect(Ref<Body> other);
    Ref<Body> connectedBody() const { return partner; }
    /// In the connected body's space, or the world's. Until one is set, where `anchor` lay at rest.
    void setConnectedAnchor(Vec3 point);

private:
    friend class sim::Simulation;

    void onEnable() override;
    void onDisable() override;

    Ref<Body> partner;
    bool hasPartner = false;
    std::optional<Pose> rest; ///< This object as the partner sees it, unscaled.
    std::optional<Vec3> partnerAnchor;
};

/// Holds two anchors together and lets the body turn about them within limits: a sprung chassis, a ragdoll's limb.
/// The two bodies do not collide with each other.
class Joint final : public Link {
public:
    /// Degrees from rest about this object's own axes. Equal limits lock an axis. Keep Y within 80 either way.
    Vec3 lowLimit, highLimit;
    float spring = 0; ///< N·m per radian, back to rest.
    float damper = 0; ///< N·m per rad/s.
};

/// Draws two anchors back whenever their distance leaves a range: a rope with some give.
class SpringJoint final : public Link {
public:
    float minDistance = 0, maxDistance = 0;
    float spring = 10;   ///< N/m
    float damper = 0.2f; ///< N per m/s
    float massScale = 1; ///< The body answers as if it were this many times lighter.
};

} // namespace korvanta::inline physics
