#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/resources/resource_loader.h"
#include "platform/routine/routine.h"
#include "platform/routine/running_routines.h"
#include "platform/scene/object_ref.h"
#include "platform/time/pending_timers.h"
#include "shared/GameStateChange.h"
#include "shared/records/ModelAnimatorStates.h"
#include "shared/records/ModelIndex.h"

namespace atelier {

class EventBus;
class LevelCreate;
class LevelFacade;
class LevelManager;
class ModelFacade;
class ModelView;
class Module_Controller;
class Module_DataInGame;
class Module_Effect;
class Module_Light;
class Module_SpecialEvent;
class RandomSource;
class RoutineRunner;
class Scene;
class TimerScheduler;
class Transform;
class TweenManager;
struct GameMainSettings;

// The director of the 3D stage. It follows the game state and the step counter: walks the level's model in
// and out, puts the play process into Changing between steps and has each step built, moves the model's
// parent between the shop and the play height, switches the cameras and plays the success burst, and runs
// the end of a level: the automatic furniture panel after a big level, the salesman's visit, the VIP model
// and a declined VIP level. Every sequence is a routine with fixed waits; once started it runs to its end
// (only the first entrance of the run belongs to the director's disposable collection).
class Module_StageActing : public IInitializable, public IDisposable {
  public:
    // The shop's walk: models come in from x = -3, stand at 0 and leave to x = 3.
    static constexpr float kEnterX = -3.0f;
    static constexpr float kExitX = 3.0f;
    static constexpr const char* kVipMoneyEffect = "Effect_VipMoney";

    struct Services {
        EventBus& bus;
        RoutineRunner& routines;
        TimerScheduler& timers;
        TweenManager& tweens;
        RandomSource& random;
        Scene& scene;
        Resources& resources;
    };

    Module_StageActing(const Services& services, LevelManager& levelManager, LevelCreate& levelCreate,
                       ModelFacade& modelFacade, Module_DataInGame& dataInGame, Module_Controller& controller,
                       Module_Effect& effect, const GameMainSettings& gameMainSettings, Module_Light& light,
                       LevelFacade& levelFacade, const Module_SpecialEvent& specialEvent,
                       Ref<Transform> modelParent);
    ~Module_StageActing() override;

    void Initialize() override;
    void Dispose() override;

    // The salesman of the models-take visit, in the salesman's slot.
    static ModelIndex SalesmanModelIndex();

  private:
    void OnGameStateChange(GameStateChange state);
    void InitMainScene();
    void NextModel();
    void OnFurniturePanelClosed();
    void OnSalesmanEnter();
    void OnSalesmanOut();
    // Decides what follows a level's end: the salesman's visit when one is due, else the next model.
    void JudgeSalesman();

    Routine ModelEnterIE(int slot);
    Routine ModelExitIE(bool happy);
    Routine SalesmanExitIE();
    Routine WalkAwayIE(Ref<ModelView> view);
    Routine StartIE();
    Routine StepChangeIE(int step);
    Routine SuccessIE();
    Routine NextLevelPart1IE();
    Routine RemoveVipIE();

    void SetModelParentHeight(float y);
    void PublishAnimator(ModelAnimatorStates state, float value);
    float RandomVariant();
    void PlaySuccessEffect(bool play);
    void DestroyView(const Ref<ModelView>& view);
    // Runs a routine to its end; the director keeps it only while it runs.
    void Run(Routine routine);
    void After(double seconds, std::function<void()> action);

    Services _services;
    LevelManager& _levelManager;
    LevelCreate& _levelCreate;
    ModelFacade& _modelFacade;
    Module_DataInGame& _dataInGame;
    Module_Controller& _controller;
    Module_Effect& _effect;
    const GameMainSettings& _gameMainSettings;
    Module_Light& _light;
    LevelFacade& _levelFacade;
    const Module_SpecialEvent& _specialEvent;
    Ref<Transform> m_modelParent;

    // Holds the run's first model entrance; cleared when the main scene starts.
    CompositeDisposable _disposable;
    CompositeDisposable _subscriptions;
    // The level-success burst, made at the first success and played again at every later one.
    Ref<Transform> _successEffect;
    ResourceLoader _resourceLoader;
    // The started routines, kept while they run.
    RunningRoutines _running;
    PendingTimers _timers;
};

}  // namespace atelier
