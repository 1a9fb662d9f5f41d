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

// Cuts a filled element's quad to the fill amount along `axis`, growing from the origin side.
void cutToFill(glm::vec2& lo, glm::vec2& hi, int axis, int origin, float amount) {
    const float length = (hi[axis] - lo[axis]) * amount;
    if (origin == 0)
        hi[axis] = lo[axis] + length;
    else
        lo[axis] = hi[axis] - length;
}

// The picture's part of a filled quad. v grows downwards, so filling from the bottom keeps the lower part of
// the picture (the high v side).
void cutUvToFill(glm::vec2& uvLo, glm::vec2& uvHi, int axis, int origin, float amount) {
    const float length = (uvHi[axis] - uvLo[axis]) * amount;
    const bool fromLow = axis == 0 ? origin == 0 : origin != 0;
    if (fromLow)
        uvHi[axis] = uvLo[axis] + length;
    else
        uvLo[axis] = uvHi[axis] - length;
}

// Narrows [lo, hi] to the sprite's aspect ratio, placed within the element by its pivot.
void fitAspect(glm::vec2& lo, glm::vec2& hi, glm::vec2 spriteSize, glm::vec2 pivot) {
    const float want = spriteSize.x / spriteSize.y;
    const glm::vec2 size = hi - lo;
    if (size.y > 0.0f && size.x / size.y > want) {
        const float w = size.y * want;
        lo.x += (size.x - w) * pivot.x;
        hi.x = lo.x + w;
    } else if (want > 0.0f) {
        const float h = size.x / want;
        lo.y += (size.y - h) * pivot.y;
        hi.y = lo.y + h;
    }
}

// Nine quads: the corners keep their size, the edges and the middle stretch.
void drawSliced(const GraphicContext& context, glm::vec2 lo, glm::vec2 hi, const Sprite& sprite,
                Color color) {
    float xs[4], ys[4], us[4], vs[4];
    sliceAxis(lo.x, hi.x, sprite.border.x, sprite.border.z, xs);
    sliceAxis(lo.y, hi.y, sprite.border.y, sprite.border.w, ys);
    const glm::vec2 uvPerPixel = (sprite.uvMax - sprite.uvMin) / sprite.size;
    us[0] = sprite.uvMin.x;
    us[1] = sprite.uvMin.x + sprite.border.x * uvPerPixel.x;
    us[2] = sprite.uvMax.x - sprite.border.z * uvPerPixel.x;
    us[3] = sprite.uvMax.x;
    // v grows downwards: the bottom row of the element samples the bottom of the sprite (uvMax.y).
    vs[0] = sprite.uvMax.y;
    vs[1] = sprite.uvMax.y - sprite.border.y * uvPerPixel.y;
    vs[2] = sprite.uvMin.y + sprite.border.w * uvPerPixel.y;
    vs[3] = sprite.uvMin.y;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            context.addRect({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y + 1]}, {us[x + 1], vs[y]},
                            color, sprite.texture);
}

}  // namespace

void Image::draw(const GraphicContext& context, const RectTransform& rectTransform) const {
    const UIRect r = rectTransform.rect();
    glm::vec2 lo = r.min;
    glm::vec2 hi = r.max();
    const int fillAxis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (!sprite) {
        // A plain block (filled blocks shrink as pictures do).
        if (type == Type::Filled) cutToFill(lo, hi, fillAxis, fillOrigin, amount);
        context.addRect(lo, hi, {0, 0}, {1, 1}, color, nullptr);
        return;
    }
    if (sprite->empty()) return;
    if (preserveAspect && type != Type::Sliced) fitAspect(lo, hi, sprite->size, rectTransform.pivot);

    const glm::vec4& border = sprite->border;
    if (type == Type::Sliced && (border.x + border.y + border.z + border.w) > 0) {
        drawSliced(context, lo, hi, *sprite, color);
        return;
    }
    glm::vec2 uvLo = sprite->uvMin;
    glm::vec2 uvHi = sprite->uvMax;
    if (type == Type::Filled) {
        cutToFill(lo, hi, fillAxis, fillOrigin, amount);
        cutUvToFill(uvLo, uvHi, fillAxis, fillOrigin, amount);
    }
    context.addRect(lo, hi, uvLo, uvHi, color, sprite->texture);
}

}  // namespace atelier
