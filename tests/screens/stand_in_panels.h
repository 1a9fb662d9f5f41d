#pragma once
// Stand-ins for the screens of later work, so that the UI flow's calls to them can be seen.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_manager.h"
#include "platform/ui/ui_builder.h"
#include "screens/IStartPanel.h"
#include "support/game_harness.h"

namespace atelier::testing {

// A panel that hands its data to `onOpen`.
class StandInPanel : public UIPanel {
  public:
    explicit StandInPanel(std::function<void(PanelData*)> onOpen = nullptr) : onOpen_(std::move(onOpen)) {}

  protected:
    void OnOpen(PanelData* data) override {
        if (onOpen_) onOpen_(data);
    }

  private:
    std::function<void(PanelData*)> onOpen_;
};

// What the flow asked of the start screen, over all its openings.
struct StartPanelCalls {
    int showLevel = 0;
    int hide = 0;
    int show = 0;
};

class StartPanelStandIn : public UIPanel, public IStartPanel {
  public:
    explicit StartPanelStandIn(std::shared_ptr<StartPanelCalls> calls) : calls_(std::move(calls)) {}
    void ShowLevel() override { ++calls_->showLevel; }
    void M_hidePanel() override { ++calls_->hide; }
    void M_hide2ShowPanel() override { ++calls_->show; }

  private:
    std::shared_ptr<StartPanelCalls> calls_;
};

inline void registerStandIn(GameHarness& h, const std::string& name,
                            std::function<void(PanelData*)> onOpen = nullptr) {
    h.engine.panels().registerPanel(name, [onOpen] { return std::make_unique<StandInPanel>(onOpen); });
}

inline std::shared_ptr<StartPanelCalls> registerStartPanel(GameHarness& h) {
    auto calls = std::make_shared<StartPanelCalls>();
    h.engine.panels().registerPanel("UIStartPanel",
                                    [calls] { return std::make_unique<StartPanelStandIn>(calls); });
    return calls;
}

// A screen-filling button ("Btn_Under") that counts its clicks.
class ButtonPanel : public UIPanel {
  public:
    explicit ButtonPanel(std::shared_ptr<int> clicks) : clicks_(std::move(clicks)) {}

  protected:
    void OnInit() override {
        Image& image = addFullImage(*root(), "Btn_Under", Color::fromBytes(200, 230, 255));
        image.gameObject().addComponent<Button>().onClick().subscribe([clicks = clicks_](UIClick) {
            ++*clicks;
        }) | addTo(subscriptions());
    }

  private:
    std::shared_ptr<int> clicks_;
};

inline std::shared_ptr<int> registerButtonPanel(GameHarness& h, const std::string& name) {
    auto clicks = std::make_shared<int>(0);
    h.engine.panels().registerPanel(name, [clicks] { return std::make_unique<ButtonPanel>(clicks); });
    return clicks;
}

// The game up to the start screen: the main scene is active and its opening screens are up.
inline void bootToMainScene(GameHarness& h) {
    h.start();
    h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene");
    h.advance(0.25);
}

// "open UIPermanentPanel Forward" lines of the trace from `from` on.
inline std::vector<std::string> panelLines(const GameHarness& h, double from = 0.0) {
    std::vector<std::string> out;
    for (const auto& line : h.trace)
        if (line.type == "@panel" && line.t + 1e-9 >= from)
            out.push_back(line.field("action") + " " + line.field("panel") + " " + line.field("level"));
    return out;
}

}  // namespace atelier::testing
