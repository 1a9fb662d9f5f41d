/*
 * Moves the run through its level by messages: an analysis request goes out first, and each later
 * advance request raises the step number or publishes success. The step number and its limit,
 * AllStep, are both reached through LevelFacade.
 */
#include "level/LevelManager.h"

#include "level/LevelFacade.h"
#include "platform/core/event_bus.h"
#include "platform/time/timer_scheduler.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {

void LevelManager::Initialize() {
    _bus.subscribe<Event_GameProcessNext>([this](const Event_GameProcessNext&) { StepAdd(); }) |
        addTo(_disposable);
    _timers.nextFrame([this] { _bus.publish(Event_AnalyseLevel{}); }) | addTo(_disposable);
}

void LevelManager::CreateLevelModel(bool vip) {
    const CharacterLook look = _levelFacade.M_CharacterConfigUseLevelOffset(0, vip);
    Event_Res_CreateModel message;
    message.m_ModelIndex.m_ClothIndex = _levelFacade.M_LevelConfigUseLevelOffset(0, vip).ClothIndex;
    message.m_ModelIndex.m_BodySkinIndex = look.skin;
    // Face and body take the same skin number, so their tones match.
    message.m_ModelIndex.m_FaceSkinIndex = look.skin;
    message.m_ModelIndex.m_HairIndex = look.hair;
    message.m_ModelIndex.m_EyesIndex = look.eyes;
    _bus.publish(message);
    _bus.publish(Event_Res_CreatePreModelEnter{});
}

void LevelManager::GameStart() {
    _levelFacade.SetNowStep(1);
}

void LevelManager::StepAdd() {
    // With AllStep at 3, a request at step 2 sets 3; one at step 3 publishes success and leaves
    // the number alone.
    if (_levelFacade.NowStep() < _levelFacade.AllStep) {
        _levelFacade.SetNowStep(_levelFacade.NowStep() + 1);
        return;
    }
    Event_GameStateChange message;
    message._GameStateChange = GameStateChange::Success;
    _bus.publish(message);
}

}  // namespace atelier
