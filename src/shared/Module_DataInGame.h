#pragma once
#include "platform/core/reactive_property.h"
#include "platform/ui/sprite.h"

namespace atelier {

class EventBus;
class ISavedLevelCounter;

// The run-wide values of the game. They live for the whole run and are not saved.
class Module_DataInGame {
  public:
    Module_DataInGame(EventBus& bus, const ISavedLevelCounter& savedLevel);

    // 1-based number of the step being played; 0 before the start button.
    ReactiveProperty<int> Step{0};
    // The current step's goal is met and the player may go on.
    ReactiveProperty<bool> StepComplete{false};
    // Base coins paid for finishing a level.
    ReactiveProperty<int> SuccessCoin{100};
    // The current or offered next level is a VIP level.
    ReactiveProperty<bool> IsVip{false};
    // Progress of the current step as the playing screen shows it.
    ReactiveProperty<int> Process{-10};
    // Armed when the big-level reward opens for a completed big level; read and cleared by the stage.
    bool m_ShouldAutoOpenFurniturePanel = false;

    // Keeps an unlocked object's picture until it is fetched.
    void M_SetUnlockMessage(SpritePtr picture);
    // Announces a kept unlock once (Event_UnlockSuccess), then forgets it.
    void M_GetUnlockMessage();
    // The level after every fifth regular level is offered as a VIP level.
    void JudgeVip();

    bool HasPendingUnlockMessage() const { return m_HasUnlockMessage; }

  private:
    EventBus& _bus;
    const ISavedLevelCounter& _savedLevel;
    bool m_HasUnlockMessage = false;
    SpritePtr m_UnlockSprite;
};

}  // namespace atelier
