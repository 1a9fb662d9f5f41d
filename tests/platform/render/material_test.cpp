/*
 * Tests how a material resolves its properties and how renderers share or copy materials. A read
 * takes the value set on the material, then the shader's default, then a general fallback. A
 * renderer hands out the shared material until material() is called, which puts a private copy in
 * its place, while a property block overrides values on the renderer alone.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_catalog.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

TEST(MaterialTest, UnsetPropertiesReadAsTheShadersDefaults) {
    const Material material;
    EXPECT_EQ(material.shader(), "Toon");
    EXPECT_EQ(material.color(), Color::white());
    EXPECT_FLOAT_EQ(material.getFloat("_RampThreshold"), 0.5f);
    EXPECT_EQ(material.getInt("_ZWrite"), 1);
    EXPECT_EQ(material.getColor("_EmissionColor"), Color::black());
    // Scale sits in x and y and offset in z and w, so the default leaves texture coordinates as
    // they are.
    EXPECT_EQ(material.getVector("_MainTex_ST"), glm::vec4(1, 1, 0, 0));
    EXPECT_EQ(material.mainTexture(), nullptr);
    // Only values set on the material count here, even though color() above did return one.
    EXPECT_FALSE(material.hasProperty("_Color"));
    // A name no shader reads: white for colours, 0 for numbers.
    EXPECT_EQ(material.getColor("_Unknown"), Color::white());
    EXPECT_EQ(material.getFloat("_Unknown"), 0.0f);
}

TEST(MaterialTest, NumbersAndColoursReadAcrossTheirKinds) {
    Material material;
    material.setInt("_SrcBlend", 5);
    material.setFloat("_DstBlend", 10.0f);
    material.setVector("_HColor", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FLOAT_EQ(material.getFloat("_SrcBlend"), 5.0f);
    EXPECT_EQ(material.getInt("_DstBlend"), 10);
    EXPECT_EQ(material.getColor("_HColor"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    material.setTextureScale("_MainTex", {2, 3});
    // Both setters write to the same vector, and the offset must leave the scale set just before
    // it in place.
    material.setTextureOffset("_MainTex", {0.5f, 0.25f});
    EXPECT_EQ(material.getVector("_MainTex_ST"), glm::vec4(2, 3, 0.5f, 0.25f));
}

TEST(MaterialTest, RenderQueueFallsBackToTheShader) {
    Material material;
    EXPECT_EQ(material.rawRenderQueue(), -1);
    EXPECT_EQ(material.renderQueue(), kRenderQueueGeometry);
    material.setRenderQueue(3000);
    EXPECT_EQ(material.renderQueue(), 3000);
    // -1 drops the material's own queue again, so the next read depends on the shader; an unknown
    // shader name still yields the geometry queue.
    material.setRenderQueue(-1);
    material.setShader("NoSuchShader");
    EXPECT_EQ(material.renderQueue(), kRenderQueueGeometry);
    material.enableKeyword("_EMISSION");
    // Keywords are a set and not a count: after enabling twice, one disable is enough to turn it
    // off.
    material.enableKeyword("_EMISSION");
    EXPECT_TRUE(material.isKeywordEnabled("_EMISSION"));
    material.disableKeyword("_EMISSION");
    EXPECT_FALSE(material.isKeywordEnabled("_EMISSION"));
}

TEST(RendererTest, MaterialGivesTheRendererItsOwnCopy) {
    Scene scene;
    auto shared = std::make_shared<Material>("Toon", "Mat_Cloth");
    shared->setColor({1, 0, 0, 1});
    GameObject& a = scene.createObject("a");
    GameObject& b = scene.createObject("b");
    auto& first = a.addComponent<MeshRenderer>(meshes::box(), shared);
    auto& second = b.addComponent<MeshRenderer>(meshes::box(), shared);

    // This call makes the copy and stores it in the renderer. Colouring the copy green must
    // therefore leave the shared material red, and the second renderer still holds the shared one.
    std::shared_ptr<Material> own = first.material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name, "Mat_Cloth");
    own->setColor({0, 1, 0, 1});
    EXPECT_EQ(first.material(), own);  // made once
    EXPECT_EQ(shared->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(second.sharedMaterial(), shared);

    // A copy of the object shares what the original holds, and copies again when it changes it.
    GameObject& copy = scene.instantiate(a);
    auto* copied = copy.getComponent<MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    // This has to be checked before the next line, because material() replaces what the copied
    // renderer holds.
    EXPECT_EQ(copied->sharedMaterial(), own);
    EXPECT_NE(copied->material(), own);
    EXPECT_EQ(copied->mesh, first.mesh);
}

// The override can be read through the renderer, while the material neither gains the property nor
// is swapped for a copy, so other users of it would see no change.
TEST(RendererTest, PropertyBlockOverridesWithoutTouchingTheMaterial) {
    Scene scene;
    auto shared = std::make_shared<Material>();
    auto& renderer = scene.createObject("a").addComponent<MeshRenderer>(meshes::box(), shared);
    MaterialPropertyBlock block;
    block.setColor("_SColor", {0.2f, 0.2f, 0.2f, 1});
    renderer.setPropertyBlock(block);
    EXPECT_EQ(renderer.propertyOverrides().findColor("_SColor"), (Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_FALSE(shared->hasProperty("_SColor"));
    EXPECT_EQ(renderer.sharedMaterial(), shared);
}

}  // namespace
}  // namespace atelier
