#include "app/Module_StageActing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "components/ModelView.h"
#include "level/LevelFacade.h"
#include "level/LevelShowIndex.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_probe.h"
#include "platform/ui/sprite.h"
#include "screens/stand_in_panels.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"
#include "shared/events/ResourceEvents.h"
#include "shared/events/StepEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::TraceLine;

namespace fs = std::filesystem;

using testing::kFrame;
using testing::kMakeupOnly;
constexpr double kNear = 1e-3;  // well under a frame

// The real game on a saved level, run to its main-scene start. Screens that are not built yet (furniture,
// models-take) are stood in for by publishing what they will publish.
struct Stage {
    explicit Stage(int level = 1, const fs::path& data = ShippedDataFolder()) : h({}, 1, nullptr, data) {
        h.memoryStore.setInt("Level", level);
        h.memoryStore.setInt("ShowLevel", level);
        h.start();
        const TraceLine* init = h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene");
        EXPECT_TRUE(init);
        initAt = init ? init->t : 0.0;
    }

    MainSceneServices& main() const { return *h.game->mainScene(); }
    InitSceneServices& first() const { return *h.game->initScene(); }
    ModelView* view(int slot) const { return main().modelFacade->View(slot); }
    float parentY() const { return main().stage.modelParent->position().y; }
    double now() { return h.engine.clock().time(); }
    void publish(GameStateChange state) { h.engine.bus().publish(Event_GameStateChange{state}); }
    // Runs frames until the clock has reached t (a frame time, or the first frame after it).
    void advanceTo(double t) { h.advance(t - now()); }

    // Lines of a type from time t on (optionally with a field's value).
    std::vector<const TraceLine*> since(double t, std::string_view type, const char* field = nullptr,
                                        std::string_view value = {}) const {
        std::vector<const TraceLine*> out;
        for (const auto& line : h.trace)
            if (line.t + kNear >= t && line.type == type && (!field || line.field(field) == value))
                out.push_back(&line);
        return out;
    }
    const TraceLine* first(double t, std::string_view type, const char* field = nullptr,
                           std::string_view value = {}) const {
        auto lines = since(t, type, field, value);
        return lines.empty() ? nullptr : lines.front();
    }
    // Seconds from t to the first such line from t on; -1 when there is none.
    double delay(double t, std::string_view type, const char* field = nullptr, std::string_view value = {}) {
        const TraceLine* line = first(t, type, field, value);
        return line ? line->t - t : -1.0;
    }
    // "Walk 0", "Idle 2", "Happy -1": the animator requests from t on.
    std::vector<std::string> animations(double t) const {
        std::vector<std::string> out;
        for (const auto* line : since(t, "Event_ModelAnimatorChange")) {
            const float value = line->fields["FloatValue"].get<float>();
            out.push_back(line->field("ModelAnimatorStates") + " " + std::to_string(static_cast<int>(value)));
        }
        return out;
    }
    // Runs until an entrance that began at or after t has ended; false when its start button never came.
    bool entered(double t, double limit = 6.0) {
        const double end = now() + limit;
        while (!first(t, "Event_ShowStartButton")) {
            if (now() >= end) return false;
            h.frames(1);
        }
        return true;
    }

    GameHarness h;
    double initAt = 0.0;
};

bool Variant(const TraceLine* line) {
    if (!line) return false;
    const float v = line->fields["FloatValue"].get<float>();
    return v == 1.0f || v == 2.0f || v == 3.0f;
}

void ExpectIdentity(const Transform& t) {
    EXPECT_NEAR(glm::length(t.localPosition()), 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(t.localRotation().w), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(t.localScale() - glm::vec3(1.0f)), 0.0f, 1e-5f);
}

float Yaw(const Transform& t) {
    return t.localEulerAngles().y;
}

