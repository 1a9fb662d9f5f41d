/*
 * Turns a click on a choice button into a bus message carrying its place in the row, followed by
 * the button sound.
 */
#include "screens/ChooseButtonClick.h"

#include "platform/audio/audio_service.h"
#include "platform/core/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "screens/ButtonSound.h"
#include "shared/events/StepEvents.h"

namespace atelier {

void ChooseButtonClick::Bind(EventBus& bus, AudioService& audio) {
    // Dropping the old subscription first keeps a rebound button from reporting each click twice.
    _click.dispose();
    Button* button = gameObject().getComponentInChildren<Button>(true);
    if (!button) return;
    GameObject* self = &gameObject();
    _click = button->onClick().subscribe([&bus, &audio, self](UIClick) {
        Event_ChooseButtonClick message;
        // Read at the click, not when binding, since the place can change as the row is rebuilt.
        message._index = static_cast<int>(self->transform().siblingIndex());
        bus.publish(message);
        (void)audio.play(kButtonSound);
    });
}

}  // namespace atelier
