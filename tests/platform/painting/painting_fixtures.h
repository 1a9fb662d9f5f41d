#pragma once
#include <memory>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace atelier::testing {

// Two unit squares side by side in the x-y plane (x from 0 to 2), sharing the edge x = 1, laid out as two
// islands far apart in the texture: the left square on u 0.05..0.45, the right on u 0.55..0.95. A seam
// therefore runs along x = 1.
inline std::shared_ptr<Mesh> twoIslandStrip() {
    auto mesh = std::make_shared<Mesh>("two islands");
    auto square = [&](float x0, float u0) {
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(),
                               {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0 + 1, 1, 0}, {x0, 1, 0}});
        mesh->uvs.insert(mesh->uvs.end(), {{u0, 0.05f}, {u0 + 0.4f, 0.05f}, {u0 + 0.4f, 0.95f}, {u0, 0.95f}});
        mesh->indices.insert(mesh->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    };
    square(0.0f, 0.05f);
    square(1.0f, 0.55f);
    return mesh;
}

inline Color texelAtUv(const Texture& texture, float u, float v) {
    return texture.getPixel(static_cast<int>(u * texture.width()), static_cast<int>(v * texture.height()));
}

}  // namespace atelier::testing
