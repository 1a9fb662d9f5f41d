/*
 * Runs Module_Effect inside the started game and reads what it did from the scene, the recorded
 * audio and the recorded haptics. Words, success and scissor effects are asked for through Create,
 * the unlock sparkle through an event on the bus. The results are then looked for under the effect
 * panel's anchors, the stage's effects transform or the front screen. Tests move time on
 * themselves, so a delay or a lifetime is checked by stepping to just before and just after its
 * end. The last test builds a second service on a routine runner it can destroy.
 */
#include "feedback/Module_Effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/InitSceneInstaller.h"
#include "app/MainSceneInstaller.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/routine/routine_runner.h"
#include "platform/ui/ui_test_support.h"
#include "save/Module_DataSave.h"
#include "screens/UIEffectPanel.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

// The real game up to the start screen, where the effect panel is open for play.
class ModuleEffectTest : public ::testing::Test {
  protected:
    // The order matters: the scene's effect service and the panel are fetched only once the
    // UIEffectPanel event has come. A failed ASSERT here keeps the test body from running, so the
    // tests use both pointers without checking them.
    void SetUp() override {
        h.start();
        ASSERT_TRUE(h.runUntil("@panel", "panel", "UIEffectPanel"));
        h.frames(2);
        effect = h.game->mainScene()->effect.get();
        panel = h.engine.panels().get<UIEffectPanel>(UIEffectPanel::kName);
        ASSERT_NE(effect, nullptr);
        ASSERT_NE(panel, nullptr);
    }

