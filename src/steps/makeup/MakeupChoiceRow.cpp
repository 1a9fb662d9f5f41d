/*
 * Rebuilds the row's buttons one after another, matching needs to children by index. Each button
 * gets its sticker and frame sprite first, and loses its own Image a frame later. Objects can
 * vanish during a wait, so they are held as Refs and checked again after each one.
 */
#include "steps/makeup/MakeupChoiceRow.h"

#include <fmt/format.h>

#include "platform/random/random_source.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"

namespace atelier {

Routine MakeupChoiceRow::Present(const ChoiceRowContext& context) const {
    Ref<RectTransform> rowRef = context.row;
    const int n = static_cast<int>(context.needs.size());
    for (int i = 0; i < n; ++i) {
        // A row with fewer children than needs ends the routine here; children beyond the needs
        // are left as they were.
        if (!rowRef || static_cast<std::size_t>(i) >= rowRef->transform().childCount()) co_return;
        Ref<GameObject> button(rowRef->transform().child(static_cast<std::size_t>(i)).gameObject());
        // The picture is the button's first child at this point, so it has to be fetched before
        // the frame is moved to index 0 below.
        Ref<GameObject> picture(button->transform().child(0).gameObject());
        if (RawImage* raw = picture->getComponent<RawImage>()) {
            // The RawImage gets a frame to go before an Image is put on the same object.
            picture->destroyComponent(*raw);
            co_await nextFrame();
            if (!picture || !button) co_return;
        }
        Image* sticker = picture->getComponent<Image>();
        if (!sticker) sticker = &picture->addComponent<Image>();
        sticker->sprite =
            context.atlas.GetSprite(fmt::format("Makeup_{}", context.needs[static_cast<std::size_t>(i)]));
        sticker->SetNativeSize();
        sticker->raycastTarget = false;
        picture->transform().setLocalScale(Vector3(0.7f));
        Ref<GameObject> frameObject;
        if (Image* frame = ChoiceFrameOf(button->transform())) {
            frame->sprite = context.atlas.GetSprite(fmt::format("装饰框_{}", context.random.range(1, 4)));
            frameObject = Ref<GameObject>(frame->gameObject());
        }
        co_await nextFrame();
        if (!button) co_return;
        // Siblings are drawn in order, so first place puts the frame behind the sticker.
        if (frameObject) frameObject->transform().setSiblingIndex(0);
        if (Image* own = button->getComponent<Image>()) button->destroyComponent(*own);
    }
}

}  // namespace atelier
