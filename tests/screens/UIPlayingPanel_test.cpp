/*
 * Drives the playing screen without a real step behind it. The tests write the values a step would
 * write (process, completion, play state, needed indexes) or publish its messages on the bus, let
 * the harness clock run, and then read sprites, positions and recorded messages back.
 * PlayingScreen holds the harness and the opened panel, and most tests start from it with the
 * opening fade already over. Values that a message depends on have to be set before that message
 * is published. The harness trace keeps growing during a test, so several checks compare counts
 * taken before and after an action.
 */
#include "screens/UIPlayingPanel.h"

#include <gtest/gtest.h>

#include "level/LevelFacade.h"
#include "level/config/HtmlColor.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/UIStartPanel.h"
#include "screens_test_support.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/StepEvents.h"

namespace atelier {
namespace {

using testing::Count;
using testing::GameHarness;
using testing::RunToPanel;
using testing::Services;
using testing::SoundCount;
using testing::SpriteName;

// The playing screen over the stage, opened on its own so that no step runs behind it: the tests play the
// steps' part through the run-wide values and the steps' messages.
struct PlayingScreen {
    // The start panel is closed first so that it does not lie over the playing screen and take the
    // taps meant for it.
    PlayingScreen() {
        RunToPanel(h, UIStartPanel::kName);
        h.engine.panels().close(UIStartPanel::kName);
        panel = h.engine.panels().open<UIPlayingPanel>(UIPlayingPanel::kName, UILevel::Common);
        h.advance(1.6);  // faded in
    }
    LevelFacade& level() { return *Services(h).levelFacade; }
    Module_DataInGame& data() { return *Services(h).dataInGame; }
    GameObject* object(const char* name) const { return panel->findObject(name); }
    Transform& row() const { return object("ChooseGroup")->transform(); }
    Transform& polishRow() const { return object("NailPolishGroup")->transform(); }
    float nextX() const { return object("Btn_Next")->transform().localPosition().x; }

    // A step that offers choices starts.
    void offerChoices(PlayProcessStates state, std::vector<int> needs) {
        // State and indexes go in before the message, so whatever handles it already sees the new
        // step's choices. The second that follows covers the rise of the row.
        level().NowPlayProcessState = state;
        level().NeedIndexes() = std::move(needs);
        h.engine.bus().publish(Event_ChooseGroupState{true});
        h.advance(1.0);
    }
    // Keys come from the loaded colour table instead of fixed numbers, so the tests ask only for
    // colours that exist.
    std::vector<int> colourKeys() {
        std::vector<int> keys;
        for (const auto& [key, text] : level().Colors()) keys.push_back(key);
        return keys;
    }
    // Gives the frame sprite of the buttons from left to right, which lets a test compare the
    // marking of the whole row with one list. It needs a child named "Frame" under every button.
    std::vector<std::string> frames() const {
        std::vector<std::string> out;
        Transform& r = row();
        for (std::size_t i = 0; i < r.childCount(); ++i)
            out.push_back(SpriteName(r.child(i).find("Frame")->gameObject().getComponent<Image>()));
        return out;
    }
    // Taps the middle of a UI object with the finger.
    void tapObject(GameObject& target) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: x from 100 to
        // 300 gives 200. The press goes to a screen position and not to a named button, so it also
        // shows whether something blocks the touch there. Press and release get a frame apiece so
        // that they are handled as two separate moments.
        glm::vec3 corners[4];
        target.getComponent<RectTransform>()->getWorldCorners(corners);
        const glm::vec2 at = h.engine.panels().canvas().worldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        h.press(at);
        h.frames(1);
        h.release();
        h.frames(1);
    }

