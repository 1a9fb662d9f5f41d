/*
 * Keeps a table of scenes and runs each one's activation callback at most once per registration,
 * either at once through loadNow or after enough update calls for a queued operation. The
 * operation is shared with the caller, who reads its progress and can hold activation back. Both
 * routes end in activate, which sets the loaded flag.
 */
#include "platform/scene_loading/scene_loader.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace atelier {

void SceneLoader::registerScene(int buildIndex, std::string name, Activation activate, int loadFrames) {
    // At least one frame, because update divides by this number. Registering an index again
    // replaces its entry, which then counts as not loaded.
    scenes_[buildIndex] = Entry{std::move(name), std::move(activate), std::max(1, loadFrames), false};
}

void SceneLoader::activate(int buildIndex) {
    Entry& entry = scenes_.at(buildIndex);
    if (entry.loaded) return;
    // Set before the callback runs, so a callback that loads its own scene again returns early and
    // can already pass the index to setActiveScene.
    entry.loaded = true;
    spdlog::debug("scene {} ({}) activates", buildIndex, entry.name);
    if (entry.activate) entry.activate();
}

bool SceneLoader::loadNow(int buildIndex) {
    if (!isRegistered(buildIndex)) {
        spdlog::error("scene {} is not part of the game", buildIndex);
        return false;
    }
    activate(buildIndex);
    if (activeScene_ < 0) activeScene_ = buildIndex;
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::loadAdditiveAsync(int buildIndex) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->buildIndex_ = buildIndex;
    if (!isRegistered(buildIndex)) {
        spdlog::error("scene {} is not part of the game; loading it never completes", buildIndex);
        return op;
    }
    loading_.push_back(op);
    return op;
}

bool SceneLoader::isLoaded(int buildIndex) const {
    auto it = scenes_.find(buildIndex);
    return it != scenes_.end() && it->second.loaded;
}

bool SceneLoader::setActiveScene(int buildIndex) {
    if (!isLoaded(buildIndex)) return false;
    activeScene_ = buildIndex;
    return true;
}

std::string SceneLoader::sceneName(int buildIndex) const {
    auto it = scenes_.find(buildIndex);
    return it == scenes_.end() ? std::string() : it->second.name;
}

void SceneLoader::update() {
    // Take the list: an activating scene may start loads of its own.
    std::vector<std::shared_ptr<SceneLoadOperation>> loading;
    loading.swap(loading_);
    for (auto& op : loading) {
        const Entry& entry = scenes_.at(op->buildIndex_);
        if (op->progress_ < 0.9f) {
            // With loadFrames 2 progress goes 0.45, then 0.9, and the third update is the earliest
            // that can activate.
            op->progress_ = std::min(0.9f, op->progress_ + 0.9f / static_cast<float>(entry.loadFrames));
            loading_.push_back(op);
        } else if (op->allowSceneActivation) {
            activate(op->buildIndex_);
            op->progress_ = 1.0f;
            op->done_ = true;
        } else {
            loading_.push_back(op);
        }
    }
}

}  // namespace atelier
