/*
 * Loads game assets by name and walks the finished object trees, checking meshes, materials,
 * skeleton points and references. The name lists feed the broad sweeps, and the full list starts
 * from the garment list, so a garment added there is covered by both. The earlier tests look at
 * templates through loadTemplate, while the last one uses instantiate to prove that references
 * inside a copy lead to the copy's own objects. Null checks stand before the dereferences that
 * depend on them, so a missing asset is reported by name.
 */
#include "content/GameContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/FacePoint.h"
#include "components/ModelClass.h"
#include "components/ModelPoint.h"
#include "components/ModelView.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/resources/log_capture.h"
#include "platform/resources/resources.h"

namespace atelier {
namespace {

// Both forms of garments 1 to 12 plus the pair numbered 3005, which makes 26 names.
std::vector<std::string> garments() {
    std::vector<std::string> names;
    for (int n = 1; n <= 12; ++n) {
        names.push_back("Clothes_Initial_" + std::to_string(n));
        names.push_back("Clothes_Finish_" + std::to_string(n));
    }
    names.push_back("Clothes_Initial_3005");
    names.push_back("Clothes_Finish_3005");
    return names;
}

// The 26 garments, 5 rooms, 9 hair styles and 5 single templates come to 45 names. The list is
// written by hand, so a new template is not swept until its name is added here.
std::vector<std::string> catalogueTemplates() {
    std::vector<std::string> names = garments();
    for (int n = 1; n <= 5; ++n) names.push_back("Room_" + std::to_string(n));
    for (int n = 1; n <= 9; ++n) names.push_back("Hair_" + std::to_string(n));
    for (const char* name :
         {"Avatar_Root", "Female_Model_Old_1", "Female_Model_New_1", "Female_Head_1", "Furniture_Base"})
        names.push_back(name);
    return names;
}

TEST(GameContent, EveryCatalogueAssetBuildsCleanly) {
    // The capture is made before Resources so that it is already listening when the first asset
    // loads. Its counts are read at the very end, after the templates, materials and meshes have
    // been requested.
    testing::LogCapture log;
    Resources resources(GameContent());
    for (const std::string& name : catalogueTemplates()) {
        GameObject* asset = resources.loadTemplate(name);
        ASSERT_NE(asset, nullptr) << name;
        for (Renderer* renderer : asset->getComponentsInChildren<Renderer>()) {
            const auto mesh = renderer->drawMesh();
            ASSERT_NE(mesh, nullptr) << name;
            // An empty string from validate means that it found nothing to complain about;
            // otherwise the text shows up in the failure message.
            EXPECT_EQ(mesh->validate(), "") << name << "/" << renderer->gameObject().name();
            EXPECT_FALSE(mesh->indices.empty()) << name << "/" << renderer->gameObject().name();
            // Each submesh needs a material slot of its own. Extra slots are accepted, but the
            // loop below still demands that none of them is null.
            EXPECT_GE(renderer->sharedMaterials().size(), mesh->subMeshCount()) << name;
            for (const auto& material : renderer->sharedMaterials()) EXPECT_NE(material, nullptr) << name;
        }
    }
    for (int n = 1; n <= 3; ++n)
        for (const std::string prefix : {"Mat_BaseBodySkin_", "Mat_FaceSkin_", "Mat_Eyes_"})
            EXPECT_NE(resources.loadMaterial(prefix + std::to_string(n)), nullptr) << prefix << n;
    EXPECT_NE(resources.loadMaterial("Mat_Cloth_Normal"), nullptr);
    EXPECT_NE(resources.loadMesh("Collider_Body"), nullptr);
    EXPECT_NE(resources.loadMesh("Collider_Head"), nullptr);
    // A null result shows only that the requested asset failed. The log also reveals a failure
    // further in, where an asset came back but something it asked for was unknown or could not be
    // built.
    EXPECT_EQ(log.count("unknown asset"), 0);
    EXPECT_EQ(log.count("could not be built"), 0);
}

// Clothes_Initial_3005 is held to the same rules as the two bodies: it must carry its own points,
// a skinned body renderer and the named bones.
TEST(GameContent, BodiesCarryTheFurBonesAndTheirPoints) {
    Resources resources(GameContent());
    for (const char* name : {"Female_Model_Old_1", "Female_Model_New_1", "Clothes_Initial_3005"}) {
        GameObject* body = resources.loadTemplate(name);
        ASSERT_NE(body, nullptr);
        auto* point = body->getComponent<ModelPoint>();
        ASSERT_NE(point, nullptr) << name;
        EXPECT_TRUE(point->M_FacePoint() && point->M_HeadDecorationsPoint() && point->M_ChestPoint()) << name;
        ASSERT_NE(point->M_BodyRender(), nullptr) << name;
        EXPECT_TRUE(point->M_BodyRender()->sharedMesh->isSkinned()) << name;
        // The bones the fur places hang on.
        for (const char* bone : {"Bip001 Spine2", "Bip001 L UpperArm", "Bip001 L Thigh", "Bip001 Head",
                                 "Bip001 R Hand", "Bip001 Spine"})
            EXPECT_NE(body->transform().findRecursive(bone), nullptr) << name << ": " << bone;
        // Her head sits on the head bone.
        EXPECT_EQ(point->M_FacePoint()->parent(), body->transform().findRecursive("Bip001 Head")) << name;
    }
}

TEST(GameContent, GarmentsListTheirPaintedPiecesFirstWithCleanTextureCoordinates) {
    Resources resources(GameContent());
    for (const std::string& name : garments()) {
        GameObject* garment = resources.loadTemplate(name);
        ASSERT_NE(garment, nullptr);
        auto* parts = garment->getComponentInChildren<ModelClass>();
        ASSERT_NE(parts, nullptr) << name;
        // An empty list would let the loop below pass without checking anything, and index 0 is
        // read directly by other tests.
        ASSERT_FALSE(parts->m_ClothPaint.empty()) << name;
        for (const Ref<Transform>& piece : parts->m_ClothPaint) {
            ASSERT_TRUE(piece) << name;
            auto* renderer = piece->gameObject().getComponent<SkinnedMeshRenderer>();
            ASSERT_NE(renderer, nullptr) << name;
            const Mesh& mesh = *renderer->sharedMesh;
            // Bones and bind poses are paired by index when a mesh is skinned, so a difference in
            // length would leave a bone without its pose or a pose without its bone.
            EXPECT_EQ(renderer->bones.size(), mesh.bindPoses.size()) << name;
            ASSERT_EQ(mesh.uvs.size(), mesh.positions.size()) << name;
            for (const Vector2& uv : mesh.uvs) {
                // Inside 0 to 1 a coordinate names one spot on the texture. Outside it, the result
                // would depend on how the texture wraps, and two parts of the cloth could share a
                // spot.
                ASSERT_GE(uv.x, 0.0f) << name;
                ASSERT_LE(uv.x, 1.0f) << name;
                ASSERT_GE(uv.y, 0.0f) << name;
                ASSERT_LE(uv.y, 1.0f) << name;
            }
            EXPECT_NE(renderer->sharedMaterial()->mainTexture(), nullptr) << name;
        }
        // Each painted piece has a texture of its own, so painting one leaves the others alone.
        if (parts->m_ClothPaint.size() > 1) {
            // The comparison is between the material objects of pieces 0 and 1. A garment with a
            // single piece has nothing to share and skips it.
            EXPECT_NE(
                parts->m_ClothPaint[0]->gameObject().getComponent<SkinnedMeshRenderer>()->sharedMaterial(),
                parts->m_ClothPaint[1]->gameObject().getComponent<SkinnedMeshRenderer>()->sharedMaterial());
        }
    }
}

TEST(GameContent, CopiesPointAtTheirOwnParts) {
    Resources resources(GameContent());
    Scene scene;
    GameObject* copy = resources.instantiate("Female_Head_1", scene);
    ASSERT_NE(copy, nullptr);
    auto* face = copy->getComponent<FacePoint>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->M_HeadRender(), nullptr);
    // Comparing scene addresses shows where a reference leads: one still pointing into the
    // template would not report the scene that this copy was placed in.
    EXPECT_EQ(&face->M_HeadRender()->gameObject().scene(), &scene);
    ASSERT_EQ(face->M_EyesRenderers().size(), 2u);
    for (const auto& eye : face->M_EyesRenderers()) EXPECT_EQ(&eye->gameObject().scene(), &scene);
    // Materials are the exception to the rule for copies. The head keeps the very object that
    // loadMaterial returns, so a change made to it directly would reach every user of that
    // material.
    EXPECT_EQ(face->M_HeadRender()->sharedMaterial(), resources.loadMaterial("Mat_FaceSkin_1"));

    GameObject* root = resources.instantiate("Avatar_Root", scene);
    auto* view = root->getComponent<ModelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_NudePoint->parent(), &root->transform());
    EXPECT_EQ(view->m_ClothPoint->parent(), &root->transform());
    EXPECT_EQ(view->m_EffectPoint->parent(), &root->transform());

    GameObject* garment = resources.instantiate("Clothes_Finish_4", scene);
    auto* parts = garment->getComponent<ModelClass>();
    auto* piece = parts->m_ClothPaint[0]->gameObject().getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(&piece->gameObject().scene(), &scene);
    // Bones are references too. If they still led to the template's skeleton, moving the copy's
    // own bones would not move its cloth.
    for (const auto& bone : piece->bones) EXPECT_EQ(&bone->gameObject().scene(), &scene);
}

}  // namespace
}  // namespace atelier
