#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "content/timeline/TimeLineConfig.h"
#include "content/timeline/TimeLineParts.h"
#include "platform/audio/sound_handle.h"
#include "platform/camera/camera_brain.h"
#include "platform/core/disposable.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "steps/cut/PlayProcessState_CutSettings.h"

namespace atelier {

class AudioService;
class EventBus;
class Module_Effect;
class RoutineRunner;
class TimeLineFacade;
struct Module_LayerIndex;

// On the root of each of the two cutting timelines once created: prepares its timeline (director
// settings, the dashes' colliders, the scissors' trigger, effect, sound and haptics) and gives the step the
// parts it moves. Cut-line points are kept in world space, as the step moves camera and scissors in it.
class TimeLineObjIndex : public Component {
  public:
    enum class TimeLineType { Avatar = 0, Camera = 1 };

    struct Services {
        EventBus& bus;
        RoutineRunner& routines;
        AudioService& audio;
        Module_Effect& effect;
        const Module_LayerIndex& layers;
        const PlayProcessState_CutSettings& settings;
    };
    explicit TimeLineObjIndex(const Services& services) : _services(std::make_shared<Services>(services)) {}
    std::unique_ptr<Component> clone() const override { return std::make_unique<TimeLineObjIndex>(*_services); }

    static constexpr const char* kBadName = "TIMELINE名称不符合规则";
    // Classifies the object by its name and prepares it; throws std::invalid_argument (kBadName) for a
    // name with neither "_Avatar" nor "_Camera". `endCreate` dresses the pair once the camera is ready.
    void SetUp(TimeLineFacade& facade, const std::function<void(TimeLineObjIndex&)>& endCreate);

    TimeLineType Type() const { return _timeLineType; }
    PlayableDirector* CutPlayableDirector() const;
    Transform* Scissors() const;
    Transform* Blade() const;
    Transform* HeadDecorationsPoint() const;
    // The cut-line points where the timeline stands now, in world space.
    std::vector<TimeLineConfig::SinglePointInfo> StartInfos() const;
    std::vector<Ref<Transform>> LineGroups() const;

    // The free scissors the step swings between cuts (camera timeline).
    Ref<Transform> ScissorsMoved;

    // Binds the camera timeline's shot track to the brain, so that its shots drive the view.
    void AddCameraTrack(Ref<CameraBrain> brain);
    // Plays or stops every particle system of the scissors effect; sound and haptics follow.
    void ShowEffect(bool on);

    void onUpdate() override;
    bool wantsUpdate() const override { return true; }
    void onDestroy() override;

  private:
    void PrepareDirector();
    void PrepareLines();
    void PrepareScissors(const TimeLineFacade& facade);
    void StartPaused();
    void EffectChanged(bool playing);

    std::shared_ptr<Services> _services;
    TimeLineType _timeLineType = TimeLineType::Avatar;
    Ref<TimeLineParts> _parts;
    std::string _sourceObject;  // the camera track's name
    Ref<Transform> _scissorEffect;
    SoundHandle _cutAudio;
    bool _effectPlaying = false;
    Disposable m_vibrationDisposable;
    Disposable _nextFrame;
};

}  // namespace atelier
