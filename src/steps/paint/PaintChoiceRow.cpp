/*
 * Turns the row's buttons into colour swatches, one per need, and then picks the first by
 * publishing the same event a tap would. The need's number is looked up in the level's colours.
 */
#include "steps/paint/PaintChoiceRow.h"

#include <spdlog/spdlog.h>

#include "level/LevelFacade.h"
#include "level/config/HtmlColor.h"
#include "platform/core/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "shared/events/StepEvents.h"

namespace atelier {

Routine PaintChoiceRow::Present(const ChoiceRowContext& context) const {
    Transform& row = context.row->transform();
    const std::map<int, std::string>& colours = context.levelFacade.Colors();
    for (std::size_t i = 0; i < context.needs.size(); ++i) {
        // The row must already hold a button for each need, with the picture as its first child.
        GameObject& button = row.child(i).gameObject();
        if (RawImage* picture = button.transform().child(0).gameObject().getComponent<RawImage>()) {
            const auto colour = colours.find(context.needs[i]);
            // The end check comes first, so a missing entry is not dereferenced; missing and
            // unparsable colours both fall back to grey.
            const auto parsed = colour == colours.end() ? std::nullopt : ParseHtmlColor("#" + colour->second);
            if (!parsed)
                spdlog::warn("{}: paint colour {} is not in the level document", context.panelName,
                             context.needs[i]);
            picture->color = parsed.value_or(Color::fromBytes(200, 200, 200));
            picture->texture.reset();
        }
        if (Image* own = button.getComponent<Image>()) button.destroyComponent(*own);
    }
    // Sent after the loop, once the swatches are coloured.
    context.bus.publish(Event_ChooseButtonClick{0});
    co_return;
}

}  // namespace atelier
