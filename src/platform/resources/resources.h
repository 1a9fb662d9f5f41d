#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/resources/content_registry.h"
#include "platform/resources/sprite_atlas_requests.h"
#include "platform/scene/scene.h"

namespace atelier {

// The game's assets, loaded by name from the content registry, synchronously, each built the first time it
// is asked for and kept for the rest of the run.
//  - Templates are object trees in a scene of their own that is never updated or drawn; copy them into the
//    play scene with Scene::instantiate (or instantiate() below). Their roots are active, so a copy is live.
//  - Materials, textures, meshes and atlases are handed out shared, as the assets themselves: changing a
//    loaded material changes it for everyone (give a renderer its own copy with Renderer::material()).
// An unknown name returns none and is logged once (per kind and name); so is an asset whose builder fails.
// Names are only keys into the registry: no name ever reaches the file system.
class Resources {
  public:
    explicit Resources(std::shared_ptr<const ContentRegistry> registry);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    GameObject* loadTemplate(std::string_view name);
    std::shared_ptr<Material> loadMaterial(std::string_view name);
    std::shared_ptr<Texture> loadTexture(std::string_view name);
    std::shared_ptr<Mesh> loadMesh(std::string_view name);
    SpriteAtlasPtr loadSpriteAtlas(std::string_view name);
    std::shared_ptr<const std::string> loadText(std::string_view name);

    // Loads the template and copies it into `scene` under `parent` with the template's own local values.
    // None when the template is unknown.
    GameObject* instantiate(std::string_view name, Scene& scene, Transform* parent = nullptr);

    const ContentRegistry& registry() const { return *registry_; }
    Scene& templates() { return *templates_; }
    // The UI's requests for atlases by tag (answered by the game's atlas loader).
    SpriteAtlasRequests& atlasRequests() { return atlasRequests_; }

    // Whether the name was already reported as unknown or broken (it is not reported again).
    bool wasReported(AssetKind kind, std::string_view name) const;

  private:
    template <class Value, class Builder>
    Value load(AssetKind kind, std::string_view name, std::map<std::string, Value, std::less<>>& cache,
               const Builder* builder);
    void report(AssetKind kind, std::string_view name, std::string_view why);

    std::shared_ptr<const ContentRegistry> registry_;
    std::unique_ptr<Scene> templates_;
    SpriteAtlasRequests atlasRequests_;
    std::map<std::string, GameObject*, std::less<>> templateCache_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
    std::map<std::string, SpriteAtlasPtr, std::less<>> atlases_;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts_;
    std::set<std::pair<AssetKind, std::string>> reported_;
    std::set<std::pair<AssetKind, std::string>> building_;
};

}  // namespace atelier
