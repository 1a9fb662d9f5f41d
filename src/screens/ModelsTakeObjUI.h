#pragma once
#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class FrameClock;
class TimerScheduler;
class Transform;
class UIModelsTakeObjPanel;

// One picture of the salesman's reel. Every frame it moves down by its speed; while its middle is inside the
// selection window it is the target, and on entering it tells the panel; at the bottom it wraps round to
// stand `m_Interval` above the item before it, so the three form an endless column.
class ModelsTakeObjUI {
  public:
    // Reel speeds are in reel units a second; one unit is this many canvas pixels.
    static constexpr float kPixelsPerUnit = 128.0f;

    struct Construct {
        float m_Interval = 132.0f;
        float m_EndPointY = -132.0f;
        float m_ChangeStateUp = 1.0f;
        float m_ChangeStateDown = -131.0f;
        float m_MoveVelocity = 0.5f;
        int m_AllCount = 3;
    };

    ModelsTakeObjUI(UIModelsTakeObjPanel& panel, Transform& item, TimerScheduler& timers, const FrameClock& clock,
                    Construct construct);
    ModelsTakeObjUI(const ModelsTakeObjUI&) = delete;
    ModelsTakeObjUI& operator=(const ModelsTakeObjUI&) = delete;

    void SetVelocity(float unitsPerSecond) { _construct.m_MoveVelocity = unitsPerSecond; }
    float Velocity() const { return _construct.m_MoveVelocity; }
    const ReactiveProperty<bool>& m_IsTarget() const { return _isTarget; }

  private:
    void Update();

    UIModelsTakeObjPanel& _panel;
    Ref<Transform> _item;
    const FrameClock& _clock;
    Construct _construct;
    ReactiveProperty<bool> _isTarget{false};
    CompositeDisposable _subscriptions;
};

}  // namespace atelier
