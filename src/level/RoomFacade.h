#pragma once
#include "components/RoomView.h"
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace atelier {

class RoomCreate;
class TimerScheduler;

// On the stage: where the shop (the idle room) stands and where a level's room is built, the room view
// now standing there and its number (-1 until the first room is built).
class RoomFacade : public ComponentOf<RoomFacade>, public IInitializable, public IDisposable {
  public:
    // How long a room change waits before the room is built.
    static constexpr double kRoomDelay = 0.2;

    RoomFacade() = default;
    // A copy takes the anchors and the room, not the collaborators or a pending change.
    RoomFacade(const RoomFacade& other)
        : ComponentOf<RoomFacade>(other),
          idleRoom(other.idleRoom),
          gameRoom(other.gameRoom),
          View(other.View),
          m_NowRoomIndex(other.m_NowRoomIndex) {}
    RoomFacade& operator=(const RoomFacade&) = delete;

    Ref<Transform> idleRoom;
    Ref<Transform> gameRoom;
    Ref<RoomView> View;
    int m_NowRoomIndex = -1;

    void Construct(RoomCreate& roomCreate, TimerScheduler& timers) {
        _roomCreate = &roomCreate;
        _timers = &timers;
    }
    void Initialize() override {}
    void Dispose() override { _pending.dispose(); }

    // The room of a step code (by the step table), built 0.2 s from now unless it already stands there. A
    // code outside the room table is logged and changes nothing.
    void CreateRoom(int stepCode);

    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(idleRoom);
        remap.remap(gameRoom);
        remap.remap(View);
    }
    void onDestroy() override { _pending.dispose(); }

  private:
    void BuildRoom(int roomIndex);

    RoomCreate* _roomCreate = nullptr;
    TimerScheduler* _timers = nullptr;
    // Room changes still waiting for their moment; cleared once none is waiting.
    CompositeDisposable _pending;
    int _waiting = 0;
};

}  // namespace atelier
