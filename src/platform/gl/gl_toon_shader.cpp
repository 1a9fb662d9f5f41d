/*
 * Draws materials by picking a shader variant from the features they use and loading its uniforms,
 * textures and blend state. beginFrame() stores the frame's values and setModel() the object's;
 * applyMaterial() then gathers feature bits, has program() build or reuse the variant, and uploads
 * both along with the material. Frame uniforms reach a variant at its first use in a frame,
 * tracked by frameNumber_. The shadow pass uses its own depth program, started by
 * beginShadowPass() and fed by setShadowModel().
 */
#include "platform/gl/gl_toon_shader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/gl_texture_cache.h"
#include "platform/gl/gl_toon_source.h"
#include "platform/render/shader_catalog.h"

namespace atelier {
namespace {

constexpr float kThinnestOutlinePixels = 1.5f;
constexpr float kSharpStep = 1.0e30f;  // a soft step of no width: a plain step at its edge

GLenum blendFactor(int unityNumber) {
    switch (unityNumber) {
        case 0:
            return GL_ZERO;
        case 1:
            return GL_ONE;
        case 2:
            return GL_DST_COLOR;
        case 3:
            return GL_SRC_COLOR;
        case 4:
            return GL_ONE_MINUS_DST_COLOR;
        case 5:
            return GL_SRC_ALPHA;
        case 6:
            return GL_ONE_MINUS_SRC_COLOR;
        case 7:
            return GL_DST_ALPHA;
        case 8:
            return GL_ONE_MINUS_DST_ALPHA;
        case 9:
            return GL_SRC_ALPHA_SATURATE;
        case 10:
            return GL_ONE_MINUS_SRC_ALPHA;
        // An unknown number counts as one, so as a source with a zero destination it still passes
        // for opaque.
        default:
            return GL_ONE;
    }
}

// A material value with the renderer's overrides first.
struct Resolver {
    const Material& material;
    const MaterialProperties& overrides;

