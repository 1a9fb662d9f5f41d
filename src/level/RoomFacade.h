#pragma once
#include "level/RoomView.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace atelier {

// On the stage: where the shop (the idle room) stands and where a level's room is built, the room view
// now standing there and its number (-1 until the first room is built).
class RoomFacade : public ComponentOf<RoomFacade> {
  public:
    Ref<Transform> idleRoom;
    Ref<Transform> gameRoom;
    Ref<RoomView> View;
    int m_NowRoomIndex = -1;

    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(idleRoom);
        remap.remap(gameRoom);
        remap.remap(View);
    }
};

}  // namespace atelier
