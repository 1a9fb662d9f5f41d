/*
 * Holds two independent material helpers that keep no state between calls. One looks up a fixed
 * row of render settings for a mode and writes it all to a material; the other carries one mesh's
 * look to another, partly through a property block and partly through the material itself.
 */
#include "feedback/Module_Material.h"

namespace atelier {
namespace {

// Blend factor numbers as the shaders read them.
constexpr int kBlendZero = 0;
constexpr int kBlendOne = 1;
constexpr int kBlendSrcAlpha = 5;
constexpr int kBlendOneMinusSrcAlpha = 10;

// One mode's full set of values. At most one of the three alpha flags is true, and Opaque has
// none.
struct ModeSetting {
    int srcBlend;
    int dstBlend;
    int zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
    int renderQueue;
};

ModeSetting settingOf(Module_Material::RenderingMode mode) {
    switch (mode) {
        case Module_Material::RenderingMode::Cutout:
            return {kBlendOne, kBlendZero, 1, true, false, false, 2450};
        case Module_Material::RenderingMode::Fade:
            return {kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 0, false, true, false, 3000};
        case Module_Material::RenderingMode::Transparent:
            // The source factor is one because the colour is expected to be already multiplied by
            // alpha. At alpha 0.25, Fade weighs the source by 0.25 while this adds it whole; both
            // keep 0.75 of the background.
            return {kBlendOne, kBlendOneMinusSrcAlpha, 0, false, false, true, 3000};
        case Module_Material::RenderingMode::Opaque:
        // A value outside the enum is treated as opaque.
        default:
            return {kBlendOne, kBlendZero, 1, false, false, false, -1};
    }
}

}  // namespace

std::shared_ptr<Material> Module_Material::SetMaterialRenderingMode(std::shared_ptr<Material> material,
                                                                    RenderingMode mode) {
    if (!material) return material;
    const ModeSetting s = settingOf(mode);
    material->setInt("_SrcBlend", s.srcBlend);
    material->setInt("_DstBlend", s.dstBlend);
    material->setInt("_ZWrite", s.zWrite);
    // All three keywords are written each time, so the one left on by an earlier mode is switched
    // off.
    material->setKeyword("_ALPHATEST_ON", s.alphaTest);
    material->setKeyword("_ALPHABLEND_ON", s.alphaBlend);
    material->setKeyword("_ALPHAPREMULTIPLY_ON", s.alphaPremultiply);
    material->setRenderQueue(s.renderQueue);
    return material;
}

void Module_Material::CopyMaterial(SkinnedMeshRenderer& mesh1, SkinnedMeshRenderer& mesh2) {
    const std::shared_ptr<Material> look = mesh2.sharedMaterial();
    if (!look) return;
    MaterialPropertyBlock block;
    block.setColor("_SpecColor", Color::black());
    block.setColor("_EmissionColor", look->getColor("_EmissionColor"));
    block.setColor("_HColor", look->getColor("_HColor"));
    block.setColor("_SColor", look->getColor("_SColor"));
    block.setFloat("_Glossiness", look->getFloat("_Glossiness"));
    block.setFloat("_RampThreshold", look->getFloat("_RampThreshold"));
    block.setFloat("_RampSmooth", look->getFloat("_RampSmooth"));
    block.setFloat("_RampSmoothAdd", look->getFloat("_RampSmoothAdd"));
    mesh1.setPropertyBlock(block);

    // Without a material the property block set above still stands; only texture and main colour
    // are left out.
    if (const std::shared_ptr<Material> own = mesh1.material()) {
        own->setMainTexture(look->mainTexture());
        own->setColor(look->color());
    }
}

}  // namespace atelier
