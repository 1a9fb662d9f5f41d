#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/resources/resource_loader.h"
#include "platform/routine/routine.h"
#include "platform/routine/running_routines.h"
#include "platform/scene/object_ref.h"
#include "platform/time/pending_timers.h"

namespace atelier {

class AudioService;
class EventBus;
class Module_DataSave;
class PanelManager;
class RandomSource;
class RoutineRunner;
class Scene;
class TimerScheduler;
class Transform;
class UIEffectPanel;
struct Event_Effect_Unlock;

// The play scene's feedback effects: the praise words when a step is cleared (with their sound and a
// Success haptic), the level-success burst, the cutting sparks and the unlock sparkle.
class Module_Effect : public IInitializable, public IDisposable {
  public:
    enum class EffectType { Words = 0, Success = 1, Scissor = 2 };

    struct Services {
        EventBus& bus;
        RoutineRunner& routines;
        TimerScheduler& timers;
        PanelManager& panels;
        AudioService& audio;
        RandomSource& random;
        Scene& scene;
        Resources& resources;
    };

    // `effects`: the root under which world-space effects are placed.
    Module_Effect(const Services& services, Module_DataSave& dataSave, Ref<Transform> effects);
    ~Module_Effect() override;

    void Initialize() override;
    void Dispose() override;

    // Words: starts the words after `invokeTime` seconds and returns none. Success, Scissor: the new effect's
    // transform (none if it could not be made). Any other value: none.
    Transform* Create(EffectType effectType, float invokeTime);
    // Whether praise words asked for are still waiting for their delay or on show. Words whose routine was
    // cancelled (with the service or with the routine runner) are over like words that ran their time.
    bool IsWordsPlaying() const;

  private:
    Routine WordsIE(float delay);
    Transform* CreateSuccess();
    Transform* CreateScissor();
    void OnEffectUnlock(const Event_Effect_Unlock& message);
    UIEffectPanel* EffectPanel() const;
    Transform& SparkleParent(UIEffectPanel& effectPanel) const;
    void Run(Routine routine);

    Services _services;
    Module_DataSave& _dataSave;
    Ref<Transform> _effects;
    ResourceLoader _effectLoader;
    ResourceLoader _audioLoader;
    std::string m_stepClearAudio;  // the clip's name, known once the first words played
    CompositeDisposable _subscriptions;
    // Started routines and removal timers run to their end whoever asked for them; they are released
    // only with the service.
    RunningRoutines _running;
    PendingTimers _timers;
};

}  // namespace atelier
