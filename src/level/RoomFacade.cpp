/*
 * Changes the room on the stage in two stages: a step code is turned into a room number at once,
 * and a timer later swaps the room under the game room anchor. The timers are held in _pending,
 * which disposing or destroying the component also disposes. A code without a room stops before a
 * timer is set.
 */
#include "level/RoomFacade.h"

#include <string>

#include <spdlog/spdlog.h>

#include "level/RoomCreate.h"
#include "level/StepTable.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/timer_scheduler.h"

namespace atelier {

void RoomFacade::CreateRoom(int stepCode) {
    const StepRow* step = StepTable::ByCode(stepCode);
    const int roomIndex = step ? step->room : -1;
    if (roomIndex < 0) {
        spdlog::error("RoomFacade: step code {} has no room (codes {}); the room stays as it is", stepCode,
                      StepTable::CodeRange());
        return;
    }
    if (!_timers || !_roomCreate) {
        spdlog::error("RoomFacade: no room builder was given to the stage; room {} is not built", roomIndex);
        return;
    }
    // Timers that have fired are dropped with the next change, so a long run does not pile them up.
    if (_waiting == 0) _pending.clear();
    ++_waiting;
    _timers->after(kRoomDelay, [this, roomIndex] {
        --_waiting;
        // Tested as the timer fires, not when asked: of two waiting requests for room 2, the first
        // builds it and the second stops here.
        if (roomIndex == m_NowRoomIndex) return;
        m_NowRoomIndex = roomIndex;
        BuildRoom(roomIndex);
    }) | addTo(_pending);
}

void RoomFacade::BuildRoom(int roomIndex) {
    // Cleared first, so a build that stops below leaves no view of the old room.
    View.reset();
    Transform* anchor = gameRoom.get();
    if (!anchor) {
        spdlog::error("RoomFacade: the stage has no game room anchor; room {} is not built", roomIndex);
        return;
    }
    anchor->gameObject().scene().destroyChildren(*anchor);
    GameObject* room = _roomCreate->Create("Room_" + std::to_string(roomIndex), anchor);
    if (!room) return;
    room->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    if (RoomView* view = room->getComponent<RoomView>())
        View = Ref<RoomView>(view);
    else
        spdlog::error("RoomFacade: room template \"Room_{}\" has no room view", roomIndex);
}

}  // namespace atelier
