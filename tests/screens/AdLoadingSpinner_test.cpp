// The ad sign of the reward-ad buttons on the headless clock: it turns 2 degrees clockwise a frame while
// the ad is asked for and stands still and upright once the ad is ready.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_test_support.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/PanelViewParts.h"
#include "screens_test_support.h"

namespace atelier {
namespace {

using testing::SpriteName;

// A panel with one ad sign, built as the screens build theirs, and an atlas that knows every name.
struct SpinnerRig {
    SpinnerRig() {
        rig.registerPanel("P", [this](UIPanel& panel) {
            image = Ref<Image>(addPicture(*panel.root(), "Img_AdsLoading", nullptr, kMiddle, {66, 66}));
        });
        rig.panels().open("P", UILevel::Common);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rig.frame();
    }
    // The sign's turn about the screen's axis, in degrees within [0, 360).
    float turn() const { return image->transform().localEulerAngles().z; }
    glm::vec2 size() const { return image->gameObject().getComponent<RectTransform>()->size(); }

    testing::UiRig rig;
    std::shared_ptr<SpriteAtlas> atlas = std::make_shared<SpriteAtlas>("Test", nullptr);
    Ref<Image> image;
    AdLoadingSpinner spinner{rig.engine.timers()};
};

TEST(AdLoadingSpinner, TurnsTheLoadingSignClockwiseEveryFrameUntilStopped) {
    SpinnerRig s;
    s.spinner.Start(s.image, s.atlas);
    EXPECT_EQ(SpriteName(s.image.get()), AdLoadingSpinner::kLoadingSprite);
    EXPECT_TRUE(s.spinner.IsSpinning());
    s.frames(1);
    EXPECT_NEAR(s.turn(), 358.0f, 1e-3f) << "clockwise: the angle goes down";
    s.frames(44);
    EXPECT_NEAR(s.turn(), 270.0f, 1e-2f) << "45 frames, 90 degrees";

    s.spinner.Stop();
    EXPECT_FALSE(s.spinner.IsSpinning());
    s.frames(10);
    EXPECT_NEAR(s.turn(), 270.0f, 1e-2f) << "stopped where it stood";
}

TEST(AdLoadingSpinner, TheReadySignStandsUprightAndStill) {
    struct Case {
        const char* what;
        std::function<void(AdLoadingSpinner&)> showLoaded;
        const char* sprite;
        glm::vec2 size;
    };
    const Case cases[] = {
        {"the wide ready sign of a start button", [](AdLoadingSpinner& s) { s.ShowLoaded(); },
         AdLoadingSpinner::kLoadedSprite, AdLoadingSpinner::kLoadedSize},
        {"a ready sign that keeps the loading sign's size",
         [](AdLoadingSpinner& s) { s.ShowLoaded("AdLoaded_2", std::nullopt); }, "AdLoaded_2",
         AdLoadingSpinner::kLoadingSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpinnerRig s;
        s.spinner.Start(s.image, s.atlas);
        s.frames(20);
        c.showLoaded(s.spinner);
        EXPECT_EQ(SpriteName(s.image.get()), c.sprite);
        EXPECT_EQ(s.size(), c.size);
        EXPECT_NEAR(s.turn(), 0.0f, 1e-3f);
        s.frames(10);
        EXPECT_NEAR(s.turn(), 0.0f, 1e-3f) << "it no longer turns";
    }
}

// A second request (the start screen opened again for another VIP level) starts from the loading sign,
// upright and at its own size, whatever the last one left.
TEST(AdLoadingSpinner, StartingAgainBringsBackTheLoadingSign) {
    SpinnerRig s;
    s.spinner.Start(s.image, s.atlas);
    s.frames(7);
    s.spinner.ShowLoaded();
    s.spinner.Start(s.image, s.atlas);
    EXPECT_EQ(SpriteName(s.image.get()), AdLoadingSpinner::kLoadingSprite);
    EXPECT_EQ(s.size(), AdLoadingSpinner::kLoadingSize);
    EXPECT_NEAR(s.turn(), 0.0f, 1e-3f);
    s.frames(1);
    EXPECT_NEAR(s.turn(), 358.0f, 1e-3f) << "one turn a frame, not two";
}

TEST(AdLoadingSpinner, StopsWithItsScreenAndOutlivesItsImage) {
    SpinnerRig s;
    {
        AdLoadingSpinner owned(s.rig.engine.timers());
        owned.Start(s.image, s.atlas);
        s.frames(5);
    }
    const float left = s.turn();
    s.frames(5);
    EXPECT_NEAR(s.turn(), left, 1e-3f) << "a spinner let go of turns nothing";

    s.spinner.Start(s.image, s.atlas);
    s.image->gameObject().scene().destroy(s.image->gameObject());
    s.frames(3);
    EXPECT_FALSE(s.image);
    s.spinner.ShowLoaded();  // an answer after the sign has gone touches nothing
    EXPECT_FALSE(s.spinner.IsSpinning());
}

}  // namespace
}  // namespace atelier