    Color color(const std::string& name) const {
        if (auto v = overrides.findColor(name)) return *v;
        return material.getColor(name);
    }
    float number(const std::string& name) const {
        if (auto v = overrides.findFloat(name)) return *v;
        return material.getFloat(name);
    }
    glm::vec4 vector(const std::string& name) const {
        if (auto v = overrides.findVector(name)) return *v;
        return material.getVector(name);
    }
    std::shared_ptr<Texture> texture(const std::string& name) const {
        // An override that holds a null texture still wins, which lets a renderer take away the
        // material's texture.
        if (auto v = overrides.findTexture(name)) return *v;
        return material.getTexture(name);
    }
};

void set4(GlProgram& p, const char* name, Color c) {
    glUniform4f(p.location(name), c.r, c.g, c.b, c.a);
}
void set3(GlProgram& p, const char* name, Color c) {
    glUniform3f(p.location(name), c.r, c.g, c.b);
}
// A colour's channels each times a factor of their own (a light's colour, say).
void setLit3(GlProgram& p, const char* name, Color c, Vector3 factor) {
    glUniform3f(p.location(name), c.r * factor.x, c.g * factor.y, c.b * factor.z);
}
void set1(GlProgram& p, const char* name, float v) {
    glUniform1f(p.location(name), v);
}
// A soft step from `low` to `high` as the shader takes it: the lower edge and one over the width.
void setStep(GlProgram& p, const char* name, float low, float high) {
    // Edges 0.4 and 0.6 upload as (0.4, 5). Equal or reversed edges would divide by zero or flip
    // the ramp, so they become a hard step at `low`.
    const float width = high - low;
    glUniform2f(p.location(name), low, width > 0.0f ? 1.0f / width : kSharpStep);
}

// The program features a material's keywords ask for.
unsigned featureBits(const Material& material, bool lit, bool outline, bool shadows) {
    unsigned bits = 0;
    if (lit) bits |= ToonVariant::kLit;
    // Wrapped lighting is on unless the keyword turns it off, the reverse of the keywords below.
    if (!material.isKeywordEnabled(std::string(kKeywordDisableWrappedLighting)))
        bits |= ToonVariant::kWrapped;
    if (material.isKeywordEnabled("_NORMALMAP")) bits |= ToonVariant::kNormalMap;
    if (material.isKeywordEnabled("_ALPHATEST_ON")) bits |= ToonVariant::kAlphaTest;
    if (material.isKeywordEnabled("_ALPHAPREMULTIPLY_ON")) bits |= ToonVariant::kPremultiply;
    if (outline) bits |= ToonVariant::kOutline;
    if (shadows) bits |= ToonVariant::kShadows;
    return bits;
}

}  // namespace

GlToonShader::GlToonShader() : depth_("shadow depth", kShadowDepthVertexSource, kShadowDepthFragmentSource) {
    // The commonest program now, so a broken driver fails here rather than in the middle of a frame.
    program(ToonVariant::kLit | ToonVariant::kWrapped);
    glUseProgram(0);
}

void GlToonShader::abandon() {
    for (Variant& variant : variants_)
        if (variant.program) variant.program->abandon();
    depth_.abandon();
}

GlProgram& GlToonShader::program(unsigned bits) {
    Variant& variant = variants_[ToonVariant::normalized(bits)];
    if (!variant.program) {
        const std::string vertex = toonVertexSource(bits);
        const std::string fragment = toonFragmentSource(bits);
        variant.program = std::make_unique<GlProgram>("toon", vertex.c_str(), fragment.c_str());
        GlProgram& p = *variant.program;
        p.use();
        // Sampler units are stored in the program object, so setting them once after the build is
        // enough. They must match the units that applyMaterial() binds to.
        glUniform1i(p.location("_MainTex"), 0);
        glUniform1i(p.location("_BumpMap"), 1);
        glUniform1i(p.location("uShadowMap"), kShadowUnit);
        // One behind the current number, so the check below finds the new program out of date and
        // uploads the frame's uniforms.
        variant.frame = frameNumber_ - 1;
    }
    GlProgram& p = *variant.program;
    p.use();
    // Uniforms belong to one program, so each variant needs its own upload, but no more than once
    // a frame however many materials share it.
    if (variant.frame != frameNumber_) {
        variant.frame = frameNumber_;
        uploadFrame(p);
    }
    return p;
}

// glUniform calls write to the program in use, so `p` must be current; program() sees to that.
void GlToonShader::uploadFrame(GlProgram& p) {
    const ToonFrameUniforms& frame = frame_;
    glUniformMatrix4fv(p.location("uViewProj"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(p.location("uCameraPos"), 1, glm::value_ptr(frame.cameraPosition));
    // Without a light of its own the room is lit from above, a little from the left and the front.
    const Vector3 towardLight =
        frame.hasLight ? frame.towardLight : glm::normalize(Vector3(0.3f, 1.0f, -0.4f));
    glUniform3fv(p.location("uTowardLight"), 1, glm::value_ptr(towardLight));
    glUniformMatrix4fv(p.location("uWorldToShadow"), 1, GL_FALSE, glm::value_ptr(frame.worldToShadow));
    const glm::mat4& toCamera = frame.worldToCamera;
    // The third row of the view matrix, picked across glm's columns. Its dot product with
    // (position, 1) gives the camera-space z without a full matrix product.
    glUniform4f(p.location("uViewDepth"), toCamera[0][2], toCamera[1][2], toCamera[2][2], toCamera[3][2]);
    set1(p, "uShadowStrength", frame.shadowStrength);
    // Turns a unit world normal into an offset in shadow-map coordinates. A texel of 0.02 with a
    // bias of 1.5 gives a push of 0.03 world units. The mat3 drops the translation, since a normal
    // is a direction.
    const glm::mat3 normalToShadow =
        glm::mat3(frame.worldToShadow) * (frame.shadowTexel * frame.shadowBiasTexels);
    glUniformMatrix3fv(p.location("uNormalToShadow"), 1, GL_FALSE, glm::value_ptr(normalToShadow));
    // Three quarters of a texel in map coordinates, about 0.00049 for a map of 1536. The test
    // avoids dividing by zero when there is no map.
    set1(p, "uShadowTap", frame.shadowMapSize > 0 ? 0.75f / static_cast<float>(frame.shadowMapSize) : 0.0f);
    // A shadow distance of 50 fades between 40 and 50.
    setStep(p, "uShadowFadeStep", frame.shadowDistance * kShadowFadeStart, frame.shadowDistance);
    glUniform2fv(p.location("uViewportSize"), 1, glm::value_ptr(frame.viewportSize));
}

void GlToonShader::beginFrame(const ToonFrameUniforms& frame) {
    frame_ = frame;
    // Puts all variants out of date at once without touching their programs.
    ++frameNumber_;
    // A view 1440 wide gives 2; one 90 wide would give 0.125 and is held at 0.25.
    viewportScale_ = std::max(frame.viewportSize.x / 720.0f, 0.25f);
}

// Needs beginFrame() and setModel() first, as it uploads what they stored. A false return comes
// before any GL call, so the earlier program and state still stand and the caller must not draw
// the hull.
bool GlToonShader::applyMaterial(const Material& material, const MaterialProperties& overrides,
                                 bool receiveShadows, bool outline, GlTextureCache& textures) {
    const Resolver r{material, overrides};
    const ShaderInfo* info = findShader(material.shader());
    // A shader missing from the catalog is treated as lit and not as a hologram.
    const bool lit = info ? info->lit : true;
    const bool hologram = info && info->hologram;
    const float outlineWidth = r.number("_OutlineWidth");
    // Written as a negated comparison so that a NaN width also counts as no outline.
    if (outline && (flat_ || !(outlineWidth > 0.0f))) return false;

    const bool normalMap = material.isKeywordEnabled("_NORMALMAP");
    unsigned bits = featureBits(material, lit, outline, frame_.shadows && receiveShadows && lit);
    if (frame_.shadowSoftness > 0.0f) bits |= ToonVariant::kSoftShadows;
    if (inShadowFade_) bits |= ToonVariant::kShadowFade;
    const Color specularColor = r.color("_SpecColor");
    // A black specular colour adds nothing, so the variant goes without the highlight.
    if (specularColor.r != 0.0f || specularColor.g != 0.0f || specularColor.b != 0.0f)
        bits |= ToonVariant::kSpecular;
    const std::shared_ptr<Texture> mainTexture = r.texture("_MainTex");
    if (mainTexture) bits |= ToonVariant::kMainTexture;
    // Must follow the last added bit, or a lighting feature would slip back in. What stays affects
    // the surface's own colour and coverage.
    if (flat_) bits &= ToonVariant::kAlphaTest | ToonVariant::kPremultiply | ToonVariant::kMainTexture;
    GlProgram& p = program(bits);
    // program() has left `p` in use, so the uniforms from here on go to it.
    glUniformMatrix4fv(p.location("uModel"), 1, GL_FALSE, glm::value_ptr(model_));
    glUniformMatrix3fv(p.location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix_));
    // Products of a material's colours and the light's, worked out here rather than for every pixel.
    const Vector3 light = frame_.hasLight ? frame_.lightColor : Vector3(1.0f);
    const Color base = r.color("_Color");
    const Color main = r.color("_MainColor");
    glUniform4f(p.location("uBaseColor"), base.r * main.r, base.g * main.g, base.b * main.b, base.a * main.a);
    glUniform4fv(p.location("_MainTex_ST"), 1, glm::value_ptr(r.vector("_MainTex_ST")));
    setLit3(p, "uLitColor", r.color("_HColor"), light);
    setLit3(p, "uShadeColor", r.color("_SColor"), light);
    const float rampThreshold = r.number("_RampThreshold");
    // The floor keeps the ramp's width above zero. A threshold of 0.5 with a smoothness of 0.2
    // runs from 0.4 to 0.6.
    const float rampHalf = std::max(r.number("_RampSmooth"), 1e-4f) * 0.5f;
    setStep(p, "uRampStep", rampThreshold - rampHalf, rampThreshold + rampHalf);
    // The shadow's edge is softened like a second ramp.
    const float shadowHalf = r.number("_RampSmoothAdd") * 0.5f;
    // With no extra smoothing the edge still runs from 0.5 to 0.5001, steep but not of zero width.
    setStep(p, "uShadowEdgeStep", 0.5f - shadowHalf, 0.5f + shadowHalf + 1e-4f);
    setLit3(p, "uSpecularColor", specularColor, light);
    // Glossiness 0, 0.5 and 1 give powers of 2, 64 and 2048, so equal steps of the setting
    // multiply the power equally.
    set1(p, "uSpecularPower", std::exp2(std::clamp(r.number("_Glossiness"), 0.0f, 1.0f) * 10.0f + 1.0f));
    Color emission = r.color("_Emission");
    if (material.isKeywordEnabled("_EMISSION")) {
        const Color e = r.color("_EmissionColor");
        emission = {emission.r + e.r, emission.g + e.g, emission.b + e.b, 1.0f};
    }
    set3(p, "uEmission", emission);
    Color rim = r.color("_RimColor");
    Color outlineColor = r.color("_OutlineColor");
    if (hologram) {
        const Color h = r.color("_HologramColor");
        // The hologram colour replaces both the rim and the outline colour, and its alpha, cut to
        // 0.55, becomes the rim's strength.
        rim = {h.r, h.g, h.b, 0.55f * h.a};
        outlineColor = h;
    }
    // The shader takes three channels, so alpha is multiplied in here as the strength. The light's
    // colour is left out: the rim is not tinted by it.
    setLit3(p, "uRimColor", rim, Vector3(rim.a));
    setStep(p, "uRimStep", r.number("_RimMin"), r.number("_RimMax"));
    set1(p, "_BumpScale", r.number("_BumpScale"));
    set1(p, "_Cutoff", r.number("_Cutoff"));
    set4(p, "uOutlineColor", outlineColor);
    // Reference pixels of the 720-wide canvas, so outlines keep their weight at any view size; never thinner
    // than a pixel and a half, or the band falls between pixel centres and breaks into dashes.
    set1(p, "uOutlinePixels",
         outline ? std::max(outlineWidth * viewportScale_, kThinnestOutlinePixels) : 0.0f);

    textures.bind(mainTexture, 0);
    // Without the keyword a null texture is passed, so the flat normal is bound instead of
    // whatever the last material left on the unit.
    textures.bind(normalMap ? r.texture("_BumpMap") : nullptr, 1, true);

    // Blend and depth state from the material's numbers.
    const GLenum src = blendFactor(static_cast<int>(r.number("_SrcBlend")));
    const GLenum dst = blendFactor(static_cast<int>(r.number("_DstBlend")));
    // One and zero simply replace what is there, so blending can be off with the same result.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target gathers coverage whatever the colour blend:
        // 0.5 drawn over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(src, dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(r.number("_ZWrite") > 0.5f ? GL_TRUE : GL_FALSE);
    const int cull = static_cast<int>(r.number("_Cull"));
    // The hull shows its back faces, whatever _Cull says; its front faces would cover the object
    // inside it.
    if (outline) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
    } else if (cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // 1 hides front faces; any other number except 0 hides back faces.
        glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    }
    return true;
}

// Reads the same numbers through the same overrides as applyMaterial(), so the two must change
// together. A material in the transparent queue fails even when it replaces colour and writes
// depth.
bool GlToonShader::opaque(const Material& material, const MaterialProperties& overrides) {
    const Resolver r{material, overrides};
    const GLenum src = blendFactor(static_cast<int>(r.number("_SrcBlend")));
    const GLenum dst = blendFactor(static_cast<int>(r.number("_DstBlend")));
    return src == GL_ONE && dst == GL_ZERO && r.number("_ZWrite") > 0.5f &&
           material.renderQueue() < kRenderQueueFirstTransparent;
}

// Stores the values without uploading, because the variant that needs them isn't known until
// applyMaterial().
void GlToonShader::setModel(const glm::mat4& model, bool inShadowFade) {
    model_ = model;
    inShadowFade_ = inShadowFade;
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling: a
    // scale of (2, 1, 1) multiplies them by (0.5, 1, 1).
    normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(model)));
}

// Leaves the depth program in use for the setShadowModel() calls that follow. An applyMaterial()
// in between would switch programs, and the next caster's matrix would go to the wrong one.
void GlToonShader::beginShadowPass(const glm::mat4& lightViewProjection) {
    depth_.use();
    glUniformMatrix4fv(depth_.location("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
}

// Call it before drawing each caster; the matrix stays in the depth program until replaced.
void GlToonShader::setShadowModel(const glm::mat4& model) {
    glUniformMatrix4fv(depth_.location("uModel"), 1, GL_FALSE, glm::value_ptr(model));
}

}  // namespace atelier
