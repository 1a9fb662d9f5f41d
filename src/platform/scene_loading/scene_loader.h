#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace atelier {

// A scene being loaded on top of the ones already there. Its progress climbs to 0.9 and holds there
// while activation is held back; once activation is allowed the scene activates on a following frame,
// and progress becomes 1.
class SceneLoadOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

  private:
    friend class SceneLoader;
    int buildIndex_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
};

// The game's scenes by build index, each with the action that brings it to life (builds its objects and
// services and initialises them). Loading takes a fixed number of frames, so runs are repeatable.
class SceneLoader {
  public:
    using Activation = std::function<void()>;

    void registerScene(int buildIndex, std::string name, Activation activate, int loadFrames = 30);
    bool isRegistered(int buildIndex) const { return scenes_.count(buildIndex) != 0; }

    // Loads and activates a scene at once (the first scene at launch).
    bool loadNow(int buildIndex);
    // Starts loading a scene additively. An unknown build index gives an operation that never completes
    // (the loading screen then simply stays), and logs once.
    std::shared_ptr<SceneLoadOperation> loadAdditiveAsync(int buildIndex);

    bool isLoaded(int buildIndex) const;
    bool setActiveScene(int buildIndex);
    int activeScene() const { return activeScene_; }
    std::string sceneName(int buildIndex) const;

    // Advances the loads in progress; activates those that are allowed to.
    void update();

  private:
    struct Entry {
        std::string name;
        Activation activate;
        int loadFrames = 30;
        bool loaded = false;
    };
    void activate(int buildIndex);

    std::map<int, Entry> scenes_;
    std::vector<std::shared_ptr<SceneLoadOperation>> loading_;
    int activeScene_ = -1;
};

}  // namespace atelier
