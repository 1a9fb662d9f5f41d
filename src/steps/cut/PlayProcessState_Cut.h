#pragma once
#include <optional>

#include "level/PlayProcessState.h"
#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "steps/cut/PlayProcessState_CutSettings.h"
#include "steps/cut/TimeLineObjIndex.h"

namespace atelier {

class Camera;
class CameraBrain;
class CutTimeLineCreate;
class LevelFacade;
class Module_DataInGame;
class Module_Effect;
class PlayerInputState;
class RoutineRunner;
class Scene;
class TimeLineFacade;
class Transform;
class VirtualCamera;

// The cutting step: the timelines cut the garment along its dashed lines while the player holds a finger
// anywhere; letting go pauses the cut, swings the camera out to the overview and the free scissors back to
// the tool holder; pressing again swings both back in to where the cut resumes. A release just before a
// line's end lets the line finish by itself. The step ends when the clock passes 98 % of the timeline (or
// the end marker fires): the model is rebuilt in the cut garment and the level goes on.
class PlayProcessState_Cut : public PlayProcessState {
  public:
    using Settings = PlayProcessState_CutSettings;

    static constexpr const char* kTitle = "裁剪裙子";
    static constexpr float kEndShare = 98.0f;      // percent of the clock that ends the step
    static constexpr double kProgressTick = 0.05;  // the progress figure climbs by one per tick at most

    struct Services {
        EventBus& bus;
        Scene& scene;
        RoutineRunner& routines;
        TweenManager& tweens;
    };
    // The stage objects the moves use.
    struct Stage {
        Ref<CameraBrain> brain;
        Ref<Camera> mainCamera;
        Ref<VirtualCamera> tempCamera;
        Ref<Transform> controlObjs;
        Ref<Transform> tempParent;
        Ref<Transform> tempCameraParent;
        Ref<Transform> virtualCameras;
    };
    PlayProcessState_Cut(const Services& services, const Settings& settings, TimeLineFacade& timeLine,
                         LevelFacade& levelFacade, PlayerInputState& input, Module_DataInGame& dataInGame,
                         Module_Effect& effect, CutTimeLineCreate& levelCreate, Stage stage);
    ~PlayProcessState_Cut() override;

    void Start() override;
    void Update() override;
    void Dispose() override;

    void ForcePlayTimeLine(bool bo);

    // For the tests: where the step stands.
    bool IsSuccess() const { return _success; }
    bool IsForcePlaying() const { return forcePlayTimeLine; }
    float BaseSpeed() const { return _baseSpeed; }
    float HandleOutTime() const { return _handleOutTime; }

  private:
    struct Move {
        Transform* object;
        Vector3 position;
        Vector3 rotation;
        Transform* pivot;
        bool camera;
        float seconds;
    };
    void Subscribe();
    void OnPress();
    void OnRelease();
    void OnFinger(bool down);
    void ApplySpeed(float value);
    Routine ProgressIE();
    Routine ResumeIE();
    Routine PauseIE();
    Routine FinishIE();
    Routine MoveInIE(Move move);
    Routine MoveOutIE(Move move);
    Routine ResetPivotIE(Transform& object, Transform& pivot, double wait);
    void StartTweens(const Move& move, Vector3 localTarget, float angle, RotateMode mode, float fov);
    void StartFinish();
    void TakePoint(std::size_t k);
    bool PlaceResumePoint(int n, int count, bool forced, float clock);
    int PointsPassed() const;

    TimeLineObjIndex* Avatar() const;
    TimeLineObjIndex* CameraLine() const;
    PlayableDirector* Director(TimeLineObjIndex* index) const;
    Transform* FreeScissors() const;
    Transform* TempCameraTransform() const;
    Transform* Preset(std::size_t child) const;
    float MainFov() const;

    Services _services;
    const Settings& _settings;
    TimeLineFacade& _timeLine;
    LevelFacade& _levelFacade;
    PlayerInputState& _input;
    Module_DataInGame& _dataInGame;
    Module_Effect& _effect;
    CutTimeLineCreate& _levelCreate;
    Stage _stage;

    ReactiveProperty<float> _playSpeed{0.0f};
    float _baseSpeed = 0.0f;
    bool _startCut = false;
    Vector3 _tempCameraPos{0.0f}, _tempCameraRot{0.0f};
    float _tempCameraFov = 0.0f;
    Vector3 _tempScissorsPos{0.0f}, _tempScissorsRot{0.0f};
    float _handleOutTime = 0.0f;
    bool forcePlayTimeLine = false;
    bool needAddOneIndex = false;
    bool rotateDir = false;
    bool pathMoving = false;
    std::optional<TweenId> _fovTween;
    bool _success = false;
    CompositeDisposable _disposable, _handleDisposable, _pathDisposable;
};

}  // namespace atelier
