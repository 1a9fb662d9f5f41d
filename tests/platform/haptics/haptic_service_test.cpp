/*
 * Checks that a haptic request made through the engine is traced and recorded in order, and that
 * it raises an on-screen pulse which fades as the engine runs frames.
 */
#include "platform/haptics/haptic_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace atelier {
namespace {

TEST(HapticServiceTest, RequestsReachTheDeviceAndTheTrace) {
    Engine engine;
    std::vector<std::string> lines;
    engine.setTraceOutput([&](std::string_view type, const nlohmann::ordered_json& fields) {
        lines.push_back(std::string(type) + fields.dump());
    });
    engine.haptics().request(HapticKind::LightImpact);
    engine.haptics().request(HapticKind::Success);
    // Each trace line is the event type followed directly by its fields as compact JSON, in the
    // order of the requests.
    EXPECT_EQ(lines,
              (std::vector<std::string>{R"(@haptic{"kind":"LightImpact"})", R"(@haptic{"kind":"Success"})"}));
    EXPECT_EQ(engine.recordedHaptics().requests(),
              (std::vector<HapticKind>{HapticKind::LightImpact, HapticKind::Success}));
}

TEST(HapticServiceTest, ThePulseIndicatorShowsBrieflyAndStrongerForHeavierKinds) {
    Engine engine;
    DrawList overlay;
    engine.haptics().drawPulse(overlay);
    EXPECT_TRUE(overlay.quads.empty()) << "nothing before any request";

    engine.haptics().request(HapticKind::HeavyImpact);
    const float heavy = engine.haptics().pulseStrength();
    engine.haptics().request(HapticKind::Selection);
    // The weaker request comes second on purpose: its lower reading shows that a new request
    // replaces the strength instead of keeping the larger one.
    const float light = engine.haptics().pulseStrength();
    EXPECT_GT(heavy, light);
    EXPECT_GT(light, 0.0f);
    engine.haptics().drawPulse(overlay);
    ASSERT_EQ(overlay.quads.size(), 1u);
    EXPECT_GT(overlay.quads[0].corners[0].x, 600.0f) << "in the right-hand corner";

    engine.runFrame(0.05);
    EXPECT_LT(engine.haptics().pulseStrength(), light);
    // With 0.05 s already gone, a further full pulse length is certain to pass the end.
    engine.runFrame(HapticService::kPulseSeconds);
    EXPECT_EQ(engine.haptics().pulseStrength(), 0.0f);
    // The list still holds the quad from the earlier draw, which would fail the check for
    // emptiness.
    overlay.clear();
    engine.haptics().drawPulse(overlay);
    EXPECT_TRUE(overlay.quads.empty());
}

}  // namespace
}  // namespace atelier
