#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/math/color.h"
#include "platform/math/vector_math.h"
#include "platform/render/render_texture.h"
#include "platform/scene/component.h"

namespace atelier {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags {
    SolidColor,  // clear colour and depth
    Depth,       // keep what earlier cameras drew, clear depth
    Nothing,
};

// Sees the scene from its transform, looking along local +z with +y up. Screen points are pixels of the
// camera's pixel rectangle (its viewport rect of the screen, or of its target texture), origin bottom-left;
// the z of a screen point is the distance in front of the camera along its forward axis.
class Camera : public ComponentOf<Camera> {
  public:
    using KindAs = Camera;
    static constexpr bool kListedByScene = true;
    ComponentKind componentKind() const override { return componentKindOf<Camera>(); }
    bool listedByScene() const override { return true; }
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.98f, 0.89f, 0.92f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn, bit n for layer n
    float depth = 0.0f;                       // screen cameras draw in increasing depth
    // None: draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    // The part of the screen or target drawn to, as fractions: x, y, width, height.
    glm::vec4 rect{0, 0, 1, 1};

    // Size of what the camera draws into: its target texture, else the screen.
    glm::ivec2 targetSize() const;
    // Its rectangle in pixels of that target: x, y, width, height.
    glm::ivec4 pixelRect() const { return pixelRectIn(targetSize()); }
    // The same for a target of the given size (the renderer uses the size it really draws into).
    glm::ivec4 pixelRectIn(glm::ivec2 size) const;
    float aspect() const;

    // Left-handed view (camera space: +x right, +y up, +z forward) and projection (GL depth -1..1).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const { return projectionMatrix(aspect()); }
    glm::mat4 projectionMatrix(float aspectRatio) const;
    // The world corners of the view's cross-section `distance` in front (bottom-left, bottom-right,
    // top-left, top-right).
    std::array<Vector3, 4> frustumCorners(float distance, float aspectRatio) const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // World point to (pixel x, pixel y, distance in front of the camera).
    Vector3 worldToScreenPoint(Vector3 world) const;
    // (pixel x, pixel y, distance in front) to a world point.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel (parallel to forward for an orthographic camera).
    Ray screenPointToRay(Vector2 screen) const;
    // The same with viewport coordinates (0..1 across the camera's rectangle).
    Vector3 worldToViewportPoint(Vector3 world) const;
    Ray viewportPointToRay(Vector2 viewport) const;
};

}  // namespace atelier
