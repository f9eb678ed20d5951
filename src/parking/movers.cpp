/*
 * Small scene behaviours: some step an object towards a target or a rotation, one turns it with
 * the mouse, and one swaps bodies as a counter changes. References fetched in start() serve the
 * later callbacks. In the eating part a trigger changes the counter, which all instances share,
 * and the shown body at once, while a burger beyond the fourth only raises a flag that a later
 * update() turns into hiding the bodies.
 */
#include "parking/movers.h"

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/navigation/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"

#include <fmt/format.h>

namespace korvanta::parking {

namespace {

/// Within a millimetre, as the platform counts a point as reached.
bool sitsOn(const Object& object, const Object& target) {
    return distance(object.position(), target.position()) < 1e-3f;
}

} // namespace

void MoveToSpecificPosition::start() {
    body = get<Body>();
    target = world().findByName(chasedName);
}

void MoveToSpecificPosition::fixedUpdate() {
    // Ends the step before a direction is taken, since two points that coincide have none to
    // normalise.
    if (sitsOn(object(), *target)) return;
    const Vec3 d = normalize(target->position() - object().position());
    body->moveTo(moveTowards(object().position(), target->position(), 1));
    // The gap between wanted and present velocity serves as an acceleration: with 5 m/s wanted, 3
    // m/s present along `d` and a mass of 2, the force is 4 along `d`.
    body->addForce((d * movementSpeed - body->velocity()) * body->mass);
}

void movetotarget::update() {
    if (sitsOn(object(), *target)) return;
    // Written to the object, which takes its body along, so that no frame's move waits for a physics step.
    object().setPosition(moveTowards(object().position(), target->position(), speed * time().delta()));
}

void rotate::fixedUpdate() {
    if (time().frame() % 4 == 0) object().rotate(axis * time().delta());
}

void test::update() {
    const Quat lying = fromEuler(0, 0, 90);
    object().setRotation(rotateTowards(object().rotation(), lying, rotateSpeed * time().delta()));
}

void Lines::UpdateLine() {
    auto& line = *get<LineRenderer>();
    line.setMaterial(mat);
    line.points.clear();
    for (const Ref<Object>& point : points) line.points.push_back(point->position());
}

void MouseLook1::start() {
    if (const auto body = get<Body>()) body->frozenRotation = allAxes;
}

void MouseLook1::update() {
    const Vec3 angles = object().localEuler();
    const auto pitch = [this] {
        // The pitch is kept in the field and not read back from the object, so the limits hold
        // across frames: 50 plus an axis of 1 at sensitivity 15 gives 65, held at 60 and returned
        // as -60.
        rotationY = clamp(rotationY + input().axis("Mouse Y") * sensitivityY, minimumY, maximumY);
        return -rotationY;
    };
    switch (axes) {
    case RotationAxes::MouseXAndY: {
        const float yaw = angles.y + input().axis("Mouse X") * sensitivityX;
        object().setLocalEuler({pitch(), yaw, 0});
        break;
    }
    case RotationAxes::MouseX: object().rotate({0, input().axis("Mouse X") * sensitivityX, 0}); break;
    case RotationAxes::MouseY: object().setLocalEuler({pitch(), angles.y, 0}); break;
    }
}

void animators::two_anim() { two->setEnabled(true); }

void animators1::two_anim() { two->setEnabled(false); }

void navag::start() { agent = get<NavigationAgent>(); }

void sizein::showAlone(int size) {
    // The bodies that the scene gave, as far as they go.
    for (int body = 0; body < ch.count(); ++body) ch[body]->setActive(body == size);
}

void sizein::onTriggerEnter(Collider& other) {
    int& eaten = i;
    if (other.hasTag(burgerTag)) {
        if (eaten >= 4) {
            death = true;
            log::debug("levelfail");
            log::debug(fmt::format("i{}", eaten));
        } else {
            ++eaten;
        }
        if (eaten == 2) showAlone(1);
        if (eaten == 4) showAlone(2);
        log::debug("player");
    } else if (other.hasTag(vegTag)) {
        // Sizes change at other counts on the way down: 2 shows body 1 when a burger reaches it
        // but body 0 when greens do. At 0 greens change nothing.
        if (eaten >= 1) {
            --eaten;
            if (eaten == 2) showAlone(0);
            if (eaten == 3) showAlone(1);
        }
        log::debug("player");
    }
}

void sizein::update() {
    if (!std::exchange(death, false)) return;
    showAlone(-1);
}

} // namespace korvanta::parking
