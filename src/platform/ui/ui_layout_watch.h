#pragma once
#include <cstdint>
#include <vector>

namespace atelier {

class GameObject;
class RectTransform;

// What the UI layout read and left behind when it last ran over a tree, so that a frame in which none of it
// changed can skip the layout: the same root, the same scene structure (see Scene::structureVersion), and,
// at every element that fits its content, lays out a row or places a slider's parts, the same values on
// it, its children and its ancestors. A layout that still changed something it reads runs again the next
// frame, so a skipped frame is always one in which the layout would have changed nothing.
class UILayoutWatch {
  public:
    // True when running the layout over root now would change nothing.
    bool unchanged(const GameObject& root);
    // After the layout ran over root: remembers what it left.
    void record(const GameObject& root);
    // Forgets everything: the next frame lays out.
    void reset();

  private:
    void collect(const GameObject& object);
    void sign(std::vector<std::uint32_t>& out) const;

    const GameObject* root_ = nullptr;
    std::uint64_t structure_ = 0;
    bool settled_ = false;
    bool signedBefore_ = false;  // whether before_ holds this frame's values from before the layout
    std::vector<const GameObject*> nodes_;
    std::vector<std::uint32_t> seen_;
    std::vector<std::uint32_t> before_;
};

}  // namespace atelier