TEST(Module_StageActing, FirstModelWalksInFromTheLeftThenTheStartButtonShows) {
    Stage s;
    const double t0 = s.initAt;
    // The first model is built at once, at the shop's height; her unlock news waits in the run-wide values.
    s.first().dataInGame->M_SetUnlockMessage(std::make_shared<Sprite>());
    const TraceLine* created = s.first(t0, "Event_Res_CreateModel");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->fields["m_ModelIndex"]["m_Target"], 0);
    EXPECT_EQ(s.delay(t0, "Event_Res_CreatePreModelEnter"), 0.0);
    EXPECT_FLOAT_EQ(s.parentY(), s.h.game->settings().m_GameMainSettings.IdleBasePos_Y);
    ModelView* model = s.view(0);
    ASSERT_TRUE(model);
    Ref<ModelView> held(model);
    Transform& body = model->m_NudePoint->child(0);
    body.setLocalPosition({0.3f, 0.2f, 0.1f});  // left over from a pose

    // 0.1 s: placed at the door, facing the way in, the body's pose reset.
    s.advanceTo(t0 + 0.1);
    EXPECT_FLOAT_EQ(model->M_SelfTransform().localPosition().x, Module_StageActing::kEnterX);
    EXPECT_NEAR(Yaw(model->M_SelfTransform()), 90.0f, 1e-3f);
    ExpectIdentity(body);

    s.advanceTo(t0 + 1.0);
    const float halfWay = model->M_SelfTransform().localPosition().x;
    EXPECT_GT(halfWay, -3.0f);
    EXPECT_LT(halfWay, 0.0f);
    EXPECT_FALSE(s.h.tap("Btn_Start")) << "no start before she has arrived";

    ASSERT_TRUE(s.entered(t0));
    const auto moves = s.animations(t0);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], "Walk 0");
    EXPECT_NEAR(s.delay(t0, "Event_ModelAnimatorChange", "ModelAnimatorStates", "Walk"), 0.2, kNear);
    const TraceLine* idle = s.first(t0, "Event_ModelAnimatorChange", "ModelAnimatorStates", "Idle");
    EXPECT_TRUE(Variant(idle));
    EXPECT_NEAR(idle->t - t0, 1.8, kNear);
    EXPECT_NEAR(s.delay(t0, "Event_UnlockSuccess"), 1.1, kNear) << "1 s after she was placed";
    EXPECT_NEAR(s.delay(t0, "Event_ShowStartButton"), 2.8, kNear);
    EXPECT_FLOAT_EQ(model->M_SelfTransform().localPosition().x, 0.0f);
    EXPECT_NEAR(Yaw(model->M_SelfTransform()), 180.0f, 1e-3f) << "facing the shop's camera";
    EXPECT_EQ(s.since(t0, "Event_GameStateChange").size(), 1u) << "InitMainScene alone";

    s.h.advance(0.5);
    EXPECT_TRUE(s.h.tap("Btn_Start"));
    EXPECT_TRUE(s.first(t0, "Event_GameStateChange", "_GameStateChange", "Start"));
}