    GameHarness h;
    // The tests assert this pointer before they go on, because object() and the helpers built on
    // it dereference it unchecked.
    UIPlayingPanel* panel = nullptr;
};

TEST(UIPlayingPanel, ProgressBarFollowsProcess) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    GameObject* bar = s.object("Slider_Process");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->activeSelf()) << "Process starts at -10: hidden until a step reports";
    // The rows run in order on one panel, so what -10 must show depends on the row before it.
    // After 57 it leaves the bar visible, after -1 it leaves it hidden, and the label stays "57%"
    // in both cases.
    struct Step {
        int process;
        bool shown;
        const char* text;
    };
    // -10 leaves the bar as it was; -1 hides it.
    for (const Step& step : {Step{0, true, "0%"}, Step{57, true, "57%"}, Step{-10, true, "57%"},
                             Step{-1, false, "57%"}, Step{-10, false, "57%"}, Step{100, true, "100%"}}) {
        SCOPED_TRACE(step.process);
        s.data().Process = step.process;
        s.h.frames(1);
        EXPECT_EQ(bar->activeSelf(), step.shown);
        EXPECT_EQ(s.panel->find<Text>("Tex_Process")->text, step.text);
    }
    // The slider takes the process number as it is, so its value is 100 at the end and not 1.
    EXPECT_FLOAT_EQ(bar->getComponent<Slider>()->value(), 100.0f);

    // The label is drawn on its bar, "100%" included, not past the bar's end.
    s.h.frames(1);
    const Text* label = s.panel->find<Text>("Tex_Process");
    glm::vec3 barCorners[4], labelCorners[4];
    bar->getComponent<RectTransform>()->getWorldCorners(barCorners);
    label->gameObject().getComponent<RectTransform>()->getWorldCorners(labelCorners);
    // The text may be wider or narrower than its rectangle, so its drawn width is laid around the
    // rectangle's middle. With a middle of 300 and a preferred width of 80 the text runs from 260
    // to 340, and both ends must fall inside the bar. Height is compared by the rectangles, with
    // one unit of slack.
    const float labelMiddle = 0.5f * (labelCorners[0].x + labelCorners[2].x);
    EXPECT_GT(labelMiddle - 0.5f * label->preferredWidth(), barCorners[0].x);
    EXPECT_LT(labelMiddle + 0.5f * label->preferredWidth(), barCorners[2].x);
    EXPECT_GT(labelCorners[0].y, barCorners[0].y - 1.0f);
    EXPECT_LT(labelCorners[2].y, barCorners[2].y + 1.0f);
}

// In every step but the four the player ends at will, a met goal moves the level on at once.
TEST(UIPlayingPanel, StepCompleteMovesOnAtOnceOrShowsTheNextButton) {
    using S = PlayProcessStates;
    for (const S state : {S::Cut, S::Paint, S::Brush, S::Makeup, S::Erase, S::MakeNecklace, S::Puzzle,
                          S::DyeNails, S::Sticky, S::Shave, S::Iron}) {
        SCOPED_TRACE(enumName(state));
        // A new screen for every state, because a recorded message or a button left showing would
        // spoil the next state's checks.
        PlayingScreen s;
        ASSERT_TRUE(s.panel);
        const float hidden = s.nextX();
        // These four states wait for the player to press the button; the other seven in the list
        // go on without it.
        const bool offersNext =
            state == S::Paint || state == S::Brush || state == S::Erase || state == S::Iron;
        s.level().NowPlayProcessState = state;
        s.data().StepComplete = true;
        s.h.advance(0.3);
        if (offersNext) {
            EXPECT_EQ(Count(s.h, "Event_GameProcessNext"), 0);
            // Completion stays set while the button waits. It is cleared when the level moves on,
            // which here has not happened yet.
            EXPECT_TRUE(s.data().StepComplete.value());
            // The button hides to the right, so showing it lowers x by the hide distance: hidden
            // at 500 with a distance of 300, it would come to rest at 200.
            EXPECT_FLOAT_EQ(s.nextX(), hidden - UIPlayingPanel::kNextButtonHide) << "slid in";
            EXPECT_TRUE(s.object("Btn_Next")->getComponent<Button>()->interactable);
        } else {
            EXPECT_EQ(Count(s.h, "Event_GameProcessNext"), 1);
            EXPECT_FALSE(s.data().StepComplete.value());
            EXPECT_FLOAT_EQ(s.nextX(), hidden) << "the next button never shows";
        }
    }
}

