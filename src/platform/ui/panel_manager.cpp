#include "platform/ui/panel_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/scene/scene.h"

namespace atelier {

void UIPanel::CloseSelf() {
    if (manager_ && open_) manager_->close(name_);
}

PanelManager::~PanelManager() {
    closeAll();
    closed_.clear();
}

void PanelManager::setupRoot(const UIRootSettings& settings) {
    settings_ = settings;
    if (!root_) {
        GameObject& root = scene_.createObject("UIRoot");
        root.setLayer(5);
        root_ = ObjectRef(root);
        GameObject& camera = scene_.createObject("UICamera", &root.transform());
        camera.setLayer(5);
        camera_ = ObjectRef(camera);
    }
    root_->transform().setLocalPosition(settings.rootLocalPosition);
    camera_->transform().setLocalPosition(settings.cameraLocalPosition);
}

void PanelManager::registerPanel(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

GameObject& PanelManager::levelRoot(UILevel level) {
    if (!root_) setupRoot(settings_);
    ObjectRef& slot = levelRoots_[static_cast<int>(level)];
    if (!slot) {
        GameObject& object =
            scene_.createObject(std::string("Level_") + std::string(enumName(level)), &root_->transform());
        object.setLayer(5);
        slot = ObjectRef(object);
    }
    return *slot.get();
}

UIPanel* PanelManager::open(const std::string& name, UILevel level, std::shared_ptr<PanelData> data) {
    if (UIPanel* existing = get(name)) {
        existing->OnOpen(data.get());
        existing->OnShow();
        return existing;
    }
    auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        spdlog::warn("panel {} is not part of the game yet; nothing opens", name);
        return nullptr;
    }
    std::unique_ptr<UIPanel> panel = factory->second();
    if (!panel) return nullptr;
    panel->name_ = name;
    panel->level_ = level;
    panel->manager_ = this;
    GameObject& rootObject = scene_.createObject(name, &levelRoot(level).transform());
    rootObject.setLayer(5);
    panel->root_ = ObjectRef(rootObject);
    panel->open_ = true;
    UIPanel* raw = panel.get();
    open_.push_back(std::move(panel));
    if (observer_) observer_("open", name, level);
    if (!raw->initialized_) {
        raw->initialized_ = true;
        raw->OnInit();
    }
    if (raw->open_) raw->OnOpen(data.get());
    if (raw->open_) raw->OnShow();
    return raw;
}

void PanelManager::close(const std::string& name) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& p) { return p->name_ == name; });
    if (it == open_.end() || !(*it)->open_) return;
    UIPanel& panel = **it;
    panel.open_ = false;
    panel.OnClose();
    panel.subscriptions_.dispose();
    if (GameObject* root = panel.root_.get()) scene_.destroy(*root);
    if (observer_) observer_("close", name, panel.level_);
    // OnClose may have opened or closed other panels: find this one again.
    auto again = std::find_if(open_.begin(), open_.end(), [&](const auto& p) { return p.get() == &panel; });
    if (again != open_.end()) {
        // The panel may be closing itself from inside one of its own handlers: keep the object alive
        // until the end of the frame.
        closed_.push_back(std::move(*again));
        open_.erase(again);
    }
}

void PanelManager::collectClosed() {
    closed_.clear();
}

void PanelManager::closeAll() {
    while (!open_.empty()) {
        std::string name = open_.back()->name_;
        if (!open_.back()->open_) {
            open_.pop_back();
            continue;
        }
        close(name);
    }
}

UIPanel* PanelManager::get(const std::string& name) const {
    for (const auto& panel : open_)
        if (panel->name_ == name && panel->open_) return panel.get();
    return nullptr;
}

std::vector<const UIPanel*> PanelManager::openPanels() const {
    std::vector<const UIPanel*> result;
    for (const auto& panel : open_)
        if (panel->open_) result.push_back(panel.get());
    return result;
}

void PanelManager::draw(DrawList& list) const {
    std::vector<const UIPanel*> panels = openPanels();
    std::stable_sort(panels.begin(), panels.end(),
                     [](const UIPanel* a, const UIPanel* b) { return a->level() < b->level(); });
    for (const UIPanel* panel : panels) panel->draw(list);
}

}  // namespace atelier
