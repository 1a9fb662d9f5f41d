/*
 * Holds one name-to-builder table per asset kind and answers lookups from them. Registering only
 * stores the builder; nothing here runs it. The kind passed to contains and names picks the table,
 * so the same name can exist independently under several kinds.
 */
#include "platform/resources/content_registry.h"

#include <utility>

namespace atelier {

namespace {

// Works for each of the builder tables because it reads only the keys, which are copied out; later
// registrations do not change a list already returned.
template <class Table>
std::vector<std::string> keysOf(const Table& table) {
    std::vector<std::string> keys;
    keys.reserve(table.size());
    for (const auto& entry : table) keys.push_back(entry.first);
    return keys;  // std::map keeps them sorted
}

}  // namespace

std::string_view assetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "template";
        case AssetKind::Material:
            return "material";
        case AssetKind::Texture:
            return "texture";
        case AssetKind::Mesh:
            return "mesh";
        case AssetKind::SpriteAtlas:
            return "sprite atlas";
        case AssetKind::Text:
            return "text";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind is missing from the switch.
    return "asset";
}

// Assignment through operator[] replaces an existing builder in its own map node, so a pointer
// obtained earlier from findTemplate stays valid but then refers to the new builder. The other add
// methods work the same way.
void ContentRegistry::addTemplate(std::string name, TemplateBuilder build) {
    templates_[std::move(name)] = std::move(build);
}
void ContentRegistry::addMaterial(std::string name, MaterialBuilder build) {
    materials_[std::move(name)] = std::move(build);
}
void ContentRegistry::addTexture(std::string name, TextureBuilder build) {
    textures_[std::move(name)] = std::move(build);
}
void ContentRegistry::addMesh(std::string name, MeshBuilder build) {
    meshes_[std::move(name)] = std::move(build);
}
void ContentRegistry::addSpriteAtlas(std::string name, SpriteAtlasBuilder build) {
    atlases_[std::move(name)] = std::move(build);
}
void ContentRegistry::addText(std::string name, TextBuilder build) {
    texts_[std::move(name)] = std::move(build);
}

// Tells whether a name is registered, not whether its builder will succeed.
bool ContentRegistry::contains(AssetKind kind, std::string_view name) const {
    switch (kind) {
        case AssetKind::Template:
            return findTemplate(name) != nullptr;
        case AssetKind::Material:
            return findMaterial(name) != nullptr;
        case AssetKind::Texture:
            return findTexture(name) != nullptr;
        case AssetKind::Mesh:
            return findMesh(name) != nullptr;
        case AssetKind::SpriteAtlas:
            return findSpriteAtlas(name) != nullptr;
        case AssetKind::Text:
            return findText(name) != nullptr;
    }
    return false;
}

std::vector<std::string> ContentRegistry::names(AssetKind kind) const {
    switch (kind) {
        case AssetKind::Template:
            return keysOf(templates_);
        case AssetKind::Material:
            return keysOf(materials_);
        case AssetKind::Texture:
            return keysOf(textures_);
        case AssetKind::Mesh:
            return keysOf(meshes_);
        case AssetKind::SpriteAtlas:
            return keysOf(atlases_);
        case AssetKind::Text:
            return keysOf(texts_);
    }
    return {};
}

}  // namespace atelier
