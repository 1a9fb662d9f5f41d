/*
 * Checks the two ways the module alters materials: switching one between rendering modes, and
 * giving one mesh the look of another. A mode switch writes blend factors, depth writing, keywords
 * and queue into the material itself and returns it. A copy puts the toon values into the
 * renderer's property overrides, while texture and main colour arrive through a material that the
 * other renderers do not share.
 */
#include "feedback/Module_Material.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_builders.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

using Mode = Module_Material::RenderingMode;

TEST(Module_MaterialTest, RenderingModesSetBlendDepthKeywordsAndQueue) {
    struct Row {
        Mode mode;
        int src, dst, zWrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    // A raw queue of -1 means the material sets no queue of its own; renderQueue() then answers
    // with the shader's, which reads 2000 at the end of this test.
    const Row table[] = {
        {Mode::Opaque, 1, 0, 1, false, false, false, -1},
        {Mode::Cutout, 1, 0, 1, true, false, false, 2450},
        {Mode::Fade, 5, 10, 0, false, true, false, 3000},
        {Mode::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    Module_Material module;
    auto material = std::make_shared<Material>();
    // Every mode from every other: a switch leaves nothing of the mode before.
    for (const Row& before : table) {
        // The inner loop includes the mode just set, so 4 x 4 = 16 pairs run on one material, and
        // setting a mode twice must also give its full row.
        for (const Row& row : table) {
            module.SetMaterialRenderingMode(material, before.mode);
            // The same pointer comes back, not a copy, so a caller may use the result in place of
            // the argument.
            EXPECT_EQ(module.SetMaterialRenderingMode(material, row.mode), material);
            const std::string name(enumName(row.mode));
            EXPECT_EQ(material->getInt("_SrcBlend"), row.src) << name;
            EXPECT_EQ(material->getInt("_DstBlend"), row.dst) << name;
            EXPECT_EQ(material->getInt("_ZWrite"), row.zWrite) << name;
            EXPECT_EQ(material->isKeywordEnabled("_ALPHATEST_ON"), row.alphaTest) << name;
            EXPECT_EQ(material->isKeywordEnabled("_ALPHABLEND_ON"), row.alphaBlend) << name;
            EXPECT_EQ(material->isKeywordEnabled("_ALPHAPREMULTIPLY_ON"), row.premultiply) << name;
            EXPECT_EQ(material->rawRenderQueue(), row.queue) << name;
        }
    }
    // The loops end on Transparent, whose raw queue of 3000 overrides the shader's.
    EXPECT_EQ(material->renderQueue(), 3000);
    module.SetMaterialRenderingMode(material, Mode::Opaque);
    EXPECT_EQ(material->renderQueue(), 2000);  // the shader's own again
    // A null material passes straight through as null, without being dereferenced.
    EXPECT_EQ(module.SetMaterialRenderingMode(nullptr, Mode::Fade), nullptr);
}

TEST(Module_MaterialTest, CopyMaterialTakesTheOtherMeshsLook) {
    Scene scene;
    auto bodyLook = std::make_shared<Material>("Toon", "Mat_Skin_2");
    auto picture = std::make_shared<Texture>(4, 4, Color{0.9f, 0.7f, 0.6f, 1});
    bodyLook->setMainTexture(picture);
    bodyLook->setColor({0.95f, 0.8f, 0.75f, 1});
    bodyLook->setColor("_EmissionColor", {0.1f, 0, 0, 1});
    bodyLook->setColor("_HColor", {1, 0.95f, 0.9f, 1});
    bodyLook->setColor("_SColor", {0.7f, 0.5f, 0.55f, 1});
    bodyLook->setFloat("_Glossiness", 0.2f);
    bodyLook->setFloat("_RampThreshold", 0.45f);
    bodyLook->setFloat("_RampSmooth", 0.3f);
    bodyLook->setFloat("_RampSmoothAdd", 0.6f);
    // White here and black expected after the copy: the specular colour is the one value that is
    // forced instead of taken over from the look.
    bodyLook->setColor("_SpecColor", {1, 1, 1, 1});

    // Two renderers hold this one material, so a copy that wrote into it would change the second
    // head along with the first.
    auto shared = std::make_shared<Material>("Toon", "Mat_Skin_1");
    auto& mesh1 = scene.createObject("Female_Head_1").addComponent<SkinnedMeshRenderer>();
    mesh1.setSharedMaterial(shared);
    auto& other = scene.createObject("Another_Head").addComponent<SkinnedMeshRenderer>();
    other.setSharedMaterial(shared);
    auto& mesh2 = scene.createObject("Female_Model_New_1").addComponent<SkinnedMeshRenderer>();
    mesh2.setSharedMaterial(bodyLook);

    // The first renderer receives the look and the second is only read.
    Module_Material().CopyMaterial(mesh1, mesh2);

    const MaterialProperties& block = mesh1.propertyOverrides();
    EXPECT_EQ(block.findColor("_SpecColor"), Color::black());
    EXPECT_EQ(block.findColor("_EmissionColor"), (Color{0.1f, 0, 0, 1}));
    EXPECT_EQ(block.findColor("_HColor"), (Color{1, 0.95f, 0.9f, 1}));
    EXPECT_EQ(block.findColor("_SColor"), (Color{0.7f, 0.5f, 0.55f, 1}));
    EXPECT_EQ(block.findFloat("_Glossiness"), 0.2f);
    EXPECT_EQ(block.findFloat("_RampThreshold"), 0.45f);
    EXPECT_EQ(block.findFloat("_RampSmooth"), 0.3f);
    EXPECT_EQ(block.findFloat("_RampSmoothAdd"), 0.6f);
    EXPECT_EQ(mesh1.sharedMaterial()->mainTexture(), picture);
    EXPECT_EQ(mesh1.sharedMaterial()->color(), (Color{0.95f, 0.8f, 0.75f, 1}));
    // Only mesh1 changed: the material it shared is untouched, and the look's own values are kept.
    EXPECT_EQ(other.sharedMaterial(), shared);
    // The shared material never had a texture. Since mesh1 now shows the picture, null here proves
    // that mesh1 was moved to a material of its own.
    EXPECT_EQ(shared->mainTexture(), nullptr);
    EXPECT_EQ(bodyLook->getColor("_SpecColor"), Color::white());

    // Values the look never set are copied as the shader's defaults.
    auto& plain = scene.createObject("Plain").addComponent<SkinnedMeshRenderer>();
    // A bare material sets none of the toon values. The overrides still hold 0.45 from the first
    // copy, so skipping unset values would leave the old look behind; the copy must write the
    // default over it.
    plain.setSharedMaterial(std::make_shared<Material>());
    Module_Material().CopyMaterial(mesh1, plain);
    EXPECT_EQ(mesh1.propertyOverrides().findFloat("_RampThreshold"), Material().getFloat("_RampThreshold"));
}

}  // namespace
}  // namespace atelier
