#include "shared/Module_DataInGame.h"

#include "platform/core/event_bus.h"
#include "shared/ISavedLevelCounter.h"
#include "shared/events/MetaEvents.h"

namespace atelier {

Module_DataInGame::Module_DataInGame(EventBus& bus, const ISavedLevelCounter& savedLevel)
    : _bus(bus), _savedLevel(savedLevel) {}

void Module_DataInGame::M_SetUnlockMessage(SpritePtr picture) {
    m_UnlockSprite = std::move(picture);
    m_HasUnlockMessage = true;
}

void Module_DataInGame::M_GetUnlockMessage() {
    if (!m_HasUnlockMessage) return;
    Event_UnlockSuccess message;
    message.m_UnlockedSprite = m_UnlockSprite;
    // Forget it before announcing, so that a handler asking again does not announce it twice.
    m_UnlockSprite.reset();
    m_HasUnlockMessage = false;
    _bus.publish(message);
}

void Module_DataInGame::JudgeVip() {
    const int level = _savedLevel.SavedLevel();
    IsVip.set(level >= 5 && level % 5 == 0);
}

}  // namespace atelier
