#pragma once
#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace atelier {

// Base of the components that draw a mesh: material slots (one per sub-mesh), shadow switches and a
// property block. Materials are shared, as a template's are with its copies; material() and materials()
// first give this renderer its own copies, so that changing them touches only this renderer.
class Renderer : public Component {
  public:
    using KindAs = Renderer;
    static constexpr bool kListedByScene = true;
    ComponentKind componentKind() const override { return componentKindOf<Renderer>(); }
    bool listedByScene() const override { return true; }
    Renderer() = default;
    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer&) = delete;

    // Slot 0, or none without slots.
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of slot 0 (made on first use; none without slots).
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
    // Own copies of every slot.
    const std::vector<std::shared_ptr<Material>>& materials();

    void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    MaterialPropertyBlock getPropertyBlock() const { return block_; }
    const MaterialProperties& propertyOverrides() const { return block_.values; }

    bool castShadows = true;
    bool receiveShadows = true;

    // The mesh as it is to be drawn, in the space `drawMatrix()` maps to the world.
    virtual std::shared_ptr<const Mesh> drawMesh() = 0;
    virtual glm::mat4 drawMatrix() const;

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // which slots already hold this renderer's own copy
    MaterialPropertyBlock block_;
};

// Draws a static mesh with the object's transform.
class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);
    std::unique_ptr<Component> clone() const override { return std::make_unique<MeshRenderer>(*this); }

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const Mesh> drawMesh() override { return mesh; }
};

}  // namespace atelier
