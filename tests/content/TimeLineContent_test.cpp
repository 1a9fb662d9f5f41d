// The cutting timelines of every garment, made from the garment's two forms.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentCatalogue.h"
#include "content/GameContent.h"
#include "content/timeline/CutLines.h"
#include "content/timeline/CutTimelinePlan.h"
#include "content/timeline/TimeLineParts.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"

namespace atelier {
namespace {

TEST(TimeLineContent, EveryGarmentHasAPlayableCutOnItsShape) {
    Resources resources(GameContent());
    for (int n = 1; n <= content::kGarmentCount; ++n) {
        SCOPED_TRACE(n);
        const std::string number = std::to_string(n);
        GameObject* avatar = resources.loadTemplate("Clothes_TimeLine_Avatar_" + number);
        GameObject* camera = resources.loadTemplate("Clothes_TimeLine_Camera_" + number);
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(camera, nullptr);
        auto* parts = avatar->getComponent<TimeLineParts>();
        ASSERT_NE(parts, nullptr);
        const auto& points = parts->startInfo;
        ASSERT_GE(points.size(), 1u);
        EXPECT_EQ(parts->lineGroups.size(), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_LT(points[k].Time, points[k].EndTime);
            if (k > 0) {
                EXPECT_LT(points[k - 1].EndTime, points[k].Time);
            }
            EXPECT_GT(parts->lineGroups[k]->childCount(), 4u);  // dashes to cut
        }
        // Both clocks have the same length, and the markers the step expects.
        const auto* avatarDirector = parts->cutPlayableDirector.get();
        const auto* cameraParts = camera->getComponent<TimeLineParts>();
        ASSERT_NE(cameraParts, nullptr);
        EXPECT_DOUBLE_EQ(avatarDirector->duration(), cameraParts->cutPlayableDirector->duration());
        int pauses = 0, singleEnds = 0, ends = 0;
        for (const auto& marker : avatarDirector->asset->markers) {
            pauses += marker.signal == content::kSignalPause;
            singleEnds += marker.signal == content::kSignalSingleEnd;
            ends += marker.signal == content::kSignalEnd;
        }
        EXPECT_EQ(pauses, static_cast<int>(points.size()));
        EXPECT_EQ(singleEnds, static_cast<int>(points.size()));
        EXPECT_EQ(ends, 1);
        ASSERT_GT(cameraParts->scissors->childCount(), 0u);
        EXPECT_EQ(cameraParts->scissors->child(0).gameObject().name(), "Blade");
    }
}

// A garment whose hem is taken up is cut where the finished hem is; the line lies just off the uncut cloth.
TEST(CutLines, AHemTakenUpIsCutAtTheFinishedHem) {
    Resources resources(GameContent());
    const auto lines = content::garmentCutLines(resources, 1);
    ASSERT_EQ(lines.size(), 2u);  // the ring, cut as two halves
    const float hem = 0.52f;       // garment 1's finished hem
    for (const auto& line : lines)
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            EXPECT_NEAR(line.points[i].y, hem, 1e-3f);
            const float radius = glm::length(Vector3(line.points[i].x, 0.0f, line.points[i].z) -
                                             Vector3(line.centre.x, 0.0f, line.centre.z));
            EXPECT_GT(radius, 0.25f);
            EXPECT_LT(radius, 0.4f);
        }
    // The halves start at the front and go round opposite sides.
    EXPECT_GT(lines[0].points.front().z, 0.0f);
    EXPECT_GT(lines[0].points[5].x, 0.0f);
    EXPECT_LT(lines[1].points[5].x, 0.0f);
}

TEST(CutLines, TrousersThatEndAlikeHaveTheirCuffsTrimmed) {
    Resources resources(GameContent());
    const auto lines = content::garmentCutLines(resources, 6);
    ASSERT_EQ(lines.size(), 4u);  // two cuffs, two halves each
    for (const auto& line : lines) EXPECT_LT(line.points.front().y, 0.2f);
}

}  // namespace
}  // namespace atelier
