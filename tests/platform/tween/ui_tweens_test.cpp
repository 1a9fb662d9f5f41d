/*
 * Runs the ready-made UI tweens against real components in a scene and reads the components'
 * fields back after a stretch of frames. The factory functions return settings that still have to
 * be started, whereas fadeImage takes the manager and starts its tween itself. Tweens are found
 * again by the component they animate.
 */
#include "platform/tween/ui_tweens.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace atelier {
namespace {

using testing::kFrame;

using testing::runSeconds;

TEST(UiTweensTest, ElementsFadeFillAndSlide) {
    Engine engine;
    GameObject& panel = engine.scene().createObject("panel");
    panel.addComponent<RectTransform>().setRootSize({720, 1280});
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    group.alpha = 0.0f;
    GameObject& button = engine.scene().createObject("Btn_Next", &panel.transform());
    RectTransform& rect = button.addComponent<RectTransform>();
    rect.pin({1.0f, 0.0f}, {200, 80}, {-150, 100});
    Image& bar = button.addComponent<Image>();
    bar.fillAmount = 0.0f;

    // After 0.1 s the 0.2 s tweens are halfway: alpha is 0.5 and x has gone from -150 to -75.
    // After 0.3 s they have ended, while the 0.4 s ones are at 0.75, where green has fallen from 1
    // to 0.25 and OutBack is above 1.
    engine.tweens().start(canvasGroupAlpha(group, 1.0f, 0.2).setEase(Ease::Linear));
    engine.tweens().start(anchorPosX(rect, 0.0f, 0.2).setEase(Ease::Linear));
    engine.tweens().start(imageFill(bar, 1.0f, 0.4).setEase(Ease::OutBack));
    engine.tweens().start(imageColor(bar, Color{1, 0, 0, 1}, 0.4).setEase(Ease::Linear));
    runSeconds(engine, 0.1);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition().x, -75.0f, 1e-2f);
    EXPECT_NEAR(rect.anchoredPosition().y, 100.0f, 1e-3f) << "the other axis stays";
    runSeconds(engine, 0.2);
    EXPECT_NEAR(rect.anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_LE(bar.fillAmount, 1.0f) << "a fill never runs past full, whatever the ease";
    EXPECT_NEAR(bar.color.g, 0.25f, 1e-2f);
    // The fill and the colour tween both have the bar as their target, so both are killed, and
    // completing them puts the fill exactly on 1.
    EXPECT_EQ(engine.tweens().killTarget(&bar, true), 2);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.0f);
}

TEST(UiTweensTest, FadeOfAClosedPanelsImageStopsQuietly) {
    Engine engine;
    GameObject& mask = engine.scene().createObject("Img_Mask");
    Image& image = mask.addComponent<Image>();
    image.color.a = 0.0f;
    fadeImage(engine.tweens(), image, 1.0f, 0.3);
    runSeconds(engine, 0.1);
    EXPECT_GT(image.color.a, 0.0f);
    // Destroyed with 0.2 s of the fade left, so the frames that follow meet a tween whose image is
    // gone.
    engine.scene().destroy(mask);
    runSeconds(engine, 0.5);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace atelier
