// The model's clips: every state is a pose a doll can hold, and the unhappy variants are the cross one.
#include "character/ModelMotion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace atelier {
namespace {

// Gives the size of a bone's turn in degrees, whatever its axis or direction. A name that
// ModelBoneNamed does not know counts as 0, so a misspelt bone fails the greater-than checks below
// instead of slipping through.
float bend(const BoneTurns& turns, const std::string& bone) {
    const std::optional<ModelBone> turned = ModelBoneNamed(bone);
    return turned ? glm::degrees(glm::angle(eulerToRotation(turns[*turned]))) : 0.0f;
}

TEST(ModelMotion, EveryClipKeepsHerElbowsSoftAndTheUnhappyVariantsAreTheCrossOne) {
    const struct {
        ModelAnimatorStates state;
        float variant;
    } clips[] = {
        {ModelAnimatorStates::Idle, 1},  {ModelAnimatorStates::Idle, 2},  {ModelAnimatorStates::Idle, 3},
        {ModelAnimatorStates::Idle, -1}, {ModelAnimatorStates::Pose, 0},  {ModelAnimatorStates::Pose, 2},
        {ModelAnimatorStates::Pose, 3},  {ModelAnimatorStates::Walk, 0},  {ModelAnimatorStates::Happy, 1},
        {ModelAnimatorStates::Happy, 2}, {ModelAnimatorStates::Happy, 3}, {ModelAnimatorStates::Happy, -1},
    };
    for (const auto& c : clips) {
        const ModelClip clip = ModelMotionClip(c.state, c.variant);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + " " + std::to_string(clip.variant));
        const bool cross = c.variant < 0;
        // The sign must survive the lookup: a request for -1 may not fall back to an ordinary
        // variant.
        EXPECT_EQ(clip.variant < 0, cross);
        if (cross) {
            ASSERT_EQ(clip.events.size(), 1u);
            EXPECT_STREQ(clip.events[0].name, "M_angry");
            EXPECT_FALSE(clip.loop);
        }
        // Never a straight arm, at any moment of the clip (the first blend aside).
        for (float t = 0.4f; t < clip.length; t += 0.1f) {
            const BoneTurns turns = ModelMotionSample(clip, t);
            for (const char* forearm : {"Bip001 L Forearm", "Bip001 R Forearm"})
                EXPECT_GT(bend(turns, forearm), 8.0f) << forearm << " at " << t << " s";
            if (cross) {
                EXPECT_GT(bend(turns, "Bip001 L Forearm"), 80.0f) << "arms folded at " << t << " s";
            }
        }
    }
}

TEST(ModelMotion, EveryBoneIsFoundByItsNameInTheModel) {
    // The cast relies on the bones being numbered from 0 without gaps up to kModelBoneCount.
    for (std::size_t i = 0; i < kModelBoneCount; ++i) {
        const auto bone = static_cast<ModelBone>(i);
        EXPECT_EQ(ModelBoneNamed(ModelBoneName(bone)), bone) << ModelBoneName(bone);
    }
    // One name is not in the table and the other is merely the beginning of listed names, so the
    // lookup has to match whole names.
    EXPECT_EQ(ModelBoneNamed("Bip001 L Toe0"), std::nullopt);
    EXPECT_EQ(ModelBoneNamed("Bip001 L"), std::nullopt);
}

}  // namespace
}  // namespace atelier
