#include "platform/gl/gl_toon_shader.h"

#include <algorithm>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/gl/gl_texture_cache.h"
#include "platform/render/shader_catalog.h"

namespace atelier {
namespace {

constexpr float kThinnestOutlinePixels = 1.5f;

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform float uOutlinePixels;
uniform vec2 uViewportSize;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vec4 clip = uViewProj * world;
    if (uOutlinePixels > 0.0) {
        // Push the hull out by a constant number of pixels, along the normal as it lies on screen: the
        // projected normal's direction in pixels (perspective included), so the band is as wide on the
        // sides of the view as in its middle and along a slanted edge as along a straight one.
        vec4 clipNormal = uViewProj * vec4(normal, 0.0);
        vec2 screenNormal = (clipNormal.xy * clip.w - clip.xy * clipNormal.w) * uViewportSize;
        float len = length(screenNormal);
        if (len > 1e-8 && clip.w > 0.0)
            clip.xy += screenNormal / len * uOutlinePixels * 2.0 / uViewportSize * clip.w;
    }
    vWorld = world.xyz;
    vNormal = normal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = clip;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

uniform vec4 _Color;
uniform vec4 _MainColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec3 _HColor;
uniform vec3 _SColor;
uniform float _RampThreshold;
uniform float _RampSmooth;
uniform float _RampSmoothAdd;
uniform vec3 _SpecColor;
uniform float _Glossiness;
uniform vec3 uEmission;
uniform vec4 uRim;        // colour and strength
uniform float _RimMin;
uniform float _RimMax;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform float _Cutoff;
uniform vec4 uOutlineColor;

uniform bool uLit;
uniform bool uWrapped;
uniform bool uNormalMap;
uniform bool uAlphaTest;
uniform bool uPremultiply;
uniform bool uOutlinePass;

uniform vec3 uCameraPos;
uniform bool uHasLight;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;

uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform mat4 uWorldToCamera;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowBias;
uniform float uShadowSoftness;
uniform float uShadowDistance;

float shadowAt(vec3 world, vec3 normal) {
    // Offset along the normal by about a texel: no acne, no floating shadows.
    vec3 p = world + normal * uShadowTexel * uShadowBias;
    vec4 s = uWorldToShadow * vec4(p, 1.0);
    if (s.x < 0.0 || s.x > 1.0 || s.y < 0.0 || s.y > 1.0 || s.z > 1.0) return 1.0;
    float lit;
    if (uShadowSoftness > 0.0) {
        // Four bilinear compares, each already a 2 x 2 filter: a soft edge for little work.
        float r = 0.75 / float(textureSize(uShadowMap, 0).x);
        lit = texture(uShadowMap, vec3(s.xy + vec2(-r, -r), s.z));
        lit += texture(uShadowMap, vec3(s.xy + vec2(r, -r), s.z));
        lit += texture(uShadowMap, vec3(s.xy + vec2(-r, r), s.z));
        lit += texture(uShadowMap, vec3(s.xy + vec2(r, r), s.z));
        lit *= 0.25;
    } else {
        lit = texture(uShadowMap, s.xyz);
    }
    float viewDistance = (uWorldToCamera * vec4(world, 1.0)).z;
    float fade = smoothstep(uShadowDistance * 0.8, uShadowDistance, viewDistance);
    return mix(lit, 1.0, fade);
}

void main() {
    vec4 albedo = _Color * _MainColor * vColor * texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
    if (uAlphaTest && albedo.a < _Cutoff) discard;
    if (uOutlinePass) {
        float a = uOutlineColor.a * albedo.a;
        fragColor = vec4(uPremultiply ? uOutlineColor.rgb * a : uOutlineColor.rgb, a);
        return;
    }

    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toCamera = normalize(uCameraPos - vWorld);
    if (uNormalMap) {
        // Tangent frame from screen-space derivatives: no tangents needed, skinned meshes included.
        vec3 dp1 = dFdx(vWorld);
        vec3 dp2 = dFdy(vWorld);
        vec2 duv1 = dFdx(vUv);
        vec2 duv2 = dFdy(vUv);
        vec3 dp2perp = cross(dp2, n);
        vec3 dp1perp = cross(n, dp1);
        vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
        vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
        // The frame assumes cross(dFdx, dFdy) points along the normal; in our left-handed world it points
        // away from the camera, so turn the frame round when it disagrees with the normal.
        float handed = dot(cross(dp1, dp2), n) < 0.0 ? -1.0 : 1.0;
        float invmax = handed * inversesqrt(max(dot(t, t), dot(b, b)) + 1e-20);
        vec3 m = texture(_BumpMap, vUv * _MainTex_ST.xy + _MainTex_ST.zw).xyz * 2.0 - 1.0;
        m.xy *= _BumpScale;
        vec3 mapped = normalize(t * invmax * m.x + b * invmax * m.y + n * m.z);
        if (dot(mapped, mapped) > 0.0) n = mapped;
    }

    vec3 color;
    if (uLit) {
        vec3 l = uHasLight ? uTowardLight : normalize(vec3(0.3, 1.0, -0.4));
        vec3 lightColor = uHasLight ? uLightColor : vec3(1.0);
        float ndl = dot(n, l);
        if (uWrapped) ndl = ndl * 0.5 + 0.5;
        float half_ = max(_RampSmooth, 1e-4) * 0.5;
        float ramp = smoothstep(_RampThreshold - half_, _RampThreshold + half_, ndl);
        if (uShadows) {
            float lit = shadowAt(vWorld, normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0));
            // The shadow edge is softened like a second ramp.
            lit = smoothstep(0.5 - _RampSmoothAdd * 0.5, 0.5 + _RampSmoothAdd * 0.5 + 1e-4, lit);
            ramp *= mix(1.0, lit, uShadowStrength);
        }
        vec3 rampColor = mix(_SColor, _HColor, ramp);
        // A gentle fall-off inside the lit band keeps round shapes reading as round under a front light.
        float soft = mix(0.86, 1.0, clamp(dot(n, l), 0.0, 1.0));
        color = albedo.rgb * rampColor * lightColor * mix(1.0, soft, ramp);

        vec3 h = normalize(l + toCamera);
        float ndh = max(dot(n, h), 0.0);
        float specular = pow(ndh, exp2(_Glossiness * 10.0 + 1.0));
        specular = smoothstep(0.45, 0.55, specular) * ramp;
        color += _SpecColor * lightColor * specular;

        float rim = 1.0 - max(dot(n, toCamera), 0.0);
        rim = smoothstep(_RimMin, _RimMax, rim) * uRim.a;
        color += uRim.rgb * rim * mix(0.4, 1.0, ramp);
    } else {
        color = albedo.rgb;
    }
    color += uEmission;
    float alpha = albedo.a;
    if (uPremultiply) color *= alpha;
    fragColor = vec4(color, alpha);
}
)";

constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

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
void set1(GlProgram& p, const char* name, float v) {
    glUniform1f(p.location(name), v);
}
void setBool(GlProgram& p, const char* name, bool v) {
    glUniform1i(p.location(name), v ? 1 : 0);
}

}  // namespace

GlToonShader::GlToonShader()
    : main_("toon", kVertex, kFragment), depth_("shadow depth", kDepthVertex, kDepthFragment) {
    main_.use();
    glUniform1i(main_.location("_MainTex"), 0);
    glUniform1i(main_.location("_BumpMap"), 1);
    glUniform1i(main_.location("uShadowMap"), kShadowUnit);
    glUseProgram(0);
}

void GlToonShader::abandon() {
    main_.abandon();
    depth_.abandon();
}

void GlToonShader::beginFrame(const ToonFrameUniforms& frame) {
    main_.use();
    glUniformMatrix4fv(main_.location("uViewProj"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(main_.location("uCameraPos"), 1, glm::value_ptr(frame.cameraPosition));
    setBool(main_, "uHasLight", frame.hasLight);
    glUniform3fv(main_.location("uTowardLight"), 1, glm::value_ptr(frame.towardLight));
    glUniform3fv(main_.location("uLightColor"), 1, glm::value_ptr(frame.lightColor));
    glUniformMatrix4fv(main_.location("uWorldToShadow"), 1, GL_FALSE, glm::value_ptr(frame.worldToShadow));
    glUniformMatrix4fv(main_.location("uWorldToCamera"), 1, GL_FALSE, glm::value_ptr(frame.worldToCamera));
    set1(main_, "uShadowStrength", frame.shadowStrength);
    set1(main_, "uShadowTexel", frame.shadowTexel);
    set1(main_, "uShadowBias", frame.shadowBiasTexels);
    set1(main_, "uShadowSoftness", frame.shadowSoftness);
    set1(main_, "uShadowDistance", frame.shadowDistance);
    glUniform2fv(main_.location("uViewportSize"), 1, glm::value_ptr(frame.viewportSize));
    frameShadows_ = frame.shadows;
    viewportScale_ = std::max(frame.viewportSize.x / 720.0f, 0.25f);
}

bool GlToonShader::applyMaterial(const Material& material, const MaterialProperties& overrides,
                                 bool receiveShadows, bool outline, GlTextureCache& textures) {
    const Resolver r{material, overrides};
    const ShaderInfo* info = findShader(material.shader());
    const bool lit = info ? info->lit : true;
    const bool hologram = info && info->hologram;
    const float outlineWidth = r.number("_OutlineWidth");
    if (outline && !(outlineWidth > 0.0f)) return false;

    GlProgram& p = main_;
    set4(p, "_Color", r.color("_Color"));
    set4(p, "_MainColor", r.color("_MainColor"));
    glUniform4fv(p.location("_MainTex_ST"), 1, glm::value_ptr(r.vector("_MainTex_ST")));
    set3(p, "_HColor", r.color("_HColor"));
    set3(p, "_SColor", r.color("_SColor"));
    set1(p, "_RampThreshold", r.number("_RampThreshold"));
    set1(p, "_RampSmooth", r.number("_RampSmooth"));
    set1(p, "_RampSmoothAdd", r.number("_RampSmoothAdd"));
    set3(p, "_SpecColor", r.color("_SpecColor"));
    set1(p, "_Glossiness", std::clamp(r.number("_Glossiness"), 0.0f, 1.0f));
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
        rim = {h.r, h.g, h.b, 0.55f * h.a};
        outlineColor = h;
    }
    set4(p, "uRim", rim);
    set1(p, "_RimMin", r.number("_RimMin"));
    set1(p, "_RimMax", r.number("_RimMax"));
    set1(p, "_BumpScale", r.number("_BumpScale"));
    set1(p, "_Cutoff", r.number("_Cutoff"));
    set4(p, "uOutlineColor", outlineColor);
    setBool(p, "uLit", lit);
    setBool(p, "uWrapped", !material.isKeywordEnabled(std::string(kKeywordDisableWrappedLighting)));
    const bool normalMap = material.isKeywordEnabled("_NORMALMAP");
    setBool(p, "uNormalMap", normalMap);
    setBool(p, "uAlphaTest", material.isKeywordEnabled("_ALPHATEST_ON"));
    const bool premultiply = material.isKeywordEnabled("_ALPHAPREMULTIPLY_ON");
    setBool(p, "uPremultiply", premultiply);
    setBool(p, "uOutlinePass", outline);
    setBool(p, "uShadows", frameShadows_ && receiveShadows && lit);
    // Reference pixels of the 720-wide canvas, so outlines keep their weight at any view size; never thinner
    // than a pixel and a half, or the band falls between pixel centres and breaks into dashes.
    set1(p, "uOutlinePixels",
         outline ? std::max(outlineWidth * viewportScale_, kThinnestOutlinePixels) : 0.0f);

    textures.bind(r.texture("_MainTex"), 0);
    textures.bind(normalMap ? r.texture("_BumpMap") : nullptr, 1, true);

    // Blend and depth state from the material's numbers.
    const GLenum src = blendFactor(static_cast<int>(r.number("_SrcBlend")));
    const GLenum dst = blendFactor(static_cast<int>(r.number("_DstBlend")));
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(src, dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDepthMask(r.number("_ZWrite") > 0.5f ? GL_TRUE : GL_FALSE);
    const int cull = static_cast<int>(r.number("_Cull"));
    if (outline) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
    } else if (cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    }
    return true;
}

bool GlToonShader::opaque(const Material& material, const MaterialProperties& overrides) {
    const Resolver r{material, overrides};
    const GLenum src = blendFactor(static_cast<int>(r.number("_SrcBlend")));
    const GLenum dst = blendFactor(static_cast<int>(r.number("_DstBlend")));
    return src == GL_ONE && dst == GL_ZERO && r.number("_ZWrite") > 0.5f &&
           material.renderQueue() < kRenderQueueFirstTransparent;
}

void GlToonShader::setModel(const glm::mat4& model) {
    glUniformMatrix4fv(main_.location("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(main_.location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
}

void GlToonShader::beginShadowPass(const glm::mat4& lightViewProjection) {
    depth_.use();
    glUniformMatrix4fv(depth_.location("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProjection));
}

void GlToonShader::setShadowModel(const glm::mat4& model) {
    glUniformMatrix4fv(depth_.location("uModel"), 1, GL_FALSE, glm::value_ptr(model));
}

}  // namespace atelier
