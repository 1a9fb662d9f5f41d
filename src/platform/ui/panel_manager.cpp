/*
 * Turns a registered name into a live panel and does the frame's work for the open ones. Opening
 * runs the factory, copies the panel's template under its level's root and calls the panel's
 * handlers; closing calls OnClose, destroys the scene objects and parks the panel itself in
 * closed_ until collectClosed(). Handlers may open or close panels, so open_ can change in the
 * middle of a call, and the code tests flags and searches again after them. Touch routing and
 * drawing take their order from the siblings in the scene, not from open_.
 */
#include "platform/ui/panel_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_renderer.h"

namespace atelier {
namespace {

constexpr int kUiLayer = 5;

GameObject& makeRectObject(Scene& scene, const std::string& name, Transform* parent) {
    GameObject& object = scene.createObject(name, parent);
    object.setLayer(kUiLayer);
    object.addComponent<RectTransform>().stretchToParent();
    return object;
}

}  // namespace

void UIPanel::CloseSelf() {
    if (manager_ && open_) manager_->close(name_);
}

RectTransform* UIPanel::rectTransform() const {
    GameObject* object = root();
    return object ? object->getComponent<RectTransform>() : nullptr;
}

GameObject* UIPanel::findObject(std::string_view path) const {
    GameObject* object = root();
    if (!object || path.empty()) return nullptr;
    Transform* found = object->transform().find(path);
    if (!found && path.find('/') == std::string_view::npos) found = object->transform().findRecursive(path);
    return found ? &found->gameObject() : nullptr;
}

PanelManager::~PanelManager() {
    closeAll();
    // closeAll() leaves the panels it closes in closed_, so they are destroyed here, while the
    // other members still exist.
    closed_.clear();
}

void PanelManager::setupRoot(const UIRootSettings& settings) {
    settings_ = settings;
    // Objects are built only while there is no root; a later call falls through to move them and
    // apply the new scaling.
    if (!root_) {
        GameObject& root = scene_.createObject("UIRoot");
        root.setLayer(kUiLayer);
        root.addComponent<RectTransform>();
        root_ = ObjectRef(root);
        GameObject& camera = scene_.createObject("UICamera", &root.transform());
        camera.setLayer(kUiLayer);
        camera_ = ObjectRef(camera);
    }
    root_->transform().setLocalPosition(settings.rootLocalPosition);
    camera_->transform().setLocalPosition(settings.cameraLocalPosition);
    canvas_.attach(root_.get(), camera_.get());
    canvas_.setScaling(settings.scaling());
    canvas_.setScreenSize(canvas_.screenSize());
}

void PanelManager::registerPanel(std::string name, Factory factory, ViewBuilder view) {
    // A template built from an earlier view has to be forgotten, or makePanelRoot() would go on
    // copying it.
    builtTemplates_.erase(name);
    if (view)
        views_[name] = std::move(view);
    else
        views_.erase(name);
    // The name is moved only here, after its last use as a key above.
    factories_[std::move(name)] = std::move(factory);
}

GameObject& PanelManager::levelRoot(UILevel level) {
    // A panel opened before setupRoot() was called still gets a root, built from the default
    // settings.
    if (!root_) setupRoot(settings_);
    ObjectRef& slot = levelRoots_[static_cast<int>(level)];
    if (!slot) {
        GameObject& object =
            makeRectObject(scene_, std::string("Level_") + std::string(enumName(level)), &root_->transform());
        // Level roots stand in the order of their levels, back to front.
        std::size_t index = 0;
        // Levels are made on demand, so the place is counted from the lower levels that exist.
        // With levels 1 and 3 present, a new level 2 counts one, and the added 1 for the camera
        // makes it sibling 2, between them.
        for (const auto& [value, ref] : levelRoots_)
            if (value < static_cast<int>(level) && ref) ++index;
        object.transform().setSiblingIndex(index + 1);  // after the UI camera
        slot = ObjectRef(object);
    }
    return *slot.get();
}

GameObject& PanelManager::makePanelRoot(const std::string& name, GameObject& parent) {
    auto view = views_.find(name);
    if (view == views_.end()) return makeRectObject(scene_, name, &parent.transform());
    ObjectRef& built = builtTemplates_[name];
    // The view builder runs at the first opening after registration, not during it; later openings
    // reuse the stored template.
    if (!built) {
        GameObject& templateRoot = makeRectObject(templates_, name, nullptr);
        view->second(templateRoot);
        templateRoot.setActive(false);
        built = ObjectRef(templateRoot);
    }
    GameObject& copy = scene_.instantiate(*built, &parent.transform(), false);
    copy.setName(name);
    // The template was switched off once built, so its copy has to be switched on.
    copy.setActive(true);
    return copy;
}

UIPanel* PanelManager::open(const std::string& name, UILevel level, std::shared_ptr<PanelData> data) {
    // Reopening keeps the instance at the level it already has: the level argument is ignored, and
    // the observer is not called.
    if (UIPanel* existing = get(name)) {
        existing->OnOpen(data.get());
        // OnOpen may close the panel, and OnShow is then left out.
        if (existing->open_) existing->OnShow();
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
    GameObject& rootObject = makePanelRoot(name, levelRoot(level));
    panel->root_ = ObjectRef(rootObject);
    // The panel is marked open and stored before its handlers run, so that OnInit and OnOpen can
    // already find it with get() or close it with CloseSelf().
    panel->open_ = true;
    // A handler that opens another panel can make open_ reallocate. That moves the unique_ptrs but
    // not the panels, so this pointer stays good where an iterator would not.
    UIPanel* raw = panel.get();
    open_.push_back(std::move(panel));
    if (observer_) observer_("open", name, level);
    if (!raw->initialized_) {
        raw->initialized_ = true;
        raw->OnInit();
    }
    // Either handler may have closed the panel. close() then holds it in closed_, so its flag can
    // still be read here, and the caller may receive a panel that is already closed.
    if (raw->open_) raw->OnOpen(data.get());
    if (raw->open_) raw->OnShow();
    return raw;
}

void PanelManager::close(const std::string& name) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& p) { return p->name_ == name; });
    if (it == open_.end() || !(*it)->open_) return;
    UIPanel& panel = **it;
    // Cleared before OnClose runs, so a repeated close() of this name from inside it returns at
    // once and get() no longer finds the panel.
    panel.open_ = false;
    panel.OnClose();
    // Subscriptions end after OnClose, which can still use them, and before the objects their
    // callbacks may touch are destroyed.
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
    // Deletes the panel objects, so it must not run from inside a panel's handler; pointers to
    // closed panels end here.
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

