#pragma once
#include <functional>
#include <memory>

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
    static constexpr double kMaxSweepSeconds = 60.0;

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

// The bot's view of a kind whose facade holds MainCamera, Cloth, Painter, Data and StepSerial; `handle`
// gives what the finger grabs.
template <class Facade, class Handle>
SweepBot::Tool SweepToolOf(PlayProcessStates kind, std::shared_ptr<Facade> facade, Handle handle) {
    SweepBot::Tool tool;
    tool.kind = kind;
    tool.handle = [facade, handle] { return handle(*facade); };
    tool.camera = [facade] { return facade->MainCamera; };
    tool.cloth = [facade] { return facade->Cloth; };
    tool.touchOffset = [facade] { return facade->Painter.touchOffset; };
    tool.data = [facade] { return facade->Data; };
    tool.serial = [facade] { return facade->StepSerial; };
    return tool;
}

}  // namespace atelier
