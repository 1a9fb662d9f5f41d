/*
 * Builds the main stage into an empty scene and checks what other code relies on: the named
 * objects, their start positions, which cameras are switched off, and the ten camera presets. The
 * framing test projects world points through a probe camera that copies a preset's pose and lens,
 * so it needs no rendering. It finds a preset by using the CameraType value as child index, an
 * order that a separate test pins down.
 */
#include "app/MainStage.h"

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "platform/resources/resources.h"
#include "shared/records/CameraType.h"

namespace atelier {
namespace {

class MainStageTest : public ::testing::Test {
  protected:
    // Declared in build order: the stage is made from the scene and the resources, so both must
    // exist before it. Each test gets its own set.
    Resources resources{GameContent()};
    Scene scene;
    MainStage stage = BuildMainStage(scene, resources);
};

TEST_F(MainStageTest, EveryNamedObjectIsThere) {
    for (const char* name :
         {MainStage::kCharactersPoint, MainStage::kControlObjs, MainStage::kMainObjs, MainStage::kTempParent,
          MainStage::kTempCameraParent, MainStage::kVirtualCameras, MainStage::kModelParent,
          MainStage::kEffects, MainStage::kMainLight, MainStage::kMainCamera, MainStage::kRoomFacade,
          MainStage::kIdleRoom, MainStage::kGameRoom})
        EXPECT_NE(scene.find(name), nullptr) << name;
    // The spare camera and the photo camera wait switched off.
    ASSERT_TRUE(stage.tempCamera);
    EXPECT_EQ(stage.tempCamera->gameObject().name(), MainStage::kTempCamera);
    EXPECT_FALSE(stage.tempCamera->gameObject().activeSelf());
    ASSERT_TRUE(stage.screenshotCamera);
    EXPECT_FALSE(stage.screenshotCamera->gameObject().activeSelf());
    EXPECT_TRUE(stage.mainLight && stage.mainCamera && stage.brain && stage.roomFacade);
}

TEST_F(MainStageTest, PivotsStandAtTheOriginAndTheModelWaitsAtTheIdleHeight) {
    for (const Ref<Transform>& pivot :
         {stage.controlObjs, stage.tempCameraParent, stage.tempParent, stage.mainObjs}) {
        EXPECT_NEAR(glm::length(pivot->position()), 0.0f, 1e-6f) << pivot->gameObject().name();
        EXPECT_NEAR(glm::length(pivot->eulerAngles()), 0.0f, 1e-4f) << pivot->gameObject().name();
    }
    EXPECT_FLOAT_EQ(stage.modelParent->position().y, 100.0f);
    // The characters' point is a child of the model parent, so moving that parent between idle
    // height and play floor takes the character along.
    EXPECT_EQ(stage.charactersPoint->parent(), stage.modelParent.get());
    // The idle room lies 100 units above the game room, at the same height as the waiting model.
    EXPECT_FLOAT_EQ(stage.roomFacade->idleRoom->position().y, 100.0f);
    EXPECT_FLOAT_EQ(stage.roomFacade->gameRoom->position().y, 0.0f);
    EXPECT_EQ(stage.roomFacade->m_NowRoomIndex, -1);
    EXPECT_FALSE(stage.roomFacade->View);
}

TEST_F(MainStageTest, TheTenPresetsAreInCameraTypeOrderAndTheIdleViewIsLive) {
    Transform& root = *stage.virtualCameras;
    ASSERT_EQ(root.childCount(), 10u);
    for (int i = 0; i < 10; ++i) {
        const GameObject& preset = root.child(static_cast<std::size_t>(i)).gameObject();
        // Name and position must both match the enum: a preset inserted or moved without changing
        // CameraType would shift the ones after it.
        EXPECT_EQ(preset.name(), enumName(static_cast<CameraType>(i)));
        EXPECT_NE(preset.getComponent<VirtualCamera>(), nullptr) << preset.name();
    }
    // The brain is given one update before its live camera is read.
    stage.brain->update(scene, 1.0f / 60.0f);
    EXPECT_EQ(stage.brain->liveCamera(), root.child(0).gameObject().getComponent<VirtualCamera>());
}

// Where each preset looks, as a camera with the preset's lens would see it.
Vector3 viewport(const Transform& preset, Vector3 world) {
    // A scene of its own keeps the probe camera out of the stage under test.
    Scene scratch;
    GameObject& object = scratch.createObject("probe");
    object.transform().setPosition(preset.position());
    object.transform().setRotation(preset.rotation());
    auto& camera = object.addComponent<Camera>();
    // The field of view comes from the virtual camera, while position and rotation come from its
    // transform.
    camera.fieldOfView = preset.gameObject().getComponent<VirtualCamera>()->fieldOfView;
    return camera.worldToViewportPoint(world);
}

// Viewport coordinates run from 0 to 1 across the picture, and z is the depth. The z test is
// needed because a point behind the camera can still project into that range. The margins, 5
// percent at the sides and 2 percent at top and bottom, reject points that only touch the edge.
bool inView(Vector3 v) {
    return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.02f && v.y < 0.98f;
}

// Heights in the shop start at 100 and those on the play floor at 0, so her head is tested near
// 101.6 in one and 1.62 in the other.
TEST_F(MainStageTest, ThePresetsFrameWhatTheirStepsWorkOn) {
    const Transform& root = *stage.virtualCameras;
    auto preset = [&root](CameraType type) -> const Transform& {
        return root.child(static_cast<std::size_t>(type));
    };
    // In the shop: her feet, her head and the start screen's target point above her.
    for (Vector3 p : {Vector3(0, 100.02f, 0), Vector3(0, 101.6f, 0), Vector3(0, 101.8f, 0)})
        EXPECT_TRUE(inView(viewport(preset(CameraType::Idle_MainDefault), p))) << p.y;
    // On the play floor: the whole model.
    for (Vector3 p : {Vector3(0, 0.02f, 0), Vector3(0, 1.62f, 0)})
        EXPECT_TRUE(inView(viewport(preset(CameraType::Game_FocusWomanDefault), p))) << p.y;
    // The rooms' work places.
    EXPECT_TRUE(inView(viewport(preset(CameraType::Game_DyeNailsDefault), {-1.21f, 1.1f, 0.28f})));
    // The necklace and puzzle places are nearly the same point, 0.8 and 0.79 high, but each has to
    // be visible through its own preset.
    EXPECT_TRUE(inView(viewport(preset(CameraType::Game_MakeNecklaceDefault), {0, 0.8f, 0.24f})));
    EXPECT_TRUE(inView(viewport(preset(CameraType::Game_PuzzleDefault), {0, 0.79f, 0.2f})));
    // The furniture view reaches all three places by turning at most 40 degrees.
    EXPECT_TRUE(inView(viewport(preset(CameraType::UI_Furniture), {0, 100.5f, 1.85f})));
}

}  // namespace
}  // namespace atelier
