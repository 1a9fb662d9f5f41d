#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/gl/gl_program.h"
#include "platform/gl/gl_toon_source.h"
#include "platform/math/vector_math.h"
#include "platform/render/material.h"

namespace atelier {

class GlTextureCache;

// What the frame's light and camera give every draw.
struct ToonFrameUniforms {
    glm::mat4 viewProjection{1.0f};
    Vector3 cameraPosition{0, 0, 0};
    Vector3 towardLight{0, 1, 0};
    Vector3 lightColor{1, 1, 1};  // colour times intensity
    bool hasLight = false;
    bool shadows = false;
    glm::mat4 worldToShadow{1.0f};
    float shadowStrength = 0.0f;
    float shadowTexel = 0.0f;  // world size of a shadow-map texel
    float shadowBiasTexels = 1.5f;
    float shadowSoftness = 1.0f;  // 0 hard edges
    float shadowDistance = 0.0f;
    int shadowMapSize = 0;  // texels a side
    glm::mat4 worldToCamera{1.0f};  // for the shadow fade by view distance
    glm::vec2 viewportSize{1, 1};
};

// The toon forward shader of our materials (see shader_catalog.h for the properties) and the depth-only
// shader of the shadow pass. The toon shader is compiled once per set of features that a material asks
// for (see ToonVariant), on first use.
class GlToonShader {
  public:
    // Throws GlError if a shader can't be built.
    GlToonShader();

    // Takes the frame's uniforms, for every program used until the next frame; texture unit 7 is the
    // shadow map.
    void beginFrame(const ToonFrameUniforms& frame);
    // Program, uniforms, textures and blend state of one material with a renderer's overrides, for the
    // model set last. outline: the hull pass (returns false when the material has no outline).
    bool applyMaterial(const Material& material, const MaterialProperties& overrides, bool receiveShadows,
                       bool outline, GlTextureCache& textures);
    // inShadowFade: some of the object may lie past where shadows start fading out with the view
    // distance (kShadowFadeStart of the shadow distance); nearer objects skip the fade.
    void setModel(const glm::mat4& model, bool inShadowFade = true);
    // Flat: every material unlit, without outline (for measuring what the look costs).
    void setFlat(bool flat) { flat_ = flat; }
    // True when the material writes depth and does not blend: what is drawn over it may rely on the depth.
    static bool opaque(const Material& material, const MaterialProperties& overrides);

    void beginShadowPass(const glm::mat4& lightViewProjection);
    void setShadowModel(const glm::mat4& model);

    void abandon();

    static constexpr int kShadowUnit = 7;
    static constexpr float kShadowFadeStart = 0.8f;

  private:
    struct Variant {
        std::unique_ptr<GlProgram> program;
        std::uint64_t frame = 0;  // the frame whose uniforms it holds
    };
    // The program with these features, made if need be, in use and holding this frame's uniforms.
    GlProgram& program(unsigned bits);
    void uploadFrame(GlProgram& program);

    std::array<Variant, ToonVariant::kCount> variants_;
    GlProgram depth_;
    ToonFrameUniforms frame_;
    std::uint64_t frameNumber_ = 1;
    glm::mat4 model_{1.0f};
    glm::mat3 normalMatrix_{1.0f};
    float viewportScale_ = 1.0f;
    bool inShadowFade_ = true;
    bool flat_ = false;
};

}  // namespace atelier
