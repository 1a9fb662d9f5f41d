/*
 * Keeps a renderer's material slots beside a parallel list of flags that tell which slots hold a
 * private copy. Setting shared materials clears the flags, and material() and materials() clone an
 * unflagged slot once, so later calls return the same copy. Both lists must stay the same length,
 * since one index serves both.
 */
#include "platform/render/renderer.h"

#include "platform/scene/transform.h"

namespace atelier {

// The flags start false even where the source owned its copies: both renderers now point at the
// same Material objects, so this one must clone before changing them.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      block_(other.block_) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!owned_[0]) {
        materials_[0] = std::make_shared<Material>(*materials_[0]);
        owned_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        if (materials_[i] && !owned_[i]) {
            materials_[i] = std::make_shared<Material>(*materials_[i]);
            owned_[i] = true;
        }
    }
    return materials_;
}

glm::mat4 Renderer::drawMatrix() const {
    return transform().localToWorldMatrix();
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshToDraw, std::shared_ptr<Material> material)
    : mesh(std::move(meshToDraw)) {
    // A null material leaves no slots at all, rather than one empty slot.
    if (material) setSharedMaterial(std::move(material));
}

}  // namespace atelier
