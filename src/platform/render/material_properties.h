#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <glm/vec4.hpp>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace atelier {

using MaterialValue = std::variant<float, int, Color, glm::vec4, std::shared_ptr<Texture>>;

// Named shader values of a material or a property block ("_Color", "_RampThreshold", "_MainTex", ...).
// Floats and ints read as each other, as shaders see them; colours and vectors likewise. A name that was
// never set reads as none, and the caller falls back to the shader's default.
class MaterialProperties {
  public:
    void setFloat(const std::string& name, float value) { values_[name] = value; }
    void setInt(const std::string& name, int value) { values_[name] = value; }
    void setColor(const std::string& name, Color value) { values_[name] = value; }
    void setVector(const std::string& name, glm::vec4 value) { values_[name] = value; }
    void setTexture(const std::string& name, std::shared_ptr<Texture> value) {
        values_[name] = std::move(value);
    }

    std::optional<float> findFloat(const std::string& name) const;
    std::optional<Color> findColor(const std::string& name) const;
    std::optional<glm::vec4> findVector(const std::string& name) const;
    // Set to none counts as set: the slot was cleared on purpose.
    std::optional<std::shared_ptr<Texture>> findTexture(const std::string& name) const;

    bool has(const std::string& name) const { return values_.count(name) != 0; }
    void remove(const std::string& name) { values_.erase(name); }
    void clear() { values_.clear(); }
    bool empty() const { return values_.empty(); }
    const std::map<std::string, MaterialValue>& values() const { return values_; }
    // Every value of `other` replaces ours.
    void overlay(const MaterialProperties& other);

  private:
    std::map<std::string, MaterialValue> values_;
};

}  // namespace atelier
