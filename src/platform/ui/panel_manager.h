#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class Scene;

// How the UI root fits the screen: a reference resolution and the screen-match rule.
struct UIRootSettings {
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float match = 0.0f;
    ScreenMatchMode mode = ScreenMatchMode::Expand;
    glm::vec3 rootLocalPosition{-100.0f, -100.0f, 0.0f};
    glm::vec3 cameraLocalPosition{0.0f, 0.0f, -1000.0f};
};

// Opens and closes the game's panels by name at their UI levels.
class PanelManager {
  public:
    using Factory = std::function<std::unique_ptr<UIPanel>()>;
    // Sees every open and close (the trace).
    using Observer = std::function<void(std::string_view action, const std::string& panel, UILevel level)>;

    explicit PanelManager(Scene& scene) : scene_(scene) {}
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;
    ~PanelManager();

    // Builds the UI root and its camera (done once, at start-up).
    void setupRoot(const UIRootSettings& settings);
    const UIRootSettings& rootSettings() const { return settings_; }
    GameObject* uiRoot() const { return root_.get(); }

    void registerPanel(std::string name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }

    // Opens a panel (or re-opens the open one with new data). An unknown name logs and returns null.
    UIPanel* open(const std::string& name, UILevel level, std::shared_ptr<PanelData> data = nullptr);
    template <class T>
    T* open(const std::string& name, UILevel level, std::shared_ptr<PanelData> data = nullptr) {
        return dynamic_cast<T*>(open(name, level, std::move(data)));
    }
    // Closes and destroys a panel; closing one that is not open does nothing.
    void close(const std::string& name);
    void closeAll();

    UIPanel* get(const std::string& name) const;
    template <class T>
    T* get(const std::string& name) const {
        return dynamic_cast<T*>(get(name));
    }
    std::vector<const UIPanel*> openPanels() const;

    void draw(DrawList& list) const;
    // Releases the panels closed during this frame (called at the end of every frame).
    void collectClosed();
    void setObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    GameObject& levelRoot(UILevel level);

    Scene& scene_;
    UIRootSettings settings_;
    ObjectRef root_;
    ObjectRef camera_;
    std::map<int, ObjectRef> levelRoots_;
    std::map<std::string, Factory> factories_;
    // Open panels in the order they opened.
    std::vector<std::unique_ptr<UIPanel>> open_;
    std::vector<std::unique_ptr<UIPanel>> closed_;
    Observer observer_;
};

}  // namespace atelier
