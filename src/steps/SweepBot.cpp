#include "steps/SweepBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "level/LevelFacade.h"
#include "platform/painting/paint_counters.h"
#include "platform/painting/paintable_surface.h"
#include "platform/render/screen.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "shared/Module_DataInGame.h"

namespace atelier {

glm::vec2 SweepBot::SweepPoint(const Camera& camera, const Transform& cloth, double t) const {
    // Across the garment and back every 1.2 s, a row lower each time, from the shoulders to the hem and up.
    constexpr double kRowSeconds = 0.6;
    constexpr int kRows = 14;
    const int row = static_cast<int>(t / kRowSeconds) % (2 * kRows);
    const int level = row < kRows ? row : 2 * kRows - 1 - row;
    // Every other pass runs between the rows of the last, so no stripe stays unpainted.
    const int pass = static_cast<int>(t / (kRowSeconds * kRows));
    const float y = 1.32f - 0.075f * static_cast<float>(level) - (pass % 2 == 1 ? 0.0375f : 0.0f);
    // A little right of the centre on average, so the model keeps turning and shows every side.
    const float x = 0.26f * static_cast<float>(std::sin(t * 3.14159265 / kRowSeconds)) + 0.1f;
    const Vector3 world = cloth.position() + Vector3(x, y, 0.0f);
    const Vector3 screen = camera.worldToScreenPoint(world);
    return Finger({screen.x, screen.y});
}

glm::vec2 SweepBot::Finger(glm::vec2 workingPoint) const {
    const glm::vec2 finger = workingPoint - _tool.touchOffset();
    return glm::clamp(finger, glm::vec2(2.0f), glm::vec2(Screen::width() - 2, Screen::height() - 2));
}

glm::vec2 SweepBot::SpotPoint(const Camera& camera, Transform& cloth, double now) const {
    auto* surface = cloth.gameObject().getComponent<PaintableSurface>();
    const auto* counters = _tool.counters ? _tool.counters() : nullptr;
    const ChangeCounter* counter = counters && !counters->empty() ? counters->front().get() : nullptr;
    const Vector3 eye = camera.transform().position();
    const glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // A spot the player could paint now: on the screen, with the tool's working point reachable, facing us.
    auto onScreen = [&](const PaintableSurface::PosedTexel& texel, glm::vec2& at) {
        const Vector3 screen = camera.worldToScreenPoint(texel.position);
        at = {screen.x, screen.y};
        const glm::vec2 finger = at - _tool.touchOffset();
        return screen.z > 0.0f && glm::dot(texel.normal, eye - texel.position) > 0.0f &&
               glm::all(glm::greaterThan(finger, glm::vec2(2.0f))) &&
               glm::all(glm::lessThan(finger, size - 2.0f));
    };
    glm::vec2 at(0.0f);
    if (surface && counter && _spot >= 0 && now - _spotSince < 1.2 &&
        counter->stillEqual(static_cast<std::uint32_t>(_spot))) {
        const auto posed = surface->posedTexels({static_cast<std::uint32_t>(_spot)});
        if (!posed.empty() && onScreen(posed.front(), at)) {
            // Small circles around the spot, so the paint covers the patch around it too.
            const double a = now * 2.0 * 3.14159265 * 3.0;
            return Finger(at + 10.0f * glm::vec2(std::cos(a), std::sin(a)));
        }
    }
    _spot = -1;
    if (surface && counter) {
        // The bare spot nearest the screen's middle among those in sight, so the model turns the least.
        const std::vector<std::uint32_t> slots = counter->sampleEqual(128);
        const auto posed = surface->posedTexels(slots);
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < posed.size() && i < slots.size(); ++i) {
            const std::size_t k = (i + static_cast<std::size_t>(_spotRound) * 7) % posed.size();
            glm::vec2 spot;
            if (!onScreen(posed[k], spot)) continue;
            const float off = std::abs(spot.x - 0.5f * size.x);
            if (off < best) {
                best = off;
                _spot = slots[k];
                at = spot;
            }
        }
        ++_spotRound;
    }
    if (_spot >= 0) {
        _spotSince = now;
        return Finger(at);
    }
    // Nothing bare in sight: hold the tool aside at the garment's middle, so the model turns.
    const Vector3 middle = camera.worldToScreenPoint(cloth.position() + Vector3(0.0f, 0.8f, 0.0f));
    return Finger({0.8f * size.x, middle.y});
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
            const Vector3 at = camera->worldToScreenPoint(handle->position());
            hand.Hold({at.x, at.y});
            _phase = Phase::Sweep;
            _since = now;
            return true;
        }
        case Phase::Sweep: {
            Ref<Camera> camera = _tool.camera();
            Ref<Transform> cloth = _tool.cloth();
            const bool done = (data && data->Process.value() >= 100) || now - _since > kMaxSweepSeconds;
            if (done || !camera || !cloth) {
                hand.LetGo();
                _phase = Phase::Next;
                return true;
            }
            hand.Hold(now - _since < kRowSweepSeconds ? SweepPoint(*camera, *cloth, now - _since)
                                                      : SpotPoint(*camera, *cloth, now));
            return true;
        }
        case Phase::Next:
            return hand.TapOneOf("Btn_Next", hand.TapPoints("Btn_Next"));
    }
    return false;
}

}  // namespace atelier