TEST(UIPlayingPanel, NextButtonEndsTheStepAndSlidesAway) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    const float hidden = s.nextX();
    // The tap is tried first and may report a hit on the hidden button. The check fails only if it
    // did and a next message was recorded as well.
    EXPECT_FALSE(s.h.tap("Btn_Next") && Count(s.h, "Event_GameProcessNext") > 0) << "out of sight and off";
    s.level().NowPlayProcessState = PlayProcessStates::Paint;
    s.data().StepComplete = true;
    s.h.advance(0.3);
    const int sounds = SoundCount(s.h, "按钮_AudNor");
    ASSERT_TRUE(s.h.tap("Btn_Next"));
    EXPECT_EQ(Count(s.h, "Event_GameProcessNext"), 1);
    EXPECT_FALSE(s.data().StepComplete.value());
    EXPECT_EQ(SoundCount(s.h, "按钮_AudNor"), sounds + 1);
    // The button is switched off by the press itself and not at the end of the slide, so a quick
    // second press cannot end another step.
    EXPECT_FALSE(s.object("Btn_Next")->getComponent<Button>()->interactable);
    s.h.advance(0.3);
    EXPECT_FLOAT_EQ(s.nextX(), hidden);
}

TEST(UIPlayingPanel, ChoiceRowHasOneButtonPerChoiceWhateverWasBuiltBefore) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    const std::vector<int> keys = s.colourKeys();
    // Guards the iterator arithmetic below, which takes up to four keys from the front of the
    // list.
    ASSERT_GE(keys.size(), 4u);
    // All four sizes are built on the same panel, so the row has to shrink, grow and shrink again.
    // A button left over from a longer row would show up in the child count.
    for (const std::size_t n : {4u, 2u, 3u, 1u}) {
        SCOPED_TRACE(n);
        const std::vector<int> needs(keys.begin(), keys.begin() + static_cast<long>(n));
        s.offerChoices(PlayProcessStates::Paint, needs);
        ASSERT_EQ(s.row().childCount(), n);
        for (std::size_t i = 0; i < n; ++i) {
            // In a colour button the picture is child 0 and the frame comes after it.
            const auto* picture = s.row().child(i).child(0).gameObject().getComponent<RawImage>();
            ASSERT_TRUE(picture);
            // The table holds the colour text without the leading "#", which the parser is given
            // here.
            EXPECT_EQ(picture->color, *ParseHtmlColor("#" + s.level().Colors().at(needs[i])));
            EXPECT_FALSE(s.row().child(i).gameObject().getComponent<Image>()) << "no card under a colour";
            if (i > 0) {
                EXPECT_GT(s.row().child(i).localPosition().x, s.row().child(i - 1).localPosition().x + 100.0f)
                    << "side by side";
            }
        }
        // The first colour is chosen for the player.
        std::vector<std::string> expected(n, "未选中框");
        expected[0] = "选中框";
        EXPECT_EQ(s.frames(), expected);
    }
}

TEST(UIPlayingPanel, ChoiceRowRisesTakesTapsAndMarksTheChoice) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    // Read before any choices are offered, while the row is still out of sight; the later heights
    // are measured from it.
    const float hiddenY = s.row().localPosition().y;
    const std::vector<int> keys = s.colourKeys();
    s.offerChoices(PlayProcessStates::Paint, {keys[0], keys[1], keys[2]});
    EXPECT_FLOAT_EQ(s.row().localPosition().y, hiddenY + UIPlayingPanel::kChooseGroupHide);

    const int sounds = SoundCount(s.h, "按钮_AudNor");
    s.tapObject(s.row().child(2).gameObject());
    // The newest entry is the one to look at, since a colour row chooses its first colour by
    // itself and the trace may hold earlier clicks.
    const auto clicks = s.h.all("Event_ChooseButtonClick");
    ASSERT_FALSE(clicks.empty());
    // The index is the position in the row, here the third button, and not the key of the colour.
    EXPECT_EQ(clicks.back()->field("_index"), "2");
    EXPECT_EQ(SoundCount(s.h, "按钮_AudNor"), sounds + 1);
    EXPECT_EQ(s.frames(), (std::vector<std::string>{"未选中框", "未选中框", "选中框"}));

    // Hidden again, the row drops out of sight and takes no taps.
    s.h.engine.bus().publish(Event_ChooseGroupState{false});
    s.h.advance(0.3);
    EXPECT_FLOAT_EQ(s.row().localPosition().y, hiddenY);
    const int before = Count(s.h, "Event_ChooseButtonClick");
    // The helper presses where the button is now, so this shows that the lowered row refuses
    // touches even at its hidden place.
    s.tapObject(s.row().child(1).gameObject());
    EXPECT_EQ(Count(s.h, "Event_ChooseButtonClick"), before);
}

