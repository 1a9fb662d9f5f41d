#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/RoomFacade.h"
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/resources/resource_loader.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class AudioService;
class EventBus;
class GameObject;
class LevelFacade;
class Material;
class ModelFacade;
class Module_Controller;
class RoutineRunner;
class Scene;
class Transform;
class TweenManager;

// Turns the current level's step list into objects on the stage: analyses a level when it is due, picks
// its room, and builds and starts each step when the stage director asks for it.
class LevelCreate : public IInitializable, public IDisposable {
  public:
    static constexpr const char* kToolSlideInSound = "弹出_AudNor";
    static constexpr float kToolSlideInFrom = 1.0f;  // local x the tools come in from
    static constexpr double kToolSlideInTime = 0.1;
    static constexpr double kToolSlideInLength = 0.31;

    struct Services {
        EventBus& bus;
        Scene& scene;
        Resources& resources;
        RoutineRunner& routines;
        TweenManager& tweens;
        AudioService& audio;
    };
    // The step machine is made after this service; it is looked up when a step is started.
    using ControllerSource = std::function<Module_Controller*()>;

    // `controlObjs`: the holder of the hand-held tools, in front of the camera.
    LevelCreate(const Services& services, LevelFacade& levelFacade, ModelFacade& modelFacade,
                Ref<RoomFacade> roomFacade, ControllerSource controller, Ref<Transform> controlObjs);

    // Listens for the model's pre-entrance and for level analysis.
    void Initialize() override;
    void Dispose() override;

    // Reads the current level's steps, resets the step counter and has the first step's room built.
    void Analyze();
    // Builds the current step (NowStep) and starts it; nothing before the first step.
    void Create();
    // The tools slide in from the side: x 1 at once, the pop sound and the move back to 0 a frame later.
    void ToolSlideIn();

    // The current level's steps as written ("4+1+1_2_3").
    const std::vector<std::string>& Steps() const { return _steps; }

  private:
    void PreStart();
    // Targets and needs of a step from its second and third "+" parts; a missing part leaves its list empty.
    void ReadStepParameters(const std::string& step);
    void CreateMakeup();
    // The fur of a fur level's first step, or none (logged).
    GameObject* PrepareFur(const std::string& step);
    Routine ToolSlideInIE();
    // "level 7" or "VIP level 2", for the log.
    std::string LevelName() const;

    Services _services;
    LevelFacade& _levelFacade;
    ModelFacade& _modelFacade;
    Ref<RoomFacade> _roomFacade;
    ControllerSource _controller;
    Ref<Transform> _controlObjs;

    std::vector<std::string> _steps;
    // The garment's material kept from a cutting or painting step, and whether the garment was cut in this
    // level; both live from one analysis to the next.
    std::shared_ptr<Material> _nowMaterial;
    bool _clothBeCut = false;
    ResourceLoader _loader;
    CompositeDisposable _subscriptions;
    // The tools' slide-in under way; a new one takes its place (steps are built 0.21 s apart at the least).
    Disposable _slideIn;
};

}  // namespace atelier
