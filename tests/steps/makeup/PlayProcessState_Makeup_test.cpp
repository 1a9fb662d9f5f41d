// The accessory step, played through the real game: the player presses start, taps an accessory in the
// playing screen's choice row and the level moves on.
#include "steps/makeup/PlayProcessState_Makeup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/MainSceneInstaller.h"
#include "content/GameContent.h"
#include "platform/headless/headless_display.h"
#include "platform/render/png_writer.h"
#include "platform/resources/log_capture.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_manager.h"
#include "screens/UIPlayingPanel.h"
#include "shared/events/StepEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::TraceLine;

using testing::kFrame;

struct MakeupStepTest : ::testing::Test {
    // Level 1 is played with these steps; the game is run up to the start button.
    void bootWith(const std::string& steps) {
        h.start();
        ASSERT_TRUE(h.runUntil("Event_GameStateChange", "_GameStateChange", "InitLoadingScene"));
        h.game->initScene()->gameConfigRead->Levels[1].StepStr = steps;
        ASSERT_TRUE(h.runUntil("Event_ShowStartButton", nullptr, {}, 20.0));
        s = h.game->mainScene();
        data = h.game->initScene()->dataInGame.get();
        level = h.game->initScene()->levelFacade.get();
        h.advance(0.5);  // the start button grows in
    }
    // Presses start and waits until the makeup step has its choice row up.
    void start() {
        const std::size_t before = makeupStarts();
        ASSERT_TRUE(h.tap("Btn_Start"));
        ASSERT_TRUE(waitForMakeupStep(before));
    }
    // Waits for a makeup step after the `before`-th one.
    bool waitForMakeupStep(std::size_t before) {
        const double end = h.engine.clock().time() + 1.0;
        while (makeupStarts() == before && h.engine.clock().time() < end) h.frames(1);
        if (makeupStarts() == before) return false;
        h.advance(1.0);  // the row rises into view and takes taps
        return true;
    }
    std::size_t makeupStarts() const {
        std::size_t n = 0;
        for (const auto* line : h.all("@step")) n += line->field("state") == "Makeup";
        return n;
    }
    Transform* chooseRow() {
        auto* panel = h.engine.panels().get(UIPlayingPanel::kName);
        GameObject* row = panel ? panel->findObject("ChooseGroup") : nullptr;
        return row ? &row->transform() : nullptr;
    }
    // Taps the i-th choice of the row with the finger.
    void tapChoice(std::size_t i) {
        Transform* row = chooseRow();
        ASSERT_NE(row, nullptr);
        ASSERT_LT(i, row->childCount());
        const auto* rect = row->child(i).gameObject().getComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        glm::vec3 corners[4];
        rect->getWorldCorners(corners);
        const glm::vec2 at = h.engine.panels().canvas().worldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        h.press(at);
        h.frames(1);
        h.release();
        h.frames(1);
    }
    ModelPoint& modelPoint() const { return *s->modelFacade->View(0)->M_Model; }
    // The accessories standing under a point, by name.
    static std::vector<std::string> worn(Transform& point, const char* prefix = "Makeup_") {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < point.childCount(); ++i) {
            const GameObject& child = point.child(i).gameObject();
            if (!child.isDestroyed() && child.name().rfind(prefix, 0) == 0) names.push_back(child.name());
        }
        return names;
    }
    // Index in the trace of the first line of a type (and field value) at or after `from`.
    std::optional<std::size_t> indexOf(std::size_t from, const std::string& type, const char* field = nullptr,
                                       const std::string& value = {}) const {
        for (std::size_t i = from; i < h.trace.size(); ++i)
            if (h.trace[i].type == type && (!field || h.trace[i].field(field) == value)) return i;
        return std::nullopt;
    }

    GameHarness h;
    MainSceneServices* s = nullptr;
    Module_DataInGame* data = nullptr;
    LevelFacade* level = nullptr;
};

