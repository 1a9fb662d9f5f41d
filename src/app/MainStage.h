#pragma once
#include "level/RoomFacade.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"

namespace atelier {

class Resources;

// The play scene's stage and the objects the services are given by name.
struct MainStage {
    static constexpr const char* kCharactersPoint = "CharactersPoint";
    static constexpr const char* kControlObjs = "ControlObjs";
    static constexpr const char* kMainObjs = "MainObjs";
    static constexpr const char* kTempCamera = "TempCamera";
    static constexpr const char* kTempParent = "TempParent";
    static constexpr const char* kTempCameraParent = "TempCameraParent";
    static constexpr const char* kVirtualCameras = "VirtualCameras";
    static constexpr const char* kModelParent = "ModelParent";
    static constexpr const char* kEffects = "Effects";
    static constexpr const char* kMainLight = "Directional Light";
    static constexpr const char* kMainCamera = "Main Camera";
    static constexpr const char* kScreenshotCamera = "ScreenshotCamera";
    static constexpr const char* kRoomFacade = "RoomFacade";
    static constexpr const char* kIdleRoom = "IdleRoom";
    static constexpr const char* kGameRoom = "GameRoom";

    Ref<Transform> modelParent;       // moved between the idle and the play height
    Ref<Transform> charactersPoint;   // where characters are assembled (under the model parent)
    Ref<Transform> controlObjs;       // the hand-held tools; at the world origin, unturned
    Ref<Transform> mainObjs;          // room-bound step views
    Ref<Transform> tempParent;        // neutral parent while a pivot is reset
    Ref<Transform> tempCameraParent;  // pivot of the camera's moves; at the world origin, unturned
    Ref<VirtualCamera> tempCamera;    // the spare virtual camera of the cutting moves (starts inactive)
    Ref<Transform> virtualCameras;    // the ten presets, in CameraType order
    Ref<Transform> effects;           // parent of effects that belong to no character
    Ref<Light> mainLight;
    Ref<Camera> mainCamera;
    Ref<CameraBrain> brain;
    Ref<Camera> screenshotCamera;  // the outfit photo's camera (inactive between photos)
    Ref<RoomFacade> roomFacade;
};

// Builds the stage into the scene: the shop at the idle height (100) with the model's place, the game room
// anchor at the origin, the cameras, the light and the named holders. The live camera is Idle_MainDefault.
MainStage BuildMainStage(Scene& scene, Resources& resources);

}  // namespace atelier