    std::size_t childCount(const Ref<RectTransform>& anchor) const {
        return anchor->transform().childCount();
    }
    // Gives null for an anchor with no children, so a test can assert on the result before using
    // it.
    GameObject* firstChild(const Ref<RectTransform>& anchor) const {
        return childCount(anchor) ? &anchor->transform().child(0).gameObject() : nullptr;
    }
    // Counts exact name matches over everything recorded since the game started, not since the
    // last call.
    int played(const std::string& clip) {
        const auto& all = h.engine.recordedAudio().played();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    // Also a total since the start, which is why the tests take a count beforehand and expect one
    // more.
    int successHaptics() {
        const auto& all = h.engine.recordedHaptics().requests();
        return static_cast<int>(std::count(all.begin(), all.end(), HapticKind::Success));
    }

    GameHarness h;
    // Both pointers are borrowed from the game that the harness runs; neither is to be deleted
    // here.
    Module_Effect* effect = nullptr;
    UIEffectPanel* panel = nullptr;
};

TEST_F(ModuleEffectTest, WordsReturnNothingAndShowPraiseWithSoundAndASuccessHaptic) {
    const int hapticsBefore = successHaptics();
    EXPECT_EQ(effect->Create(Module_Effect::EffectType::Words, 0.0f), nullptr);
    GameObject* words = firstChild(panel->Effect_StepClear());
    ASSERT_NE(words, nullptr) << "shown at once with no delay";
    // rfind with position 0 is a prefix test; the rest of the name is left open.
    EXPECT_TRUE(words->name().rfind("Effect_Text_", 0) == 0) << words->name();
    EXPECT_EQ(words->layer(), 5);
    EXPECT_EQ(words->transform().localScale(), glm::vec3(1000.0f));
    ASSERT_NE(words->getComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(words->getComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(played("步骤完成_AudNor"), 1);
    // The sound is checked straight after Create, but the haptic is counted only once a frame has
    // run.
    h.frames(1);
    EXPECT_EQ(successHaptics(), hapticsBefore + 1);
    // The words animate and end by themselves.
    h.advance(2.5);
    EXPECT_EQ(childCount(panel->Effect_StepClear()), 0u);
}

TEST_F(ModuleEffectTest, WordsWithSoundOffStillShowAndBuzzButMakeNoSound) {
    // Switched off before Create, so the setting already holds when the words appear.
    h.game->initScene()->dataSave->SoundOn.set(false);
    const int hapticsBefore = successHaptics();
    effect->Create(Module_Effect::EffectType::Words, 0.5f);
    EXPECT_EQ(childCount(panel->Effect_StepClear()), 0u) << "waits for its delay";
    // Just past the 0.5 s delay, so the words have appeared and are still there to inspect.
    h.advance(0.55);
    GameObject* words = firstChild(panel->Effect_StepClear());
    ASSERT_NE(words, nullptr);
    // With sound off there must be no audio source at all, not merely a quiet one.
    EXPECT_EQ(words->getComponent<AudioSource>(), nullptr);
    EXPECT_EQ(played("步骤完成_AudNor"), 0);
    h.frames(1);
    EXPECT_EQ(successHaptics(), hapticsBefore + 1);
}

TEST_F(ModuleEffectTest, SuccessAndScissorReturnTheirNewEffects) {
    Transform* burst = effect->Create(Module_Effect::EffectType::Success, 0.0f);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->gameObject().name(), "Effect_Success_UI");
    EXPECT_EQ(burst->parent(), &panel->Effect_Success()->transform());
    EXPECT_EQ(burst->localScale(), glm::vec3(400.0f));
    EXPECT_EQ(played("关卡完成_AudNor"), 1);
    // The particles are counted after two frames, which gives the burst time to emit some.
    h.frames(2);
    const auto systems = burst->gameObject().getComponentsInChildren<ParticleSystem>();
    ASSERT_FALSE(systems.empty());
    EXPECT_GT(systems.front()->particleCount(), 0) << "the burst plays as it appears";
    h.advance(4.0);
    EXPECT_FALSE(burst->gameObject().isDestroyed()) << "kept for the stage to play again";

    Transform* scissor = effect->Create(Module_Effect::EffectType::Scissor, 0.0f);
    ASSERT_NE(scissor, nullptr);
    EXPECT_EQ(scissor->gameObject().name(), "Effect_Scissor");
    // Unlike the burst, which hangs under the panel's anchor, the scissor effect belongs to the
    // stage.
    EXPECT_EQ(scissor->parent(), h.game->mainScene()->stage.effects.get());
    EXPECT_EQ(scissor->localPosition(), glm::vec3(0.0f));
    auto* sparks = scissor->gameObject().getComponentInChildren<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_FALSE(sparks->isPlaying()) << "the cutting step starts the sparks";

    // Create must answer null for this number too, not hand back some other effect.
    EXPECT_EQ(effect->Create(static_cast<Module_Effect::EffectType>(7), 0.0f), nullptr);
}

// The sparkle shows over the screen that asked for it (a lottery's box, the store's cell), not under it.
TEST_F(ModuleEffectTest, TheUnlockSparkleAppearsWhereAskedAndIsGoneTwoSecondsLater) {
    // The full-size image gives the asking screen a child of its own, so the check that the
    // sparkle comes last among the children means something.
    h.engine.panels().registerPanel("AskingScreen", [] {
        return std::make_unique<testing::ScriptedPanel>(
            [](UIPanel& screen) { addFullImage(*screen.root(), "Img_Bg", Color::white()); });
    });
    UIPanel* asking = h.engine.panels().open("AskingScreen", UILevel::PopUI);
    ASSERT_NE(asking, nullptr);
    h.frames(1);
    Event_Effect_Unlock unlock;
    // Set off from the anchor by about 58 units, so a sparkle placed at the anchor itself would
    // fail the distance check.
    unlock.m_Pos = panel->Effect_Success()->transform().position() + glm::vec3(50.0f, -30.0f, 0.0f);
    h.engine.bus().publish(unlock);
    GameObject* sparkle = h.engine.scene().find("Effect_Unlock");
    ASSERT_NE(sparkle, nullptr);
    Transform& screen = asking->root()->transform();
    EXPECT_EQ(sparkle->transform().parent(), &screen) << "on the front screen under the overlays";
    // Later children are drawn over earlier ones, so the last place puts the sparkle on top.
    EXPECT_EQ(&screen.child(screen.childCount() - 1), &sparkle->transform()) << "drawn over its picture";
    const glm::vec3 at = sparkle->transform().position();
    EXPECT_NEAR(glm::distance(at, unlock.m_Pos), 0.0f, 1e-3f);
    EXPECT_EQ(sparkle->transform().localScale(), glm::vec3(400.0f));
    // The object is destroyed during the test. The ObjectRef can be asked whether it still exists,
    // where the plain pointer would dangle.
    ObjectRef ref(sparkle);
    h.advance(1.9);
    EXPECT_TRUE(ref.get()) << "still sparkling";
    // Brings the total to 2.1 s, just past the 2 s lifetime; the check before it was at 1.9 s.
    h.advance(0.2);
    EXPECT_FALSE(ref.get()) << "removed after 2 s";
}

// The words play while their routine runs: through their delay and while they are held on show. However
// that routine ends, the service counts them as over. This service runs its words on a routine runner of
// its own, driven frame by frame on the game's clock, so that the runner can be taken away under it (as
// the engine takes its routines when it goes) without the service being told.
TEST_F(ModuleEffectTest, WordsAreOverOnceTheirRoutineEndsWhetherItRanOutOrWasCancelled) {
    // Each case names one way for the words to end. The runner is passed as a reference to its
    // owning pointer so that a case can destroy it.
    struct Case {
        const char* how;
        std::function<void(Module_Effect&, std::unique_ptr<RoutineRunner>&)> end;
    };
    InitSceneServices& init = *h.game->initScene();
    std::unique_ptr<RoutineRunner> runner;
    // Steps the engine first and the private runner second, so the routines see the clock of the
    // frame just run. The runner may already be gone, hence the null test, and the epsilon keeps
    // rounding from adding a frame.
    auto advance = [&](double seconds) {
        const double until = h.engine.clock().time() + seconds;
        while (h.engine.clock().time() + kTimeEpsilon < until) {
            h.frames(1);
            if (runner) runner->runRoutines();
        }
    };
    const std::vector<Case> cases = {
        {"ran its time", [&](Module_Effect&, std::unique_ptr<RoutineRunner>&) { advance(2.5); }},
        {"cancelled with the service",
         [](Module_Effect& words, std::unique_ptr<RoutineRunner>&) { words.Dispose(); }},
        {"cancelled with the routine runner",
         [](Module_Effect&, std::unique_ptr<RoutineRunner>& routines) { routines.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        runner = std::make_unique<RoutineRunner>(h.engine.clock());
        // Everything but the runner is shared with the game's own service, so the words still land
        // in the real panel and scene.
        Module_Effect words(
            Module_Effect::Services{h.engine.bus(), *runner, h.engine.timers(), h.engine.panels(),
                                    h.engine.audio(), h.engine.random(), h.engine.scene(), *init.resources},
            *init.dataSave, h.game->mainScene()->stage.effects);
        EXPECT_FALSE(words.IsWordsPlaying());
        words.Create(Module_Effect::EffectType::Words, 0.5f);
        EXPECT_TRUE(words.IsWordsPlaying()) << "waiting for the delay";
        // 0.1 s past the delay: the words are up, and their routine is still holding them.
        advance(0.6);
        EXPECT_TRUE(words.IsWordsPlaying()) << "on show";
        c.end(words, runner);
        // After Dispose or the loss of the runner no frame has run, so the answer must change at
        // once and not on a later update.
        EXPECT_FALSE(words.IsWordsPlaying());
        // In every case the runner is gone before the service goes out of scope, so the service's
        // destructor must not need it.
        runner.reset();
    }
}

}  // namespace
}  // namespace atelier
