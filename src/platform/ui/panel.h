#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/disposable.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/ui_level.h"

namespace atelier {

class PanelManager;
class RectTransform;

// The data record a panel is opened with. Each panel defines its own (UILoadingPanelData, ...).
class PanelData {
  public:
    virtual ~PanelData() = default;
};

// A screen or overlay of the UI. Each opening makes a new instance from the panel's template. Life: OnInit
// once per instance, then OnOpen with its data and OnShow (again when it is opened while open); OnClose when
// it closes, after which the panel and its objects are destroyed. Subscriptions added to subscriptions() end
// with the panel.
class UIPanel {
  public:
    virtual ~UIPanel() = default;
    UIPanel(const UIPanel&) = delete;
    UIPanel& operator=(const UIPanel&) = delete;

    const std::string& panelName() const { return name_; }
    UILevel level() const { return level_; }
    // The panel's root object under the UI root (a rectangle over the whole canvas); empty once closed.
    GameObject* root() const { return root_.get(); }
    RectTransform* rectTransform() const;
    bool isOpen() const { return open_; }

    // Closes this panel (a panel that closes itself).
    void CloseSelf();

    // The panel's own touch switch: while off, touches pass through the panel to what lies behind.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool touchEnabled() const { return touchEnabled_; }

    // A component on the object at `path` below the root ("Group/Btn_Close"), or, for a plain name, on the
    // first descendant of that name. Null when there is none.
    template <class T>
    T* find(std::string_view path) const {
        GameObject* object = findObject(path);
        return object ? object->getComponent<T>() : nullptr;
    }
    GameObject* findObject(std::string_view path) const;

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
    bool touchEnabled_ = true;
    CompositeDisposable subscriptions_;
};

}  // namespace atelier
