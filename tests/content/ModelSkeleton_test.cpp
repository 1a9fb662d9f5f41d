// The characters' skeleton: garments, the salesman's suit, the fur places and the accessories' points all
// find the body's bones by name, so a body may change its shape but never the names of its bones.
#include "content/ModelSkeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/ModelPoint.h"
#include "content/GameContent.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

// Spelled out on purpose: renaming a bone must fail here, not in a garment that no longer follows her.
const std::vector<std::string> kBones = {"Bip001",
                                         "Bip001 Pelvis",
                                         "Bip001 Spine",
                                         "Bip001 Spine1",
                                         "Bip001 Spine2",
                                         "Bip001 Neck",
                                         "Bip001 Head",
                                         "Bip001 L Clavicle",
                                         "Bip001 L UpperArm",
                                         "Bip001 L Forearm",
                                         "Bip001 L Hand",
                                         "Bip001 L Thigh",
                                         "Bip001 L Calf",
                                         "Bip001 L Foot",
                                         "Bip001 R Clavicle",
                                         "Bip001 R UpperArm",
                                         "Bip001 R Forearm",
                                         "Bip001 R Hand",
                                         "Bip001 R Thigh",
                                         "Bip001 R Calf",
                                         "Bip001 R Foot"};

// The built bone list is compared first, then both bodies are tried with 26 garments each, 52
// fittings in all. A wrong name therefore shows up in the plain list before it shows up as a
// failed binding.
TEST(ModelSkeleton, BodiesKeepTheBoneNamesEveryGarmentBindsTo) {
    std::vector<std::string> built;
    for (const content::BoneDef& bone : content::modelBones()) built.push_back(bone.name);
    // Vector equality covers length and order as well as spelling, so adding, removing or moving a
    // bone in modelBones fails here and calls for the same change in kBones.
    EXPECT_EQ(built, kBones);

    Resources resources(GameContent());
    Scene scene;
    for (const char* bodyName : {"Female_Model_Old_1", "Female_Model_New_1"}) {
        GameObject* body = resources.instantiate(bodyName, scene);
        ASSERT_NE(body, nullptr) << bodyName;
        for (const std::string& bone : kBones)
            EXPECT_NE(body->transform().findRecursive(bone), nullptr) << bodyName << ": " << bone;
        auto* point = body->getComponent<ModelPoint>();
        ASSERT_NE(point, nullptr);
        // The points must hang directly on these bones to move with them. A point placed correctly
        // but parented to the body's root would stay behind when the head or chest moves.
        EXPECT_EQ(point->M_FacePoint()->parent()->gameObject().name(), "Bip001 Head");
        EXPECT_EQ(point->M_HeadDecorationsPoint()->parent()->gameObject().name(), "Bip001 Head");
        EXPECT_EQ(point->M_ChestPoint()->parent()->gameObject().name(), "Bip001 Spine2");

        // Every garment in both forms, and the suit, binds every bone it has to this body.
        std::vector<std::string> garments = {"Clothes_Initial_3005", "Clothes_Finish_3005"};
        for (int n = 1; n <= 12; ++n)
            for (const char* prefix : {"Clothes_Initial_", "Clothes_Finish_"})
                garments.push_back(prefix + std::to_string(n));
        for (const std::string& name : garments) {
            GameObject* garment = resources.instantiate(name, scene);
            ASSERT_NE(garment, nullptr) << name;
            const auto renderers = garment->getComponentsInChildren<SkinnedMeshRenderer>(true);
            // Without a renderer the loop below would have nothing to bind and the garment would
            // pass untested.
            EXPECT_FALSE(renderers.empty()) << name;
            for (SkinnedMeshRenderer* renderer : renderers) {
                // The returned list names the bones that found no match on the body, so an empty
                // list means a full fit, and a failure prints the names that are missing.
                EXPECT_EQ(renderer->bindBonesByName(body->transform()), std::vector<std::string>{})
                    << name << "/" << renderer->gameObject().name() << " on " << bodyName;
                // A full match by name is not enough: each bone must now be the body's own
                // transform. Looking its name up again under the body has to give the same
                // address, which a bone left in the garment's skeleton would not.
                for (const auto& bone : renderer->bones) {
                    ASSERT_NE(bone.get(), nullptr);
                    EXPECT_EQ(body->transform().findRecursive(bone->gameObject().name()), bone.get());
                }
            }
            // The garment's renderers now refer to bones inside the body, so each garment goes
            // before the body does. It also keeps the scene down to one body and one garment at a
            // time.
            scene.destroy(*garment);
        }
        scene.destroy(*body);
    }
}

}  // namespace
}  // namespace atelier
