#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "level/PlayProcessStates.h"
#include "platform/painting/paintable_surface.h"
#include "platform/painting/screen_hit_painter.h"
#include "platform/render/camera.h"
#include "platform/scene/object_ref.h"
#include "steps/StepBot.h"

namespace atelier {

class ChangeCounter;
class PhysicsWorld;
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
        std::function<std::vector<Ref<Transform>>()> cloths;  // the garment's pieces worked on, main first
        std::function<glm::vec2()> touchOffset;  // where the tool works, from the finger
        std::function<const Module_DataInGame*()> data;
        std::function<int()> serial;  // changes when a new step of the kind starts
        // The counters on the garment's pieces, one per piece: where the cloth is still bare.
        std::function<const std::vector<std::shared_ptr<ChangeCounter>>*()> counters;
        // Whether the tool working at the screen point `at` lands on `piece` near `point` (nothing in
        // front of it, not an arm crossing it); without it every spot facing the camera counts.
        std::function<bool(glm::vec2 at, const Transform& piece, Vector3 point)> reaches;
    };
    explicit SweepBot(Tool tool) : _tool(std::move(tool)) {}

    bool Play(IStepBotHand& hand) const override;

  private:
    enum class Phase { Choose, Grab, Sweep, Next };
    // Where the finger goes `t` seconds into the sweep, on the screen: rows from the garment's top to its
    // hem and back.
    glm::vec2 SweepPoint(const Camera& camera, const Transform& cloth, double t) const;
    // Where the finger goes to paint the bare spots left: onto one that faces the camera, or aside so the
    // model turns one round.
    glm::vec2 SpotPoint(const Camera& camera, const std::vector<Ref<Transform>>& cloths, double now) const;
    // Picks a bare spot to aim at (`_spot`, `_spotPiece`) and says where it shows; false when none is.
    bool PickSpot(const Camera& camera, const std::vector<Ref<Transform>>& cloths, glm::vec2& at) const;
    bool InSight(const Camera& camera, const PaintableSurface::PosedTexel& texel, glm::vec2& at) const;
    // The surface and counter of piece `i`, or none.
    std::pair<PaintableSurface*, const ChangeCounter*> PieceOf(const std::vector<Ref<Transform>>& cloths,
                                                               std::size_t i) const;
    glm::vec2 Finger(glm::vec2 workingPoint) const;
    void TakeGarmentExtent() const;

    Tool _tool;
    mutable Phase _phase = Phase::Choose;
    mutable int _serial = -1;
    mutable double _since = 0.0;
    mutable float _top = 1.32f, _bottom = 0.35f;  // the garment's height range, taken when the tool is grabbed
    mutable std::size_t _spotPiece = 0;           // the piece of the bare texel aimed at
    mutable std::int64_t _spot = -1;              // and its slot
    mutable double _spotSince = 0.0;
    mutable int _spotRound = 0;  // spots picked, to vary where the search starts
    // Spots aimed at that stayed bare, as piece and slot: passed over until the step ends.
    static std::uint64_t Slot(std::size_t piece, std::uint32_t slot) {
        return (static_cast<std::uint64_t>(piece) << 32) | slot;
    }
    mutable std::unordered_set<std::uint64_t> _passedOver;
};

// Whether a ray through the screen point `at`, on the painter's layers, meets `piece` within a fraction of
// the painter's radius of `point`.
bool ToolReaches(PhysicsWorld& physics, const Camera& camera, const ScreenHitPainter& painter, glm::vec2 at,
                 const Transform& piece, Vector3 point);

// The bot's view of a kind whose facade holds MainCamera, Physics, Cloths, Painter, Data and StepSerial; `handle`
// gives what the finger grabs.
template <class Facade, class Handle>
SweepBot::Tool SweepToolOf(PlayProcessStates kind, std::shared_ptr<Facade> facade, Handle handle) {
    SweepBot::Tool tool;
    tool.kind = kind;
    tool.handle = [facade, handle] { return handle(*facade); };
    tool.camera = [facade] { return facade->MainCamera; };
    tool.cloths = [facade] { return facade->Cloths; };
    tool.touchOffset = [facade] { return facade->Painter.touchOffset; };
    tool.data = [facade] { return facade->Data; };
    tool.serial = [facade] { return facade->StepSerial; };
    tool.counters = [facade] { return &facade->ChangeCounters; };
    tool.reaches = [facade](glm::vec2 at, const Transform& piece, Vector3 point) {
        return facade->Physics && facade->MainCamera &&
               ToolReaches(*facade->Physics, *facade->MainCamera, facade->Painter, at, piece, point);
    };
    return tool;
}

}  // namespace atelier
