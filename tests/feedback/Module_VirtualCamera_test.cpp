/*
 * Checks that camera change events select one of ten presets and that finger movement feeds the
 * camera brain's look input. An event sets the blend time at once and activates the preset, but
 * the brain takes it up only at its next update, so the tests run a frame between change and
 * check. The fixture builds this from bare parts; the last test follows the same path in a booted
 * game to the real camera's position.
 */
#include "feedback/Module_VirtualCamera.h"

#include <gtest/gtest.h>

#include "platform/camera/virtual_camera.h"
#include "platform/headless/scripted_pointer_device.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "shared/events/ResourceEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

// Ten presets under a root, a real camera with its brain, and the service on top.
class VirtualCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& root = scene.createObject("VirtualCameras");
        // Presets are created in the order of the enum values, because the service finds a preset
        // by using its type as the child index.
        for (int i = 0; i < 10; ++i) {
            GameObject& preset =
                scene.createObject(std::string(enumName(static_cast<CameraType>(i))), &root.transform());
            preset.transform().setPosition({static_cast<float>(i), 0, -3});
            preset.addComponent<VirtualCamera>().activate();
        }
        // The preset activated last becomes the live one. The loop ends on index 9, so index 0 is
        // activated again to start from Idle_MainDefault.
        root.transform().child(0).gameObject().getComponent<VirtualCamera>()->activate();
        GameObject& main = scene.createObject("Main Camera");
        main.addComponent<Camera>();
        brain = &main.addComponent<CameraBrain>();
        // None of the blend times used in the tests is 2, so a change that failed to write its
        // time would show.
        brain->defaultBlendTime = 2.0f;
        service = std::make_unique<Module_VirtualCamera>(bus, finger, root.transform(), *brain);
        service->Initialize();
        frame();
    }
    void TearDown() override { service->Dispose(); }

    // The order matters: the finger's state is refreshed, the service takes the movement from it,
    // and then the brain updates with that input and the newest activation.
    void frame() {
        finger.refresh();
        service->Tick();
        brain->update(scene, 1.0f / 60.0f);
    }
    void change(CameraType type, float time) { bus.publish(Event_CameraChange{type, time}); }
    // Only for types that have a preset: GetCamera answers null for the others, and the result is
    // dereferenced here.
    VirtualCamera* preset(CameraType type) const {
        return service->GetCamera(type)->getComponent<VirtualCamera>();
    }

    Scene scene;
    EventBus bus;
    ScriptedPointerDevice finger;
    CameraBrain* brain = nullptr;
    // Declared last and so destroyed first, while the bus, the finger and the scene holding the
    // brain still exist.
    std::unique_ptr<Module_VirtualCamera> service;
};

TEST_F(VirtualCameraTest, GetCameraIsTheRootsChildAtTheTypesIndex) {
    EXPECT_EQ(service->GetCamera(CameraType::Game_PuzzleDefault)->name(), "Game_PuzzleDefault");
    EXPECT_EQ(service->GetCamera(CameraType::UI_Furniture)->name(), "UI_Furniture");
    EXPECT_EQ(service->GetCamera(CameraType::Null), nullptr);
    // The ten presets have indexes 0 to 9, so 10 is the first value past the end.
    EXPECT_EQ(service->GetCamera(static_cast<CameraType>(10)), nullptr);
}

TEST_F(VirtualCameraTest, ASwitchSetsTheBlendTimeAndMakesThePresetLive) {
    EXPECT_EQ(brain->liveCamera(), preset(CameraType::Idle_MainDefault));
    change(CameraType::Game_PuzzleDefault, 0.7f);
    // Read before any frame runs: the time is written while the event is being published.
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 0.7f);
    frame();
    EXPECT_EQ(brain->liveCamera(), preset(CameraType::Game_PuzzleDefault));
    // One frame of 1/60 s is far less than the 0.7 s blend.
    EXPECT_TRUE(brain->isBlending());
}

TEST_F(VirtualCameraTest, NullChangesNothing) {
    change(CameraType::Game_FurDefault, 0.4f);
    frame();
    // The stamp is taken after the change has settled, so an equal value later shows that Null did
    // not activate this preset again.
    const std::uint64_t stamp = preset(CameraType::Game_FurDefault)->activationStamp();
    change(CameraType::Null, 3.0f);
    frame();
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 0.4f);
    EXPECT_EQ(brain->liveCamera(), preset(CameraType::Game_FurDefault));
    EXPECT_EQ(preset(CameraType::Game_FurDefault)->activationStamp(), stamp);
}

