// The pictures the screens after a level name are real pictures of "SpriteAtlas_UI": the gift boxes, the
// ad signs, the rays, badges and the reel's parts, and the picture of every object the lottery and the
// salesman can offer, with its look-alikes.
#include <gtest/gtest.h>

#include <string>

#include "app/GameDocuments.h"
#include "content/sprites/ui_sprites.h"
#include "level/Module_IdConvertResName.h"
#include "platform/random/random_source.h"

namespace atelier::content {
namespace {

// Pixels that are not see-through.
int rewardInk(const SpritePicture& picture) {
    int n = 0;
    for (std::size_t i = 3; i < picture.pixels.rgba.size(); i += 4) n += picture.pixels.rgba[i] > 40 ? 1 : 0;
    return n;
}

void expectRewardPicture(const std::string& name) {
    const auto picture = BuildUiSprite(name);
    ASSERT_TRUE(picture) << name;
    EXPECT_GT(rewardInk(*picture), 200) << name << " is drawn";
}

TEST(RewardSprites, TheScreensPicturesAreInTheAtlas) {
    for (const char* name : {"GiftBox_Close", "GiftBox_Open", "AdLoaded_2", "AdLoaded_3", "AdLoaded_4", "AdsLoading",
                             "Light_Rays", "DayComplete", "Reel_Frame", "Reel_Highlight", "Reel_Card"})
        expectRewardPicture(name);
    // The two boxes differ.
    EXPECT_NE(BuildUiSprite("GiftBox_Close")->pixels.rgba, BuildUiSprite("GiftBox_Open")->pixels.rgba);
}

TEST(RewardSprites, EveryObjectOnOfferHasItsPictureAndLookAlikes) {
    const UnlockObjDocuments queues = LoadGameDocuments(ShippedDataFolder()).unlockObjs;
    RandomSource random(1);
    const Module_IdConvertResName names(random);
    const auto everyObject = [&names](const auto& queue) {
        EXPECT_FALSE(queue.m_SingleUnlockObjs.empty());
        for (const auto& [position, object] : queue.m_SingleUnlockObjs) {
            SCOPED_TRACE(object.m_Id);
            expectRewardPicture(names.M_GetSpriteName(object.m_Id).first);
            expectRewardPicture(names.M_GetRandomSpriteName(object.m_Id).first);
        }
    };
    everyObject(queues.oneOf3);
    everyObject(queues.modelsTake);
}

}  // namespace
}  // namespace atelier::content