TEST(UIPlayingPanel, FadedRowTakesNoTaps) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    const std::vector<int> keys = s.colourKeys();
    s.offerChoices(PlayProcessStates::Paint, {keys[0], keys[1]});
    // This message fades the row but does not lower it, so the buttons stay where they were and a
    // press could still land on them.
    s.h.engine.bus().publish(Event_ChooseGroupClickState{false});
    s.h.advance(0.3);
    EXPECT_FLOAT_EQ(s.object("ChooseGroup")->getComponent<CanvasGroup>()->alpha, 0.0f);
    const int before = Count(s.h, "Event_ChooseButtonClick");
    s.tapObject(s.row().child(1).gameObject());
    EXPECT_EQ(Count(s.h, "Event_ChooseButtonClick"), before);
    s.h.engine.bus().publish(Event_ChooseGroupClickState{true});
    s.h.advance(0.3);
    // The same tap now counts, which proves that the one before was refused and did not simply
    // miss.
    s.tapObject(s.row().child(1).gameObject());
    EXPECT_EQ(Count(s.h, "Event_ChooseButtonClick"), before + 1);
}

TEST(UIPlayingPanel, MakeupRowShowsStickersAndKeepsItsFrames) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    const int clicksBefore = Count(s.h, "Event_ChooseButtonClick");
    // The indexes are out of order on purpose: the stickers below must follow the given order, not
    // a sorted one.
    s.offerChoices(PlayProcessStates::Makeup, {3, 1, 2});
    EXPECT_EQ(Count(s.h, "Event_ChooseButtonClick"), clicksBefore) << "makeup chooses nothing for the player";
    ASSERT_EQ(s.row().childCount(), 3u);
    const char* stickers[] = {"Makeup_3", "Makeup_1", "Makeup_2"};
    std::vector<std::string> framesBefore;
    for (std::size_t i = 0; i < 3; ++i) {
        Transform& button = s.row().child(i);
        // A makeup button has its frame as child 0 and the sticker after it, the reverse of a
        // colour button, so that the sticker is drawn over the frame.
        EXPECT_EQ(button.child(0).gameObject().name(), "Frame") << "the frame moved behind the sticker";
        const Image* sticker = button.find("Img")->gameObject().getComponent<Image>();
        ASSERT_TRUE(sticker);
        EXPECT_FALSE(button.find("Img")->gameObject().getComponent<RawImage>());
        EXPECT_EQ(SpriteName(sticker), stickers[i]);
        // The sticker lies over the button's frame, so it must let touches through to what is
        // behind it.
        EXPECT_FALSE(sticker->raycastTarget);
        EXPECT_FLOAT_EQ(button.find("Img")->localScale().x, 0.7f);
        // rfind with position 0 can match only at the start, so a result of 0 means that the name
        // begins with this prefix. The exact frame is left open.
        EXPECT_EQ(SpriteName(button.find("Frame")->gameObject().getComponent<Image>()).rfind("装饰框_", 0),
                  0u);
        framesBefore.push_back(SpriteName(button.find("Frame")->gameObject().getComponent<Image>()));
    }
    s.tapObject(s.row().child(1).gameObject());
    EXPECT_EQ(s.h.all("Event_ChooseButtonClick").back()->field("_index"), "1");
    EXPECT_EQ(s.frames(), framesBefore) << "the makeup step keeps its decorated frames";

    // A colour row after the makeup row is a plain colour row again.
    const std::vector<int> keys = s.colourKeys();
    // Built on the panel that just held makeup buttons, so the child order, the picture type and
    // the marking all have to return to the colour form.
    s.offerChoices(PlayProcessStates::Paint, {keys[0], keys[1]});
    ASSERT_EQ(s.row().childCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(s.row().child(i).child(1).gameObject().name(), "Frame");
        EXPECT_TRUE(s.row().child(i).child(0).gameObject().getComponent<RawImage>());
    }
    EXPECT_EQ(s.frames(), (std::vector<std::string>{"选中框", "未选中框"}));
}

