#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/resources.h"

namespace atelier {

// A service's own way into the game's assets. It loads through the shared library (so an asset is built
// once for everyone) until it is released; after release every load returns none.
class ResourceLoader {
  public:
    explicit ResourceLoader(Resources& resources) : resources_(&resources) {}

    GameObject* loadTemplate(std::string_view name) const {
        return resources_ ? resources_->loadTemplate(name) : nullptr;
    }
    std::shared_ptr<Material> loadMaterial(std::string_view name) const {
        return resources_ ? resources_->loadMaterial(name) : nullptr;
    }
    std::shared_ptr<Texture> loadTexture(std::string_view name) const {
        return resources_ ? resources_->loadTexture(name) : nullptr;
    }
    std::shared_ptr<Mesh> loadMesh(std::string_view name) const {
        return resources_ ? resources_->loadMesh(name) : nullptr;
    }
    SpriteAtlasPtr loadSpriteAtlas(std::string_view name) const {
        return resources_ ? resources_->loadSpriteAtlas(name) : nullptr;
    }
    std::shared_ptr<const std::string> loadText(std::string_view name) const {
        return resources_ ? resources_->loadText(name) : nullptr;
    }
    GameObject* instantiate(std::string_view name, Scene& scene, Transform* parent = nullptr) const {
        return resources_ ? resources_->instantiate(name, scene, parent) : nullptr;
    }

    void release() { resources_ = nullptr; }
    bool isReleased() const { return resources_ == nullptr; }

  private:
    Resources* resources_;
};

}  // namespace atelier
