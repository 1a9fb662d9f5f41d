/*
 * Draws one quad over the element's rectangle, handing a null texture to addRect() unchanged.
 */
#include "platform/ui/raw_image.h"

#include "platform/ui/rect_transform.h"

namespace atelier {

void RawImage::draw(const GraphicContext& context, const RectTransform& rect) const {
    const UIRect r = rect.rect();
    context.addRect(r.min, r.max(), uvMin, uvMax, color, texture);
}

}  // namespace atelier