TEST_F(MakeupStepTest, StartsWithItsTitleAHiddenBarThePoseAndTheChoices) {
    bootWith("4+1+3_1005_7");
    const std::size_t from = h.trace.size();
    ASSERT_TRUE(h.tap("Btn_Start"));
    h.advance(0.5);
    const auto step = indexOf(from, "@step", "state", "Makeup");
    ASSERT_TRUE(step);
    const auto title = indexOf(*step, "Event_ChangeTitle", "Title", PlayProcessState_Makeup::kTitle);
    const auto row = indexOf(*step, "Event_ChooseGroupState", "_showGroup", "true");
    const auto pose = indexOf(*step, "Event_ModelAnimatorChange", "ModelAnimatorStates", "Pose");
    ASSERT_TRUE(title && row && pose);
    EXPECT_LT(*title, *row);
    EXPECT_LT(*row, *pose);
    EXPECT_EQ(h.trace[*pose].field("FloatValue"), "0.0");
    EXPECT_EQ(h.trace[*pose].frame, h.trace[*step].frame) << "all at the step's start";
    EXPECT_EQ(level->NowPlayProcessState, PlayProcessStates::Makeup);
    EXPECT_EQ(data->Process.value(), -1);
    EXPECT_FALSE(data->StepComplete.value());

    // The playing screen offers one sticker per accessory of the step.
    h.advance(1.0);
    Transform* choices = chooseRow();
    ASSERT_NE(choices, nullptr);
    std::vector<std::string> stickers;
    for (std::size_t i = 0; i < choices->childCount(); ++i)
        for (Image* image : choices->child(i).gameObject().getComponentsInChildren<Image>())
            if (image->sprite && image->sprite->name.rfind("Makeup_", 0) == 0)
                stickers.push_back(image->sprite->name);
    EXPECT_EQ(stickers, (std::vector<std::string>{"Makeup_3", "Makeup_1005", "Makeup_7"}));
}

TEST_F(MakeupStepTest, EachTapPutsTheAccessoryInItsPlaceAndMovesTheLevelOn) {
    // Three makeup steps: a head accessory, a chest accessory, then a number with no place.
    // Set ATELIER_SCREENSHOT_DIR to keep the stage after each tap.
    const char* keep = std::getenv("ATELIER_SCREENSHOT_DIR");
    std::optional<HeadlessDisplay> display;
    if (keep) {
        display.emplace(glm::ivec2(720, 1280));
        h.engine.setDisplay(&*display);
    }
    struct Unplug {
        Engine& engine;
        ~Unplug() { engine.setDisplay(nullptr); }
    } unplug{h.engine};
    bootWith("4+1+3_1005,4+1+1004_1005,4+1+2001");
    start();
    Transform& head = *modelPoint().M_HeadDecorationsPoint();
    Transform& chest = *modelPoint().M_ChestPoint();

    struct Tap {
        std::size_t choice;
        std::vector<std::string> head, chest;
        int stepAfter;
    };
    const Tap taps[] = {
        {0, {"Makeup_3"}, {}, 2},
        {1, {"Makeup_3"}, {"Makeup_1005"}, 3},
        {0, {"Makeup_3"}, {"Makeup_1005"}, 3},  // nothing is made for 2001: the game has no such accessory
    };
    testing::LogCapture log;
    for (std::size_t k = 0; k < std::size(taps); ++k) {
        const Tap& tap = taps[k];
        const std::size_t nexts = h.all("Event_GameProcessNext").size();
        const std::size_t starts = makeupStarts();
        tapChoice(tap.choice);
        EXPECT_EQ(worn(head), tap.head) << "tap " << k;
        EXPECT_EQ(worn(chest), tap.chest) << "tap " << k;
        // The completion is answered at once with the step's end, and cleared again.
        EXPECT_EQ(h.all("Event_GameProcessNext").size(), nexts + 1) << "tap " << k;
        EXPECT_FALSE(data->StepComplete.value()) << "tap " << k;
        if (display) {
            h.advance(1.0);
            h.engine.requestRender();
            h.frames(1);
            writePng(std::string(keep) + "/makeup_stage_" + std::to_string(k) + ".png",
                     display->readPixels());
        }
        EXPECT_EQ(level->NowStep(), tap.stepAfter) << "tap " << k;
        if (k + 1 < std::size(taps)) {
            ASSERT_TRUE(waitForMakeupStep(starts)) << "tap " << k;
        }
    }
    for (Transform* point : {&head, &chest})
        for (std::size_t i = 0; i < point->childCount(); ++i) {
            const Transform& t = point->child(i);
            if (t.gameObject().name().rfind("Makeup_", 0) != 0) continue;
            EXPECT_TRUE(t.localPosition() == Vector3(0.0f)) << t.gameObject().name();
            EXPECT_TRUE(t.localRotation() == glm::identity<Quaternion>()) << t.gameObject().name();
            EXPECT_TRUE(t.localScale() == Vector3(1.0f)) << t.gameObject().name();
        }
    EXPECT_EQ(log.count("there is no accessory \"Makeup_2001\""), 1);
    EXPECT_TRUE(h.find("Event_GameStateChange", "_GameStateChange", "Success"))
        << "the last tap ends the level";
}

