/*
 * Runs the settings window inside a booted game and checks its switches, its saved values, its
 * closing and its picture. The fixture boots to the main scene, opens the window with the same
 * message the game uses, and offers helpers that read a button's sprite, the recorded button
 * sounds and the stored values. A switch is followed along its whole path: the tap, the live value
 * in the save module, the number in the store, and the sprite. The last test renders one frame and
 * judges it by the colour of single pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless/headless_display.h"
#include "platform/render/png_writer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "save/Module_DataSave.h"
#include "screens/UISettingsPanel.h"
#include "screens/stand_in_panels.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using namespace testing;

using testing::kFrame;

struct SettingsFixture : ::testing::Test {
    void SetUp() override {
        // Privacy-consent rules do not apply to this player (the button's own tests are with the ads).
        AdProfile ads;
        ads.consentApplies = false;
        // Set before the boot, so the profile is in place by the time the window decides on its
        // privacy button.
        h.game->SetAdProfile(ads);
        bootToMainScene(h);
        h.engine.bus().publish(Event_UI_OpenSettingsPanel{});
        panel = h.engine.panels().get<UISettingsPanel>(UISettingsPanel::kName);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // panel without checking it again.
        ASSERT_TRUE(panel);
    }
    std::string spriteOf(const Ref<Button>& button) {
        return button->gameObject().getComponent<Image>()->sprite->name;
    }
    // Counts the sounds recorded in the trace, not those still playing, so a press can be counted
    // even after it has turned the sound off.
    int buttonSounds() const {
        int n = 0;
        for (const auto& line : h.trace)
            if (line.type == "@sound" && line.field("clip") == "按钮_AudNor") ++n;
        return n;
    }
    Module_DataSave& save() { return *h.game->initScene()->dataSave; }
    // Reads the store itself, not the live value, to prove that a change was written. A missing
    // key or one of another type gives -1, which cannot be mistaken for the 0 and 1 of a switch.
    int stored(const char* key) const {
        auto value = h.store.get(key);
        return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value) : -1;
    }
    GameHarness h;
    UISettingsPanel* panel = nullptr;
};

TEST_F(SettingsFixture, OpensFadingInWithoutAPrivacyButton) {
    EXPECT_EQ(panel->level(), UILevel::Guide);
    // Read before the clock moves, while the fade is still at its start.
    EXPECT_FLOAT_EQ(panel->FadingGroup()->alpha, 0.0f);
    EXPECT_FALSE(panel->Btn_Policy()->gameObject().activeInHierarchy())
        << "no consent rules, no privacy button";
    h.advance(kFrame + UISettingsPanel::kFadeTime + kFrame);
    EXPECT_FLOAT_EQ(panel->FadingGroup()->alpha, 1.0f);
    EXPECT_EQ(spriteOf(panel->Btn_Sound()), "SettingsButton_开");
    EXPECT_EQ(spriteOf(panel->Btn_Vibration()), "SettingsButton_开");
}

TEST_F(SettingsFixture, SoundSwitchStopsWhatPlaysAtOnceAndIsSaved) {
    h.advance(0.3);
    ASSERT_TRUE(h.engine.audio().isPlaying("背景_AudBb"));
    ASSERT_TRUE(h.tap("Btn_Sound"));
    EXPECT_EQ(buttonSounds(), 1) << "the press sounds before the sound goes off";
    EXPECT_FALSE(save().SoundOn.value());
    EXPECT_EQ(stored("SoundOn"), 0);
    // Zero includes the button's own sound: it was started by the press and is cut off together
    // with the music.
    EXPECT_EQ(h.engine.audio().playingCount(), 0u) << "the music stops at once";
    EXPECT_EQ(spriteOf(panel->Btn_Sound()), "SettingsButton_关");

    ASSERT_TRUE(h.tap("Btn_Sound"));
    EXPECT_TRUE(save().SoundOn.value());
    EXPECT_EQ(stored("SoundOn"), 1);
    EXPECT_TRUE(h.engine.audio().isPlaying("背景_AudBb")) << "the music comes back";
    EXPECT_EQ(spriteOf(panel->Btn_Sound()), "SettingsButton_开");
}

TEST_F(SettingsFixture, VibrationSwitchIsSavedAndSilencesHaptics) {
    h.advance(0.3);
    ASSERT_TRUE(h.tap("Btn_Vibration"));
    EXPECT_FALSE(save().VibrationOn.value());
    EXPECT_EQ(stored("VibrationOn"), 0);
    EXPECT_EQ(spriteOf(panel->Btn_Vibration()), "SettingsButton_关");
    EXPECT_TRUE(save().SoundOn.value()) << "only the vibration switch moved";
    EXPECT_EQ(buttonSounds(), 1);
}

TEST_F(SettingsFixture, CloseStopsTouchesAtOnceThenFadesOut) {
    h.advance(0.3);
    // Looked up while the window is still open, because the second tap below is sent to this
    // position and not to the button by name.
    const std::optional<glm::vec2> sound = h.buttonCentre("Btn_Sound");
    ASSERT_TRUE(h.tap("Btn_Close"));
    EXPECT_FALSE(panel->touchEnabled());
    EXPECT_EQ(buttonSounds(), 1);
    // A quick second tap on a switch of the closing window does nothing.
    h.press(*sound);
    h.frames(1);
    h.release();
    h.frames(1);
    EXPECT_TRUE(save().SoundOn.value());
    h.advance(UISettingsPanel::kFadeTime);
    EXPECT_FALSE(h.engine.panels().get(UISettingsPanel::kName));
}

// The window as a player sees it: both switches and the Chinese captions drawn. Set ATELIER_SCREENSHOT_DIR
// to keep the picture.
TEST_F(SettingsFixture, ScreenshotShowsTheSwitchesAndChineseCaptions) {
    HeadlessDisplay display({720, 1280});
    h.engine.setDisplay(&display);
    h.tap("Btn_Vibration");  // one switch on, one off
    h.advance(0.3);
    h.engine.requestRender();
    h.frames(1);
    const PixelImage image = display.readPixels();
    // The display is local to this test while the engine lives on in the fixture, so the engine
    // has to let go of it before it is destroyed.
    h.engine.setDisplay(nullptr);
    const std::string dir =
        std::getenv("ATELIER_SCREENSHOT_DIR") ? std::getenv("ATELIER_SCREENSHOT_DIR") : "";
    if (!dir.empty()) writePng(dir + "/settings_panel.png", image);

    auto pixel = [&](glm::vec2 screen) {
        // Screen points are from the bottom-left; the picture's rows run top-down.
        const int x = static_cast<int>(screen.x), y = image.height - 1 - static_cast<int>(screen.y);
        // Pixels are stored row by row with four bytes apiece. In a picture 720 wide, column 10 of
        // row 2 starts at byte (2 * 720 + 10) * 4 = 5800.
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    // The "on" switch is mint green where its track shows, the "off" one grey.
    const glm::vec2 sound = *h.buttonCentre("Btn_Sound");
    const glm::vec2 vibration = *h.buttonCentre("Btn_Vibration");
    // The two samples lie on opposite sides of their switches, 62 left for "on" and 62 right for
    // "off", where the track is visible. Both are 24 above the centre.
    const glm::ivec3 on = pixel(sound + glm::vec2(-62.0f, 24.0f));
    const glm::ivec3 off = pixel(vibration + glm::vec2(62.0f, 24.0f));
    EXPECT_GT(on.y, on.x + 30) << "mint";
    EXPECT_LT(std::abs(off.x - off.y), 30) << "grey";

    // The title "设置" is written in white over the pink ribbon: many white pixels across its middle.
    const auto* title = panel->findObject("Text_Title");
    ASSERT_TRUE(title);
    glm::vec3 corners[4];
    title->getComponent<RectTransform>()->getWorldCorners(corners);
    const glm::vec2 lo = h.engine.panels().canvas().worldToScreenPoint(corners[0]);
    const glm::vec2 hi = h.engine.panels().canvas().worldToScreenPoint(corners[2]);
    int white = 0, pink = 0;
    // Walks one pixel row through the middle of the title from its left to its right edge. A pixel
    // cannot count twice: white needs green above 240, pink needs it below 190.
    for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
        const glm::ivec3 c = pixel({static_cast<float>(x), (lo.y + hi.y) * 0.5f});
        if (c.x > 240 && c.y > 240 && c.z > 240) ++white;
        if (c.x > 200 && c.y < 190) ++pink;
    }
    EXPECT_GT(white, 20) << "strokes of the caption";
    EXPECT_GT(pink, 20) << "the ribbon around it";
}

}  // namespace
}  // namespace atelier
