/*
 * Looks named values up and converts between the types that count as alike, leaving "not set" and
 * "set to another kind" both as none.
 */
#include "platform/render/material_properties.h"

namespace atelier {

std::optional<float> MaterialProperties::findFloat(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // Lets a value stored through setInt satisfy a float read; the stored type stays int.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<Color> MaterialProperties::findColor(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    if (auto* c = std::get_if<Color>(&it->second)) return *c;
    // Components pass straight across as r, g, b, a, with no colour conversion or clamping.
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return Color{v->x, v->y, v->z, v->w};
    return std::nullopt;
}

std::optional<glm::vec4> MaterialProperties::findVector(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return *v;
    if (auto* c = std::get_if<Color>(&it->second)) return glm::vec4(c->r, c->g, c->b, c->a);
    return std::nullopt;
}

std::optional<std::shared_ptr<Texture>> MaterialProperties::findTexture(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    // The outer optional says whether the slot was set and the pointer inside may still be null,
    // so test the optional before the texture.
    if (auto* t = std::get_if<std::shared_ptr<Texture>>(&it->second)) return *t;
    return std::nullopt;
}

void MaterialProperties::overlay(const MaterialProperties& other) {
    // Names that only we have stay. The type is replaced with the value, so a float can become a
    // texture.
    for (const auto& [name, value] : other.values_) values_[name] = value;
}

}  // namespace atelier
