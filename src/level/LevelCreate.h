#pragma once
#include <string>
#include <vector>

#include "level/RoomFacade.h"
#include "level/StepConstructions.h"
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class EventBus;
class LevelFacade;
struct StepRow;
class ModelFacade;
class Module_Controller;
class Scene;
class Transform;

// Turns the current level's step list into objects on the stage: analyses a level when it is due, picks
// its room, and builds and starts each step when the stage director asks for it.
class LevelCreate : public IInitializable, public IDisposable {
  public:
    // The playing screen's title over a step this build cannot make yet, which the player skips.
    static constexpr const char* kStepNotReadyTitle = "这一步还在制作中";

    struct Services {
        EventBus& bus;
        Scene& scene;
    };

    // `controlObjs`: the holder of the hand-held tools, in front of the camera. `constructions`: each step
    // kind's own branch, which sets its step up and starts it on `controller`.
    LevelCreate(const Services& services, LevelFacade& levelFacade, ModelFacade& modelFacade,
                Ref<RoomFacade> roomFacade, Module_Controller& controller,
                const StepConstructions& constructions, Ref<Transform> controlObjs);

    // Listens for the model's pre-entrance and for level analysis.
    void Initialize() override;
    void Dispose() override;

    // Reads the current level's steps, resets the step counter and has the first step's room built.
    void Analyze();
    // Builds the current step (NowStep) and starts it; nothing before the first step.
    void Create();

    // The current level's steps as written ("4+1+1_2_3").
    const std::vector<std::string>& Steps() const { return _steps; }

    // What the stage is set for when the level opens (camera, play height): its first step's row, or for a
    // step at a table that this build cannot make yet a step on the model's, so that she is in sight while
    // the player skips it. None for a level without steps or a code that is no step.
    const StepRow* FirstStageRow() const;

  private:
    void PreStart();
    // Targets and needs of a step from its second and third "+" parts; a missing part leaves its list empty.
    void ReadStepParameters(const std::string& step);
    // "level 7" or "VIP level 2", for the log.
    std::string LevelName() const;
    // A step this build cannot make yet: the model in sight, the title and the skip offered.
    void ShowNotReadyStep();

    Services _services;
    LevelFacade& _levelFacade;
    ModelFacade& _modelFacade;
    Ref<RoomFacade> _roomFacade;
    Module_Controller& _controller;
    const StepConstructions& _constructions;
    Ref<Transform> _controlObjs;

    std::vector<std::string> _steps;
    CompositeDisposable _subscriptions;
};

}  // namespace atelier
