/*
 * Turns a camera's fields and its object's pose into matrices, pixel rectangles and rays, and
 * leaves the drawing itself to Graphics. World points pass through viewMatrix and then
 * projectionMatrix to reach the viewport; viewportToWorld runs the two backwards, and the screen
 * forms add pixelRect. While enabled, a camera is listed in the Stage by plain pointer, so
 * onDisable has to take it out again.
 */
#include "platform/render/camera.h"

#include "platform/device/device.h"
#include "platform/render/graphics.h"
#include "platform/render/stage.h"
#include "platform/scene/world.h"

namespace korvanta::inline render {

Mat4 perspectiveMatrix(float fieldOfView, float aspect, float nearClip, float farClip) {
    const float zoom = 1 / std::tan(toRadians(clamp(fieldOfView, 0.01f, 179)) / 2);
    const float range = std::max(farClip - nearClip, 1e-3f);
    // Written column by column. The 1 in the third column copies z into w, and near and far land
    // on -1 and 1: with near 1 and far 3, z = 1 gives 2 - 3 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    return {{zoom / aspect, 0, 0, 0},
            {0, zoom, 0, 0},
            {0, 0, (farClip + nearClip) / range, 1},
            {0, 0, -2 * farClip * nearClip / range, 0}};
}

Mat4 orthographicMatrix(Vec2 halfSize, float nearClip, float farClip) {
    const Vec2 zoom = 1.f / glm::max(halfSize, 1e-4f);
    const float range = std::max(farClip - nearClip, 1e-3f);
    return {{zoom.x, 0, 0, 0}, {0, zoom.y, 0, 0}, {0, 0, 2 / range, 0}, {0, 0, -(farClip + nearClip) / range, 1}};
}

Mat4 viewMatrixOf(const Pose& eye) {
    const Quat back = conjugate(eye.rotation);
    return composeMatrix(back * -eye.position, back);
}

// Takes twice the signed distance off along the normal: in the plane (0, 1, 0, 0) the point (1, 2,
// 3) becomes (1, -2, 3).
Mat4 reflectionMatrix(Vec4 plane) { return Mat4{} - 2.f * outerProduct(Vec4(Vec3(plane), 0), plane); }

TexturePtr makeRenderTexture(Int2 size) {
    return std::make_shared<Texture>(
        Texture{Bitmap(glm::max(size, Int2{1})), TextureWrap::Clamp, TextureFilter::Linear});
}

Bitmap readBack(World& world, const TexturePtr& texture) { return world.system<Graphics>().readBack(texture); }

Ref<Camera> Camera::main(World& world) {
    for (const Ref<Object>& tagged : world.findAllByTag(mainTag))
        if (const Ref<Camera> camera = tagged->get<Camera>(); camera && camera->isRunning()) return camera;
    return {};
}

void Camera::onEnable() { world().system<Stage>().cameras.push_back(this); }

void Camera::onDisable() { std::erase(world().system<Stage>().cameras, this); }

void Camera::render() {
    if (!target) fail("a camera without a target cannot draw on demand");
    world().system<Graphics>().drawIntoTarget(*this);
}

Rect Camera::pixelRect() const {
    const Vec2 size(target ? target->size() : world().host().device.display().size());
    return {viewport.min * size, viewport.max * size};
}

float Camera::aspect() const {
    // At least one pixel each way, so that an empty window or viewport does not divide by zero.
    const Vec2 size = glm::max(pixelRect().size(), 1.f);
    return customAspect.value_or(size.x / size.y);
}

float Camera::nearPlaneReach() const {
    const float halfHeight = orthographic ? orthographicSize : nearClip * std::tan(toRadians(fieldOfView) / 2);
    const Vec2 corner{halfHeight * aspect(), halfHeight};
    return std::sqrt(nearClip * nearClip + dot(corner, corner));
}

Mat4 Camera::viewMatrix() const { return customView ? *customView : viewMatrixOf(object().pose()); }

Mat4 Camera::projectionMatrix() const {
    if (customProjection) return *customProjection;
    if (orthographic) return orthographicMatrix(Vec2{aspect(), 1} * orthographicSize, nearClip, farClip);
    return perspectiveMatrix(fieldOfView, aspect(), nearClip, farClip);
}

Mat4 Camera::obliqueProjection(Vec4 plane) const {
    Mat4 rows = transpose(projectionMatrix());
    // Scaled so that the new far plane still passes through the far corner that lies opposite the plane.
    const Vec4 corner = inverse(projectionMatrix()) * Vec4{signOf(plane.x), signOf(plane.y), 1, 1};
    // Clip z + w becomes a multiple of the distance to the plane, so points on it land on the near
    // limit, z = -w. The row for w stays, so only depth changes and the picture keeps its shape.
    rows[2] = plane * (2 / dot(plane, corner)) - rows[3];
    return transpose(rows);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec4 seen = viewMatrix() * Vec4(point, 1);
    const Vec4 clip = projectionMatrix() * seen;
    // Behind a perspective camera w is negative and the shares come out mirrored, so check that z
    // is positive before using them.
    return {clip.w == 0 ? Vec2{} : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 shares = worldToViewport(point);
    return {pixelRect().min + Vec2(shares) * pixelRect().size(), shares.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Mat4 projection = projectionMatrix();
    // With the depth known, only x and y are left to solve for. The point on the axis supplies w
    // and any off-centre shift of a custom projection. At 60 degrees, aspect 1 and z = 10, the
    // right edge lies at 10 / 1.73, about 5.8 m across.
    const Vec4 onAxis = projection * Vec4{0, 0, point.z, 1};
    const Vec2 across = ((Vec2(point) * 2.f - 1.f) * onAxis.w - Vec2(onAxis)) / Vec2{projection[0].x, projection[1].y};
    return Vec3(inverse(viewMatrix()) * Vec4{across, point.z, 1});
}

Vec2 Camera::screenToViewport(Vec2 point) const {
    return (point - pixelRect().min) / glm::max(pixelRect().size(), 1.f);
}

Ray Camera::viewportRay(Vec2 point) const {
    // Two points on the same viewport spot give the direction, which suits both projections:
    // orthographic rays differ in origin and run parallel.
    const Vec3 origin = viewportToWorld({point, nearClip});
    return {origin, normalized(viewportToWorld({point, nearClip + 100}) - origin)};
}

} // namespace korvanta::inline render
