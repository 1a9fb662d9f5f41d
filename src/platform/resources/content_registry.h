#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/ui/sprite_atlas.h"

namespace atelier {

class GameObject;
class Resources;
class Scene;

// The kinds of asset the game loads by name.
enum class AssetKind { Template, Material, Texture, Mesh, SpriteAtlas, Text };
std::string_view assetKindName(AssetKind kind);

// Every asset the game can load, by name: code that builds it on first use. Names are keys, nothing else;
// no name is ever turned into a file path. The content layer fills a registry at start; a name that is
// registered twice for the same kind replaces the earlier builder (the last family wins).
class ContentRegistry {
  public:
    // Builds an object tree in `templates` (the library's template scene) and returns its root.
    using TemplateBuilder = std::function<GameObject&(Resources& resources, Scene& templates)>;
    using MaterialBuilder = std::function<std::shared_ptr<Material>(Resources& resources)>;
    using TextureBuilder = std::function<std::shared_ptr<Texture>(Resources& resources)>;
    using MeshBuilder = std::function<std::shared_ptr<Mesh>(Resources& resources)>;
    using SpriteAtlasBuilder = std::function<std::shared_ptr<SpriteAtlas>(Resources& resources)>;
    using TextBuilder = std::function<std::string(Resources& resources)>;

    void addTemplate(std::string name, TemplateBuilder build);
    void addMaterial(std::string name, MaterialBuilder build);
    void addTexture(std::string name, TextureBuilder build);
    void addMesh(std::string name, MeshBuilder build);
    void addSpriteAtlas(std::string name, SpriteAtlasBuilder build);
    void addText(std::string name, TextBuilder build);

    bool contains(AssetKind kind, std::string_view name) const;
    // Registered names of a kind, sorted.
    std::vector<std::string> names(AssetKind kind) const;

    const TemplateBuilder* findTemplate(std::string_view name) const { return find(templates_, name); }
    const MaterialBuilder* findMaterial(std::string_view name) const { return find(materials_, name); }
    const TextureBuilder* findTexture(std::string_view name) const { return find(textures_, name); }
    const MeshBuilder* findMesh(std::string_view name) const { return find(meshes_, name); }
    const SpriteAtlasBuilder* findSpriteAtlas(std::string_view name) const { return find(atlases_, name); }
    const TextBuilder* findText(std::string_view name) const { return find(texts_, name); }

  private:
    template <class Builder>
    static const Builder* find(const std::map<std::string, Builder, std::less<>>& table,
                               std::string_view name) {
        auto it = table.find(name);
        return it == table.end() ? nullptr : &it->second;
    }

    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, MaterialBuilder, std::less<>> materials_;
    std::map<std::string, TextureBuilder, std::less<>> textures_;
    std::map<std::string, MeshBuilder, std::less<>> meshes_;
    std::map<std::string, SpriteAtlasBuilder, std::less<>> atlases_;
    std::map<std::string, TextBuilder, std::less<>> texts_;
};

}  // namespace atelier
