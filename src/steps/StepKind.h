#pragma once
#include <memory>

#include "level/PlayProcessState.h"
#include "level/PlayProcessStates.h"
#include "level/StepConstructions.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/object_ref.h"
#include "screens/ChoiceRow.h"
#include "steps/StepBot.h"

namespace atelier {

class AudioService;
class FrameClock;
class LevelFacade;
class RoutineRunner;
class TimerScheduler;
class Transform;
struct Module_LayerIndex;
class ModelFacade;
class Module_DataInGame;
class Module_Effect;
class PhysicsWorld;
class PlayerInputState;
class Resources;
class Scene;
class TimeLineFacade;
class TweenManager;

// The play scene's services, as the step kinds' states and constructions are given them.
struct StepServices {
    EventBus& bus;
    Scene& scene;
    Resources& resources;
    TweenManager& tweens;
    PhysicsWorld& physics;
    LevelFacade& levelFacade;
    ModelFacade& modelFacade;
    Module_DataInGame& dataInGame;
    PlayerInputState& input;
    Module_Effect& effect;
    Ref<Camera> mainCamera;
    TimerScheduler& timers;
    RoutineRunner& routines;
    AudioService& audio;
    const FrameClock& clock;
    TimeLineFacade& timeLineFacade;
    const Module_LayerIndex& layers;
    // The stage objects the held tools and the cutting swings use.
    Ref<Transform> controlObjs;  // the holder of the hand-held tools
    Ref<CameraBrain> brain;
    Ref<VirtualCamera> tempCamera;
    Ref<Transform> tempParent;
    Ref<Transform> tempCameraParent;
    Ref<Transform> virtualCameras;
};

// Everything of one step kind that is not data (the data is its row of the step table): its state's
// factory, its branch of level construction, its row of choices on the playing screen and the bot's way of
// playing it. Each step folder has one, made with its settings record; a part it lacks is none.
class StepKind {
  public:
    virtual ~StepKind() = default;
    virtual PlayProcessStates Kind() const = 0;
    // The factory of its state for the play scene; none: the step machine refuses the kind.
    virtual std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices&) const {
        return nullptr;
    }
    // How level construction sets it up and starts it; none: it cannot be built yet (logged).
    virtual std::unique_ptr<IStepConstruction> MakeConstruction(const StepServices&) const { return nullptr; }
    virtual const IChoiceRowPresenter* ChoiceRow() const { return nullptr; }
    virtual const IStepBot* Bot() const { return nullptr; }
};

}  // namespace atelier
