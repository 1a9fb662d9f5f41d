#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/math/vector_math.h"
#include "platform/routine/routine.h"
#include "platform/routine/running_routines.h"
#include "platform/scene/object_ref.h"
#include "platform/time/pending_timers.h"
#include "shared/records/FurnitureLocation.h"

namespace atelier {

class EventBus;
class FrameClock;
class PlayerInputState;
class RoutineRunner;
class TimerScheduler;
class Transform;
class TweenManager;

// The shop room's camera while the furniture screen is up: it pans slowly between the two limits, or
// follows the finger while one is held (back to panning when it lifts). After a purchase it turns to the
// location bought for and holds there a moment; when the room is left it returns to where it started.
class FurnitureCameraWalk : public IInitializable, public IDisposable {
  public:
    enum class MoveType { AutoWalk = 0, HandMove = 1, Stop = 2 };
    struct Services {
        EventBus& bus;
        TimerScheduler& timers;
        RoutineRunner& routines;
        TweenManager& tweens;
        const FrameClock& clock;
    };

    static constexpr float m_autoWalkVelocityBase = 10.0f;
    static constexpr double kTurnSeconds = 0.3;
    static constexpr double kHoldSeconds = 2.0;
    static constexpr double kReturnDelay = 0.5;

    // `camera`: the shop room's virtual camera.
    FurnitureCameraWalk(const Services& services, const PlayerInputState& input, Ref<Transform> camera);

    void Initialize() override;
    void Dispose() override;

    MoveType M_MoveType() const { return m_moveType; }
    float M_AutoWalkVelocity() const { return m_autoWalkVelocity; }
    // The camera's yaw in [-180, 180).
    float M_Yaw() const;

    float m_velocity = -0.1f;  // degrees per pixel of finger movement
    float m_limitAngle = 50.0f;
    float m_leftRotateY = -40.0f;
    float m_middleRotateY = 0.0f;
    float m_rightRotateY = 40.0f;

  private:
    void Open();
    void Close();
    void Update();
    void Turn(float degrees);
    void ApplyLimit();
    Routine LookAtLocationIE(FurnitureLocation location);

    Services _services;
    const PlayerInputState& _input;
    Ref<Transform> m_camera;
    Quaternion m_startQuaternion{1, 0, 0, 0};
    MoveType m_moveType = MoveType::AutoWalk;
    float m_autoWalkVelocity = m_autoWalkVelocityBase;
    Vector3 m_oldMousePos{0.0f};
    CompositeDisposable m_disposable;  // the per-frame update while the room is open
    CompositeDisposable _subscriptions;
    RunningRoutines _running;
    PendingTimers _timers;
};

}  // namespace atelier
