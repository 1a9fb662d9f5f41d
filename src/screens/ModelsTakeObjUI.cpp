/*
 * Scrolls one reel item down each frame and reports it to the panel when it enters the selection
 * window. The frame timer drives Update, which sets _isTarget, and the subscription turns that
 * change into the call on the panel. Wrapping reads a sibling's position, so the items must share
 * one parent.
 */
#include "screens/ModelsTakeObjUI.h"

#include "platform/scene/game_object.h"
#include "platform/time/frame_clock.h"
#include "platform/time/timer_scheduler.h"
#include "screens/UIModelsTakeObjPanel.h"

namespace atelier {

ModelsTakeObjUI::ModelsTakeObjUI(UIModelsTakeObjPanel& panel, Transform& item, TimerScheduler& timers,
                                 const FrameClock& clock, Construct construct)
    : _panel(panel), _item(&item), _clock(clock), _construct(construct) {
    _isTarget.subscribeChanges([this](const bool& target) {
        if (Transform* t = _item.get(); target && t) _panel.SetNowChooseIndex(static_cast<int>(t->siblingIndex()));
    }) | addTo(_subscriptions);
    timers.everyFrame([this] { Update(); }) | addTo(_subscriptions);
}

void ModelsTakeObjUI::Update() {
    Transform* t = _item.get();
    if (!t) return;
    Vector3 at = t->localPosition();
    at.y -= _construct.m_MoveVelocity * kPixelsPerUnit * _clock.delta();
    t->setLocalPosition(at);
    // Both bounds are exclusive. With the defaults -131 is already outside, so the flag drops
    // before the wrap at -132.
    _isTarget = at.y < _construct.m_ChangeStateUp && at.y > _construct.m_ChangeStateDown;
    if (at.y <= _construct.m_EndPointY) {
        Transform* parent = t->parent();
        const int count = _construct.m_AllCount;
        const int index = static_cast<int>(t->siblingIndex());
        // Adding the count keeps the first item from going negative: index 0 of 3 gives 2, and
        // with that item at 132 the new height is 264. The count is the divisor, so it must not be
        // 0.
        const auto before = static_cast<std::size_t>((index + count - 1) % count);
        if (parent && before < parent->childCount()) {
            at.y = parent->child(before).localPosition().y + _construct.m_Interval;
            t->setLocalPosition(at);
        }
    }
}

}  // namespace atelier
