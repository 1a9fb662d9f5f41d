/*
 * Holds references to the nail step's anchors and hands them out as plain pointers through
 * IRoomDyeNails, which a step reaches by casting the current room view. The room does not own what
 * they point to.
 */
#pragma once
#include "components/RoomView.h"

namespace atelier {

// The nail bar: the model's hand on a cushion, the finger being worked on, and where the tools stand.
class DyeNailsRoom : public RoomView, public IRoomDyeNails {
  public:
    Ref<Transform> m_Hand;
    Ref<Transform> m_Finger;
    Ref<Transform> m_PointNail;
    Ref<Transform> m_PointNailClean;
    Ref<Transform> m_PointNailBrush;
    Ref<Renderer> m_HandNailsRenderer;

    Transform* Hand() const override { return m_Hand.get(); }
    Transform* Finger() const override { return m_Finger.get(); }
    Transform* PointNail() const override { return m_PointNail.get(); }
    Transform* PointNailClean() const override { return m_PointNailClean.get(); }
    Transform* PointNailBrush() const override { return m_PointNailBrush.get(); }
    Renderer* HandNailsRenderer() const override { return m_HandNailsRenderer.get(); }

    std::unique_ptr<Component> clone() const override { return std::make_unique<DyeNailsRoom>(*this); }
    // clone copies the references as they stand, so each one has to be passed to the remap here; a
    // newly added reference needs its own line.
    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(m_Hand);
        remap.remap(m_Finger);
        remap.remap(m_PointNail);
        remap.remap(m_PointNailClean);
        remap.remap(m_PointNailBrush);
        remap.remap(m_HandNailsRenderer);
    }
};

}  // namespace atelier
