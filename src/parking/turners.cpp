/*
 * Turns objects by angles scaled with the time delta, either without end or until they lie at 90
 * degrees about z.
 */
#include "parking/turners.h"

namespace korvanta::parking {

void rotate::fixedUpdate() {
    if (time().frame() % 4 == 0) object().rotate(axis * time().delta());
}

void test::update() {
    const Quat lying = fromEuler(0, 0, 90);
    object().setRotation(rotateTowards(object().rotation(), lying, rotateSpeed * time().delta()));
}

} // namespace korvanta::parking
