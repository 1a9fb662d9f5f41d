#include "steps/SweepBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "level/LevelFacade.h"
#include "platform/painting/paint_counters.h"
#include "platform/painting/paintable_surface.h"
#include "platform/physics/physics_world.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "shared/Module_DataInGame.h"
#include "steps/HoldFraming.h"

namespace atelier {

glm::vec2 SweepBot::SweepPoint(const Camera& camera, const Transform& cloth, double t) const {
    // Across the garment and back every 1.2 s, a row lower each time, from the shoulders to the hem and up.
    constexpr double kRowSeconds = 0.6;
    constexpr int kRows = 14;
    const int row = static_cast<int>(t / kRowSeconds) % (2 * kRows);
    const int level = row < kRows ? row : 2 * kRows - 1 - row;
    // Every other pass runs between the rows of the last, so no stripe stays unpainted.
    const int pass = static_cast<int>(t / (kRowSeconds * kRows));
    const float spacing = (_top - _bottom) / static_cast<float>(kRows - 1);
    const float y = _top - spacing * (static_cast<float>(level) + (pass % 2 == 1 ? 0.5f : 0.0f));
    // A little right of the centre on average, so the model keeps turning and shows every side.
    const float x = 0.26f * static_cast<float>(std::sin(t * 3.14159265 / kRowSeconds)) + 0.1f;
    const Vector3 world = Vector3(cloth.position().x + x, y, cloth.position().z);
    const Vector3 screen = camera.worldToScreenPoint(world);
    return Finger({screen.x, screen.y});
}

glm::vec2 SweepBot::Finger(glm::vec2 workingPoint) const {
    const glm::vec2 finger = workingPoint - _tool.touchOffset();
    return glm::clamp(finger, glm::vec2(2.0f), glm::vec2(Screen::width() - 2, Screen::height() - 2));
}

std::pair<PaintableSurface*, const ChangeCounter*> SweepBot::PieceOf(const std::vector<Ref<Transform>>& cloths,
                                                                    std::size_t i) const {
    const auto* counters = _tool.counters ? _tool.counters() : nullptr;
    if (!counters || i >= cloths.size() || i >= counters->size() || !cloths[i]) return {nullptr, nullptr};
    return {cloths[i]->gameObject().getComponent<PaintableSurface>(), (*counters)[i].get()};
}

// A spot the player could paint now: on the screen, with the tool's working point reachable, facing us.
bool SweepBot::InSight(const Camera& camera, const PaintableSurface::PosedTexel& texel, glm::vec2& at) const {
    const Vector3 eye = camera.transform().position();
    const glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vector3 screen = camera.worldToScreenPoint(texel.position);
    at = {screen.x, screen.y};
    const glm::vec2 finger = at - _tool.touchOffset();
    return screen.z > 0.0f && glm::dot(texel.normal, eye - texel.position) > 0.0f &&
           glm::all(glm::greaterThan(finger, glm::vec2(2.0f))) && glm::all(glm::lessThan(finger, size - 2.0f));
}

// The bare spot nearest the screen's middle among those in sight and in reach, on any piece, so the model
// turns the least.
bool SweepBot::PickSpot(const Camera& camera, const std::vector<Ref<Transform>>& cloths, glm::vec2& at) const {
    struct Candidate {
        float off;
        std::size_t piece;
        std::uint32_t slot;
        glm::vec2 at;
        Vector3 point;
    };
    std::vector<Candidate> candidates;
    const float middle = 0.5f * static_cast<float>(Screen::width());
    for (std::size_t piece = 0; piece < cloths.size(); ++piece) {
        auto [surface, counter] = PieceOf(cloths, piece);
        if (!surface || !counter) continue;
        const std::vector<std::uint32_t> slots = counter->sampleEqual(128);
        const auto posed = surface->posedTexels(slots);
        for (std::size_t i = 0; i < posed.size() && i < slots.size(); ++i) {
            const std::size_t k = (i + static_cast<std::size_t>(_spotRound) * 7) % posed.size();
            glm::vec2 spot;
            if (_passedOver.count(Slot(piece, slots[k])) || !InSight(camera, posed[k], spot)) continue;
            candidates.push_back({std::abs(spot.x - middle), piece, slots[k], spot, posed[k].position});
        }
    }
    ++_spotRound;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.off < b.off; });
    for (const Candidate& c : candidates) {
        if (_tool.reaches && !_tool.reaches(c.at, *cloths[c.piece], c.point)) continue;
        _spot = c.slot;
        _spotPiece = c.piece;
        at = c.at;
        return true;
    }
    return false;
}

