#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "level/PlayProcessStates.h"
#include "platform/render/camera.h"
#include "platform/scene/object_ref.h"
#include "steps/StepBot.h"

namespace atelier {

class Module_DataInGame;
class Transform;

// How the bot plays a step with a hand-held tool that works on the garment (painting, printing): it picks a
// choice card, grabs the tool, sweeps it over the garment row by row until the progress reaches 100 (or a
// while has passed), lets go and presses "next".
class SweepBot : public IStepBot {
  public:
    static constexpr double kMaxSweepSeconds = 45.0;

    struct Tool {
        PlayProcessStates kind = PlayProcessStates::Paint;
        std::function<Ref<Transform>()> handle;  // what the finger grabs
        std::function<Ref<Camera>()> camera;
        std::function<Ref<Transform>()> cloth;   // the garment piece worked on
        std::function<glm::vec2()> touchOffset;  // where the tool works, from the finger
        std::function<const Module_DataInGame*()> data;
        std::function<int()> serial;  // changes when a new step of the kind starts
    };
    explicit SweepBot(Tool tool) : _tool(std::move(tool)) {}

    bool Play(IStepBotHand& hand) const override;

  private:
    enum class Phase { Choose, Grab, Sweep, Next };
    // Where the finger goes `t` seconds into the sweep, on the screen.
    glm::vec2 SweepPoint(const Camera& camera, const Transform& cloth, double t) const;

    Tool _tool;
    mutable Phase _phase = Phase::Choose;
    mutable int _serial = -1;
    mutable double _since = 0.0;
};

}  // namespace atelier
