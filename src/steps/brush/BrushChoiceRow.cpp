/*
 * Fills the pattern buttons of a choice row from the step's needs, then announces button 0 as
 * clicked. Button i belongs to needs[i], so the row must have at least as many children as there
 * are needs. Nothing is awaited on the way.
 */
#include "steps/brush/BrushChoiceRow.h"

#include <fmt/format.h>

#include "platform/core/event_bus.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/resources/resource_loader.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "shared/events/StepEvents.h"

namespace atelier {

Routine BrushChoiceRow::Present(const ChoiceRowContext& context) const {
    Transform& row = context.row->transform();
    for (std::size_t i = 0; i < context.needs.size(); ++i) {
        GameObject& button = row.child(i).gameObject();
        if (RawImage* picture = button.transform().child(0).gameObject().getComponent<RawImage>()) {
            std::shared_ptr<Material> material =
                context.loader.loadMaterial(fmt::format("Mat_Brush_{}", context.needs[i]));
            // A missing material or texture leaves the picture without a texture, and the row goes
            // on.
            std::shared_ptr<Texture> texture = material ? material->mainTexture() : nullptr;
            picture->texture = texture ? toCpuTexture(*texture) : nullptr;
            picture->color = Color::white();
        }
        // Added once, so presenting the same buttons again does not stack a second card.
        if (!button.getComponent<Image>()) {
            Image& card = button.addComponent<Image>();
            card.sprite = context.atlas.GetSprite("ChooseCard");
            card.type = Image::Type::Sliced;
        }
    }
    context.bus.publish(Event_ChooseButtonClick{0});
    co_return;
}

}  // namespace atelier
