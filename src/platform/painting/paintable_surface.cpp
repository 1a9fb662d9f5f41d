#include "platform/painting/paintable_surface.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"

namespace atelier {
namespace {

// A copy of `source` scaled up (nearest texel) so its smaller side is at least `minSize`.
std::shared_ptr<Texture> paintableCopy(const Texture* source, int minSize) {
    if (!source) return std::make_shared<Texture>(minSize, minSize, Color::white());
    const int factor = std::max(1, (minSize + std::min(source->width(), source->height()) - 1) /
                                       std::min(source->width(), source->height()));
    if (factor == 1) return std::make_shared<Texture>(*source);
    auto copy = std::make_shared<Texture>(source->width() * factor, source->height() * factor);
    for (int y = 0; y < copy->height(); ++y)
        for (int x = 0; x < copy->width(); ++x)
            copy->setPixel(x, y, source->getPixel(x / factor, y / factor));
    copy->name = source->name + " (paintable)";
    copy->wrapMode = source->wrapMode;
    return copy;
}

}  // namespace

bool PaintableSurface::setUp(const Options& options) {
    GameObject& object = gameObject();
    std::shared_ptr<const Mesh> mesh;
    Renderer* renderer = nullptr;
    if (auto* skinned = object.getComponent<SkinnedMeshRenderer>()) {
        mesh = skinned->sharedMesh;
        renderer = skinned;
    } else if (auto* plain = object.getComponent<MeshRenderer>()) {
        mesh = plain->mesh;
        renderer = plain;
    }
    const auto slot = static_cast<std::size_t>(std::max(0, options.materialSlot));
    if (!mesh || !renderer || slot >= renderer->sharedMaterials().size() ||
        !renderer->sharedMaterials()[slot]) {
        spdlog::error("PaintableSurface: \"{}\" has no mesh and material in slot {} to paint", object.name(),
                      options.materialSlot);
        return false;
    }
    std::vector<std::shared_ptr<Material>> materials = renderer->sharedMaterials();
    auto own = std::make_shared<Material>(*materials[slot]);
    const std::shared_ptr<Texture> before = own->getTexture(options.property);
    auto texture = paintableCopy(before.get(), options.minSize);
    own->setTexture(options.property, texture);
    materials[slot] = own;
    renderer->setSharedMaterials(std::move(materials));
    mesh_ = mesh;
    paintable_ = std::make_shared<PaintableTexture>(*mesh, texture, options.padding);
    return true;
}

}  // namespace atelier
