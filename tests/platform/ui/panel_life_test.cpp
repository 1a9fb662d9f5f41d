// Panel life: templates, init once per instance, open and show, close and destroy, levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/software_overlay.h"
#include "ui_test_support.h"

namespace atelier::testing {
namespace {

// Travels through open as a plain PanelData and is recognised again by a dynamic_cast in the
// panel.
struct CountingData : PanelData {
    int value = 0;
};

// Records its life in a shared log.
class LoggingPanel : public UIPanel {
  public:
    // Holds only a reference, so the log must outlive the panel, including a close during
    // shutdown.
    explicit LoggingPanel(std::vector<std::string>& log) : log_(log) {}

  protected:
    void OnInit() override {
        // The found flag prints as 1 or 0, so "init 1" proves that the view already stood under
        // the root when OnInit ran.
        log_.push_back("init " + std::to_string(root()->transform().findRecursive("Img") != nullptr));
    }
    void OnOpen(PanelData* data) override {
        // Missing data, or data of another type, makes the cast null and is logged as -1.
        auto* counting = dynamic_cast<CountingData*>(data);
        log_.push_back("open " + std::to_string(counting ? counting->value : -1));
    }
    void OnShow() override { log_.push_back("show"); }
    void OnClose() override { log_.push_back("close"); }

  private:
    std::vector<std::string>& log_;
};

struct PanelLife : ::testing::Test {
    // Registers a factory, which makes a panel per opening, apart from a view builder, which
    // counts its runs. The observer notes what the panel system reports, while the log notes what
    // the panel itself was told.
    PanelLife() {
        rig.panels().registerPanel(
            "UILogPanel", [this] { return std::make_unique<LoggingPanel>(log); },
            [this](GameObject& root) {
                ++viewsBuilt;
                addFullImage(root, "Img", Color::fromBytes(10, 200, 10));
            });
        rig.panels().setObserver([this](std::string_view action, const std::string& panel, UILevel level) {
            trace.push_back(std::string(action) + " " + panel + " " + std::string(enumName(level)));
        });
    }
    // Declared before the rig: the engine's shutdown still reports to them.
    std::vector<std::string> log;
    std::vector<std::string> trace;
    int viewsBuilt = 0;
    UiRig rig;
};

// Follows one panel name through open, open again, close, close again and a fresh open, then
// compares the whole history at once. Comparing complete lists also catches callbacks that should
// not have come.
TEST_F(PanelLife, EachOpeningIsAnInstanceInitialisedOnceFromTheTemplate) {
    auto data = std::make_shared<CountingData>();
    data->value = 7;
    UIPanel* first = rig.panels().open("UILogPanel", UILevel::PopUI, data);
    ASSERT_TRUE(first);
    EXPECT_EQ(rig.panels().get("UILogPanel"), first);
    EXPECT_EQ(first->root()->transform().find("Img")->gameObject().getComponent<Image>()->color,
              Color::fromBytes(10, 200, 10));
    // Opening the open panel hands it the new data without a second init.
    data->value = 8;
    EXPECT_EQ(rig.panels().open("UILogPanel", UILevel::PopUI, data), first);
    rig.panels().close("UILogPanel");
    // The name is free immediately after close, before any frame has run.
    EXPECT_EQ(rig.panels().get("UILogPanel"), nullptr);
    rig.panels().close("UILogPanel");  // closing a closed panel does nothing
    rig.frame();
    // A new instance, initialised again; the view was built once.
    rig.panels().open("UILogPanel", UILevel::Common);
    EXPECT_EQ(log, (std::vector<std::string>{"init 1", "open 7", "show", "open 8", "show", "close", "init 1",
                                             "open -1", "show"}));
    EXPECT_EQ(viewsBuilt, 1);
    // The second opening of the open panel appears in the log as "open 8" but not here: the
    // observer hears of it only when an instance appears or goes.
    EXPECT_EQ(trace, (std::vector<std::string>{"open UILogPanel PopUI", "close UILogPanel PopUI",
                                               "open UILogPanel Common"}));
}

TEST_F(PanelLife, ClosingDestroysThePanelsObjectsAtTheEndOfTheFrame) {
    UIPanel* panel = rig.panels().open("UILogPanel", UILevel::Common);
    // Taken before the close, while the panel can still be asked for its root. The reference turns
    // false once the object is destroyed, which is what the test reads after the frame.
    ObjectRef root(panel->root());
    rig.panels().close("UILogPanel");
    rig.frame();
    EXPECT_FALSE(root);
}

TEST_F(PanelLife, AnUnknownPanelOpensNothing) {
    EXPECT_EQ(rig.panels().open("UINoSuchPanel", UILevel::Common), nullptr);
    EXPECT_TRUE(trace.empty());
}

// Blue is opened first but on the higher level. If the opening order decided, the full-size red
// panel would cover both sampled points.
TEST_F(PanelLife, HigherLevelsDrawInFrontWhateverTheOpeningOrder) {
    rig.registerPanel("Red", [](UIPanel& p) { addFullImage(*p.root(), "Bg", Color::fromBytes(255, 0, 0)); });
    rig.registerPanel("Blue", [](UIPanel& p) {
        GameObject& half = createUiObject(*p.root(), "Half");
        // A 360-wide rectangle centred at 180 covers 0 to 360, the left half of the 720-wide
        // canvas. In the 72-pixel picture that edge lies at 36, between the samples at 10 and 60.
        placeUi(half, {0.0f, 0.0f}, {360, 1280}, {180, 640});
        half.addComponent<Image>().color = Color::fromBytes(0, 0, 255);
    });
    rig.panels().open("Blue", UILevel::Forward);
    rig.panels().open("Red", UILevel::AnimationUnderPage);
    rig.frame();
    DrawList list;
    rig.panels().draw(list);
    const PixelImage image = rasterizeOverlay({72, 128}, Color::black(), list);
    auto at = [&](int x, int yFromTop) {
        // Four bytes per pixel, rows from the top: (10, 60) starts at byte (60 * 72 + 10) * 4 =
        // 17320.
        const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(yFromTop) * 72 + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(at(10, 60), glm::ivec3(0, 0, 255));  // the Forward panel's half covers the left
    EXPECT_EQ(at(60, 60), glm::ivec3(255, 0, 0));
}

}  // namespace
}  // namespace atelier::testing
