// The store on the real game: browsed from the start screen's button, and opened on an object just earned,
// which flies into the first empty cell of its category while the store takes no touches.
#include "screens/UIStorePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "screens/ButtonSound.h"
#include "screens/stand_in_panels.h"
#include "screens_test_support.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using testing::Count;
using testing::GameHarness;
using testing::Services;
using testing::SoundCount;
using testing::SpriteName;

struct Store {
    explicit Store(const std::string& pearls = "7_1+7_2") {
        h.memoryStore.setString("ListOfUnlockObjOfPearl", pearls);
        h.game->SetAdProfile(testing::AdsNeverReady());
        testing::bootToMainScene(h);
        h.engine.panels().close("UIStartPanel");
    }
    UIStorePanel* open(SingleUnlockObj single = {}) {
        openedAt = h.engine.clock().time();
        h.engine.bus().publish(Event_UI_OpenStorePanel{std::move(single)});
        return panel();
    }
    UIStorePanel* panel() { return h.engine.panels().get<UIStorePanel>(UIStorePanel::kName); }
    // The pictures of the grid, cell by cell.
    std::vector<std::string> cells() {
        std::vector<std::string> out;
        for (int i = 0; i < UIStorePanel::kCellsPerPage; ++i)
            out.push_back(
                SpriteName(panel()->find<Image>("Main/Details/Cell_" + std::to_string(i) + "/Img")));
        return out;
    }
    // The first `n` pictures, the rest locked frames.
    static std::vector<std::string> grid(std::vector<std::string> pictures) {
        pictures.resize(UIStorePanel::kCellsPerPage, UIStorePanel::kLockedCell);
        return pictures;
    }

    GameHarness h;
    double openedAt = 0.0;
};

TEST(UIStorePanel, BrowsingOpensOnToolsAndTabsRefillTheGrid) {
    Store s("");
    ASSERT_TRUE(s.open());
    EXPECT_EQ(s.panel()->CurrentCategory(), 0);
    EXPECT_EQ(s.cells(), Store::grid({"工具_剪刀_1"}));
    s.h.advance(0.4);

    // The current tab only clicks.
    const int sounds = SoundCount(s.h, kButtonSound);
    ASSERT_TRUE(s.h.tap("Btn_Tools"));
    EXPECT_EQ(SoundCount(s.h, kButtonSound), sounds + 1);
    EXPECT_EQ(s.cells(), Store::grid({"工具_剪刀_1"}));

    // Another tab fills the grid with its own category 0.05 s later.
    ASSERT_TRUE(s.h.tap("Btn_NailTexture"));
    s.h.advance(0.1);
    EXPECT_EQ(s.panel()->CurrentCategory(), 4);
    EXPECT_EQ(s.cells(), Store::grid({"NailTexture_1", "NailTexture_2", "NailTexture_3"}));
    // An empty category shows only locked frames.
    ASSERT_TRUE(s.h.tap("Btn_Pearl"));
    s.h.advance(0.1);
    EXPECT_EQ(s.cells(), Store::grid({}));
    // The cells grow back one after the other.
    s.h.advance(2.0);
    EXPECT_FLOAT_EQ(s.panel()->find<RectTransform>("Cell_15")->transform().localScale().x, 1.0f);

    ASSERT_TRUE(s.h.tap("Btn_Close"));
    s.h.advance(0.7);
    EXPECT_FALSE(s.panel()) << "the close button takes the store away";
}

// The first click's change is cancelled by the second: the grid never shows the first tab's objects.
TEST(UIStorePanel, TwoQuickTabClicksRefillOnceForTheLast) {
    Store s;
    ASSERT_TRUE(s.open());
    s.h.advance(0.4);
    ASSERT_TRUE(s.h.tap("Btn_PaintColor"));  // a tap takes two frames, less than the 0.05-s wait
    ASSERT_TRUE(s.h.tap("Btn_Pearl"));
    for (int i = 0; i < 10; ++i) {
        s.h.frames(1);
        EXPECT_NE(s.cells().front(), "PaintColor_2");
    }
    EXPECT_EQ(s.cells(), Store::grid({"Pearl_1", "Pearl_2"}));
}

