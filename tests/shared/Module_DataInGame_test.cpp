/*
 * Checks the data kept during a run: its starting values, when a level is flagged as VIP, and how
 * a stored unlock picture is announced over the bus. Each test builds its own bus, level counter
 * and data object, so no state carries over. The data object works on the counter and bus the test
 * holds, which lets a test steer it through one and listen on the other.
 */
#include "shared/Module_DataInGame.h"

#include <gtest/gtest.h>

#include "platform/core/event_bus.h"
#include "shared/ISavedLevelCounter.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

TEST(Module_DataInGame, StartsWithTheRunWideDefaults) {
    EventBus bus;
    InMemoryLevelCounter level;
    Module_DataInGame data(bus, level);
    EXPECT_EQ(data.Step.value(), 0);
    EXPECT_FALSE(data.StepComplete.value());
    EXPECT_EQ(data.SuccessCoin.value(), 100);
    EXPECT_FALSE(data.IsVip.value());
    EXPECT_EQ(data.Process.value(), -10);
    EXPECT_FALSE(data.m_ShouldAutoOpenFurniturePanel);
    EXPECT_FALSE(data.HasPendingUnlockMessage());
}

TEST(Module_DataInGame, JudgeVipOffersTheLevelAfterEveryFifth) {
    EventBus bus;
    InMemoryLevelCounter level;
    Module_DataInGame data(bus, level);
    const struct {
        int level;
        bool vip;
    } cases[] = {{1, false}, {4, false}, {5, true},   {6, false}, {10, true},
                 {15, true}, {0, false}, {-5, false}, {24, false}};
    for (const auto& c : cases) {
        // The counter changes after data was built, so JudgeVip must read it afresh. Level 6 must
        // clear the flag set by 5, and 0 and -5 stay false although five divides them.
        level.level = c.level;
        data.JudgeVip();
        EXPECT_EQ(data.IsVip.value(), c.vip) << "Level " << c.level;
    }
}

TEST(Module_DataInGame, PendingUnlockIsAnnouncedOnce) {
    EventBus bus;
    InMemoryLevelCounter level;
    Module_DataInGame data(bus, level);
    std::vector<std::string> announced;
    auto s = bus.subscribe<Event_UnlockSuccess>([&](const Event_UnlockSuccess& m) {
        announced.push_back(m.m_UnlockedSprite ? m.m_UnlockedSprite->name : "none");
        // The pending picture must be cleared before the announcement goes out, or this nested
        // call would announce it again from inside itself without end.
        data.M_GetUnlockMessage();  // asking again from inside the announcement finds nothing
    });
    data.M_GetUnlockMessage();
    EXPECT_TRUE(announced.empty()) << "nothing is pending";
    data.M_SetUnlockMessage(std::make_shared<Sprite>(Sprite{"Pearl_3"}));
    data.M_GetUnlockMessage();
    data.M_GetUnlockMessage();
    EXPECT_EQ(announced, std::vector<std::string>{"Pearl_3"});
}

}  // namespace
}  // namespace atelier
