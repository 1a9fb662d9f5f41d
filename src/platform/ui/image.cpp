#include "platform/ui/image.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace atelier {

void Image::SetNativeSize() {
    if (!sprite || sprite->empty() || !isAttached()) return;
    if (auto* rect = gameObject().getComponent<RectTransform>()) rect->setSize(sprite->size);
}

glm::vec2 Image::preferredSize() const {
    return sprite && !sprite->empty() ? sprite->size : glm::vec2(0.0f);
}

namespace {

// Splits [lo, hi] at the sprite's borders, shrinking them evenly when the element is smaller than both.
void sliceAxis(float lo, float hi, float borderLo, float borderHi, float out[4]) {
    const float span = hi - lo;
    float scale = 1.0f;
    if (borderLo + borderHi > span && borderLo + borderHi > 0.0f) scale = span / (borderLo + borderHi);
    out[0] = lo;
    out[1] = lo + borderLo * scale;
    out[2] = hi - borderHi * scale;
    out[3] = hi;
}

}  // namespace

void Image::draw(const GraphicContext& context, const RectTransform& rectTransform) const {
    const UIRect r = rectTransform.rect();
    glm::vec2 lo = r.min;
    glm::vec2 hi = r.max();
    if (!sprite) {
        // A plain block (filled blocks shrink as pictures do).
        if (type == Type::Filled) {
            const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
            const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
            if (fillOrigin == 0)
                hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * amount;
            else
                lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * amount;
        }
        context.addRect(lo, hi, {0, 0}, {1, 1}, color, nullptr);
        return;
    }
    if (sprite->empty()) return;
    glm::vec2 uvLo = sprite->uvMin;
    glm::vec2 uvHi = sprite->uvMax;

    if (preserveAspect && type != Type::Sliced) {
        const float want = sprite->size.x / sprite->size.y;
        const glm::vec2 size = hi - lo;
        if (size.y > 0.0f && size.x / size.y > want) {
            const float w = size.y * want;
            lo.x += (size.x - w) * rectTransform.pivot.x;
            hi.x = lo.x + w;
        } else if (want > 0.0f) {
            const float h = size.x / want;
            lo.y += (size.y - h) * rectTransform.pivot.y;
            hi.y = lo.y + h;
        }
    }

    if (type == Type::Sliced &&
        (sprite->border.x + sprite->border.y + sprite->border.z + sprite->border.w) > 0) {
        float xs[4], ys[4], us[4], vs[4];
        sliceAxis(lo.x, hi.x, sprite->border.x, sprite->border.z, xs);
        sliceAxis(lo.y, hi.y, sprite->border.y, sprite->border.w, ys);
        const glm::vec2 uvPerPixel = (sprite->uvMax - sprite->uvMin) / sprite->size;
        us[0] = sprite->uvMin.x;
        us[1] = sprite->uvMin.x + sprite->border.x * uvPerPixel.x;
        us[2] = sprite->uvMax.x - sprite->border.z * uvPerPixel.x;
        us[3] = sprite->uvMax.x;
        // v grows downwards: the bottom row of the element samples the bottom of the sprite (uvMax.y).
        vs[0] = sprite->uvMax.y;
        vs[1] = sprite->uvMax.y - sprite->border.y * uvPerPixel.y;
        vs[2] = sprite->uvMin.y + sprite->border.w * uvPerPixel.y;
        vs[3] = sprite->uvMin.y;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                context.addRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y + 1]},
                                {us[x + 1], vs[y]}, color, sprite->texture);
        return;
    }

    if (type == Type::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fillMethod == FillMethod::Horizontal) {
            const float w = (hi.x - lo.x) * amount;
            const float du = (uvHi.x - uvLo.x) * amount;
            if (fillOrigin == 0) {
                hi.x = lo.x + w;
                uvHi.x = uvLo.x + du;
            } else {
                lo.x = hi.x - w;
                uvLo.x = uvHi.x - du;
            }
        } else {
            const float h = (hi.y - lo.y) * amount;
            const float dv = (uvHi.y - uvLo.y) * amount;
            if (fillOrigin == 0) {  // from the bottom: keep the lower part of the picture
                hi.y = lo.y + h;
                uvLo.y = uvHi.y - dv;
            } else {
                lo.y = hi.y - h;
                uvHi.y = uvLo.y + dv;
            }
        }
    }
    context.addRect(lo, hi, uvLo, uvHi, color, sprite->texture);
}

}  // namespace atelier
