/*
 * Drives the body and garment of one built character with Event_ModelAnimatorChange and checks
 * what their animators hold afterwards. The fixture builds the character through CharacterRig, and
 * the tests then publish requests on the engine's bus and step the clock. A request shows at once
 * as a pending trigger and a float parameter, while state and variant change when a frame runs, so
 * triggers are read before stepping and states after it. Voices are read back from the engine's
 * recorded audio. The last test needs no character and samples the value helpers directly.
 */
#include "character/ModelAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "character_test_support.h"
#include "platform/scene/game_object.h"

namespace atelier {
namespace {

int hashOf(const char* name) {
    return ModelPartAnimator::StringToHash(name);
}

// The level's model (a body and a separate garment) on the fixed clock.
class ModelAnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ModelIndex index;
        index.m_ClothIndex = 1;
        view = rig.build(index);
        // A failed assertion here leaves SetUp before view is dereferenced, and the test body is
        // then skipped.
        ASSERT_NE(view, nullptr);
        body = view->M_Model->gameObject().getComponent<ModelPartAnimator>();
        garment = view->m_ClothPoint->child(0).gameObject().getComponent<ModelPartAnimator>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(garment, nullptr);
        rig.frames(1);
    }
    void ask(ModelAnimatorStates state, float value = 0.0f) {
        rig.engine.bus().publish(Event_ModelAnimatorChange{state, value});
    }
    // Lists the clips of the whole run, with the newest last, so a test that plays several must
    // compare against an earlier size.
    std::vector<std::string> voices() {
        std::vector<std::string> clips;
        for (const auto& played : rig.engine.recordedAudio().played()) clips.push_back(played.clip);
        return clips;
    }
    Transform& bone(const char* name) const { return *view->M_Model->transform().findRecursive(name); }

    testing::CharacterRig rig;
    ModelView* view = nullptr;
    ModelPartAnimator* body = nullptr;
    ModelPartAnimator* garment = nullptr;
};

TEST_F(ModelAnimatorTest, AtMostOneTriggerWaitsAndIdleCancelsAPose) {
    ask(ModelAnimatorStates::Pose, 2);
    ask(ModelAnimatorStates::Pose, 3);
    // Two requests leave one trigger, and the float belongs to the later one: 3, not 2.
    for (ModelPartAnimator* part : {body, garment}) {
        EXPECT_EQ(part->PendingTriggerCount(), 1u);
        EXPECT_TRUE(part->IsTriggerSet(hashOf("Pose")));
        EXPECT_FLOAT_EQ(part->GetFloat(hashOf("PoseFloat")), 3.0f);
    }
    // No frame runs between these requests, so Idle has to displace the waiting Pose and Walk; the
    // count stays at one instead of reaching three.
    ask(ModelAnimatorStates::Walk);
    ask(ModelAnimatorStates::Idle, 2);
    EXPECT_EQ(body->PendingTriggerCount(), 1u);
    EXPECT_TRUE(body->IsTriggerSet(hashOf("Idle")));
    EXPECT_FLOAT_EQ(body->GetFloat(hashOf("IdleFloat")), 2.0f);
    EXPECT_EQ(body->gameObject().getComponent<ModelAnimator>()->lastTrigger(), hashOf("Idle"));

    // The next frame takes it: body and garment change state together.
    rig.frames(1);
    for (ModelPartAnimator* part : {body, garment}) {
        EXPECT_EQ(part->PendingTriggerCount(), 0u);
        EXPECT_EQ(part->CurrentState(), ModelAnimatorStates::Idle);
        EXPECT_EQ(part->CurrentVariant(), 2);
    }
}

TEST_F(ModelAnimatorTest, EachStateMovesTheBodyInItsOwnWay) {
    struct Row {
        ModelAnimatorStates state;
        float value;
        const char* bone;
    };
    const Row table[] = {
        {ModelAnimatorStates::Walk, 0, "Bip001 L Thigh"},
        {ModelAnimatorStates::Pose, 2, "Bip001 R UpperArm"},
        {ModelAnimatorStates::Happy, 3, "Bip001 R Forearm"},
        {ModelAnimatorStates::Idle, 3, "Bip001 L Forearm"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(static_cast<int>(row.state));
        ask(ModelAnimatorStates::Idle, 1);
        // A full second lets the previous row's motion give way to Idle variant 1 before the
        // reference rotation is taken.
        rig.seconds(1.0);
        const Quaternion calm = bone(row.bone).localRotation();
        ask(row.state, row.value);
        // This is 45 frames: enough for the bone to move, yet early enough that Happy has not
        // settled back to Idle.
        rig.seconds(0.75);
        EXPECT_EQ(body->CurrentState(), row.state);
        // Multiplying by the inverse of the calm rotation leaves just the turn made since, so the
        // angle counts whatever axis the bone moved on.
        EXPECT_GT(glm::degrees(glm::angle(glm::inverse(calm) * bone(row.bone).localRotation())), 10.0f);
        // The garment is skinned to these very bones, so it moves with them.
        EXPECT_EQ(garment->CurrentState(), row.state);
    }
}

TEST_F(ModelAnimatorTest, ClipsVoiceTheCharacterOnceAndThenSettleBackToIdle) {
    struct Row {
        ModelAnimatorStates state;
        float value;
        const char* clip;
    };
    const Row table[] = {
        {ModelAnimatorStates::Happy, 1, "女_高兴 _转圈_AudNor"},
        {ModelAnimatorStates::Happy, 2, "女_高兴_鼓掌_AudNor"},
        {ModelAnimatorStates::Happy, 3, "女_高兴_点赞_AudNor"},
        {ModelAnimatorStates::Idle, ModelAnimator::GetUnhappyValue(), "女_生气_ 跳过VIP时_AudNor"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.clip);
        // Clips from earlier rows stay in the record: the third row starts with 2 and must end
        // with 3.
        const std::size_t before = voices().size();
        ask(row.state, row.value);
        rig.seconds(3.0);
        const std::vector<std::string> now = voices();
        ASSERT_EQ(now.size(), before + 1);  // the body speaks; its garment does not echo it
        EXPECT_EQ(now.back(), row.clip);
        EXPECT_EQ(body->CurrentState(), ModelAnimatorStates::Idle);
        // The last row is itself an Idle request, so the state alone could not show that its clip
        // ended; the variant going from -1 back to 1 does.
        EXPECT_EQ(body->CurrentVariant(), 1);
    }
}

TEST_F(ModelAnimatorTest, APartThatIsGoneNoLongerListens) {
    rig.engine.scene().destroy(view->gameObject());
    // The removal takes effect with the frame, so it must run before the request is published.
    // From here on view, body and garment must not be dereferenced.
    rig.frames(1);
    ask(ModelAnimatorStates::Happy, 1);
    rig.seconds(1.0);
    EXPECT_TRUE(voices().empty());
}

TEST(ModelAnimatorValues, VariantsAreWholeNumbersOneToThree) {
    RandomSource random(7);
    // The sets drop duplicates, so comparing them with {1, 2, 3} shows both that no other value
    // turned up and that each of the three did. The fixed seed makes the 200 draws repeatable.
    std::set<float> happy, idle;
    for (int i = 0; i < 200; ++i) {
        happy.insert(ModelAnimator::GetHappyValue(random));
        idle.insert(ModelAnimator::GetIdleValue(random));
    }
    EXPECT_EQ(happy, (std::set<float>{1, 2, 3}));
    EXPECT_EQ(idle, (std::set<float>{1, 2, 3}));
    EXPECT_EQ(ModelAnimator::GetUnhappyValue(), -1.0f);
}

}  // namespace
}  // namespace atelier
