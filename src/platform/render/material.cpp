/*
 * Resolves what a material's values are when read. Each getter asks the material's own properties
 * first, then the shader's default, and ends on a fixed value when neither has a usable type. The
 * tiling setters go through the same lookup, so changing one half of an "_ST" vector keeps the
 * half that was set or defaulted before.
 */
#include "platform/render/material.h"

#include <cmath>

#include "platform/render/shader_catalog.h"

namespace atelier {

Material::Material(std::string shader, std::string materialName)
    : name(std::move(materialName)), shader_(std::move(shader)) {}

Color Material::getColor(const std::string& property) const {
    if (auto value = properties_.findColor(property)) return *value;
    // Also reached when the property is set but holds a type that can't be read as a colour, such
    // as a float.
    if (const MaterialValue* fallback = shaderDefault(property)) {
        if (auto* c = std::get_if<Color>(fallback)) return *c;
        if (auto* v = std::get_if<glm::vec4>(fallback)) return {v->x, v->y, v->z, v->w};
    }
    return Color::white();
}

float Material::getFloat(const std::string& property) const {
    if (auto value = properties_.findFloat(property)) return *value;
    if (const MaterialValue* fallback = shaderDefault(property)) {
        if (auto* f = std::get_if<float>(fallback)) return *f;
        if (auto* i = std::get_if<int>(fallback)) return static_cast<float>(*i);
    }
    return 0.0f;
}

int Material::getInt(const std::string& property) const {
    // Rounds to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(getFloat(property)));
}

glm::vec4 Material::getVector(const std::string& property) const {
    if (auto value = properties_.findVector(property)) return *value;
    if (const MaterialValue* fallback = shaderDefault(property)) {
        if (auto* v = std::get_if<glm::vec4>(fallback)) return *v;
        if (auto* c = std::get_if<Color>(fallback)) return {c->r, c->g, c->b, c->a};
    }
    return glm::vec4(0.0f);
}

std::shared_ptr<Texture> Material::getTexture(const std::string& property) const {
    // A slot set to null and one never set both come out as null here; properties().findTexture
    // tells them apart.
    if (auto value = properties_.findTexture(property)) return *value;
    return nullptr;
}

void Material::setTextureScale(const std::string& property, Vector2 scale) {
    glm::vec4 st = getVector(property + "_ST");
    // The vector holds the scale in x, y and the offset in z, w; (1, 1, 0, 0) leaves the
    // coordinates unchanged.
    if (!properties_.has(property + "_ST") && !shaderDefault(property + "_ST")) st = {1, 1, 0, 0};
    setVector(property + "_ST", {scale.x, scale.y, st.z, st.w});
}

void Material::setTextureOffset(const std::string& property, Vector2 offset) {
    glm::vec4 st = getVector(property + "_ST");
    // getVector gives zeros for an unknown name, and a scale of 0 would squeeze the texture to a
    // single point. An offset of (0.25, 0) on an unset property thus stores (1, 1, 0.25, 0).
    if (!properties_.has(property + "_ST") && !shaderDefault(property + "_ST")) st = {1, 1, 0, 0};
    setVector(property + "_ST", {st.x, st.y, offset.x, offset.y});
}

int Material::renderQueue() const {
    // Any negative value, not only -1, defers to the shader; a shader that isn't found counts as
    // geometry.
    if (renderQueue_ >= 0) return renderQueue_;
    const ShaderInfo* info = findShader(shader_);
    return info ? info->renderQueue : kRenderQueueGeometry;
}

void Material::copyPropertiesFrom(const Material& other) {
    shader_ = other.shader_;
    // Replaces the whole set, so values only this material had are gone; textures are shared, not
    // duplicated.
    properties_ = other.properties_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
}

}  // namespace atelier
