#pragma once
#include <cstdint>

#include "platform/math/vector_math.h"
#include "platform/scene/component.h"

namespace atelier {

// Where a virtual camera puts the real one.
struct CameraPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation = glm::identity<Quaternion>();
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
};

// A preset view: its transform's world pose plus a lens. The CameraBrain on the real camera makes the
// active virtual camera of highest priority live, and among equal priorities the one activated last; a
// change of the live camera blends the view over the brain's default blend time.
// A camera counts as activated when its object becomes active in the hierarchy (seen at the brain's next
// update) or when activate() is called, which also covers deactivating and reactivating in one frame.
class VirtualCamera : public ComponentOf<VirtualCamera> {
  public:
    using KindAs = VirtualCamera;
    static constexpr bool kListedByScene = true;
    ComponentKind componentKind() const override { return componentKindOf<VirtualCamera>(); }
    bool listedByScene() const override { return true; }
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other);
    VirtualCamera& operator=(const VirtualCamera&) = delete;

    int priority = 10;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    // Look input (the brain's input axes "Mouse X" / "Mouse Y") turns the view by this many degrees per
    // axis unit; 0 leaves the preset still. Pitch stays within +-lookPitchLimit of the preset.
    Vector2 lookDegreesPerUnit{0, 0};
    float lookPitchLimit = 30.0f;

    // Makes the object active and this camera the most recently activated one.
    void activate();

    CameraPose pose() const;
    // The turn that look input has added so far (yaw, pitch in degrees); reset() puts it back to zero.
    Vector2 lookOffset() const { return look_; }
    void resetLook() { look_ = {0, 0}; }
    void addLook(float axisX, float axisY);

    std::uint64_t activationStamp() const { return stamp_; }
    // Later activations get larger stamps.
    static std::uint64_t nextActivationStamp();

  private:
    friend class CameraBrain;
    std::uint64_t stamp_ = 0;
    bool seenActive_ = false;
    Vector2 look_{0, 0};
};

}  // namespace atelier