// The level opens on the camera of its first step; only steps on the model lift her to the play height.
TEST(Module_StageActing, LevelStartPicksTheCameraAndHeightOfTheFirstStep) {
    struct Case {
        int code;
        int level;  // a level of the data whose first step has the code
        fs::path data;
        const char* camera;
        bool onModel;
    };
    const fs::path shipped = ShippedDataFolder();
    const Case cases[] = {
        {1, 1, shipped, "Game_FocusWomanDefault", true},  {2, 3, shipped, "Game_FocusWomanDefault", true},
        {3, 11, shipped, "Game_FocusWomanDefault", true}, {4, 1, kMakeupOnly, "Game_FocusWomanDefault", true},
        {5, 5, shipped, "Game_FocusWomanDefault", true},
        // The table steps this build cannot make yet open on her, so that she is in sight while the player
        // skips them.
        {6, 4, shipped, "Game_FocusWomanDefault", true},  {7, 6, shipped, "Game_FocusWomanDefault", true},
        {8, 7, shipped, "Game_FocusWomanDefault", true},
        {9, 9, shipped, "Game_FurDefault", true},         {10, 12, shipped, "Game_FurDefault", true},
        {11, 8, shipped, "Game_FocusWomanDefault", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("first step code " + std::to_string(c.code));
        Stage s(c.level, c.data);
        ASSERT_TRUE(s.entered(s.initAt));
        s.h.advance(0.5);
        ASSERT_EQ(s.first().levelFacade->StepIndexes().front(), c.code);
        const GameMainSettings& heights = s.h.game->settings().m_GameMainSettings;
        ASSERT_TRUE(s.h.tap("Btn_Start"));
        const TraceLine* start = s.first(s.initAt, "Event_GameStateChange", "_GameStateChange", "Start");
        ASSERT_TRUE(start);
        const double t1 = start->t;

        // At once: step 1's change (Changing, the close-up camera), then the zoom towards the model.
        std::vector<std::string> cameras;
        for (const auto* line : s.since(t1, "Event_CameraChange"))
            if (line->t < t1 + kNear)
                cameras.push_back(line->field("_CameraType") + " " + line->field("_Time"));
        EXPECT_EQ(cameras, (std::vector<std::string>{"Game_FocusWomanDefault 0.5", "Idle_MainChange 0.3"}));
        EXPECT_TRUE(s.first(t1, "@step", "state", "Changing"));
        EXPECT_FLOAT_EQ(s.parentY(), heights.IdleBasePos_Y);

        s.advanceTo(t1 + 0.3 - kFrame);
        EXPECT_FLOAT_EQ(s.parentY(), heights.IdleBasePos_Y);
        s.h.frames(1);
        const TraceLine* enter = s.first(t1 + 0.3, "Event_CameraChange");
        ASSERT_TRUE(enter);
        EXPECT_NEAR(enter->t - t1, 0.3, kNear);
        EXPECT_EQ(enter->field("_CameraType"), c.camera);
        EXPECT_EQ(enter->field("_Time"), "0.0");
        EXPECT_FLOAT_EQ(s.parentY(), c.onModel ? heights.GameBasePos_Y : heights.IdleBasePos_Y);
    }
}

TEST(Module_StageActing, EveryStepChangeGoesThroughChangingAndBuildsTheStep021sLater) {
    Stage s(6, kMakeupOnly);  // two makeup steps
    // The step counter's first value, 0, came when the main scene started: Changing and the idle camera.
    const TraceLine* first = s.first(0.0, "@step", "state", "Changing");
    ASSERT_TRUE(first);
    const TraceLine* idleCamera = s.first(0.0, "Event_CameraChange");
    ASSERT_TRUE(idleCamera);
    EXPECT_EQ(idleCamera->frame, first->frame);
    EXPECT_EQ(idleCamera->field("_CameraType"), "Idle_MainDefault");
    EXPECT_EQ(idleCamera->field("_Time"), "0.5");

    ASSERT_TRUE(s.entered(s.initAt));
    s.h.advance(0.5);
    ASSERT_TRUE(s.h.tap("Btn_Start"));
    const double t1 = s.first(s.initAt, "Event_GameStateChange", "_GameStateChange", "Start")->t;
    EXPECT_NEAR(s.delay(t1, "@step", "state", "Changing"), 0.0, kNear);
    s.h.advance(0.5);
    EXPECT_NEAR(s.delay(t1, "@step", "state", "Makeup"), 0.21, kFrame) << "step 1 built after 0.21 s";

    s.h.advance(0.5);
    const double t2 = s.now();
    s.h.engine.bus().publish(Event_GameProcessNext{});
    EXPECT_EQ(s.first().dataInGame->Step.value(), 2);
    EXPECT_NEAR(s.delay(t2, "@step", "state", "Changing"), 0.0, kNear);
    const TraceLine* camera = s.first(t2, "Event_CameraChange");
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->field("_CameraType"), "Game_FocusWomanDefault");
    EXPECT_EQ(camera->field("_Time"), "0.5");
    s.h.advance(0.5);
    EXPECT_NEAR(s.delay(t2, "@step", "state", "Makeup"), 0.21, kFrame) << "step 2 built after 0.21 s";

    // The level's end resets the counter to 0: Changing and the idle camera, and nothing is built.
    s.h.engine.bus().publish(Event_GameProcessNext{});
    s.h.advance(1.5);
    const double t3 = s.now();
    s.publish(GameStateChange::NextLevelPart1);
    EXPECT_EQ(s.first().dataInGame->Step.value(), 0);
    EXPECT_NEAR(s.delay(t3, "@step", "state", "Changing"), 0.0, kNear);
    const TraceLine* reset = s.first(t3, "Event_CameraChange");
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->field("_CameraType"), "Idle_MainDefault");
    s.h.advance(0.5);
    EXPECT_EQ(s.since(t3, "@step").size(), 1u);
}

