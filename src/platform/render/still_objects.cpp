/*
 * Finds the objects whose look has stayed the same over a run of frames. update() reduces each
 * object to a digest through lookOf(), compares it with the one stored for that renderer and
 * counts the matches; objects past the limit are folded into a digest of the whole still set.
 * isStill() reads the counts left by the latest update(), so that call must come first in a frame.
 */
#include "platform/render/still_objects.h"

#include <type_traits>
#include <variant>

#include "platform/render/fingerprint.h"
#include "platform/scene/game_object.h"

namespace atelier {
namespace {

void addColor(Fingerprint& f, const Color& c) {
    f.add(c.r);
    f.add(c.g);
    f.add(c.b);
    f.add(c.a);
}

// `changing` is set where a texture has pixels waiting to reach the GPU: it is being painted, and its look
// can change from frame to frame with nothing else to tell.
void addTexture(Fingerprint& f, const std::shared_ptr<Texture>& texture, bool& changing) {
    if (!texture) {
        // An absent texture still adds a value, so removing a texture changes what is digested.
        f.add(std::uint64_t{0});
        return;
    }
    f.add(texture->id());
    f.add(static_cast<int>(texture->filterMode));
    f.add(static_cast<int>(texture->wrapMode));
    if (texture->dirtyRect()) changing = true;
}

void addProperties(Fingerprint& f, const MaterialProperties& properties, bool& changing) {
    // The count goes in first to mark where this list ends, because a material's properties and
    // the renderer's overrides are fed one after the other.
    f.add(properties.values().size());
    for (const auto& [name, value] : properties.values()) {
        f.add(std::string_view(name));
        // The index records the type held, so a change of type alone alters what is digested.
        f.add(value.index());
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
                    addTexture(f, v, changing);
                } else if constexpr (std::is_same_v<T, Color>) {
                    addColor(f, v);
                } else if constexpr (std::is_same_v<T, glm::vec4>) {
                    f.add(v.x);
                    f.add(v.y);
                    f.add(v.z);
                    f.add(v.w);
                } else {
                    f.add(v);
                }
            },
            value);
    }
}

void addMaterial(Fingerprint& f, const Material* material, bool& changing) {
    if (!material) {
        f.add(std::uint64_t{0});
        return;
    }
    f.add(std::string_view(material->shader()));
    f.add(material->renderQueue());
    f.add(material->keywords().size());
    for (const std::string& keyword : material->keywords()) f.add(std::string_view(keyword));
    addProperties(f, material->properties(), changing);
}

}  // namespace

// The object must have a mesh and a renderer, as neither is checked for null. Materials are read
// through sharedMaterials(), since materials() would clone them.
std::uint64_t StillObjects::lookOf(const RenderObject& object, bool& changing) {
    Fingerprint f;
    const Renderer& renderer = *object.renderer;
    f.add(object.mesh->id());
    f.add(object.mesh->version());
    f.add(object.model);
    f.add(object.layer);
    f.add(renderer.castShadows);
    f.add(renderer.receiveShadows);
    f.add(renderer.sharedMaterials().size());
    for (const auto& material : renderer.sharedMaterials()) addMaterial(f, material.get(), changing);
    addProperties(f, renderer.propertyOverrides(), changing);
    return f.value();
}

void StillObjects::update(const SceneSnapshot& snapshot) {
    ++frame_;
    Fingerprint digest;
    for (const RenderObject& object : snapshot.objects) {
        bool changing = false;
        const std::uint64_t look = lookOf(object, changing);
        Entry& entry = entries_[object.renderer];
        // A match counts only if the renderer was also seen in the frame before. One listed twice
        // in a snapshot fails this the second time, because its entry already carries the current
        // frame, so it never settles.
        if (entry.frame + 1 == frame_ && entry.look == look && !changing) {
            // The first sighting leaves the count at 0 and eight matches bring it to 8, so an
            // object becomes still on its ninth identical frame. Stopping there keeps the counter
            // from growing without end.
            if (entry.sameFrames < kSettleFrames) ++entry.sameFrames;
        } else {
            entry.sameFrames = 0;
        }
        entry.look = look;
        entry.frame = frame_;
        if (entry.sameFrames >= kSettleFrames) {
            // The renderer and its order go in beside the look, so two objects that look alike
            // still contribute different data.
            digest.add(object.renderer);
            digest.add(object.order);
            digest.add(look);
        }
    }
    // Dropping renderers absent from this frame keeps the map from growing with keys of destroyed
    // ones, and makes one that returns start counting afresh.
    std::erase_if(entries_, [&](const auto& item) { return item.second.frame != frame_; });
    digest_ = digest.value();
}

bool StillObjects::isStill(const RenderObject& object) const {
    // Only the renderer is looked up; the object's present look is not compared again, so changes
    // made after update() do not show here.
    const auto it = entries_.find(object.renderer);
    return it != entries_.end() && it->second.frame == frame_ && it->second.sameFrames >= kSettleFrames;
}

}  // namespace atelier
