#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace atelier {

// Where on the screen the light's picture can reach a mesh. Under a directional light each texel of the
// light's depth picture stands for a column of the world along the light; a surface inside the column over
// a rectangle of the picture is the only surface whose shadows that rectangle can change.

// A rectangle of the light's clip space (x0, y0, x1, y1), and one holding nothing.
using LightRect = glm::vec4;
constexpr LightRect kNoLightRect{1.0f, 1.0f, -1.0f, -1.0f};
inline bool isEmpty(const LightRect& r) { return r.x > r.z || r.y > r.w; }
inline LightRect united(const LightRect& a, const LightRect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return {glm::min(a.x, b.x), glm::min(a.y, b.y), glm::max(a.z, b.z), glm::max(a.w, b.w)};
}

// The part of the light's clip space that the box placed by `model` covers (orthographic light).
LightRect lightRectOf(const Bounds& box, const glm::mat4& model, const glm::mat4& lightViewProjection);

// The pixels (within `viewport`) where the box placed by `model` may show a point that lies in the light's
// column over `rect`: an empty rectangle when it shows none. Conservative: the whole viewport where the part
// in the column reaches behind the camera.
RectInt screenRectInLightColumn(const Bounds& box, const glm::mat4& model, const LightRect& rect,
                                const glm::mat4& lightViewProjection, const glm::mat4& viewProjection,
                                const RectInt& viewport);

// The pixels (within `viewport`) the box placed by `model` may cover: the whole viewport where it reaches
// behind the camera.
RectInt screenRectOf(const Bounds& box, const glm::mat4& model, const glm::mat4& viewProjection,
                     const RectInt& viewport);

}  // namespace atelier