TEST(Module_StageActing, SuccessPosesTheModelPlaysTheBurstAndReturnsToTheShop) {
    Stage s(1, kMakeupOnly);
    ASSERT_TRUE(s.entered(s.initAt));
    s.h.advance(0.5);
    ASSERT_TRUE(s.h.tap("Btn_Start"));
    s.h.advance(1.0);
    const GameMainSettings& heights = s.h.game->settings().m_GameMainSettings;
    EXPECT_FLOAT_EQ(s.parentY(), heights.GameBasePos_Y);

    // The playing screen's advance after the only step: the level succeeds.
    const double ts = s.now();
    s.h.engine.bus().publish(Event_GameProcessNext{});
    ASSERT_TRUE(s.first(ts, "Event_GameStateChange", "_GameStateChange", "Success"));
    EXPECT_TRUE(s.first(ts, "@step", "state", "Changing"));
    EXPECT_FALSE(s.first(ts, "Event_ModelAnimatorChange"));
    s.h.frames(1);
    const TraceLine* idle = s.first(ts, "Event_ModelAnimatorChange");
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->field("ModelAnimatorStates"), "Idle");
    EXPECT_TRUE(Variant(idle));
    EXPECT_NEAR(idle->t - ts, kFrame, kNear);
    GameObject* burst = s.h.engine.scene().find("Effect_Success_UI");
    ASSERT_TRUE(burst);
    ObjectRef kept(burst);
    s.h.frames(1);
    const auto systems = burst->getComponentsInChildren<ParticleSystem>(true);
    ASSERT_FALSE(systems.empty());
    for (auto* system : systems) EXPECT_TRUE(system->isEmitting());

    // 1.2 s later: the shop's camera at once, the normal light, the model back at the shop's height.
    s.advanceTo(ts + 2 * kFrame + 1.2 - kFrame);
    EXPECT_FALSE(s.first(ts, "Event_CameraChange", "_CameraType", "Idle_MainDefault"));
    EXPECT_FLOAT_EQ(s.parentY(), heights.GameBasePos_Y);
    s.h.frames(1);
    const TraceLine* shop = s.first(ts, "Event_CameraChange", "_CameraType", "Idle_MainDefault");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->field("_Time"), "0.0");
    EXPECT_FLOAT_EQ(s.parentY(), heights.IdleBasePos_Y);

    // The level's exit stops the burst; the next success plays the same one again.
    s.h.advance(1.0);
    s.publish(GameStateChange::NextLevelPart1);
    for (auto* system : systems) EXPECT_FALSE(system->isEmitting());
    const TraceLine* next = s.h.runUntil("Event_GameStateChange", "_GameStateChange", "NextLevelPart2", 5.0);
    ASSERT_TRUE(next);
    ASSERT_TRUE(s.entered(next->t));
    s.h.advance(0.5);
    ASSERT_TRUE(s.h.tap("Btn_Start"));
    s.h.advance(1.0);
    const double again = s.now();
    s.h.engine.bus().publish(Event_GameProcessNext{});
    ASSERT_TRUE(s.first(again, "Event_GameStateChange", "_GameStateChange", "Success"));
    s.h.frames(2);
    EXPECT_TRUE(kept.get());
    EXPECT_EQ(s.h.engine.scene().find("Effect_Success_UI"), kept.get());
    for (auto* system : systems) EXPECT_TRUE(system->isEmitting());
}

