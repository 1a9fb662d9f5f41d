// The screens' view pieces decide who gets a tap: what only shows lets it through to the button under it,
// a button's face and a picture told to catch take it.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_test_support.h"
#include "screens/PanelViewParts.h"

namespace atelier {
namespace {

// Each case lays one piece over a button on a lower panel, taps once where both lie, and counts
// which side got the click.
TEST(PanelViewParts, OnlyButtonsAndPicturesToldToCatchTakeTheTapFromTheButtonUnder) {
    struct Case {
        const char* what;
        std::function<void(GameObject& front)> build;
        // 0 and 1 mean the tap went through, 1 and 0 that the front button took it, and 0 and 0
        // that the front piece swallowed it with nobody told.
        int frontClicks, backClicks;
    };
    // Larger than the 200 by 100 button behind, so the front piece covers it completely.
    const glm::vec2 size{300, 200};
    const Case cases[] = {
        {"a picture", [&](GameObject& f) { addPicture(f, "Picture", nullptr, kMiddle, size); }, 0, 1},
        {"a sliced picture", [&](GameObject& f) { addSlicedPicture(f, "Frame", nullptr, kMiddle, size); }, 0,
         1},
        {"a sliced background",
         [&](GameObject& f) {
             // The background goes onto an object that already exists, so the case creates and
             // places that object first.
             GameObject& band = createUiObject(f, "Band");
             placeUi(band, kMiddle, size);
             addSlicedBackground(band, nullptr);
         },
         0, 1},
        {"a texture picture", [&](GameObject& f) { addTexturePicture(f, "Photo", nullptr, kMiddle, size); },
         0, 1},
        {"a caption",
         [&](GameObject& f) {
             addCaption(f, "Text", "Caption", 40, kMiddle, size, {0, 0});
         },
         0, 1},
        {"a picture that catches",
         [&](GameObject& f) {
             addPicture(f, "Icon", nullptr, kMiddle, size, {0, 0}, Touch::Catches);
         },
         0, 0},
        {"a sliced button",
         [&](GameObject& f) {
             addButton(f, "Btn", nullptr, kMiddle, size, {0, 0}, Image::Type::Sliced);
         },
         1, 0},
        {"a button whose caption stands on its face",
         [&](GameObject& f) {
             // The caption is as large as the button and lies on top of it; if it took the tap,
             // the button would miss its own click.
             Button& button = addButton(f, "Btn", nullptr, kMiddle, size, {0, 0});
             addCaption(button.gameObject(), "Text", "Go", 40, kMiddle, size, {0, 0});
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::UiRig rig;
        // Declared after the rig and so destroyed before it: the subscriptions end while the
        // panels' buttons still exist.
        CompositeDisposable subscriptions;
        int front = 0, back = 0;
        rig.registerPanel("Back", [&](UIPanel& panel) {
            testing::addButton(*panel.root(), "Btn_Back", {360, 640}, {200, 100})
                    .onClick()
                    .subscribe([&](const UIClick&) { ++back; }) |
                addTo(subscriptions);
        });
        rig.registerPanel("Front", [&](UIPanel& panel) {
            c.build(*panel.root());
            // A case's button must be named "Btn" to be counted; for the other pieces nothing is
            // found and front stays 0.
            if (Button* button = panel.find<Button>("Btn"))
                button->onClick().subscribe([&](const UIClick&) { ++front; }) | addTo(subscriptions);
        });
        rig.panels().open("Back", UILevel::Common);
        // The higher level puts this panel above the back one, whose button would otherwise get
        // the tap unhindered.
        rig.panels().open("Front", UILevel::PopUI);
        rig.frame();
        rig.tap({360, 640});
        EXPECT_EQ(front, c.frontClicks);
        EXPECT_EQ(back, c.backClicks);
    }
}

}  // namespace
}  // namespace atelier
