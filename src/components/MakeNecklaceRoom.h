/*
 * Gives the necklace step its anchors through IRoomMakeNecklace, turning the stored references
 * into plain pointers on each call.
 */
#pragma once
#include <vector>

#include "components/RoomView.h"

namespace atelier {

// The jeweller's table: the gem box, the stand, where the rope lies and where the gem piles appear.
class MakeNecklaceRoom : public RoomView, public IRoomMakeNecklace {
  public:
    Ref<Transform> m_PointBox;
    Ref<Transform> m_PointJewelryRack;
    Ref<Transform> m_PointRope;
    std::vector<Ref<Transform>> m_PointsCreatePearl;

    Transform* PointBox() const override { return m_PointBox.get(); }
    Transform* PointJewelryRack() const override { return m_PointJewelryRack.get(); }
    Transform* PointRope() const override { return m_PointRope.get(); }
    // Builds a new list on each call and leaves out empty references, so positions can shift: with
    // A, empty, C stored, C is returned at index 1. No stored points gives an empty list.
    std::vector<Transform*> PointsCreatePearl() const override {
        std::vector<Transform*> points;
        for (const auto& point : m_PointsCreatePearl)
            if (point) points.push_back(point.get());
        return points;
    }

    std::unique_ptr<Component> clone() const override { return std::make_unique<MakeNecklaceRoom>(*this); }
    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(m_PointBox);
        remap.remap(m_PointJewelryRack);
        remap.remap(m_PointRope);
        for (auto& point : m_PointsCreatePearl) remap.remap(point);
    }
};

}  // namespace atelier
