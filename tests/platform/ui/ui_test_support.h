#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/headless/scripted_pointer_device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace atelier::testing {

// A panel whose view a test builds in place.
class ScriptedPanel : public UIPanel {
  public:
    explicit ScriptedPanel(std::function<void(UIPanel&)> init) : init_(std::move(init)) {}

  protected:
    void OnInit() override {
        if (init_) init_(*this);
    }

  private:
    std::function<void(UIPanel&)> init_;
};

// The engine with a UI root and a scripted finger, no display (a 720 x 1280 canvas).
struct UiRig {
    UiRig() {
        engine.setPointer(&finger);
        engine.panels().setupRoot(UIRootSettings{});
    }
    PanelManager& panels() { return engine.panels(); }
    void frame() { engine.runFrame(1.0 / 60.0); }
    void registerPanel(const std::string& name, std::function<void(UIPanel&)> init) {
        panels().registerPanel(name, [init] { return std::make_unique<ScriptedPanel>(init); });
    }
    void tap(glm::vec2 at) {
        finger.press(at);
        frame();
        finger.release();
        frame();
    }

    Engine engine;
    ScriptedPointerDevice finger;
};

// A button with a plain picture, `size` big, centred at `centre` (canvas units from the bottom-left).
inline Button& addButton(GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
    GameObject& object = createUiObject(parent, name);
    placeUi(object, {0.0f, 0.0f}, size, centre);
    object.addComponent<Image>();
    return object.addComponent<Button>();
}

}  // namespace atelier::testing
