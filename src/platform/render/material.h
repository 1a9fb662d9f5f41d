#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/render/material_properties.h"

namespace atelier {

// A shader with its named values, keywords and render queue. Shared between renderers through
// std::shared_ptr; Renderer::material() gives a renderer its own copy when it is going to change it.
// Reads of a property the material never set give the shader's default (white, 0, none when no shader
// knows the name).
class Material {
  public:
    explicit Material(std::string shader = "Toon", std::string materialName = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    void setColor(const std::string& property, Color value) { properties_.setColor(property, value); }
    void setFloat(const std::string& property, float value) { properties_.setFloat(property, value); }
    void setInt(const std::string& property, int value) { properties_.setInt(property, value); }
    void setVector(const std::string& property, glm::vec4 value) { properties_.setVector(property, value); }
    void setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        properties_.setTexture(property, std::move(texture));
    }
    Color getColor(const std::string& property) const;
    float getFloat(const std::string& property) const;
    int getInt(const std::string& property) const;
    glm::vec4 getVector(const std::string& property) const;
    std::shared_ptr<Texture> getTexture(const std::string& property) const;
    // Set on this material (not only a shader default).
    bool hasProperty(const std::string& property) const { return properties_.has(property); }

    // The main colour ("_Color") and main texture ("_MainTex") and its tiling.
    Color color() const { return getColor("_Color"); }
    void setColor(Color value) { setColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }
    void setTextureScale(const std::string& property, Vector2 scale);
    void setTextureOffset(const std::string& property, Vector2 offset);

    void enableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void disableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    void setKeyword(const std::string& keyword, bool on) {
        on ? enableKeyword(keyword) : disableKeyword(keyword);
    }
    bool isKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

    // -1 means the shader's own queue; renderQueue() resolves it.
    void setRenderQueue(int queue) { renderQueue_ = queue; }
    int rawRenderQueue() const { return renderQueue_; }
    int renderQueue() const;

    const MaterialProperties& properties() const { return properties_; }
    MaterialProperties& properties() { return properties_; }
    // Shader, values, keywords and queue of `other` (the name stays).
    void copyPropertiesFrom(const Material& other);

  private:
    std::string shader_;
    MaterialProperties properties_;
    std::set<std::string> keywords_;
    int renderQueue_ = -1;
};

// Per-renderer overrides of material values, applied when that renderer draws, without copying the
// material (Renderer::setPropertyBlock).
class MaterialPropertyBlock {
  public:
    void setColor(const std::string& property, Color value) { values.setColor(property, value); }
    void setFloat(const std::string& property, float value) { values.setFloat(property, value); }
    void setInt(const std::string& property, int value) { values.setInt(property, value); }
    void setVector(const std::string& property, glm::vec4 value) { values.setVector(property, value); }
    void setTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        values.setTexture(property, std::move(texture));
    }
    bool isEmpty() const { return values.empty(); }
    void clear() { values.clear(); }

    MaterialProperties values;
};

}  // namespace atelier
