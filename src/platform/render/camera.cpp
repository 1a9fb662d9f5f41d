/*
 * Converts between world space, the 0..1 viewport and target pixels. The pixel rectangle sets the
 * aspect ratio, which shapes both the projection matrix and the inverse path from pixels to world
 * points and rays. The inverse is computed from the view's half extents instead of an inverted
 * matrix, so both paths must keep the same field of view clamp and size rules.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/screen.h"
#include "platform/scene/transform.h"

namespace atelier {

glm::ivec2 Camera::targetSize() const {
    return targetTexture ? targetTexture->size() : Screen::size();
}

glm::ivec4 Camera::pixelRectIn(glm::ivec2 targetPixels) const {
    const glm::vec2 size(targetPixels);
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * size.x;
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * size.y;
    const float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f) * size.x;
    const float y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f) * size.y;
    // Edges are rounded, not sizes, so neighbouring rectangles meet without a gap. On 101 pixels,
    // halves split at 50.5 become 0..51 and 51..101. The minimum of 1 keeps later divisions by
    // width and height valid.
    const auto left = static_cast<int>(std::lround(x0));
    const auto bottom = static_cast<int>(std::lround(y0));
    return {left, bottom, std::max(1, static_cast<int>(std::lround(x1)) - left),
            std::max(1, static_cast<int>(std::lround(y1)) - bottom)};
}

float Camera::aspect() const {
    const glm::ivec4 r = pixelRect();
    return static_cast<float>(r.z) / static_cast<float>(r.w);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const Vector3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix(float aspectRatio) const {
    // A perspective depth range can't start at the eye, so a near plane of 0 becomes 1e-5.
    const float nearPlane = std::max(nearClipPlane, 1e-5f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-4f);
    if (orthographic) {
        // Size 5 at aspect 1.6 gives a view 10 units high and 16 wide.
        const float h = orthographicSize;
        const float w = h * aspectRatio;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    const float fov = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspectRatio, nearPlane, farPlane);
}

std::array<Vector3, 4> Camera::frustumCorners(float distance, float aspectRatio) const {
    // An orthographic cross-section is the same at each distance; a perspective one grows with it,
    // so 90 degrees at distance 10 gives a half height of 10.
    const float halfHeight =
        orthographic ? orthographicSize
                     : std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f) * distance;
    const float halfWidth = halfHeight * aspectRatio;
    const Vector3 eye = transform().position();
    const Quaternion turn = transform().rotation();
    std::array<Vector3, 4> corners;
    int i = 0;
    // y is the outer loop to give the promised corner order; swapping the loops would exchange
    // bottom-right and top-left.
    for (float y : {-1.0f, 1.0f})
        for (float x : {-1.0f, 1.0f})
            corners[static_cast<std::size_t>(i++)] =
                eye + turn * Vector3(x * halfWidth, y * halfHeight, distance);
    return corners;
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1.0f);
    // Distance is taken from view space, since projected depth is remapped by the clip planes.
    const float distance = Vector3(worldToCameraMatrix() * glm::vec4(world, 1.0f)).z;
    // A point behind a perspective camera divides by a negative w: it comes out mirrored, as engines do.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, distance};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Vector3 v = worldToViewportPoint(world);
    const glm::ivec4 r = pixelRect();
    return {r.x + v.x * static_cast<float>(r.z), r.y + v.y * static_cast<float>(r.w), v.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    const glm::ivec4 r = pixelRect();
    const float vx = (screen.x - static_cast<float>(r.x)) / static_cast<float>(r.z);
    const float vy = (screen.y - static_cast<float>(r.y)) / static_cast<float>(r.w);
    const float ndcX = vx * 2.0f - 1.0f;
    const float ndcY = vy * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, screen.z};
    } else {
        const float halfHeight = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
        // Scaled by screen.z because that is depth along forward, not length along the ray. At 90
        // degrees in a square view, the middle of the right edge at depth 10 gives (10, 0, 10).
        local = {ndcX * halfHeight * aspect() * screen.z, ndcY * halfHeight * screen.z, screen.z};
    }
    return transform().position() + transform().rotation() * local;
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    const Vector3 nearPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform().forward()};
    // A second point one unit deeper gives a usable direction even when the near plane is 0 and
    // the first point falls on the eye.
    const Vector3 farPoint = screenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::viewportPointToRay(Vector2 viewport) const {
    const glm::ivec4 r = pixelRect();
    // The rectangle's offset is added here because screenToWorldPoint subtracts it again.
    return screenPointToRay(
        {r.x + viewport.x * static_cast<float>(r.z), r.y + viewport.y * static_cast<float>(r.w)});
}

}  // namespace atelier
