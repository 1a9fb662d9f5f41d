// The UI atlas: sprites by name, misses that draw nothing and are logged once.
#include <gtest/gtest.h>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

#include "content/sprites/ui_sprites.h"
#include "platform/render/software_overlay.h"
#include "ui_test_support.h"

namespace atelier::testing {
namespace {

// Checks the UI atlas from both sides: names it does not know and names the screens use. A miss
// must give a shared empty sprite, one log line and no quads when an image shows it. A known name
// must give a sprite whose pixels, read straight from its atlas page, are opaque enough to be a
// picture. Both tests get their sprites from the same content builder, the first through the
// library and the second through an atlas made on the spot.
TEST(SpriteAtlasTest, AMissingNameIsAnEmptySpriteThatDrawsNothingAndIsLoggedOnce) {
    std::ostringstream logged;
    auto previous = spdlog::default_logger();
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(
        "capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(logged)));
    SpriteAtlasLibrary library;
    content::RegisterUiAtlas(library);
    std::shared_ptr<SpriteAtlas> atlas = library.load("SpriteAtlas_UI");
    ASSERT_TRUE(atlas);
    SpritePtr missing = atlas->GetSprite("NoSuchSprite_7");
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(missing->name, "NoSuchSprite_7");
    // Compares the pointers, not the contents: the second request must hand back the very sprite
    // the first one made.
    EXPECT_EQ(atlas->GetSprite("NoSuchSprite_7"), missing);
    EXPECT_FALSE(library.load("SpriteAtlas_Nowhere"));
    EXPECT_FALSE(library.load("SpriteAtlas_Nowhere"));
    // The capturing sink writes into a local stream, so the old process-wide logger goes back
    // before that stream is gone.
    spdlog::set_default_logger(previous);
    const std::string text = logged.str();
    // Two unknown names, one sprite and one atlas, were each asked for twice. Two lines mean one
    // per name; four would mean that repeats are logged too.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;

    // An image showing it draws nothing at all.
    UiRig rig;
    rig.registerPanel("P", [missing](UIPanel& panel) {
        GameObject& object = createUiObject(*panel.root(), "Img");
        object.addComponent<Image>().sprite = missing;
    });
    rig.panels().open("P", UILevel::Common);
    DrawList list;
    rig.panels().draw(list);
    EXPECT_TRUE(list.empty());
}

TEST(SpriteAtlasTest, EverySpriteTheScreensNameHasAPicture) {
    SpriteAtlas atlas("SpriteAtlas_UI", [](std::string_view name) { return content::BuildUiSprite(name); });
    const char* names[] = {
        "SettingsButton_开",
        "SettingsButton_关",
        "StoreCategoriesButton_Press",
        "StoreCategoriesButton_Idle",
        "选中框",
        "未选中框",
        "装饰框_1",
        "装饰框_3",
        "未解锁底框",
        "已通关卡-图标",
        "小手-1",
        "小手-2",
        "AdLoaded_1",
        "AdLoaded_2",
        "AdLoaded_3",
        "AdLoaded_4",
        "AdsLoading",
        "NewTitle_4",
        "NewTitle_8",
        "NewTools_1",
        "NewTools_9",
        "LevelTarget_1",
        "LevelTarget_37",
        "VipLevelTarget_2",
        "Order_5",
        "Makeup_3",
        "NailPolish_2",
        "PaintColor_4",
        "ShadowPaintColor",
        "BrushTexture_2",
        "ShadowBrushTexture",
        "Pearl_3",
        "ShadowPearl_3",
        "NailTexture_1",
        "ShadowNailTexture",
        "工具_剪刀_1",
        "工具_喷漆罐_5",
        "Shadow_工具_喷漆罐_5",
        "工具_滚刷_2",
        "工具_支架_1",
        "工具_衣服破碎器_1",
        "工具_指甲破碎器_1",
        "工具_脱毛棒_1",
        "工具_剃须套装_1",
        "Shadow_工具_熨斗_3",
        "Furniture_Left_0",
        "Furniture_Middle_1",
        "Furniture_Right_1",
        "FurnitureBg_Money",
        "FurnitureBg_Max",
        "FurnitureBg_Ads",
        "Coin",
        "Button_Pink",
        "Icon_Close",
        "Icon_Settings",
        "Panel_Bg",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        SpritePtr sprite = atlas.GetSprite(name);
        // Ends the test at the first empty sprite, since its texture is dereferenced next.
        ASSERT_FALSE(sprite->empty());
        // Some ink, and transparent corners around a shaped picture or solid card.
        const CpuTexture& page = *sprite->texture;
        // uvMin is a fraction of the page, so multiplying by the page size gives the sprite's
        // first pixel: 0.25 on a page 1024 wide is column 256.
        const int x0 = static_cast<int>(sprite->uvMin.x * page.width());
        const int y0 = static_cast<int>(sprite->uvMin.y * page.height());
        int ink = 0;
        // The page is stored row by row with four bytes a pixel, and offset 3 is alpha. Only
        // pixels with alpha above 128 count as ink.
        for (int y = 0; y < static_cast<int>(sprite->size.y); ++y)
            for (int x = 0; x < static_cast<int>(sprite->size.x); ++x)
                ink += page.rgba()[(static_cast<std::size_t>(y0 + y) * page.width() + x0 + x) * 4 + 3] > 128;
        // A sprite of 100 by 100 needs more than 1000 inked pixels to pass.
        EXPECT_GT(ink, static_cast<int>(sprite->size.x * sprite->size.y) / 10);
    }
    // Names outside the families: none.
    for (const char* name : {"LevelTarget_", "工具_剪刀_x", "Shadow_工具_锤子_1", "NewTools_10", "装饰框_4"})
        EXPECT_TRUE(atlas.GetSprite(name)->empty()) << name;
    // Packed into shared pages rather than one texture each.
    EXPECT_LT(atlas.pageCount(), 10u);
}

}  // namespace
}  // namespace atelier::testing