std::vector<UIPanel*> PanelManager::panelsBackToFront() const {
    std::vector<UIPanel*> result;
    collectPanelsBackToFront(result);
    return result;
}

void PanelManager::collectPanelsBackToFront(std::vector<UIPanel*>& out) const {
    out.clear();
    // The map walks the levels in ascending value and the child index decides within a level, so
    // changing the sibling order changes both drawing and touches.
    for (const auto& [level, ref] : levelRoots_) {
        GameObject* levelObject = ref.get();
        if (!levelObject) continue;
        const Transform& t = levelObject->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            const GameObject* child = &t.child(i).gameObject();
            for (const auto& panel : open_)
                if (panel->open_ && panel->root_.get() == child) out.push_back(panel.get());
        }
    }
}

void PanelManager::setScreenSize(glm::ivec2 pixels) {
    canvas_.setScreenSize(glm::vec2(pixels));
}

void PanelManager::collectTouchRootsFrontToBack(std::vector<GameObject*>& out) const {
    std::vector<UIPanel*> panels;
    panels.swap(panelScratch_);  // a nested call gets a scratch list of its own
    collectPanelsBackToFront(panels);
    out.clear();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if ((*it)->touchEnabled() && (*it)->root()) out.push_back((*it)->root());
    // Hands the buffer back with its capacity, for the next call to reuse.
    panels.swap(panelScratch_);
}

void PanelManager::routePointer(const PointerFrame& frame) {
    // The list is kept from frame to frame, so routing a frame's pointer allocates nothing; what the
    // handlers do meanwhile works on lists of its own.
    std::vector<GameObject*> roots;
    roots.swap(touchRootsScratch_);
    collectTouchRootsFrontToBack(roots);
    input_.route(frame, roots, canvas_);
    roots.swap(touchRootsScratch_);
}

GameObject* PanelManager::objectAt(glm::vec2 screenPoint) const {
    std::vector<GameObject*> roots;
    collectTouchRootsFrontToBack(roots);
    return UIInputRouter::handlerObjectAt(screenPoint, roots, canvas_);
}

void PanelManager::updateLayout() {
    GameObject* root = root_.get();
    if (!root) return;
    // A frame in which nothing the layout reads changed keeps the last layout.
    if (layoutWatch_.unchanged(*root)) return;
    layoutUiTree(*root);
    ++layoutPasses_;
    // Recorded after the layout has run, so the sizes and positions it wrote itself do not count
    // as a change in the next frame.
    layoutWatch_.record(*root);
}

void PanelManager::draw(DrawList& list) const {
    std::vector<UIPanel*> panels;
    panels.swap(panelScratch_);
    collectPanelsBackToFront(panels);
    // The touch switch plays no part here: a panel with touch off is drawn like the others.
    for (const UIPanel* panel : panels)
        if (const GameObject* root = panel->root()) drawUiTree(*root, canvas_, list);
    panels.swap(panelScratch_);
}

}  // namespace atelier
