/*
 * Turns registered builders into cached assets. Each typed load method finds the builder for its
 * kind and passes it, with that kind's cache, to the shared load template. Builders receive this
 * object and may load other assets, so load can be re-entered; building_ records the assets under
 * construction to stop cycles. Failures come back as null, and reported_ limits each kind and name
 * to one warning.
 */
#include "platform/resources/resources.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <vector>

#include <spdlog/spdlog.h>

namespace atelier {

// A null registry is replaced by an empty one, so registry_ can be dereferenced everywhere and
// loads simply report unknown names.
Resources::Resources(std::shared_ptr<const ContentRegistry> registry)
    : registry_(registry ? std::move(registry) : std::make_shared<ContentRegistry>()),
      templates_(std::make_unique<Scene>()) {}

Resources::~Resources() = default;

bool Resources::wasReported(AssetKind kind, std::string_view name) const {
    return reported_.count({kind, std::string(name)}) != 0;
}

void Resources::report(AssetKind kind, std::string_view name, std::string_view why) {
    // Only the first reason for a kind and name is logged; a later, different reason is dropped.
    if (!reported_.insert({kind, std::string(name)}).second) return;
    spdlog::warn("{} '{}': {}", assetKindName(kind), name, why);
}

template <class Value, class Builder>
Value Resources::load(AssetKind kind, std::string_view name, std::map<std::string, Value, std::less<>>& cache,
                      const Builder* builder) {
    // A hit may be a stored null from an earlier failed build, which is returned without trying
    // again.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!builder) {
        report(kind, name, "unknown asset");
        return Value{};
    }
    const std::pair<AssetKind, std::string> key{kind, std::string(name)};
    // If A's builder loads B and B's builder loads A, the inner request for A ends here with null
    // instead of recursing without end. That null is not cached, so the outer build of A can still
    // finish and be stored.
    if (building_.count(key)) {
        report(kind, name, "the asset needs itself to be built");
        return Value{};
    }
    building_.insert(key);
    Value built{};
    std::vector<GameObject*> rootsBefore;
    if constexpr (std::is_same_v<Value, GameObject*>) rootsBefore = templates_->roots();
    try {
        if constexpr (std::is_same_v<Value, GameObject*>) {
            built = &(*builder)(*this, *templates_);
        } else if constexpr (std::is_same_v<Value, std::shared_ptr<const std::string>>) {
            // The text is wrapped in a shared pointer to const, so all callers share one
            // unchangeable copy, and an empty text still counts as built.
            built = std::make_shared<const std::string>((*builder)(*this));
        } else {
            built = (*builder)(*this);
        }
    } catch (const std::exception& error) {
        report(kind, name, std::string("could not be built: ") + error.what());
        built = Value{};
        if constexpr (std::is_same_v<Value, GameObject*>) {
            // Take away whatever the failed build left in the template scene.
            for (GameObject* root : templates_->roots())
                if (std::find(rootsBefore.begin(), rootsBefore.end(), root) == rootsBefore.end())
                    templates_->destroy(*root);
            templates_->flushDestroyed();
        }
    }
    building_.erase(key);
    if (!built) {
        // After an exception this adds no second warning, because the catch block has already
        // reported the same key.
        report(kind, name, "the asset's builder gave nothing");
        cache.emplace(std::string(name), Value{});  // do not try (and log) again
        return Value{};
    }
    if constexpr (std::is_same_v<Value, GameObject*>) {
        // A builder may return an object that sits under another one; it is detached so that the
        // template stands as a root of its own.
        if (built->transform().parent()) built->transform().setParent(nullptr, false);
        built->setName(std::string(name));
    } else if constexpr (std::is_same_v<Value, std::shared_ptr<Material>> ||
                         std::is_same_v<Value, std::shared_ptr<Texture>> ||
                         std::is_same_v<Value, std::shared_ptr<Mesh>>) {
        // A name set by the builder is kept, so an asset's name can differ from the key it was
        // loaded by.
        if (built->name.empty()) built->name = std::string(name);
    }
    cache.emplace(std::string(name), built);
    return built;
}

GameObject* Resources::loadTemplate(std::string_view name) {
    return load(AssetKind::Template, name, templateCache_, registry_->findTemplate(name));
}

std::shared_ptr<Material> Resources::loadMaterial(std::string_view name) {
    return load(AssetKind::Material, name, materials_, registry_->findMaterial(name));
}

std::shared_ptr<Texture> Resources::loadTexture(std::string_view name) {
    return load(AssetKind::Texture, name, textures_, registry_->findTexture(name));
}

std::shared_ptr<Mesh> Resources::loadMesh(std::string_view name) {
    return load(AssetKind::Mesh, name, meshes_, registry_->findMesh(name));
}

SpriteAtlasPtr Resources::loadSpriteAtlas(std::string_view name) {
    return load(AssetKind::SpriteAtlas, name, atlases_, registry_->findSpriteAtlas(name));
}

std::shared_ptr<const std::string> Resources::loadText(std::string_view name) {
    return load(AssetKind::Text, name, texts_, registry_->findText(name));
}

GameObject* Resources::instantiate(std::string_view name, Scene& scene, Transform* parent) {
    GameObject* original = loadTemplate(name);
    // The failed load has already been reported, so null is passed on without another message.
    if (!original) return nullptr;
    return &scene.instantiate(*original, parent, false);
}

}  // namespace atelier
