#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/camera/virtual_camera.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class Camera;
class Scene;

enum class CameraBlendStyle { Cut, Linear, EaseInOut };

// Sits on the real camera's object and drives it from the scene's virtual cameras (see VirtualCamera).
// The engine updates every brain once a frame, after tweens, on the scaled clock, so presets moved by
// tweens are followed in the same frame.
class CameraBrain : public ComponentOf<CameraBrain> {
  public:
    using KindAs = CameraBrain;
    static constexpr bool kListedByScene = true;
    ComponentKind componentKind() const override { return componentKindOf<CameraBrain>(); }
    bool listedByScene() const override { return true; }
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other);
    CameraBrain& operator=(const CameraBrain&) = delete;

    // Seconds a change of live camera takes; 0 cuts.
    float defaultBlendTime = 2.0f;
    CameraBlendStyle blendStyle = CameraBlendStyle::EaseInOut;
    // The look input the virtual cameras read by axis name ("Mouse X", "Mouse Y"); none reads 0.
    std::function<float(std::string_view axis)> inputAxis;

    // Picks the live camera, advances the blend and places this object's Camera.
    void update(Scene& scene, float deltaSeconds);
    static void updateAll(Scene& scene, float deltaSeconds);

    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }
    // 0 at the start of a blend, 1 when it is done (and when not blending).
    float blendWeight() const;

  private:
    void place(const CameraPose& pose);
    float readAxis(std::string_view axis) const { return inputAxis ? inputAxis(axis) : 0.0f; }

    std::vector<VirtualCamera*> activated_;  // reused from frame to frame
    Ref<VirtualCamera> live_;
    std::uint64_t liveStamp_ = 0;
    CameraPose from_;
    bool blending_ = false;
    float blendTime_ = 0.0f;
    float blendDuration_ = 0.0f;
};

}  // namespace atelier
