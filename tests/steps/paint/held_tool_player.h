#pragma once
// Plays a step with a hand-held tool through the real finger: the level is started, the tool grabbed where
// it stands on the screen and swept over the garment, row by row, while the progress is watched.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/InitSceneInstaller.h"
#include "app/MainSceneInstaller.h"
#include "level/GameConfigRead.h"
#include "level/LevelFacade.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/transform.h"
#include "shared/Module_DataInGame.h"
#include "support/game_harness.h"

namespace atelier::testing {

struct HeldToolPlayer {
    GameHarness h;
    MainSceneServices* s = nullptr;
    Module_DataInGame* data = nullptr;
    LevelFacade* level = nullptr;
    int largestClimb = 0;  // the most the progress rose between two looks 0.05 s apart
    bool everFell = false;

    // Level 1 with these steps, started, until `state` begins and its row has risen.
    bool startLevel(const std::string& steps, const char* state) {
        return startLevelAs(std::nullopt, steps, state);
    }
    // Level 1 as the shipped level `shipped` (a VIP level when negative) plays `steps` (none: its own), on its garment as that step meets it (made up,
    // as after its cutting step): model, garment and the step's choices as the shipped documents have them.
    bool startShippedLevel(int shipped, const std::string& steps, const char* state) {
        return startLevelAs(shipped, steps, state);
    }
    bool startLevelAs(std::optional<int> shipped, const std::string& steps, const char* state) {
        h.start();
        if (!h.runUntil("Event_GameStateChange", "_GameStateChange", "InitLoadingScene")) return false;
        auto& levels = h.game->initScene()->gameConfigRead->Levels;
        if (shipped) {
            const auto& from = *shipped < 0 ? h.game->initScene()->gameConfigRead->VipLevels : levels;
            if (!from.count(std::abs(*shipped))) return false;
            levels[1] = from.at(std::abs(*shipped));
            levels[1].ClothIndex = -std::abs(levels[1].ClothIndex);
        }
        if (!steps.empty()) levels[1].StepStr = steps;
        if (!h.runUntil("Event_ShowStartButton", nullptr, {}, 20.0)) return false;
        s = h.game->mainScene();
        data = h.game->initScene()->dataInGame.get();
        level = h.game->initScene()->levelFacade.get();
        h.advance(0.5);
        if (!h.tap("Btn_Start")) return false;
        if (!h.runUntil("@step", "state", state, 5.0)) return false;
        h.advance(1.5);
        return true;
    }
    glm::vec2 screenOf(const Transform& t) const {
        const Vector3 p = s->stage.mainCamera->worldToScreenPoint(t.position());
        return {p.x, p.y};
    }
    Transform* tool(const char* base, const char* grabbed) const {
        Transform* holder = s->stage.controlObjs.get();
        Transform* root = holder ? holder->find(base) : nullptr;
        return root ? root->find(grabbed) : nullptr;
    }
    // Presses on the tool and sweeps the garment with the tool's working point (the finger plus `offset`)
    // until the progress reaches 100 or `seconds` pass; the finger stays down. The rows run from `top` to
    // `bottom` (heights on the model) and back, a little right of her middle so she keeps turning.
    void sweep(Transform& grabbed, glm::vec2 offset, double seconds, float top = 1.32f, float bottom = 0.345f) {
        h.press(screenOf(grabbed));
        h.frames(1);
        const Transform& model = s->modelFacade->View(0)->M_SelfTransform();
        const double begin = h.engine.clock().time();
        int last = data->Process.value();
        for (int frame = 0; data->Process.value() < 100 && h.engine.clock().time() - begin < seconds;
             ++frame) {
            const double t = h.engine.clock().time() - begin;
            const int row = static_cast<int>(t / 0.6) % 28;
            const int pass = static_cast<int>(t / (0.6 * 14));
            const float spacing = (top - bottom) / 13.0f;
            const float y = top - spacing * (static_cast<float>(row < 14 ? row : 27 - row) +
                                             (pass % 2 == 1 ? 0.5f : 0.0f));
            const float x = 0.26f * static_cast<float>(std::sin(t * 3.14159265 / 0.6)) + 0.1f;
            const Vector3 p = s->stage.mainCamera->worldToScreenPoint(model.position() + Vector3(x, y, 0.0f));
            h.moveTo(glm::clamp(glm::vec2(p.x, p.y) - offset, glm::vec2(2.0f),
                                glm::vec2(Screen::width() - 2, Screen::height() - 2)));
            h.frames(1);
            if (frame % 3 == 2) {
                const int now = data->Process.value();
                largestClimb = std::max(largestClimb, now - last);
                everFell = everFell || now < last;
                last = now;
            }
        }
    }
};

}  // namespace atelier::testing
