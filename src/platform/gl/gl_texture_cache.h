#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/texture.h"

namespace atelier {

// GPU copies of textures, refreshed from each texture's dirty rectangle and dropped once the texture is
// gone; plus the stand-ins for an empty slot (white for colour, a flat normal for normal maps).
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Binds the texture (or the stand-in when none) to the texture unit.
    void bind(const std::shared_ptr<Texture>& texture, int unit, bool normalMap = false);
    void sweep();
    void abandon();

  private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned int name = 0;
    };

    std::map<std::uint64_t, Entry> entries_;
    unsigned int white_ = 0;
    unsigned int flatNormal_ = 0;
};

}  // namespace atelier
