#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "level/PlayProcessStates.h"
#include "platform/render/camera.h"
#include "platform/scene/object_ref.h"
#include "steps/StepBot.h"

namespace atelier {

class ChangeCounter;
class Module_DataInGame;
class Transform;

// How the bot plays a step with a hand-held tool that works on the garment (painting, printing): it picks a
// choice card, grabs the tool, sweeps it over the garment row by row, then goes after the bare spots still
// left, one by one (turning the model, by holding the tool off-centre, until a spot faces the camera),
// until the progress reaches 100 (or a while has passed); then it lets go and presses "next".
class SweepBot : public IStepBot {
  public:
    static constexpr double kMaxSweepSeconds = 60.0;
    static constexpr double kRowSweepSeconds = 16.8;  // down the garment and up again, once

    struct Tool {
        PlayProcessStates kind = PlayProcessStates::Paint;
        std::function<Ref<Transform>()> handle;  // what the finger grabs
        std::function<Ref<Camera>()> camera;
        std::function<Ref<Transform>()> cloth;   // the garment piece worked on
        std::function<glm::vec2()> touchOffset;  // where the tool works, from the finger
        std::function<const Module_DataInGame*()> data;
        std::function<int()> serial;  // changes when a new step of the kind starts
        // The counters on the garment piece: where the cloth is still bare.
        std::function<const std::vector<std::shared_ptr<ChangeCounter>>*()> counters;
    };
    explicit SweepBot(Tool tool) : _tool(std::move(tool)) {}

    bool Play(IStepBotHand& hand) const override;

  private:
    enum class Phase { Choose, Grab, Sweep, Next };
    // Where the finger goes `t` seconds into the sweep, on the screen.
    glm::vec2 SweepPoint(const Camera& camera, const Transform& cloth, double t) const;
    // Where the finger goes to paint the bare spots left: onto one that faces the camera, or aside so the
    // model turns one round.
    glm::vec2 SpotPoint(const Camera& camera, Transform& cloth, double now) const;
    glm::vec2 Finger(glm::vec2 workingPoint) const;

    Tool _tool;
    mutable Phase _phase = Phase::Choose;
    mutable int _serial = -1;
    mutable double _since = 0.0;
    mutable std::int64_t _spot = -1;  // the slot of the bare texel aimed at
    mutable double _spotSince = 0.0;
    mutable int _spotRound = 0;  // spots picked, to vary where the search starts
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
    tool.counters = [facade] { return &facade->ChangeCounters; };
    return tool;
}

}  // namespace atelier
