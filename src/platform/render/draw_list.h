#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/math/color.h"
#include "platform/render/cpu_texture.h"

namespace atelier {

// A rectangle of the canvas that clips what is drawn: a pixel is drawn when its centre lies in
// [x0, x1) x [y0, y1). The default clips nothing.
struct ClipRect {
    float x0 = -std::numeric_limits<float>::infinity();
    float y0 = -std::numeric_limits<float>::infinity();
    float x1 = std::numeric_limits<float>::infinity();
    float y1 = std::numeric_limits<float>::infinity();

    bool operator==(const ClipRect&) const = default;
    ClipRect intersect(const ClipRect& other) const;
};

// One quad of the overlay in canvas units (origin bottom-left, y up): corners in the order bottom-left,
// bottom-right, top-right, top-left (any convex quad; drawn as the triangles 0-1-2 and 0-2-3). Texture
// coordinates have (0, 0) at the top-left of the texture. Without a texture the quad is flat colour; with
// one, the colour tints it.
struct DrawQuad {
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)};
    Color color;
    std::uint64_t texture = 0;  // a CpuTexture id held by the list, 0 for none
    ClipRect clip;
};

// What the UI draws over the stage, in order, in units of the 720-wide reference canvas. The list keeps the
// textures its quads use alive until it is cleared.
struct DrawList {
    std::vector<DrawQuad> quads;
    std::map<std::uint64_t, std::shared_ptr<const CpuTexture>> textures;

    void clear() {
        quads.clear();
        textures.clear();
    }
    bool empty() const { return quads.empty(); }

    // A flat axis-aligned rectangle; one without area (or with NaN in it) draws nothing.
    void add(float x, float y, float width, float height, Color color) {
        if (!(width > 0.0f) || !(height > 0.0f)) return;
        DrawQuad quad;
        quad.corners = {glm::vec2(x, y), glm::vec2(x + width, y), glm::vec2(x + width, y + height),
                        glm::vec2(x, y + height)};
        quad.color = color;
        quads.push_back(quad);
    }
    // A quad drawn with `texture` (none: flat colour).
    void add(DrawQuad quad, const std::shared_ptr<const CpuTexture>& texture) {
        quad.texture = 0;
        if (texture) {
            quad.texture = texture->id();
            textures.emplace(quad.texture, texture);
        }
        quads.push_back(quad);
    }
    const CpuTexture* texture(std::uint64_t id) const {
        auto it = textures.find(id);
        return it == textures.end() ? nullptr : it->second.get();
    }
};

inline ClipRect ClipRect::intersect(const ClipRect& other) const {
    ClipRect r;
    r.x0 = x0 > other.x0 ? x0 : other.x0;
    r.y0 = y0 > other.y0 ? y0 : other.y0;
    r.x1 = x1 < other.x1 ? x1 : other.x1;
    r.y1 = y1 < other.y1 ? y1 : other.y1;
    return r;
}

}  // namespace atelier
