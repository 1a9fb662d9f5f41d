#include "platform/render/view_culling.h"

#include <array>

namespace atelier {

bool outsideClipVolume(const glm::mat4& viewProjection, const glm::mat4& model, const Bounds& box,
                       float margin) {
    const glm::mat4 toClip = viewProjection * model;
    const float side = 1.0f + margin;
    // One bit per side of the clip volume a corner is outside of; the box is out when all corners share one.
    unsigned shared = 0x3f;
    for (int i = 0; i < 8 && shared != 0; ++i) {
        const glm::vec4 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                               (i & 4) ? box.max.z : box.min.z, 1.0f);
        const glm::vec4 c = toClip * corner;
        const float w = c.w * side;
        unsigned out = 0;
        if (c.x < -w) out |= 1u;
        if (c.x > w) out |= 2u;
        if (c.y < -w) out |= 4u;
        if (c.y > w) out |= 8u;
        if (c.z < -c.w) out |= 16u;
        if (c.z > c.w) out |= 32u;
        shared &= out;
    }
    return shared != 0;
}

}  // namespace atelier
