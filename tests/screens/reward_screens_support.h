#pragma once
// The game up to the start screen with the shipped documents (their object queues), and helpers for the
// screens after a level's reward: the saved values they change, taps on named parts, the ad overlay.
#include <optional>
#include <string>

#include "platform/ads/ad_profile.h"
#include "platform/store/key_value_store.h"
#include "screens/screens_test_support.h"
#include "screens/stand_in_panels.h"
#include "shared/events/MetaEvents.h"

namespace atelier::testing {

struct RewardScreen {
    // Level `level` (counter and shown level) with the simulated ads behaving as `ads` says.
    explicit RewardScreen(int level, const char* ads = "ready") {
        h.memoryStore.setInt("Level", level);
        h.memoryStore.setInt("ShowLevel", level);
        h.game->SetAdProfile(*AdProfileNamed(ads));
        bootToMainScene(h);
        // The ad service is up and its first ad loaded.
        h.advance(3.5);
        h.engine.bus().subscribe<Event_UI_OpenStorePanel>([this](const Event_UI_OpenStorePanel& m) {
            storeIds.push_back(m.m_single.m_UnlockId);
        }) | addTo(probes);
    }

    int savedInt(const char* key) const {
        const auto value = h.store.get(key);
        return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : -1;
    }
    std::string savedString(const char* key) const {
        const auto value = h.store.get(key);
        return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
    }
    int coins() const { return savedInt("Coin"); }
    bool open(const char* panel) const { return h.engine.panels().get(panel) != nullptr; }
    bool shown(const char* panel, const char* path) const {
        const UIPanel* p = h.engine.panels().get(panel);
        const GameObject* object = p ? p->findObject(path) : nullptr;
        return object && object->activeInHierarchy();
    }
    // How many times the game moved on to the next level, and what followed the screens.
    int nextLevels() const {
        int n = 0;
        for (const auto* line : h.all("Event_GameStateChange"))
            n += line->field("_GameStateChange") == "NextLevelPart1" ? 1 : 0;
        return n;
    }
    // Waits out an ad that is showing (the overlay's countdown runs on unscaled time).
    void watchAd() { h.frames(6 * 60); }

    mutable GameHarness h;
    // The objects sent flying into the store.
    std::vector<std::string> storeIds;
    CompositeDisposable probes;
};

}  // namespace atelier::testing