TEST(UIPlayingPanel, NailPolishRowSlidesInAndItsTapsMarkTheChoiceRow) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    const std::vector<int> keys = s.colourKeys();
    s.offerChoices(PlayProcessStates::Paint, {keys[0], keys[1], keys[2]});
    GameObject* chooser = s.object("ChooseNailPolish");
    ASSERT_TRUE(chooser);
    EXPECT_FALSE(chooser->activeSelf());
    // The resting height is read while the chooser is inactive, before the slide moves it.
    const float laidOutY = chooser->transform().localPosition().y;

    // The choice row keeps the three colours it was built with; the new indexes are for the polish
    // row, which gets four buttons.
    s.level().NeedIndexes() = {4, 2, 6, 1};
    s.h.engine.bus().publish(Event_SetChooseNailPolish{true});
    s.h.frames(2);
    EXPECT_TRUE(chooser->activeSelf());
    EXPECT_LT(chooser->transform().localPosition().y, laidOutY - 400.0f) << "rises from below";
    s.h.advance(0.6);
    EXPECT_FLOAT_EQ(chooser->transform().localPosition().y, laidOutY);
    ASSERT_EQ(s.polishRow().childCount(), 4u);
    const char* polishes[] = {"NailPolish_4", "NailPolish_2", "NailPolish_6", "NailPolish_1"};
    // The picture is child 1 of a polish button, whereas in a colour button it is child 0.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(SpriteName(s.polishRow().child(i).child(1).gameObject().getComponent<Image>()),
                  polishes[i]);

    s.tapObject(s.polishRow().child(2).gameObject());
    EXPECT_EQ(s.h.all("Event_ChooseButtonClick").back()->field("_index"), "2");
    // A polish tap sends the same click message as the choice row, and the row marks whatever
    // position that message names. Polish button 2 therefore marks choice 2, although the rows
    // differ in length.
    EXPECT_EQ(s.frames(), (std::vector<std::string>{"未选中框", "未选中框", "选中框"}));

    s.h.engine.bus().publish(Event_SetChooseNailPolish{false});
    // One frame is enough, as the chooser is switched off without sliding back down.
    s.h.frames(1);
    EXPECT_FALSE(chooser->activeSelf());
}