// After a level the finished model leaves happy; 3 s later the automatic furniture panel (after a big level)
// or the next model. The chain goes on 0.5 s after the furniture panel has closed.
TEST(Module_StageActing, LevelExitWaitsForTheFurniturePanelAfterABigLevel) {
    for (const bool bigLevel : {true, false}) {
        SCOPED_TRACE(bigLevel ? "big level" : "small level");
        Stage s(2);
        // The furniture room, as later work will have it: it stays open until the test closes it.
        testing::registerStandIn(s.h, "UIFurniturePanel");
        ASSERT_TRUE(s.entered(s.initAt));
        Ref<ModelView> finished(s.view(0));
        s.h.advance(1.0);
        s.first().dataInGame->m_ShouldAutoOpenFurniturePanel = bigLevel;
        const double te = s.now();
        s.publish(GameStateChange::NextLevelPart1);

        const TraceLine* disuse = s.first(te, "Event_Res_DisuseModelView");
        ASSERT_TRUE(disuse);
        EXPECT_EQ(disuse->fields["m_ViewIndex"], 0);
        EXPECT_EQ(s.view(1), finished.get()) << "she moved to the leaving slot";
        EXPECT_FALSE(s.view(0));

        s.h.advance(2.5);
        const auto moves = s.since(te, "Event_ModelAnimatorChange");
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_EQ(moves[0]->field("ModelAnimatorStates"), "Happy");
        EXPECT_TRUE(Variant(moves[0]));
        EXPECT_NEAR(moves[0]->t - te, 0.1, kNear);
        EXPECT_EQ(moves[1]->field("ModelAnimatorStates"), "Walk");
        EXPECT_NEAR(moves[1]->t - te, 2.1, kNear);

        s.advanceTo(te + 3.0 - kFrame);
        EXPECT_FALSE(s.first(te, "Event_UI_OpenFurniturePanel"));
        EXPECT_FALSE(s.first(te, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2"));
        s.h.frames(1);
        if (!bigLevel) {
            EXPECT_NEAR(s.delay(te, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2"), 3.0,
                        kNear);
            EXPECT_FALSE(s.first(te, "Event_UI_OpenFurniturePanel"));
            EXPECT_FALSE(s.first(te, "Event_SalesmanEnter"));
            continue;
        }
        EXPECT_NEAR(s.delay(te, "Event_UI_OpenFurniturePanel"), 3.0, kNear);
        const TraceLine* furniture = s.first(te, "Event_CameraChange");
        ASSERT_TRUE(furniture);
        EXPECT_EQ(furniture->field("_CameraType"), "UI_Furniture");
        EXPECT_EQ(furniture->field("_Time"), "0.5");

        // The panel stays open a while; nothing follows until it closes.
        s.h.advance(6.0);
        EXPECT_FALSE(s.first(te, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2"));
        EXPECT_FALSE(s.first(te, "Event_SalesmanEnter"));
        EXPECT_FALSE(finished.get()) << "the finished model has walked out and is gone";

        const double tc = s.now();
        s.h.engine.bus().publish(Event_UI_ClsoeFurniturePanel{});
        const TraceLine* back = s.first(tc, "Event_CameraChange");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->field("_CameraType"), "Idle_MainDefault");
        EXPECT_EQ(back->field("_Time"), "0.5");
        EXPECT_FALSE(s.first().dataInGame->m_ShouldAutoOpenFurniturePanel);
        s.h.advance(1.0);
        EXPECT_NEAR(s.delay(tc, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2"), 0.5, kNear);

        // Opened again from the start screen's button: only the camera moves.
        ASSERT_TRUE(s.entered(tc));
        s.h.engine.bus().publish(Event_UI_OpenFurniturePanel{});
        s.h.advance(0.5);
        const double again = s.now();
        s.h.engine.bus().publish(Event_UI_ClsoeFurniturePanel{});
        s.h.advance(2.0);
        EXPECT_FALSE(s.first(again, "Event_GameStateChange"));
        EXPECT_FALSE(s.first(again, "Event_SalesmanEnter"));
    }
}

TEST(Module_StageActing, FinishedModelWalksOutToTheRightAndIsRemovedWithTheModelKeptAside) {
    Stage s(2);
    ASSERT_TRUE(s.entered(s.initAt));
    Ref<ModelView> finished(s.view(0));
    // A cutting step kept her unfinished self aside in slot 3.
    s.h.engine.bus().publish(Event_Res_CreateModel{ModelIndex{1, 1, 1, 1, 1, 1, 2, 3}});
    Ref<ModelView> aside(s.view(3));
    ASSERT_TRUE(aside);
    const double te = s.now();
    s.publish(GameStateChange::NextLevelPart1);

    // She turns to the door from 2.1 s and walks off 0.35 s into the turn.
    s.advanceTo(te + 2.45 - kFrame);
    EXPECT_FLOAT_EQ(finished->M_SelfTransform().localPosition().x, 0.0f);
    EXPECT_GT(Yaw(finished->M_SelfTransform()), 90.5f);
    s.advanceTo(te + 2.6);
    EXPECT_NEAR(Yaw(finished->M_SelfTransform()), 90.0f, 1e-3f) << "turned to the door";
    EXPECT_GT(finished->M_SelfTransform().localPosition().x, 0.0f);
    s.advanceTo(te + 2.45 + 5.0 - kFrame);
    EXPECT_GT(finished->M_SelfTransform().localPosition().x, 2.9f);
    EXPECT_TRUE(aside.get());
    s.advanceTo(te + 7.45);
    EXPECT_FALSE(finished.get());
    EXPECT_FALSE(aside.get());
    EXPECT_TRUE(s.view(0)) << "the next model has come in meanwhile";
}

// In a build without the models-take screen, the salesman leaves as soon as he stands and the level
// goes on.
TEST(Module_StageActing, WithoutTheOfferScreenTheSalesmanLeavesAndTheLevelGoesOn) {
    Stage s(6);
    s.h.engine.panels().unregisterPanel("UIModelsTakeObjPanel");
    ASSERT_TRUE(s.entered(s.initAt));
    s.h.advance(1.0);
    const double te = s.now();
    s.publish(GameStateChange::NextLevelPart1);
    s.h.advance(8.0);
    const TraceLine* offer = s.first(te, "Event_ModelsTakePanel");
    ASSERT_TRUE(offer);
    const TraceLine* out = s.first(te, "Event_SalesmanOut");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->frame, offer->frame);
    EXPECT_TRUE(s.first(out->t, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2"));
}

TEST(Module_StageActing, SalesmanVisitDelaysTheNextModelUntilASecondAfterHeLeaves) {
    Stage s(6);  // finishing level 6 makes it 7, a models-take level
    testing::registerStandIn(s.h, "UIModelsTakeObjPanel");  // the offer screen, as later work will have it
    ASSERT_TRUE(s.entered(s.initAt));
    s.h.advance(1.0);
    const double te = s.now();
    s.publish(GameStateChange::NextLevelPart1);
    s.h.advance(3.0 + kFrame);
    EXPECT_NEAR(s.delay(te, "Event_SalesmanEnter"), 3.0, kNear);
    EXPECT_FALSE(s.first(te, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2"));
    const double tv = s.first(te, "Event_SalesmanEnter")->t;
    const TraceLine* salesman = s.first(tv, "Event_Res_CreateModel");
    ASSERT_TRUE(salesman);
    EXPECT_EQ(salesman->t, tv);
    const ModelIndex expected = Module_StageActing::SalesmanModelIndex();
    EXPECT_EQ(expected, (ModelIndex{1, 1, 2, 2, 4, 2, 3005, 2}));
    EXPECT_EQ(salesman->fields["m_ModelIndex"]["m_ClothIndex"], 3005);
    EXPECT_EQ(salesman->fields["m_ModelIndex"]["m_Target"], 2);
    EXPECT_FALSE(s.first(tv, "Event_Res_CreatePreModelEnter")) << "he is no level's model";
    Ref<ModelView> him(s.view(2));
    ASSERT_TRUE(him);

    // He walks in like a model and the models-take screen opens as soon as he stands.
    s.h.advance(2.0);
    EXPECT_NEAR(s.delay(tv, "Event_ModelAnimatorChange", "ModelAnimatorStates", "Walk"), 0.2, kNear);
    const TraceLine* idle = s.first(tv, "Event_ModelAnimatorChange", "ModelAnimatorStates", "Idle");
    ASSERT_TRUE(idle);
    EXPECT_NEAR(idle->t - tv, 1.8, kNear);
    const TraceLine* offer = s.first(tv, "Event_ModelsTakePanel");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->frame, idle->frame);
    EXPECT_FLOAT_EQ(him->M_SelfTransform().localPosition().x, 0.0f);

    // The screen stays while the player looks; nothing else comes.
    s.h.advance(5.0);
    EXPECT_FALSE(s.first(tv, "Event_ShowStartButton"));
    EXPECT_FALSE(s.first(tv, "Event_GameStateChange"));

    const double to = s.now();
    s.h.engine.bus().publish(Event_SalesmanOut{});
    const TraceLine* disuse = s.first(to, "Event_Res_DisuseModelView");
    ASSERT_TRUE(disuse);
    EXPECT_EQ(disuse->fields["m_ViewIndex"], 2);
    EXPECT_EQ(s.view(1), him.get());
    s.advanceTo(to + 1.0 - kFrame);
    EXPECT_FALSE(s.first(to, "Event_GameStateChange"));
    s.h.frames(1);
    EXPECT_NEAR(s.delay(to, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2"), 1.0, kNear);
    // He leaves without the happy part: straight to the door.
    const auto moves = s.since(to, "Event_ModelAnimatorChange");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0]->field("ModelAnimatorStates"), "Walk");
    EXPECT_NEAR(moves[0]->t - to, 0.1, kNear);
    s.advanceTo(to + 0.1 + 0.35 + 5.0 - kFrame);
    EXPECT_TRUE(him.get());
    s.h.frames(2);
    EXPECT_FALSE(him.get());
}

// The level after a fifth regular one is offered as a VIP level: its model comes with money raining round
// her, which stops when her level starts.
struct VipOffer : Stage {
    VipOffer() : Stage(5) {
        EXPECT_TRUE(entered(initAt));
        h.advance(1.0);
        // The success screen's claim judges the VIP offer before the chain's end.
        first().dataInGame->JudgeVip();
        EXPECT_TRUE(first().dataInGame->IsVip.value());
        exitAt = now();
        publish(GameStateChange::NextLevelPart1);
        const TraceLine* next =
            h.runUntil("Event_GameStateChange", "_GameStateChange", "NextLevelPart2", 4.0);
        EXPECT_TRUE(next);
        nextAt = next ? next->t : 0.0;
    }
    GameObject* money() const {
        ModelView* model = view(0);
        Transform* point = model ? model->m_EffectPoint.get() : nullptr;
        return point && point->childCount() > 0 ? &point->child(0).gameObject() : nullptr;
    }
    double exitAt = 0.0;
    double nextAt = 0.0;
};

TEST(Module_StageActing, VipModelEntersWithMoneyThatGoesWhenHerLevelStarts) {
    VipOffer s;
    const TraceLine* created = s.first(s.nextAt, "Event_Res_CreateModel");
    ASSERT_TRUE(created);
    const LevelFacade& level = *s.first().levelFacade;
    const CharacterLook look = level.M_CharacterConfigUseLevelOffset(0, true);
    const auto& index = created->fields["m_ModelIndex"];
    EXPECT_EQ(index["m_ClothIndex"], level.M_LevelConfigUseLevelOffset(0, true).ClothIndex);
    EXPECT_NE(index["m_ClothIndex"], level.M_LevelConfigUseLevelOffset(0, false).ClothIndex)
        << "the VIP record, not the regular one";
    EXPECT_EQ(index["m_BodySkinIndex"], look.skin);
    EXPECT_EQ(index["m_FaceSkinIndex"], look.skin);
    EXPECT_EQ(index["m_HairIndex"], look.hair);
    EXPECT_EQ(index["m_EyesIndex"], look.eyes);
    EXPECT_EQ(index["m_Target"], 0);
    EXPECT_EQ(s.delay(s.nextAt, "Event_Res_CreatePreModelEnter"), 0.0);

    GameObject* money = s.money();
    ASSERT_TRUE(money);
    EXPECT_EQ(money->name(), Module_StageActing::kVipMoneyEffect);
    ExpectIdentity(money->transform());
    s.h.frames(2);
    const auto systems = money->getComponentsInChildren<ParticleSystem>(true);
    ASSERT_FALSE(systems.empty());
    for (auto* system : systems) EXPECT_TRUE(system->isEmitting());

    ASSERT_TRUE(s.entered(s.nextAt));
    EXPECT_NEAR(s.delay(s.nextAt, "Event_ShowStartButton"), 2.8, kNear);
    EXPECT_TRUE(s.money()) << "the money walks in with her";

    // The rewarded ad played through: the VIP level starts and the money goes with the zoom.
    const double t1 = s.now();
    s.publish(GameStateChange::Start);
    s.advanceTo(t1 + 0.3 - kFrame);
    EXPECT_TRUE(s.money());
    s.h.frames(1);
    EXPECT_FALSE(s.money());
}

TEST(Module_StageActing, DecliningTheVipLevelSendsHerAwayUnhappyAndTheRegularModelComes) {
    VipOffer s;
    ASSERT_TRUE(s.entered(s.nextAt));
    Ref<ModelView> vip(s.view(0));
    s.h.advance(2.5);
    ASSERT_TRUE(s.h.tap("Btn_VIP_Close"));
    const TraceLine* declined = s.first(s.nextAt, "Event_RemoveVip");
    ASSERT_TRUE(declined);
    const double tr = declined->t;
    const TraceLine* disuse = s.first(tr, "Event_Res_DisuseModelView");
    ASSERT_TRUE(disuse);
    EXPECT_EQ(disuse->fields["m_ViewIndex"], 0);

    s.advanceTo(tr + 3.0 - kFrame);
    EXPECT_FALSE(s.first(tr, "Event_RemoveVipDataChange"));
    EXPECT_EQ(s.animations(tr), (std::vector<std::string>{"Happy -1", "Walk 0"}));
    EXPECT_NEAR(s.first(tr, "Event_ModelAnimatorChange")->t - tr, 0.1, kNear);
    s.h.frames(1);
    const TraceLine* change = s.first(tr, "Event_RemoveVipDataChange");
    ASSERT_TRUE(change);
    EXPECT_NEAR(change->t - tr, 3.0, kNear);
    // The level counter moved past the declined VIP level before the regular model is asked for.
    const LevelFacade& level = *s.first().levelFacade;
    EXPECT_EQ(level.Level(), 6);
    const TraceLine* created = s.first(tr, "Event_Res_CreateModel");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->frame, change->frame);
    EXPECT_GT(created, change) << "later in the trace: after the counter moved";
    EXPECT_EQ(created->fields["m_ModelIndex"]["m_ClothIndex"],
              level.M_LevelConfigUseLevelOffset(0, false).ClothIndex);
    EXPECT_EQ(created->fields["m_ModelIndex"]["m_Target"], 0);
    EXPECT_TRUE(s.first(tr, "Event_Res_CreatePreModelEnter"));
    EXPECT_FALSE(s.money()) << "a regular model has no money";

    ASSERT_TRUE(s.entered(tr));
    EXPECT_NEAR(s.delay(tr, "Event_ShowStartButton"), 3.0 + 2.8, kNear);
    EXPECT_FALSE(s.first(tr, "Event_GameStateChange")) << "no game-state change on the way";
    EXPECT_FALSE(s.first().dataInGame->IsVip.value());
    s.h.advance(5.0);
    EXPECT_FALSE(vip.get()) << "the VIP model has walked out";
}

// The VIP offer shows no level strip; once it is declined the regular level's start screen shows the strip,
// with the numbers and ticks of the level that now comes.
TEST(Module_StageActing, DecliningTheVipLevelBringsTheLevelStripBack) {
    VipOffer s;
    const PanelManager& panels = s.h.engine.panels();
    auto strip = [&]() -> float {
        GameObject* row = findInOpenPanels(panels, "Group");
        Transform* parent = row ? row->transform().parent() : nullptr;
        auto* group = parent ? parent->gameObject().getComponent<CanvasGroup>() : nullptr;
        return group ? group->alpha : -1.0f;
    };
    ASSERT_TRUE(s.entered(s.nextAt));
    s.h.advance(2.5);
    EXPECT_FLOAT_EQ(strip(), 0.0f) << "a VIP level shows no numbers";
    ASSERT_TRUE(s.h.tap("Btn_VIP_Close"));
    const TraceLine* declined = s.first(s.nextAt, "Event_RemoveVip");
    ASSERT_TRUE(declined);
    ASSERT_TRUE(s.entered(declined->t, 8.0));
    s.h.advance(1.0);
    EXPECT_FLOAT_EQ(strip(), 1.0f);
    const LevelShowIndex& shown = *s.first().levelShowIndex;
    GameObject* now = findInOpenPanels(panels, "Level_Now");
    ASSERT_TRUE(now);
    EXPECT_EQ(now->getComponent<Text>()->text, std::to_string(shown.ShowLevelBig()));
    ASSERT_TRUE(s.h.tap("Btn_Start")) << "the regular level can be started";
}

}  // namespace
}  // namespace atelier