glm::vec2 SweepBot::SpotPoint(const Camera& camera, const std::vector<Ref<Transform>>& cloths,
                              double now) const {
    glm::vec2 at(0.0f);
    if (auto [surface, counter] = PieceOf(cloths, _spotPiece); surface && counter && _spot >= 0) {
        const auto slot = static_cast<std::uint32_t>(_spot);
        const bool bare = counter->stillEqual(slot);
        if (bare && now - _spotSince < 1.2) {
            const auto posed = surface->posedTexels({slot});
            if (!posed.empty() && InSight(camera, posed.front(), at)) {
                // Small circles around the spot, so the paint covers the patch around it too.
                const double a = now * 2.0 * 3.14159265 * 3.0;
                return Finger(at + 10.0f * glm::vec2(std::cos(a), std::sin(a)));
            }
        }
        // A spot still bare after a while is tucked away where the tool does not reach from here (under an
        // arm): others first.
        if (bare) _passedOver.insert(Slot(_spotPiece, slot));
    }
    _spot = -1;
    if (PickSpot(camera, cloths, at)) {
        _spotSince = now;
        return Finger(at);
    }
    // Nothing bare in sight: hold the tool aside at the garment's middle, so the model turns; the spots
    // passed over are tried again from the new side.
    _passedOver.clear();
    const Vector3 axis = cloths.empty() || !cloths.front() ? Vector3(0.0f) : cloths.front()->position();
    const Vector3 middle = camera.worldToScreenPoint({axis.x, 0.5f * (_top + _bottom), axis.z});
    return Finger({0.8f * static_cast<float>(Screen::width()), middle.y});
}

bool ToolReaches(PhysicsWorld& physics, const Camera& camera, const ScreenHitPainter& painter, glm::vec2 at,
                 const Transform& piece, Vector3 point) {
    if (painter.layerMask == 0) return true;  // not working yet: nothing to tell
    const std::optional<RaycastHit> hit =
        physics.raycast(camera.screenPointToRay(at), painter.maxDistance, painter.layerMask);
    return hit && hit->transform == &piece && glm::distance(hit->point, point) < 0.5f * painter.radius;
}

// The rows run from a little below the garment's top to a little above its hem, the two as she stands now.
void SweepBot::TakeGarmentExtent() const {
    std::vector<Transform*> pieces;
    for (const Ref<Transform>& piece : _tool.cloths())
        if (piece) pieces.push_back(piece.get());
    if (pieces.empty()) return;
    const GarmentExtent extent = GarmentExtentOf(pieces, *pieces.front());
    if (extent.empty()) return;
    const float inset = std::min(0.04f, 0.1f * (extent.top - extent.bottom));
    _top = extent.top - inset;
    _bottom = extent.bottom + inset;
}

bool SweepBot::Play(IStepBotHand& hand) const {
    const LevelFacade& level = hand.Level();
    const bool mine = level.NowStep() >= 1 && level.NowPlayProcessState == _tool.kind;
    if (!mine) {
        if (hand.Holding()) hand.LetGo();
        return false;
    }
    if (_tool.serial() != _serial) {
        _serial = _tool.serial();
        _phase = Phase::Choose;
        _spot = -1;
        _passedOver.clear();
    }
    const Module_DataInGame* data = _tool.data();
    const double now = hand.Now();
    switch (_phase) {
        case Phase::Choose:
            if (!hand.TapOneOf("ChooseButton", hand.TapPoints("ChooseButton"))) return false;
            _phase = Phase::Grab;
            _since = now;
            return true;
        case Phase::Grab: {
            Ref<Transform> handle = _tool.handle();
            Ref<Camera> camera = _tool.camera();
            if (!handle || !camera || now - _since < 0.6) return false;
            TakeGarmentExtent();
            const Vector3 at = camera->worldToScreenPoint(handle->position());
            hand.Hold({at.x, at.y});
            _phase = Phase::Sweep;
            _since = now;
            return true;
        }
        case Phase::Sweep: {
            Ref<Camera> camera = _tool.camera();
            const std::vector<Ref<Transform>> cloths = _tool.cloths();
            const bool done = (data && data->Process.value() >= 100) || now - _since > kMaxSweepSeconds;
            if (done || !camera || cloths.empty() || !cloths.front()) {
                spdlog::info("autoplay: {} let go at {} % after {:.1f} s", enumName(_tool.kind),
                             data ? data->Process.value() : 0, now - _since);
                hand.LetGo();
                _phase = Phase::Next;
                return true;
            }
            hand.Hold(now - _since < kRowSweepSeconds ? SweepPoint(*camera, *cloths.front(), now - _since)
                                                      : SpotPoint(*camera, cloths, now));
            return true;
        }
        case Phase::Next:
            return hand.TapOneOf("Btn_Next", hand.TapPoints("Btn_Next"));
    }
    return false;
}

}  // namespace atelier
