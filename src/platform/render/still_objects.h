#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/render/render_list.h"

namespace atelier {

// Which of a frame's objects have drawn exactly the same way for a while: the same mesh (and version),
// placement, layer, shadow switches, materials and their values (textures by identity and filtering), and
// no texture with changes waiting to be drawn. A renderer can keep such an object's pixels from one frame to the next, redrawing
// only where something moving may have changed them. Any change makes the object moving again at once.
class StillObjects {
  public:
    // Frames in a row an object must look the same before it counts as still.
    static constexpr int kSettleFrames = 8;

    // Takes in a frame's objects (call once a frame, before asking about them).
    void update(const SceneSnapshot& snapshot);
    bool isStill(const RenderObject& object) const;
    // A digest of every still object's look, in the frame's order: it changes when an object joins or
    // leaves the still ones or a still one would draw differently.
    std::uint64_t digest() const { return digest_; }

    // The digest of everything about how an object draws; `changing` is set when one of its textures has
    // changes waiting to be drawn (its pixels say nothing of how often it is painted).
    static std::uint64_t lookOf(const RenderObject& object, bool& changing);

  private:
    struct Entry {
        std::uint64_t look = 0;
        std::uint64_t frame = 0;  // the last frame it was seen
        int sameFrames = 0;
    };
    std::unordered_map<const Renderer*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t digest_ = 0;
};

}  // namespace atelier