TEST_F(VirtualCameraTest, TheLiveTypeIsTriggeredAgainWithItsNewBlendTime) {
    change(CameraType::Game_FocusWomanDefault, 0.5f);
    frame();
    // The live camera is the same before and after the second change, so only a higher stamp can
    // show that the preset was triggered again.
    const std::uint64_t first = preset(CameraType::Game_FocusWomanDefault)->activationStamp();
    change(CameraType::Game_FocusWomanDefault, 0.0f);
    EXPECT_FLOAT_EQ(brain->defaultBlendTime, 0.0f);
    frame();
    EXPECT_GT(preset(CameraType::Game_FocusWomanDefault)->activationStamp(), first);
    EXPECT_EQ(brain->liveCamera(), preset(CameraType::Game_FocusWomanDefault));
    EXPECT_TRUE(service->GetCamera(CameraType::Game_FocusWomanDefault)->activeSelf());
}

TEST_F(VirtualCameraTest, LookInputIsTheFingersMovementOverAThousand) {
    int previousCalls = 0;
    // A reader installed before the service keeps hearing requests.
    Scene other;
    EventBus otherBus;
    GameObject& root = other.createObject("root");
    other.createObject("cam", &root.transform()).addComponent<VirtualCamera>();
    auto& otherBrain = other.createObject("main").addComponent<CameraBrain>();
    // Answers 5 so that its result can be told apart from the service's own: the earlier reader is
    // still called, but its answer is dropped.
    otherBrain.inputAxis = [&previousCalls](std::string_view) {
        ++previousCalls;
        return 5.0f;
    };
    Module_VirtualCamera chained(otherBus, finger, root.transform(), otherBrain);
    chained.Initialize();
    EXPECT_FLOAT_EQ(otherBrain.inputAxis("Mouse X"), 0.0f);  // no finger: ours says 0
    EXPECT_EQ(previousCalls, 1);
    chained.Dispose();

    EXPECT_FLOAT_EQ(brain->inputAxis("Mouse X"), 0.0f);
    finger.press({100, 200});
    frame();
    EXPECT_FLOAT_EQ(brain->inputAxis("Mouse X"), 0.0f);  // the first touching frame has moved nowhere yet
    // From (100, 200) to (130, 180) is 30 across and -20 up, giving 0.03 and -0.02 once divided by
    // a thousand.
    finger.moveTo({130, 180});
    frame();
    EXPECT_FLOAT_EQ(brain->inputAxis("Mouse X"), 0.03f);
    EXPECT_FLOAT_EQ(brain->inputAxis("Mouse Y"), -0.02f);
    EXPECT_FLOAT_EQ(brain->inputAxis("Mouse ScrollWheel"), 0.0f);
    frame();  // held still
    EXPECT_FLOAT_EQ(brain->inputAxis("Mouse X"), 0.0f);
    finger.release();
    frame();
    // The axis depends only on the finger and the service's tick, so the brain's update is left
    // out here.
    finger.refresh();
    service->Tick();
    EXPECT_FLOAT_EQ(brain->inputAxis("Mouse Y"), 0.0f);
}

TEST(VirtualCameraInGame, ACameraChangeMovesTheMainCameraToThePreset) {
    testing::GameHarness h;
    h.start();
    ASSERT_TRUE(h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene"));
    MainSceneServices& main = *h.game->mainScene();
    Transform& camera = main.stage.mainCamera->transform();
    const Transform& idle = main.stage.virtualCameras->child(0);
    EXPECT_NEAR(glm::length(camera.position() - idle.position()), 0.0f, 1e-4f);

    // A blend time of 0 is a cut, so a single frame is enough to arrive.
    h.engine.bus().publish(Event_CameraChange{CameraType::Game_FocusWomanDefault, 0.0f});
    h.frames(1);
    const Transform& focus = main.stage.virtualCameras->child(2);
    EXPECT_NEAR(glm::length(camera.position() - focus.position()), 0.0f, 1e-4f);

    // A blended change is on its way after a quarter of its time, and there at the end.
    h.engine.bus().publish(Event_CameraChange{CameraType::UI_Furniture, 0.5f});
    // 0.125 s is a quarter of the 0.5 s blend. An even movement would leave 0.75 of the way; the
    // wide limits below also admit an eased one, and rule out both a jump and a standstill.
    h.advance(0.125);
    const Transform& furniture = main.stage.virtualCameras->child(9);
    const float total = glm::length(furniture.position() - focus.position());
    const float left = glm::length(furniture.position() - camera.position());
    EXPECT_GT(left, 0.05f * total);
    EXPECT_LT(left, 0.98f * total);
    // That makes 0.625 s in all, past the end of the blend.
    h.advance(0.5);
    EXPECT_NEAR(glm::length(camera.position() - furniture.position()), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace atelier