TEST(UIPlayingPanel, PromptFadesInBreathesAndFadesOut) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    Image* prompt = s.panel->find<Image>("Img_Prompt");
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(prompt->gameObject().activeSelf());
    s.h.engine.bus().publish(Event_PromptState{true});
    s.h.frames(1);
    EXPECT_TRUE(prompt->gameObject().activeSelf());
    // The object is switched on first and starts fully transparent, so the prompt does not flash
    // at full strength before its fade.
    EXPECT_FLOAT_EQ(prompt->color.a, 0.0f);
    s.h.advance(0.35);
    EXPECT_FLOAT_EQ(prompt->color.a, 1.0f);
    // Breathing: up to 1.2 and back, over and over.
    float largest = 1.0f;
    // The scale is at its peak only for a moment, so every frame is sampled and the largest value
    // kept. The tolerance of 0.01 allows for a peak that falls between two frames.
    for (int i = 0; i < 150; ++i) {
        s.h.frames(1);
        largest = std::max(largest, prompt->transform().localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    s.h.advance(1.1);
    EXPECT_LT(prompt->transform().localScale().x, 1.2f);

    s.h.engine.bus().publish(Event_PromptState{false});
    s.h.advance(0.1);
    // Partway through the fade the object must still be active; it is switched off only when the
    // fade is over, 0.35 s after the message at the latest.
    EXPECT_TRUE(prompt->gameObject().activeSelf());
    EXPECT_LT(prompt->color.a, 1.0f);
    s.h.advance(0.25);
    EXPECT_FALSE(prompt->gameObject().activeSelf());

    // Shown and hidden in the same moment: the later wish wins.
    s.h.engine.bus().publish(Event_PromptState{true});
    // No frame runs between the two messages, so the fade-in has not begun when the hide arrives.
    // It must not switch the prompt on again during the half second that follows.
    s.h.engine.bus().publish(Event_PromptState{false});
    s.h.advance(0.5);
    EXPECT_FALSE(prompt->gameObject().activeSelf());
}

TEST(UIPlayingPanel, TitleBarIsSizedOnceToEachTitle) {
    PlayingScreen s;
    ASSERT_TRUE(s.panel);
    RectTransform* bar = s.object("TitleBg")->getComponent<RectTransform>();
    s.h.engine.bus().publish(Event_ChangeTitle{"化妆"});
    s.h.frames(1);
    EXPECT_EQ(s.panel->find<Text>("Tex_Title")->text, "化妆");
    const float shortWidth = bar->size().x;
    s.h.engine.bus().publish(Event_ChangeTitle{"给衣服喷上颜色"});
    s.h.frames(1);
    const float longWidth = bar->size().x;
    // The second title has seven characters and the first has two. Five more characters must widen
    // the bar by more than 160 units, which a bar of fixed width would fail.
    EXPECT_GT(longWidth, shortWidth + 4 * 40.0f);
    // Between titles the bar is left alone (the fitting is off again).
    EXPECT_FALSE(s.object("TitleBg")->getComponent<ContentSizeFitter>()->enabled);
    // A width that fits no title is set by hand. A fitter still running would replace it within
    // the two frames.
    bar->setSizeWithCurrentAnchors(0, 500.0f);
    s.h.frames(2);
    EXPECT_FLOAT_EQ(bar->size().x, 500.0f);
}

TEST(UIPlayingPanel, OpeningFadesInAndTheTargetFliesToItsCorner) {
    // The shared fixture is not used here because its constructor waits until the opening fade is
    // over, and this test looks at the fade itself.
    GameHarness h;
    RunToPanel(h, UIStartPanel::kName);
    h.engine.panels().close(UIStartPanel::kName);
    auto* panel = h.engine.panels().open<UIPlayingPanel>(UIPlayingPanel::kName, UILevel::Common);
    ASSERT_TRUE(panel);
    // The later waits are worked out from this moment, so time already spent does not add up. The
    // 0.5 s below leaves about 1.05 s to reach 1.55, and from there 1.15 s to reach 2.7.
    const double opened = h.engine.clock().time();
    auto* group = panel->root()->getComponent<CanvasGroup>();
    Transform& frame = panel->findObject("OrderFrame")->transform();
    // Copied before any time passes, since the frame leaves this place for the middle of the
    // screen and must end up here again.
    const Vector3 corner = frame.localPosition();
    EXPECT_FALSE(panel->findObject("TitleGroup")->activeSelf());
    EXPECT_EQ(SpriteName(panel->find<Image>("Img_Order")),
              "LevelTarget_" + std::to_string(Services(h).levelFacade->LevelReal()));

    h.advance(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_NEAR(glm::length(frame.localPosition()), 0.0f, 1e-3f) << "shown large in the middle first";
    EXPECT_FLOAT_EQ(frame.localScale().x, 2.0f);
    EXPECT_NEAR(frame.localEulerAngles().z, 15.0f, 1e-3f);
    h.advance(opened + 1.55 - h.engine.clock().time());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    h.advance(opened + 2.7 - h.engine.clock().time());
    EXPECT_NEAR(glm::length(frame.localPosition() - corner), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(frame.localScale().x, 1.0f);
}

}  // namespace
}  // namespace atelier
