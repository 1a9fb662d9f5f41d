#include "platform/ui/ui_mesh_shading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/material.h"
#include "platform/render/shader_catalog.h"
#include "platform/render/texture.h"

namespace atelier {
namespace {

Vector3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

UIMeshShading::UIMeshShading(const Material& material) {
    const ShaderInfo* info = findShader(material.shader());
    lit_ = info ? info->lit : true;
    wrapped_ = !material.isKeywordEnabled(std::string(kKeywordDisableWrappedLighting));
    const Color base = material.getColor("_Color");
    const Color main = material.getColor("_MainColor");
    albedo_ = {base.r * main.r, base.g * main.g, base.b * main.b, base.a * main.a};
    texture_ = material.mainTexture();
    textureScaleOffset_ = material.getVector("_MainTex_ST");
    litTone_ = rgb(material.getColor("_HColor"));
    shadedTone_ = rgb(material.getColor("_SColor"));
    rampThreshold_ = material.getFloat("_RampThreshold");
    rampSmooth_ = material.getFloat("_RampSmooth");
    specular_ = rgb(material.getColor("_SpecColor"));
    glossiness_ = std::clamp(material.getFloat("_Glossiness"), 0.0f, 1.0f);
    const Color rim = material.getColor("_RimColor");
    rim_ = {rim.r, rim.g, rim.b, rim.a};
    rimMin_ = material.getFloat("_RimMin");
    rimMax_ = material.getFloat("_RimMax");
    emission_ = rgb(material.getColor("_Emission"));
    if (material.isKeywordEnabled("_EMISSION")) emission_ += rgb(material.getColor("_EmissionColor"));
}

Color UIMeshShading::shade(const UIMeshLight& light, Vector3 n, const glm::vec4& vertexColor, Vector2 uv) const {
    glm::vec4 albedo = albedo_ * vertexColor;
    if (texture_) {
        const Color t = texture_->sample(uv * Vector2(textureScaleOffset_) +
                                         Vector2(textureScaleOffset_.z, textureScaleOffset_.w));
        albedo *= glm::vec4(t.r, t.g, t.b, t.a);
    }
    Vector3 color(albedo);
    if (lit_) {
        const Vector3 l = light.towardLight;
        const float facing = glm::dot(n, l);
        const float ndl = wrapped_ ? facing * 0.5f + 0.5f : facing;
        const float half = std::max(rampSmooth_, 1e-4f) * 0.5f;
        const float ramp = smoothstep(rampThreshold_ - half, rampThreshold_ + half, ndl);
        const Vector3 tone = glm::mix(shadedTone_, litTone_, ramp);
        // A gentle fall-off inside the lit band keeps round shapes reading as round under a front light.
        const float soft = glm::mix(0.86f, 1.0f, std::clamp(facing, 0.0f, 1.0f));
        color = Vector3(albedo) * tone * light.color * glm::mix(1.0f, soft, ramp);

        const Vector3 h = glm::normalize(l + light.towardViewer);
        const float highlight = std::pow(std::max(glm::dot(n, h), 0.0f), std::exp2(glossiness_ * 10.0f + 1.0f));
        color += specular_ * light.color * (smoothstep(0.45f, 0.55f, highlight) * ramp);

        const float rim = smoothstep(rimMin_, rimMax_, 1.0f - std::max(glm::dot(n, light.towardViewer), 0.0f));
        color += Vector3(rim_) * (rim * rim_.w * glm::mix(0.4f, 1.0f, ramp));
    }
    color += emission_;
    return {std::min(color.x, 1.0f), std::min(color.y, 1.0f), std::min(color.z, 1.0f), albedo.w};
}

}  // namespace atelier
