#pragma once
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace atelier {

// What a room offers to the steps played in it. A step asks the current room view for the interface of
// its kind (dynamic_cast); a room of another kind answers none.
class IRoomEmpty {
  public:
    virtual ~IRoomEmpty() = default;
};

class IRoomMakeNecklace {
  public:
    virtual ~IRoomMakeNecklace() = default;
    virtual Transform* PointBox() const = 0;
    virtual Transform* PointJewelryRack() const = 0;
    virtual Transform* PointRope() const = 0;
    // One pile of gems per point, in order.
    virtual std::vector<Transform*> PointsCreatePearl() const = 0;
};

class IRoomPuzzle {
  public:
    virtual ~IRoomPuzzle() = default;
    virtual Transform* Drawer() const = 0;
    virtual Transform* PointPiece() const = 0;
    virtual Transform* PointTarget() const = 0;
};

class IRoomDyeNails {
  public:
    virtual ~IRoomDyeNails() = default;
    virtual Transform* Hand() const = 0;
    virtual Transform* Finger() const = 0;
    virtual Transform* PointNail() const = 0;
    virtual Transform* PointNailClean() const = 0;
    virtual Transform* PointNailBrush() const = 0;
    virtual Renderer* HandNailsRenderer() const = 0;
};

// The component on every room template ("Room_1" ... "Room_5"). Its concrete kind says which anchor points
// the room has.
class RoomView : public Component {
  public:
    // The room number the template was made for.
    int m_RoomIndex = 0;
};

}  // namespace atelier
