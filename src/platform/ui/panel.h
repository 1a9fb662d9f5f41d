#pragma once
#include <memory>
#include <string>

#include "platform/core/disposable.h"
#include "platform/render/draw_list.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/ui_level.h"

namespace atelier {

class PanelManager;
class GameObject;

// The data record a panel is opened with. Each panel defines its own (UILoadingPanelData, ...).
class PanelData {
  public:
    virtual ~PanelData() = default;
};

// A screen or overlay of the UI. Life: OnInit once per instance, then OnOpen with its data and OnShow;
// OnClose when it closes, after which the panel and its objects are destroyed. Subscriptions added to
// subscriptions() end with the panel.
class UIPanel {
  public:
    virtual ~UIPanel() = default;
    UIPanel(const UIPanel&) = delete;
    UIPanel& operator=(const UIPanel&) = delete;

    const std::string& panelName() const { return name_; }
    UILevel level() const { return level_; }
    // The panel's root object under the UI root; empty once the panel is closed.
    GameObject* root() const { return root_.get(); }
    bool isOpen() const { return open_; }

    // Closes this panel (a panel that closes itself).
    void CloseSelf();

    // Until the UI toolkit draws panels from their elements, simple panels describe themselves as rectangles.
    virtual void draw(DrawList& /*list*/) const {}

  protected:
    UIPanel() = default;
    virtual void OnInit() {}
    virtual void OnOpen(PanelData* /*data*/) {}
    virtual void OnShow() {}
    virtual void OnClose() {}
    CompositeDisposable& subscriptions() { return subscriptions_; }

  private:
    friend class PanelManager;
    std::string name_;
    UILevel level_ = UILevel::Common;
    ObjectRef root_;
    PanelManager* manager_ = nullptr;
    bool open_ = false;
    bool initialized_ = false;
    CompositeDisposable subscriptions_;
};

}  // namespace atelier
