#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "platform/engine/engine.h"
#include "platform/headless/scripted_pointer_device.h"
#include "platform/store/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_probe.h"
#include "support/headless_clock.h"

namespace atelier::testing {

// One line of the run's trace, as the --trace file would hold it.
struct TraceLine {
    std::string type;
    nlohmann::ordered_json fields;
    double t = 0.0;
    std::uint64_t frame = 0;

    std::string field(const char* name) const {
        auto it = fields.find(name);
        if (it == fields.end()) return {};
        return it->is_string() ? it->get<std::string>() : it->dump();
    }
};

// The real game, headless, on the fixed 1/60 s clock with a scripted finger. Saved values go to an
// in-memory store (`memoryStore`) unless a store is passed; `store` is the one in use. The documents come
// from the shipped data unless a folder is passed (see tests/data/).
class GameHarness {
  public:
    explicit GameHarness(GameSettingsInstaller settings = {}, std::uint64_t seed = 1,
                         IKeyValueStore* savedStore = nullptr,
                         const std::filesystem::path& dataFolder = ShippedDataFolder())
        : engine(seed),
          store(savedStore ? *savedStore : memoryStore),
          game(std::make_unique<Game>(engine, std::move(settings), &store, dataFolder)) {
        engine.setPointer(&finger);
        engine.setTraceOutput([this](std::string_view type, const nlohmann::ordered_json& fields) {
            trace.push_back({std::string(type), fields, engine.clock().time(), engine.clock().frameCount()});
        });
    }
    ~GameHarness() { game.reset(); }

    void start() { game->Start(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }
    void advance(double seconds) {
        const double end = engine.clock().time() + seconds;
        while (engine.clock().time() + kTimeEpsilon < end) engine.runFrame(kFrame);
    }
    // Runs until a trace line of the type (and field value) appears, at most `limit` seconds.
    const TraceLine* runUntil(std::string_view type, const char* field = nullptr, std::string_view value = {},
                              double limit = 30.0) {
        const double end = engine.clock().time() + limit;
        while (true) {
            if (const TraceLine* line = find(type, field, value)) return line;
            if (engine.clock().time() >= end) return nullptr;
            engine.runFrame(kFrame);
        }
    }

    const TraceLine* find(std::string_view type, const char* field = nullptr,
                          std::string_view value = {}) const {
        for (const auto& line : trace)
            if (line.type == type && (!field || line.field(field) == value)) return &line;
        return nullptr;
    }
    std::vector<const TraceLine*> all(std::string_view type) const {
        std::vector<const TraceLine*> out;
        for (const auto& line : trace)
            if (line.type == type) out.push_back(&line);
        return out;
    }

    // The finger: positions in screen pixels, origin bottom-left.
    void press(glm::vec2 at) { finger.press(at); }
    void moveTo(glm::vec2 at) { finger.moveTo(at); }
    void release() { finger.release(); }
    void drag(glm::vec2 to, double seconds) {
        const glm::vec2 from = finger.current().position;
        const int steps = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
        for (int i = 1; i <= steps; ++i) {
            finger.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            engine.runFrame(kFrame);
        }
    }

    // Taps the named button of the front-most open panel that has one: presses at the button's centre (found
    // through the canvas conversions), releases the next frame. False when no open panel has that button.
    bool tap(std::string_view buttonName) {
        std::optional<glm::vec2> at = buttonCentre(buttonName);
        if (!at) return false;
        press(*at);
        frames(1);
        release();
        frames(1);
        return true;
    }
    // Waits (at most `limit` game seconds) until the named object of the open panels can be tapped (in sight,
    // not faded, not covered), then taps it like a finger. False when it never could be.
    bool tapWhenShown(std::string_view name, double limit = 20.0) {
        const double end = engine.clock().time() + limit;
        while (engine.clock().time() < end) {
            if (GameObject* object = findInOpenPanels(engine.panels(), name)) {
                if (auto at = tapPointOf(engine.panels(), *object)) {
                    press(*at);
                    frames(1);
                    release();
                    frames(1);
                    return true;
                }
            }
            frames(1);
        }
        return false;
    }
    // The screen point at the centre of the named button of the front-most open panel that has one.
    std::optional<glm::vec2> buttonCentre(std::string_view buttonName) {
        const std::vector<UIPanel*> panels = engine.panels().panelsBackToFront();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            GameObject* object = (*it)->findObject(buttonName);
            if (!object || !object->getComponent<Button>() || !object->activeInHierarchy()) continue;
            const RectTransform* rect = object->getComponent<RectTransform>();
            if (!rect) continue;
            glm::vec3 corners[4];
            rect->getWorldCorners(corners);
            const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
            return engine.panels().canvas().worldToScreenPoint(centre);
        }
        return std::nullopt;
    }

    static constexpr double kFrame = testing::kFrame;
    Engine engine;
    ScriptedPointerDevice finger;
    MemoryKeyValueStore memoryStore;
    IKeyValueStore& store;
    std::unique_ptr<Game> game;
    std::vector<TraceLine> trace;
};

}  // namespace atelier::testing
