#include "steps/SweepBot.h"

#include <algorithm>
#include <cmath>

#include "level/LevelFacade.h"
#include "platform/render/screen.h"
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
    const glm::vec2 finger = glm::vec2(screen.x, screen.y) - _tool.touchOffset();
    return glm::clamp(finger, glm::vec2(2.0f), glm::vec2(Screen::width() - 2, Screen::height() - 2));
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
            hand.Hold(SweepPoint(*camera, *cloth, now - _since));
            return true;
        }
        case Phase::Next:
            return hand.TapOneOf("Btn_Next", hand.TapPoints("Btn_Next"));
    }
    return false;
}

}  // namespace atelier