struct Unlock {
    std::string id;
    int category;
    int targetCell;
    std::string picture;
};

// An unlock opens on its category, takes no touches, shows the picture in the first empty cell after 1 s,
// closes itself 2.4 s after opening and calls back; an id of no category still closes and calls back.
TEST(UIStorePanel, AnUnlockFliesIntoTheFirstEmptyCellAndCallsBack) {
    const Unlock cases[] = {
        {"5_9", 1, 1, "PaintColor_9"}, {"8_6", 4, 3, "NailTexture_6"}, {"9_1", 0, -1, ""}};
    for (const Unlock& c : cases) {
        SCOPED_TRACE(c.id);
        Store s;
        int calledBack = 0;
        double calledAt = 0.0;
        SingleUnlockObj single;
        single.m_UnlockId = c.id;
        single.m_StorePanelClose = [&] {
            ++calledBack;
            calledAt = s.h.engine.clock().time();
        };
        ASSERT_TRUE(s.open(single));
        EXPECT_EQ(s.panel()->CurrentCategory(), c.category);
        const std::vector<std::string> before = s.cells();

        s.h.advance(0.5);
        const int sounds = SoundCount(s.h, kButtonSound);
        s.h.tap(c.category == 0 ? "Btn_Pearl" : "Btn_Tools");
        s.h.tap("Btn_Close");
        EXPECT_EQ(s.panel()->CurrentCategory(), c.category) << "no tab reacts";
        EXPECT_EQ(SoundCount(s.h, kButtonSound), sounds) << "no button reacts";
        s.h.advance(1.0 - (s.h.engine.clock().time() - s.openedAt) - 0.05);
        EXPECT_EQ(s.cells(), before) << "the cell is still empty just before 1 s";
        s.h.advance(0.1);
        if (c.targetCell >= 0) {
            EXPECT_EQ(s.cells()[static_cast<std::size_t>(c.targetCell)], c.picture);
            EXPECT_EQ(Count(s.h, "Event_Effect_Unlock"), 1);
        } else {
            EXPECT_EQ(s.cells(), before);
        }
        EXPECT_EQ(calledBack, 0);
        s.h.advance(1.5);
        EXPECT_EQ(calledBack, 1);
        EXPECT_NEAR(calledAt - s.openedAt, 2.4, 0.05);
        s.h.advance(0.7);
        EXPECT_FALSE(s.panel());
        EXPECT_EQ(calledBack, 1);
    }
}

// A category with a full page goes on over a second page: the unlock opens there, browsing shows arrows.
TEST(UIStorePanel, ACategoryBeyondOnePageGoesOnOverPages) {
    std::string tools = "4_1_1";
    for (int i = 2; i <= UIStorePanel::kCellsPerPage; ++i) tools += "+4_1_" + std::to_string(i);
    Store s;
    Services(s.h).dataSave->M_ListOfUnlockObjOfTools = tools;
    SingleUnlockObj single;
    single.m_UnlockId = "4_2_1";
    ASSERT_TRUE(s.open(single));
    EXPECT_EQ(s.panel()->CurrentPage(), 1);
    s.h.advance(1.1);
    EXPECT_EQ(s.cells(), Store::grid({"工具_喷漆罐_1"}));
    s.h.advance(2.0);
    ASSERT_FALSE(s.panel());

    ASSERT_TRUE(s.open());
    s.h.advance(0.4);
    EXPECT_EQ(s.panel()->CurrentPage(), 0);
    EXPECT_EQ(s.cells().back(), "工具_剪刀_16");
    EXPECT_FALSE(s.h.tap("Btn_PrevPage"));
    ASSERT_TRUE(s.h.tap("Btn_NextPage"));
    s.h.advance(0.1);
    EXPECT_EQ(s.panel()->CurrentPage(), 1);
    EXPECT_EQ(s.cells(), Store::grid({}));
}

}  // namespace
}  // namespace atelier
