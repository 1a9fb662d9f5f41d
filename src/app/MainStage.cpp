#include "app/MainStage.h"

#include <array>

#include "content/ContentArt.h"
#include "content/RoomContent.h"
#include "platform/resources/resources.h"
#include "shared/records/CameraType.h"

namespace atelier {

namespace {

using content::hex;

struct Preset {
    CameraType type;
    Vector3 position;
    Vector3 lookAt;
    float fieldOfView;
};

// The presets, in CameraType order. Idle views frame the shop at height 100; the play views frame the
// model at the origin and the rooms' tables; the furniture view stands in the middle of the shop.
// The shop's view stands back far enough that the start screen's target card fits between the level strip
// and her hair, and her shoes stay above the start button.
const std::array<Preset, 10>& presets() {
    static const std::array<Preset, 10> table = {{
        {CameraType::Idle_MainDefault, {0.0f, 101.3f, -5.38f}, {0.0f, 101.13f, 0.0f}, 40.0f},
        {CameraType::Idle_MainChange, {0.0f, 101.2f, -4.3f}, {0.0f, 101.05f, 0.0f}, 40.0f},
        // Head room above the model for hats and crowns, clear of the playing screen's title.
        {CameraType::Game_FocusWomanDefault, {0.0f, 1.12f, -2.9f}, {0.0f, 1.0f, 0.0f}, 42.0f},
        {CameraType::Game_FocusWomanHold, {0.0f, 1.12f, -1.75f}, {0.0f, 1.02f, 0.0f}, 36.0f},
        {CameraType::Game_MakeNecklaceDefault, {0.0f, 2.2f, -0.75f}, {0.0f, 0.78f, 0.0f}, 55.0f},
        {CameraType::Game_PuzzleDefault, {0.0f, 2.15f, -1.0f}, {0.0f, 0.76f, -0.12f}, 55.0f},
        {CameraType::Game_PuzzleSuccess, {0.0f, 1.75f, -0.6f}, {0.0f, 0.79f, 0.15f}, 45.0f},
        {CameraType::Game_DyeNailsDefault, {-1.21f, 1.17f, -0.58f}, {-1.21f, 1.06f, 0.28f}, 44.0f},
        {CameraType::Game_FurDefault, {0.0f, 1.0f, -1.6f}, {0.0f, 0.9f, 0.2f}, 50.0f},
        {CameraType::UI_Furniture, {0.0f, 101.9f, -2.5f}, {0.0f, 100.9f, 1.2f}, 62.0f},
    }};
    return table;
}

GameObject& root(Scene& scene, const char* name, Vector3 at = {0, 0, 0}) {
    GameObject& object = scene.createObject(name);
    object.transform().setLocalPosition(at);
    return object;
}

}  // namespace

namespace {

constexpr float kIdleHeight = 100.0f;

// Rooms: the shop at the idle height, the level's room at the origin.
void BuildRooms(Scene& scene, MainStage& stage) {
    GameObject& facadeObject = root(scene, MainStage::kRoomFacade);
    auto& facade = facadeObject.addComponent<RoomFacade>();
    GameObject& idle = scene.createObject(MainStage::kIdleRoom, &facadeObject.transform());
    idle.transform().setLocalPosition({0, kIdleHeight, 0});
    GameObject& game = scene.createObject(MainStage::kGameRoom, &facadeObject.transform());
    content::buildShop(scene, idle.transform());
    facade.idleRoom = Ref<Transform>(&idle.transform());
    facade.gameRoom = Ref<Transform>(&game.transform());
    stage.roomFacade = Ref<RoomFacade>(&facade);
}

// The model's place, the named holders the steps use, and the spare camera of the cutting moves.
void BuildHolders(Scene& scene, MainStage& stage) {
    // She is built under CharactersPoint, which rides on the model parent.
    GameObject& modelParent = root(scene, MainStage::kModelParent, {0, kIdleHeight, 0});
    stage.modelParent = Ref<Transform>(&modelParent.transform());
    stage.charactersPoint = Ref<Transform>(
        &scene.createObject(MainStage::kCharactersPoint, &modelParent.transform()).transform());

    stage.controlObjs = Ref<Transform>(&root(scene, MainStage::kControlObjs).transform());
    stage.mainObjs = Ref<Transform>(&root(scene, MainStage::kMainObjs).transform());
    stage.tempParent = Ref<Transform>(&root(scene, MainStage::kTempParent).transform());
    GameObject& tempCameraParent = root(scene, MainStage::kTempCameraParent);
    stage.tempCameraParent = Ref<Transform>(&tempCameraParent.transform());
    GameObject& tempCamera = scene.createObject(MainStage::kTempCamera, &tempCameraParent.transform());
    tempCamera.transform().setPosition(presets()[2].position);
    tempCamera.transform().lookAt(presets()[2].lookAt);
    auto& tempVirtual = tempCamera.addComponent<VirtualCamera>();
    tempVirtual.fieldOfView = presets()[2].fieldOfView;
    tempCamera.setActive(false);
    stage.tempCamera = Ref<VirtualCamera>(&tempVirtual);
    stage.effects = Ref<Transform>(&root(scene, MainStage::kEffects).transform());
}

// The ten presets. Every preset starts active; the idle view is the one activated last, so it is live.
void BuildPresets(Scene& scene, MainStage& stage) {
    GameObject& cameras = root(scene, MainStage::kVirtualCameras);
    stage.virtualCameras = Ref<Transform>(&cameras.transform());
    VirtualCamera* idleCamera = nullptr;
    for (const Preset& preset : presets()) {
        GameObject& object = scene.createObject(std::string(enumName(preset.type)), &cameras.transform());
        object.transform().setPosition(preset.position);
        object.transform().lookAt(preset.lookAt);
        auto& camera = object.addComponent<VirtualCamera>();
        camera.fieldOfView = preset.fieldOfView;
        camera.activate();
        if (preset.type == CameraType::Idle_MainDefault) idleCamera = &camera;
    }
    if (idleCamera) idleCamera->activate();
}

// The real camera, driven by the brain, and the outfit photo's camera, off until a photo is taken.
void BuildCameras(Scene& scene, MainStage& stage) {
    GameObject& mainCamera = root(scene, MainStage::kMainCamera);
    mainCamera.transform().setPosition(presets()[0].position);
    mainCamera.transform().lookAt(presets()[0].lookAt);
    auto& camera = mainCamera.addComponent<Camera>();
    camera.fieldOfView = presets()[0].fieldOfView;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 60.0f;
    camera.backgroundColor = hex(0xFBE3EC);
    auto& brain = mainCamera.addComponent<CameraBrain>();
    brain.defaultBlendTime = 0.5f;
    stage.mainCamera = Ref<Camera>(&camera);
    stage.brain = Ref<CameraBrain>(&brain);

    GameObject& photo = root(scene, MainStage::kScreenshotCamera, {0.03f, 101.13f, -0.98f});
    auto& photoCamera = photo.addComponent<Camera>();
    // Wide enough for the model's head and what she wears on it.
    photoCamera.fieldOfView = 68.0f;
    photoCamera.nearClipPlane = 0.05f;
    photoCamera.farClipPlane = 30.0f;
    photoCamera.backgroundColor = hex(0xFBE3EC);
    photo.setActive(false);
    stage.screenshotCamera = Ref<Camera>(&photoCamera);
}

// The sun: the normal light of the stage, low and warm from the front left.
void BuildSun(Scene& scene, MainStage& stage) {
    GameObject& light = root(scene, MainStage::kMainLight);
    light.transform().setEulerAngles({33.973f, -12.954f, 9.719f});
    auto& sun = light.addComponent<Light>();
    sun.color = hex(0xFFF6EC);
    sun.intensity = 1.05f;
    sun.shadowDistance = 10.0f;
    stage.mainLight = Ref<Light>(&sun);
}

}  // namespace

MainStage BuildMainStage(Scene& scene, Resources& resources) {
    (void)resources;
    MainStage stage;
    BuildRooms(scene, stage);
    BuildHolders(scene, stage);
    BuildPresets(scene, stage);
    BuildCameras(scene, stage);
    BuildSun(scene, stage);
    return stage;
}

}  // namespace atelier
