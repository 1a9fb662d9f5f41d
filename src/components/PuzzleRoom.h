#pragma once
#include "components/RoomView.h"

namespace atelier {

// The puzzle desk: a drawer that slides out with the pieces, and the board where they fit.
class PuzzleRoom : public RoomView, public IRoomPuzzle {
  public:
    Ref<Transform> m_Drawer;
    Ref<Transform> m_PointPiece;
    Ref<Transform> m_PointTarget;

    Transform* Drawer() const override { return m_Drawer.get(); }
    Transform* PointPiece() const override { return m_PointPiece.get(); }
    Transform* PointTarget() const override { return m_PointTarget.get(); }

    std::unique_ptr<Component> clone() const override { return std::make_unique<PuzzleRoom>(*this); }
    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(m_Drawer);
        remap.remap(m_PointPiece);
        remap.remap(m_PointTarget);
    }
};

}  // namespace atelier
