#pragma once
// Messages of the game flow and the levels.
#include "platform/scene/object_ref.h"
#include "platform/trace/trace_fields.h"
#include "shared/GameStateChange.h"

namespace atelier {

class Slider;

// A change of the run's or the level's state; the UI flow, progress accounting and the stage react in turn.
struct Event_GameStateChange {
    GameStateChange _GameStateChange = GameStateChange::InitLoadingScene;
};
ATELIER_MESSAGE(Event_GameStateChange, _GameStateChange)

// The current step's goal is met and the player goes on: next step, or success after the last one.
struct Event_GameProcessNext {};
ATELIER_MESSAGE(Event_GameProcessNext)

// Read the current level's step list and build its first room.
struct Event_AnalyseLevel {};
ATELIER_MESSAGE(Event_AnalyseLevel)

// The player declined the offered VIP level.
struct Event_RemoveVip {};
ATELIER_MESSAGE(Event_RemoveVip)

// The VIP model has left: move the level counter past the declined VIP level.
struct Event_RemoveVipDataChange {};
ATELIER_MESSAGE(Event_RemoveVipDataChange)

// The model has finished walking in; the start screen may show its start button.
struct Event_ShowStartButton {};
ATELIER_MESSAGE(Event_ShowStartButton)

// Load a scene behind the loading screen, moving the screen's slider as it loads.
struct Event_ChangeSceneWithLoading {
    int _SceneIndex = 0;    // build index of the scene to load
    Ref<Slider> _Slider{};  // the loading screen's progress slider
};
ATELIER_MESSAGE(Event_ChangeSceneWithLoading, _SceneIndex, _Slider)

}  // namespace atelier
