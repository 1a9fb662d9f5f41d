#include "program/preview_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/MainStage.h"
#include "components/ModelPoint.h"
#include "components/ModelView.h"
#include "content/GameContent.h"
#include "platform/headless/headless_display.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "shared/records/CameraType.h"

namespace atelier {

namespace {

constexpr glm::ivec2 kSize{720, 1280};
constexpr float kFieldOfView = 32.0f;
const Color kBackdrop = Color::fromBytes(246, 238, 244);

// The asset's world box, from what its renderers draw.
bool worldBounds(GameObject& object, Vector3& lo, Vector3& hi) {
    bool any = false;
    lo = Vector3(1e9f);
    hi = Vector3(-1e9f);
    for (Renderer* renderer : object.getComponentsInChildren<Renderer>()) {
        auto mesh = renderer->drawMesh();
        if (!mesh || mesh->positions.empty()) continue;
        const glm::mat4 toWorld = renderer->drawMatrix();
        for (const Vector3& p : mesh->positions) {
            const Vector3 w = Vector3(toWorld * glm::vec4(p, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
            any = true;
        }
    }
    return any;
}

// Turn (yaw, pitch) of the named view; false for a name we don't know.
bool viewAngles(const std::string& view, float& yaw, float& pitch) {
    struct View {
        const char* name;
        float yaw, pitch;
    };
    static const View views[] = {{"three-quarter", -30, 12}, {"front", 0, 6},
                                 {"back", 180, 6},           {"left", 90, 6},
                                 {"right", -90, 6},          {"top", 0, 70}};
    for (const View& v : views)
        if (view == v.name) {
            yaw = v.yaw;
            pitch = v.pitch;
            return true;
        }
    return false;
}

// The default view of a room is the stage camera its levels are played with.
std::string roomCamera(const std::string& name) {
    if (name == "Room_1") return "Game_FocusWomanDefault";
    if (name == "Room_2") return "Game_MakeNecklaceDefault";
    if (name == "Room_3") return "Game_PuzzleDefault";
    if (name == "Room_4") return "Game_DyeNailsDefault";
    if (name == "Room_5") return "Game_FurDefault";
    return {};
}

// The character root is shown dressed in the first look of the catalogue, so that the parts can be seen
// together: body, head, hair, a finished garment.
void dressAvatar(Resources& resources, Scene& scene, GameObject& root) {
    auto* view = root.getComponent<ModelView>();
    if (!view) return;
    GameObject* body = resources.instantiate("Female_Model_Old_1", scene, view->m_NudePoint.get());
    if (!body) return;
    auto* point = body->getComponent<ModelPoint>();
    resources.instantiate("Female_Head_1", scene, point->M_FacePoint());
    resources.instantiate("Hair_1", scene, point->M_HeadDecorationsPoint());
    resources.instantiate("Clothes_Finish_1", scene, view->m_ClothPoint.get());
}

// A floor and a soft light: the neutral stage.
void buildNeutralStage(Scene& scene) {
    GameObject& light = scene.createObject("Light");
    light.transform().setEulerAngles({38.0f, -25.0f, 0.0f});
    light.addComponent<Light>().shadowDistance = 12.0f;
}

// The asset: a template as it is, a material on a ball, a mesh with the plain toon look; none when the
// content has no asset of that name.
GameObject* placeAsset(Resources& resources, Scene& scene, const std::string& name) {
    GameObject* asset = nullptr;
    const ContentRegistry& registry = resources.registry();
    if (registry.contains(AssetKind::Template, name)) {
        asset = resources.instantiate(name, scene);
    } else if (registry.contains(AssetKind::Material, name)) {
        asset = &scene.createObject(name);
        asset->addComponent<MeshRenderer>(meshes::sphere(0.5f, 48, 24), resources.loadMaterial(name));
    } else if (registry.contains(AssetKind::Mesh, name)) {
        asset = &scene.createObject(name);
        asset->addComponent<MeshRenderer>(resources.loadMesh(name), std::make_shared<Material>());
    }
    if (asset && name == "Avatar_Root") dressAvatar(resources, scene, *asset);
    return asset;
}

// The view the request names, or the default: a room's stage camera, else three-quarter.
std::string requestedView(const PreviewRequest& request, bool room) {
    std::string view = request.camera;
    if (view.empty()) view = room ? roomCamera(request.name) : "three-quarter";
    if (view.empty()) view = "three-quarter";
    return view;
}

// A named view: the camera turned by (yaw, pitch) round the asset's centre, far enough that the asset fits
// both the height and the narrow width of the portrait view.
void frameAsset(GameObject& asset, Transform& cameraPlace, Camera& camera, float yaw, float pitch) {
    Vector3 lo, hi;
    if (!worldBounds(asset, lo, hi)) lo = hi = Vector3(0);
    const Vector3 centre = (lo + hi) * 0.5f;
    const Vector3 size = glm::max(hi - lo, Vector3(0.05f));
    const float halfV = std::tan(glm::radians(kFieldOfView * 0.5f));
    const float halfH = halfV * static_cast<float>(kSize.x) / static_cast<float>(kSize.y);
    const float across = std::max(size.x, size.z);
    const float tall = pitch > 45.0f ? std::max(size.x, size.z) : size.y;
    const float distance = std::max(tall * 0.5f / halfV, across * 0.5f / halfH) * 1.12f + across * 0.5f;
    const float radius = glm::length(size) * 0.5f;
    const Quaternion turn = eulerToRotation({pitch, yaw, 0});
    // The asset faces -z (towards the game's cameras), so the default view stands at -z.
    cameraPlace.setPosition(centre - turn * Vector3(0, 0, 1) * distance);
    cameraPlace.lookAt(centre);
    camera.nearClipPlane = std::max(0.01f, distance - radius * 3.0f);
}

// A stage preset: the camera stands where it stands on the stage, the asset at the play origin (or in the
// shop for the idle and furniture views). False, with the views listed, for a name that is no camera type.
bool standAtPreset(const std::string& view, Resources& resources, GameObject& asset, Transform& cameraPlace,
                   Camera& camera) {
    CameraType type = CameraType::Null;
    for (int i = 0; i <= static_cast<int>(CameraType::UI_Furniture); ++i)
        if (enumName(static_cast<CameraType>(i)) == view) type = static_cast<CameraType>(i);
    if (type == CameraType::Null) {
        std::fprintf(stderr, "atelier preview: unknown camera '%s' (use a view: ", view.c_str());
        for (const auto& name : previewViews()) std::fprintf(stderr, "%s ", name.c_str());
        std::fprintf(stderr, "or a camera type such as Game_FocusWomanDefault)\n");
        return false;
    }
    Scene stageScene;
    MainStage stage = BuildMainStage(stageScene, resources);
    Transform& preset = stage.virtualCameras->child(static_cast<std::size_t>(type));
    cameraPlace.setPosition(preset.position());
    cameraPlace.setRotation(preset.rotation());
    if (auto* virtualCamera = preset.gameObject().getComponent<VirtualCamera>())
        camera.fieldOfView = virtualCamera->fieldOfView;
    if (preset.position().y > 50.0f) asset.transform().setPosition({0, 100.0f, 0});
    return true;
}

// Draws the scene once and writes it where the request says; the exit status.
int writePreview(Scene& scene, const PreviewRequest& request) {
    HeadlessDisplay display(kSize);
    display.drawFrame(&scene, kBackdrop, DrawList{});
    std::string error;
    if (!writePng(request.screenshotPath, display.readPixels(), &error)) {
        std::fprintf(stderr, "atelier preview: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s -> %s (%s)\n", request.name.c_str(), request.screenshotPath.c_str(),
                display.renderPathName().c_str());
    return 0;
}

}  // namespace

const std::vector<std::string>& previewViews() {
    static const std::vector<std::string> views = {"three-quarter", "front", "back", "left", "right", "top"};
    return views;
}

int runPreviewCommand(const PreviewRequest& request) {
    Resources resources(GameContent());
    Scene scene;
    Screen::setSize(kSize);
    buildNeutralStage(scene);

    GameObject* asset = placeAsset(resources, scene, request.name);
    if (!asset) {
        std::fprintf(stderr,
                     "atelier preview: unknown asset '%s' (no template, material or mesh of that name)\n",
                     request.name.c_str());
        return 1;
    }

    GameObject& cameraObject = scene.createObject("PreviewCamera");
    auto& camera = cameraObject.addComponent<Camera>();
    camera.backgroundColor = kBackdrop;
    camera.fieldOfView = kFieldOfView;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 200.0f;

    const bool room = request.name.rfind("Room_", 0) == 0;
    const std::string view = requestedView(request, room);
    // Characters and their parts face the cameras, as on the stage.
    if (!room) asset->transform().setEulerAngles({0, 180, 0});
    float yaw = 0, pitch = 0;
    if (viewAngles(view, yaw, pitch))
        frameAsset(*asset, cameraObject.transform(), camera, yaw, pitch);
    else if (!standAtPreset(view, resources, *asset, cameraObject.transform(), camera))
        return 1;
    return writePreview(scene, request);
}

}  // namespace atelier
