#include "steps/pendant/PlayProcessState_Pendant.h"

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

// The Pendant step of the running game, with a pendant to drag and the camera it drags with.
class PendantDragTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.start();
        ASSERT_TRUE(h.runUntil("@step", "state", "Start"));
        Scene& scene = h.engine.scene();
        // The stage's main camera, once its opening blend is over.
        camera = h.game->mainScene()->stage.mainCamera.get();
        ASSERT_NE(camera, nullptr);
        h.advance(2.0);
        // The pendant hangs under a turned parent, so that a world rotation and a local one differ.
        GameObject& holder = scene.createObject("PendantHolder");
        holder.transform().setEulerAngles({0, 45, 0});
        pendant = &scene.createObject("Pendant", &holder.transform());
        pendant->transform().setLocalEulerAngles({10, 20, 30});

        h.game->mainScene()->controller->ChangeState(PlayProcessStates::Pendant);
        auto* step = dynamic_cast<PlayProcessState_Pendant*>(h.game->mainScene()->controller->CurrentState());
        ASSERT_NE(step, nullptr);
        step->Pendant = &pendant->transform();
        center = Vector2(Screen::size()) * 0.5f;
    }

    // A board facing the camera `distance` ahead of it, on `layer`.
    GameObject& board(float distance, int layer) {
        GameObject& object = h.engine.scene().createObject("Board");
        object.setLayer(layer);
        const Transform& eye = camera->transform();
        object.transform().setPosition(eye.position() + eye.forward() * distance);
        object.transform().setRotation(eye.rotation());
        object.addComponent<BoxCollider>().size = {2, 2, 0.2f};
        return object;
    }

    GameHarness h;
    Camera* camera = nullptr;
    GameObject* pendant = nullptr;
    Vector2 center{0.0f};
};

void expectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(PendantDragTest, OverThePendantLayerThePendantLiesOnTheSurfaceFacingIntoIt) {
    board(3.0f, 0);  // a nearer board on another layer is looked through
    board(10.0f, PlayProcessState_Pendant::kPendantLayer);
    h.press(center);
    h.frames(1);
    const Ray ray = camera->screenPointToRay(center);
    const Transform& eye = camera->transform();
    // The board's face towards the camera lies 0.1 before its centre.
    const float along = (10.0f - 0.1f - camera->nearClipPlane) / glm::dot(ray.direction, eye.forward());
    expectNear(pendant->transform().position(), ray.getPoint(along), 2e-3f);
    expectNear(pendant->transform().forward(), eye.forward());
}

TEST_F(PendantDragTest, OverNothingThePendantFloatsAtCameraDistanceUnturned) {
    board(150.0f, PlayProcessState_Pendant::kPendantLayer);  // beyond the ray's 100 units
    const Vector2 corner = center * 0.5f;
    h.press(corner);
    h.frames(1);
    const float distance = PlayProcessState_Pendant::Settings{}.CameraDistance;
    expectNear(pendant->transform().position(), camera->screenToWorldPoint({corner.x, corner.y, distance}));
    EXPECT_EQ(pendant->transform().localRotation(), glm::identity<Quaternion>());

    // It follows the finger while held and stays where it was let go.
    h.drag(center, 0.2);
    expectNear(pendant->transform().position(), camera->screenToWorldPoint({center.x, center.y, distance}));
    h.release();
    h.frames(1);
    h.moveTo(corner);
    h.frames(2);
    expectNear(pendant->transform().position(), camera->screenToWorldPoint({center.x, center.y, distance}));
}

}  // namespace
}  // namespace atelier
