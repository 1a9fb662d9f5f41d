/*
 * Answers two lookups from fixed tables: a shader by its name and a default value by property
 * name. The defaults form one table for all shaders, so a property falls back to the same value
 * whichever shader reads it. Results point into static storage, so callers must not free them.
 */
#include "platform/render/shader_catalog.h"

#include <array>
#include <map>

namespace atelier {
namespace {

constexpr std::array<ShaderInfo, 3> kShaders{{
    {"Toon", kRenderQueueGeometry, true, false},
    {"Toon/Hologram", kRenderQueueGeometry, true, true},
    {"Unlit", kRenderQueueGeometry, false, false},
}};

const std::map<std::string, MaterialValue>& defaults() {
    // The type of each literal picks the variant alternative, so writing 1 where 1.0f stands would
    // store another type.
    static const std::map<std::string, MaterialValue> values = {
        {"_Color", Color::white()},
        {"_MainColor", Color::white()},
        {"_MainTex", std::shared_ptr<Texture>()},
        {"_MainTex_ST", glm::vec4(1, 1, 0, 0)},
        // Soft lavender shade rather than grey keeps colours bright on the dark side.
        {"_HColor", Color::white()},
        {"_SColor", Color{0.66f, 0.62f, 0.76f, 1.0f}},
        {"_RampThreshold", 0.5f},
        {"_RampSmooth", 0.12f},
        {"_RampSmoothAdd", 0.3f},
        {"_SpecColor", Color::black()},
        {"_Glossiness", 0.5f},
        {"_EmissionColor", Color::black()},
        {"_Emission", Color::black()},
        {"_RimColor", Color{1.0f, 1.0f, 1.0f, 0.25f}},
        {"_RimMin", 0.6f},
        {"_RimMax", 1.0f},
        {"_OutlineWidth", 0.0f},
        {"_OutlineColor", Color{0.22f, 0.16f, 0.2f, 1.0f}},
        {"_HologramColor", Color::white()},
        {"_BumpMap", std::shared_ptr<Texture>()},
        {"_BumpScale", 1.0f},
        {"_Cutoff", 0.5f},
        {"_SrcBlend", 1},
        {"_DstBlend", 0},
        {"_ZWrite", 1},
        {"_Cull", 2},
    };
    return values;
}

}  // namespace

const ShaderInfo* findShader(std::string_view name) {
    for (const ShaderInfo& info : kShaders)
        if (info.name == name) return &info;
    return nullptr;
}

const MaterialValue* shaderDefault(const std::string& property) {
    auto it = defaults().find(property);
    // Null means an unknown property; "_MainTex" instead gives a valid pointer to a value that
    // holds an empty texture.
    return it == defaults().end() ? nullptr : &it->second;
}

}  // namespace atelier
