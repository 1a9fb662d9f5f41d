#pragma once
#include <string>
#include <string_view>

#include "platform/render/material_properties.h"

namespace atelier {

// The shaders our renderer knows. Every one reads the same property names; what differs is the lighting.
//   "Toon"           ramp-shaded with the main light: "_HColor" lit, "_SColor" shaded, "_RampThreshold" and
//                    "_RampSmooth" place and soften the edge, "_RampSmoothAdd" softens the shadow edge;
//                    "_SpecColor" / "_Glossiness" for a soft highlight, rim light ("_RimColor", "_RimMin",
//                    "_RimMax"), emission ("_EmissionColor" with the keyword "_EMISSION", and "_Emission"
//                    always), an outline hull ("_OutlineWidth" in reference pixels, "_OutlineColor"),
//                    a normal map ("_BumpMap" with "_NORMALMAP", "_BumpScale").
//   "Toon/Hologram"  the same, with "_HologramColor" tinting the rim and the outline (the puzzle's pieces).
//   "Unlit"          colour times texture, no light (effects, flat cards).
// Base colour everywhere: "_Color" times "_MainColor" times "_MainTex" (tiled by "_MainTex_ST") times the
// mesh's vertex colours. Alpha: "_SrcBlend", "_DstBlend", "_ZWrite", "_Cull" (0 off, 1 front, 2 back),
// "_ALPHATEST_ON" with "_Cutoff", "_ALPHAPREMULTIPLY_ON". Normal maps hold the normal as rgb = n * 0.5 + 0.5.
struct ShaderInfo {
    std::string_view name;
    int renderQueue;  // used while a material's own queue is -1
    bool lit;
    bool hologram;
};

inline constexpr std::string_view kDefaultShader = "Toon";
// The toon shader's light wraps around the shaded side unless this keyword is on (erasable cloth).
inline constexpr std::string_view kKeywordDisableWrappedLighting = "_WRAPPED_LIGHTING_OFF";

inline constexpr int kRenderQueueGeometry = 2000;
inline constexpr int kRenderQueueAlphaTest = 2450;
inline constexpr int kRenderQueueTransparent = 3000;
// From this queue on, objects are drawn back to front after the opaque ones.
inline constexpr int kRenderQueueFirstTransparent = 2501;

// None for a name we don't have (such a material draws with "Toon").
const ShaderInfo* findShader(std::string_view name);
// The value a shader uses for a property a material never set; none for a name no shader reads.
const MaterialValue* shaderDefault(const std::string& property);

}  // namespace atelier
