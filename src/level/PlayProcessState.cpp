/*
 * Lets steps address the playing screen through bus messages alone, without holding the screen.
 */
#include "level/PlayProcessState.h"

#include "platform/core/event_bus.h"
#include "shared/events/StepEvents.h"

namespace atelier {

void PlayProcessState::SetTitle(const std::string& title) {
    Event_ChangeTitle message;
    message.Title = title;
    _bus.publish(message);
}

void PlayProcessState::M_showTutorials(glm::vec3 startPoint, glm::vec3 endPoint) {
    Event_OpenTutorialsPanel message;
    message.m_StartPointWorld = startPoint;
    message.m_EndPointWorld = endPoint;
    _bus.publish(message);
}

void PlayProcessState::M_closeTutorials() {
    if (m_isTutorialsClosed) return;
    // Set before publishing, so a listener that calls back into this method does not send the
    // message twice.
    m_isTutorialsClosed = true;
    _bus.publish(Event_CloseTutorialsPanel{});
}

}  // namespace atelier
