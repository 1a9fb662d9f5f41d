// The model on the real stage, played by the bot on the headless clock: how she leaves a declined VIP
// level, and what she wears on her head on the way out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MainSceneInstaller.h"
#include "character/ModelFacade.h"
#include "character/ModelPartAnimator.h"
#include "components/ModelView.h"
#include "program/autoplay_bot.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::TraceLine;

constexpr const char* kAngryVoice = "女_生气_ 跳过VIP时_AudNor";

// The makeup levels played by the bot, which declines the VIP level it is offered after level 5.
struct BotStage {
    BotStage() : bot(h.engine, *h.game, h.finger, {}) { h.start(); }

    // Plays frame by frame until `done` holds (false after `limit` game seconds).
    bool playUntil(const std::function<bool()>& done, double limit = 120.0) {
        const double end = h.engine.clock().time() + limit;
        while (!done()) {
            if (h.engine.clock().time() >= end || bot.outcome() == AutoplayBot::Outcome::Failed) return false;
            bot.beforeFrame();
            h.frames(1);
        }
        return true;
    }
    bool playUntilLine(const char* type, const char* field = nullptr, std::string_view value = {}) {
        const std::size_t from = h.trace.size();
        return playUntil([&] {
            for (std::size_t i = from; i < h.trace.size(); ++i)
                if (h.trace[i].type == type && (!field || h.trace[i].field(field) == value)) return true;
            return false;
        });
    }
    void playFor(double seconds) {
        const double end = h.engine.clock().time() + seconds;
        playUntil([&] { return h.engine.clock().time() + 1e-6 >= end; }, seconds + 1.0);
    }
    ModelView* view(int slot) const { return h.game->mainScene()->modelFacade->View(slot); }
    std::vector<std::string> voicesSince(std::size_t line) const {
        std::vector<std::string> clips;
        for (std::size_t i = line; i < h.trace.size(); ++i)
            if (h.trace[i].type == "@sound" && h.trace[i].field("clip").rfind("女_", 0) == 0)
                clips.push_back(h.trace[i].field("clip"));
        return clips;
    }

    GameHarness h{{}, 1, nullptr, testing::kMakeupOnly};
    AutoplayBot bot;
};

float degreesFromRest(const Transform& bone) {
    return glm::degrees(glm::angle(bone.localRotation()));
}

TEST(ModelOnStage, ADeclinedVipLevelSendsHerAwayCrossWithHerAngryVoice) {
    BotStage s;
    ASSERT_TRUE(s.playUntilLine("Event_RemoveVip")) << s.bot.error();
    const std::size_t declined = s.h.trace.size();
    Ref<ModelView> vip(s.view(1));
    ASSERT_TRUE(vip.get()) << "the VIP model is the one leaving";
    Transform& body = vip->M_Model->transform();
    auto* animator = vip->M_Model->gameObject().getComponent<ModelPartAnimator>();
    ASSERT_NE(animator, nullptr);

    // The stage asks for the unhappy variant of Happy; she plays the cross clip, not a happy one.
    ASSERT_TRUE(s.playUntilLine("Event_ModelAnimatorChange", "ModelAnimatorStates", "Happy"));
    EXPECT_EQ(s.h.trace.back().fields["FloatValue"].get<float>(), -1.0f);
    s.playFor(1.0);
    EXPECT_EQ(animator->CurrentState(), ModelAnimatorStates::Happy);
    EXPECT_EQ(animator->CurrentVariant(), -1);
    // Arms folded across her chest, facing the player (no twirl).
    for (const char* forearm : {"Bip001 L Forearm", "Bip001 R Forearm"})
        EXPECT_GT(degreesFromRest(*body.findRecursive(forearm)), 80.0f) << forearm;
    EXPECT_LT(degreesFromRest(*body.findRecursive("Bip001")), 5.0f);

    // Still cross until the stage turns her to go; then she walks.
    s.playFor(0.85);
    EXPECT_EQ(s.h.all("Event_ModelAnimatorChange").back()->field("ModelAnimatorStates"), "Happy");
    EXPECT_EQ(animator->CurrentVariant(), -1);
    ASSERT_TRUE(s.playUntilLine("Event_ModelAnimatorChange", "ModelAnimatorStates", "Walk"));
    s.playFor(0.1);
    EXPECT_EQ(animator->CurrentState(), ModelAnimatorStates::Walk);
    ASSERT_TRUE(s.playUntilLine("Event_RemoveVipDataChange"));
    EXPECT_EQ(s.voicesSince(declined), std::vector<std::string>{kAngryVoice})
        << "one angry voice, no happy one";
}

// The head accessory's pose in the head bone's space.
glm::mat4 onHead(Transform& accessory, Transform& head) {
    return glm::inverse(head.localToWorldMatrix()) * accessory.localToWorldMatrix();
}

float largestDifference(const glm::mat4& a, const glm::mat4& b) {
    float most = 0.0f;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) most = std::max(most, std::abs(a[c][r] - b[c][r]));
    return most;
}

TEST(ModelOnStage, HerAccessoryStaysOnHerHeadThroughTheWholeWalkOut) {
    BotStage s;
    // The first level puts an accessory on her head; the level's end sends her out happy.
    ASSERT_TRUE(s.playUntilLine("Event_GameStateChange", "_GameStateChange", "NextLevelPart1"))
        << s.bot.error();
    Ref<ModelView> leaving(s.view(1));
    ASSERT_TRUE(leaving.get());
    Transform* decorations = leaving->M_Model->M_HeadDecorationsPoint();
    Ref<Transform> accessory;
    for (std::size_t i = 0; i < decorations->childCount(); ++i)
        if (decorations->child(i).gameObject().name().rfind("Makeup_", 0) == 0)
            accessory = Ref<Transform>(&decorations->child(i));
    ASSERT_TRUE(accessory.get()) << "the accessory she chose walks out with her";
    Ref<Transform> head(leaving->M_Model->transform().findRecursive("Bip001 Head"));
    const glm::mat4 seated = onHead(*accessory, *head);

    // Every frame of the happy clip, the turn and the walk to the door.
    float drift = 0.0f, headTurn = 0.0f;
    const Vector3 start = head->position();
    Vector3 last = start;
    s.playUntil(
        [&] {
            if (!accessory.get() || !head.get()) return true;
            drift = std::max(drift, largestDifference(onHead(*accessory, *head), seated));
            headTurn = std::max(headTurn, degreesFromRest(*head));
            last = head->position();
            return false;
        },
        12.0);
    EXPECT_FALSE(leaving.get()) << "she has left";
    EXPECT_GT(last.x - start.x, 2.5f) << "she walked to the door";
    EXPECT_GT(headTurn, 3.0f) << "her head moved on the way";
    EXPECT_LT(drift, 1e-4f);
}

}  // namespace
}  // namespace atelier