TEST_F(MakeupStepTest, TheEndTurnsTheModelBackHidesTheRowAndPraises) {
    bootWith("4+1+3_1005");
    start();
    Transform& model = s->modelFacade->View(0)->M_SelfTransform();
    model.setLocalEulerAngles({0.0f, 120.0f, 0.0f});  // as a pose may leave her
    const std::size_t from = h.trace.size();
    tapChoice(1);
    const auto next = indexOf(from, "Event_GameProcessNext");
    const auto hide = indexOf(from, "Event_ChooseGroupState", "_showGroup", "false");
    const auto praise = indexOf(from, "Event_PlayVibration", "m_HapticTypes", "Success");
    ASSERT_TRUE(next && hide && praise);
    EXPECT_LT(*next, *hide) << "the step ends once the level moves on";
    EXPECT_LT(*hide, *praise);
    EXPECT_EQ(h.trace[*praise].frame, h.trace[*next].frame) << "the words come at once";

    // The turn back takes 0.2 s from the tap's frame.
    const double tappedAt = h.trace[*next].t;
    h.advance(tappedAt + 0.1 - h.engine.clock().time());
    const float halfway = rotationToEuler(model.localRotation()).y;
    EXPECT_GT(halfway, 125.0f);
    EXPECT_LT(halfway, 178.0f);
    h.advance(tappedAt + 0.2 + kFrame - h.engine.clock().time());
    EXPECT_NEAR(rotationToEuler(model.localRotation()).y, 180.0f, 0.01f);
}

// The step on its own, fed the playing screen's messages, with the game's content plus one accessory that
// has no place (the shipped levels use none).
TEST_F(MakeupStepTest, ARepeatedChoiceReplacesTheAccessoryAndANumberFrom2000HasNoParent) {
    bootWith("4+1+3");  // the level is never started: the step below is the only one listening
    auto registry = std::make_shared<ContentRegistry>(*GameContent());
    registry->addTemplate("Makeup_2001", [](Resources&, Scene& scene) -> GameObject& {
        return scene.createObject("Makeup_2001");
    });
    Resources resources(registry);
    PlayProcessState_Makeup step(
        PlayProcessState_Makeup::Services{h.engine.bus(), h.engine.scene(), resources, h.engine.tweens()},
        h.game->settings().m_PlayProcessSettings.makeupSettings, *level, *s->modelFacade, *data, *s->effect);
    level->NeedIndexes() = {7, 1003, 2001};
    step.Start();
    Transform& head = *modelPoint().M_HeadDecorationsPoint();
    Transform& chest = *modelPoint().M_ChestPoint();
    auto choose = [&](int index) {
        h.engine.bus().publish(Event_ChooseButtonClick{index});
        h.frames(1);  // what was replaced is gone at the end of the frame
    };
    std::vector<bool> completes;
    Disposable watch = data->StepComplete.subscribe([&](bool v) { completes.push_back(v); });
    completes.clear();

    choose(0);
    EXPECT_EQ(worn(head), (std::vector<std::string>{"Makeup_7"}));
    choose(1);
    EXPECT_EQ(worn(head), std::vector<std::string>{}) << "the hat made way";
    EXPECT_EQ(worn(chest), (std::vector<std::string>{"Makeup_1003"}));
    choose(2);
    EXPECT_EQ(worn(chest), std::vector<std::string>{});
    GameObject* loose = h.engine.scene().find("Makeup_2001");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->transform().parent(), nullptr) << "no place on the model";
    EXPECT_TRUE(loose->transform().position() == Vector3(0.0f));
    {
        testing::LogCapture log;
        choose(3);
        EXPECT_EQ(log.count("choice 3 was tapped but the step offers 3 accessories"), 1);
    }
    EXPECT_FALSE(h.engine.scene().find("Makeup_2001")) << "the last one is taken off all the same";
    // Nobody clears the completion here: every later choice is heard all the same.
    EXPECT_EQ(completes, (std::vector<bool>{true, true, true, true}));
    step.Dispose();
}

TEST(MakeupPlace, NumbersBelow1000GoOnTheHeadUpTo1999OnTheChestAndTheRestNowhere) {
    using Place = PlayProcessState_Makeup::Place;
    const std::pair<int, Place> table[] = {{1, Place::Head},     {999, Place::Head},   {1000, Place::Chest},
                                           {1006, Place::Chest}, {1999, Place::Chest}, {2000, Place::None},
                                           {2001, Place::None}};
    for (const auto& [number, place] : table)
        EXPECT_EQ(PlayProcessState_Makeup::PlaceOf(number), place) << number;
}

}  // namespace
}  // namespace atelier
