#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/pointer_device.h"
#include "platform/render/draw_list.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_input_router.h"
#include "platform/ui/ui_layout_watch.h"

namespace atelier {

// How the UI root fits the screen: a reference resolution and the screen-match rule, and where the root and
// its camera sit in the world.
struct UIRootSettings {
    using ScreenMatchMode = CanvasScaling::ScreenMatchMode;
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float match = 0.0f;
    ScreenMatchMode mode = ScreenMatchMode::Expand;
    glm::vec3 rootLocalPosition{-100.0f, -100.0f, 0.0f};
    glm::vec3 cameraLocalPosition{0.0f, 0.0f, -1000.0f};

    CanvasScaling scaling() const { return {referenceResolution, match, mode}; }
};

// Opens and closes the game's panels by name at their UI levels, and runs the UI each frame: touch routing
// (after input refresh), layout (before drawing) and drawing, panels of higher levels in front, and within a
// level the later-opened (the last sibling) in front.
class PanelManager {
  public:
    using Factory = std::function<std::unique_ptr<UIPanel>()>;
    // Builds a panel's view (its template) below the given root, once; each opening copies it.
    using ViewBuilder = std::function<void(GameObject& root)>;
    // Sees every open and close (the trace).
    using Observer = std::function<void(std::string_view action, const std::string& panel, UILevel level)>;

    explicit PanelManager(Scene& scene) : scene_(scene) {}
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;
    ~PanelManager();

    // Builds the UI root and its camera (done once, at start-up; later calls move them).
    void setupRoot(const UIRootSettings& settings);
    const UIRootSettings& rootSettings() const { return settings_; }
    GameObject* uiRoot() const { return root_.get(); }
    GameObject* uiCamera() const { return camera_.get(); }
    UICanvas& canvas() { return canvas_; }
    const UICanvas& canvas() const { return canvas_; }
    SpriteAtlasLibrary& atlases() { return atlases_; }

    // A panel's code, and optionally its view: without one the panel starts with an empty root.
    void registerPanel(std::string name, Factory factory, ViewBuilder view = nullptr);
    bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }
    // Takes a panel out of the game (a build without that screen); an open one stays until it closes.
    void unregisterPanel(const std::string& name) {
        factories_.erase(name);
        views_.erase(name);
        builtTemplates_.erase(name);
    }

    // Opens a panel (or re-opens the open one with new data). An unknown name logs and returns null.
    UIPanel* open(const std::string& name, UILevel level, std::shared_ptr<PanelData> data = nullptr);
    template <class T>
    T* open(const std::string& name, UILevel level, std::shared_ptr<PanelData> data = nullptr) {
        return dynamic_cast<T*>(open(name, level, std::move(data)));
    }
    // Closes and destroys a panel; closing one that is not open does nothing.
    void close(const std::string& name);
    void closeAll();

    // The open panel of that name, or null.
    UIPanel* get(const std::string& name) const;
    template <class T>
    T* get(const std::string& name) const {
        return dynamic_cast<T*>(get(name));
    }
    std::vector<const UIPanel*> openPanels() const;
    // Open panels as they are drawn: back to front.
    std::vector<UIPanel*> panelsBackToFront() const;

    // The frame's UI work, in frame order.
    void setScreenSize(glm::ivec2 pixels);
    void routePointer(const PointerFrame& frame);
    void updateLayout();
    // How many frames laid the UI out (a frame in which nothing it reads changed keeps the last layout).
    std::uint64_t layoutPasses() const { return layoutPasses_; }
    void draw(DrawList& list) const;
    const UIInputRouter& input() const { return input_; }
    // What a press at this screen point would reach (the handler object, or the catching picture), or null.
    GameObject* objectAt(glm::vec2 screenPoint) const;

    // Releases the panels closed during this frame (called at the end of every frame).
    void collectClosed();
    void setObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    GameObject& levelRoot(UILevel level);
    GameObject& makePanelRoot(const std::string& name, GameObject& parent);
    void collectTouchRootsFrontToBack(std::vector<GameObject*>& out) const;
    void collectPanelsBackToFront(std::vector<UIPanel*>& out) const;

    Scene& scene_;
    UIRootSettings settings_;
    UICanvas canvas_;
    UIInputRouter input_;
    SpriteAtlasLibrary atlases_;
    ObjectRef root_;
    UILayoutWatch layoutWatch_;
    std::uint64_t layoutPasses_ = 0;
    ObjectRef camera_;
    std::map<int, ObjectRef> levelRoots_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, ViewBuilder> views_;
    // Templates live in a scene of their own that never updates or draws.
    Scene templates_;
    std::map<std::string, ObjectRef> builtTemplates_;
    // Open panels in the order they opened.
    std::vector<std::unique_ptr<UIPanel>> open_;
    std::vector<std::unique_ptr<UIPanel>> closed_;
    Observer observer_;
    mutable std::vector<UIPanel*> panelScratch_;
    mutable std::vector<GameObject*> touchRootsScratch_;
};

}  // namespace atelier
