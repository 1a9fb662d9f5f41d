/*
 * Registers the templates for the cutting timelines and the free scissors. For a garment, the
 * avatar timeline gets the markers, the dashed lines and the start points, while the camera
 * timeline gets the moving scissors and the shot. Both are built from one cached plan, so their
 * durations and times match. The builders run when a template is made, and each hangs its objects
 * under a root holding a director and a parts record.
 */
#include "content/timeline/TimeLineContent.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/camera/virtual_camera.h"
#include "content/ContentArt.h"
#include "content/ContentCatalogue.h"
#include "content/timeline/CutLines.h"
#include "content/timeline/CutTimelinePlan.h"
#include "content/timeline/ScissorsModel.h"
#include "content/timeline/TimeLineParts.h"
#include "platform/render/mesh_builders.h"
#include "platform/resources/content_registry.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace atelier::content {
namespace {

constexpr float kDashPitch = 0.03f;  // a dash every 3 cm of line
const Vector3 kDashSize{0.004f, 0.005f, 0.017f};

// One plan per garment (the geometry is the same for every loader), so the two timelines agree.
const CutTimelinePlan& planOf(Resources& resources, int number) {
    // Whichever of the two timelines is built first computes the plan, and later calls reuse it
    // for the life of the program. The shared pointer keeps the plan in place while the map grows,
    // so returned references stay valid.
    static std::map<int, std::shared_ptr<CutTimelinePlan>> plans;
    auto& plan = plans[number];
    if (!plan) plan = std::make_shared<CutTimelinePlan>(planCut(garmentCutLines(resources, number)));
    return *plan;
}

// The dashes of one line, each lying along the line.
GameObject& lineGroup(Scene& scene, Transform& parent, const CutLine& line, std::size_t index,
                      const std::shared_ptr<Mesh>& dash, const std::shared_ptr<Material>& ink) {
    GameObject& group = scene.createObject("LineGroup_" + std::to_string(index + 1), &parent);
    // Distance from the start of the next stretch to its first dash, which keeps the pitch even
    // across corners. With a 0.05 m stretch and nothing carried, dashes fall at 0 and 0.03, and
    // the next stretch begins with one at 0.01.
    float carried = 0.0f;
    int count = 0;
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const Vector3 a = line.points[i - 1];
        const Vector3 b = line.points[i];
        const float length = glm::distance(a, b);
        float s = carried;
        // A stretch shorter than the carried distance gets no dash and just uses up part of it. A
        // stretch of zero length never enters the loop, so the divisions by length below are
        // sound.
        for (; s < length; s += kDashPitch) {
            GameObject& piece = scene.createObject("Dash_" + std::to_string(++count), &group.transform());
            piece.transform().setLocalPosition(a + (b - a) * (s / length));
            const Vector3 d = (b - a) / length;
            // The dash mesh is longest along z, so a yaw is enough to lay it along a level line.
            piece.transform().setLocalEulerAngles({0.0f, glm::degrees(std::atan2(d.x, d.z)), 0.0f});
            auto& renderer = piece.addComponent<MeshRenderer>(dash, ink);
            renderer.castShadows = false;
            renderer.receiveShadows = false;
        }
        carried = s - length;  // what is left of the pitch runs on into the next stretch
    }
    return group;
}

// This asset has markers but no tracks, and cameraAsset is the reverse, so the signals come from
// the avatar timeline alone.
std::shared_ptr<TimelineAsset> avatarAsset(const CutTimelinePlan& plan) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration = plan.duration;
    asset->markers = plan.markers;
    return asset;
}

std::shared_ptr<TimelineAsset> cameraAsset(const CutTimelinePlan& plan) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration = plan.duration;
    TransformTrack scissors;
    // The track targets are names. They must stay equal to those buildCamera gives the children of
    // its root.
    scissors.target = "Scissors";
    scissors.position = plan.scissorsPosition;
    scissors.rotation = plan.scissorsRotation;
    asset->transformTracks.push_back(std::move(scissors));
    CameraShotTrack shots;
    shots.target = "ShotCamera";
    shots.shots.push_back(plan.shot);
    asset->cameraTracks.push_back(std::move(shots));
    return asset;
}

// A timeline's root: its director with the asset, and the parts record that points at it.
TimeLineParts& timelineRoot(Scene& scene, const std::string& name, std::shared_ptr<TimelineAsset> asset) {
    // The director must exist before the parts record can refer to it. Callers get the parts back
    // and reach the root through them.
    GameObject& root = scene.createObject(name);
    auto& director = root.addComponent<PlayableDirector>();
    director.asset = std::move(asset);
    auto& parts = root.addComponent<TimeLineParts>();
    parts.cutPlayableDirector = Ref<PlayableDirector>(&director);
    return parts;
}

GameObject& buildAvatar(Resources& resources, Scene& scene, const std::string& name, int number) {
    const CutTimelinePlan& plan = planOf(resources, number);
    TimeLineParts& parts = timelineRoot(scene, name, avatarAsset(plan));
    GameObject& root = parts.gameObject();
    parts.startInfo = plan.points;
    GameObject& decorations = scene.createObject("HeadDecorationsPoint", &root.transform());
    parts.headDecorationsPoint = Ref<Transform>(&decorations.transform());
    // One mesh and one material serve all the dashes of the garment.
    auto dash = meshes::box(kDashSize);
    auto ink = unlit(hex(0x3B3550));
    // The plan keeps no line geometry, so the lines are worked out again here.
    const std::vector<CutLine> lines = garmentCutLines(resources, number);
    for (std::size_t k = 0; k < lines.size(); ++k)
        parts.lineGroups.push_back(
            Ref<Transform>(&lineGroup(scene, root.transform(), lines[k], k, dash, ink).transform()));
    return root;
}

GameObject& buildCamera(Resources& resources, Scene& scene, const std::string& name, int number) {
    const CutTimelinePlan& plan = planOf(resources, number);
    TimeLineParts& parts = timelineRoot(scene, name, cameraAsset(plan));
    GameObject& root = parts.gameObject();
    GameObject& scissors = scene.createObject("Scissors", &root.transform());
    // Blade is created ahead of the model because the parts record promises it as the first child
    // of the scissors.
    scene.createObject("Blade", &scissors.transform());
    buildScissorsModel(scene, scissors.transform());
    parts.scissors = Ref<Transform>(&scissors.transform());
    // A garment without cut lines has no scissors keys to sample, and its scissors stay where they
    // were created. Otherwise they stand at the approach pose before the timeline first runs.
    if (!plan.scissorsPosition.empty()) scissors.transform().setLocalPosition(plan.scissorsPosition.sample(0.0));
    GameObject& shot = scene.createObject("ShotCamera", &root.transform());
    auto& camera = shot.addComponent<VirtualCamera>();
    camera.priority = 20;
    camera.fieldOfView = plan.shot.fieldOfView.sample(0.0);
    // The shot camera starts switched off, so its priority of 20 has no effect until it is made
    // active.
    shot.setActive(false);
    return root;
}

}  // namespace

void registerTimeLineContent(ContentRegistry& registry) {
    for (int n = 1; n <= kGarmentCount; ++n) {
        const std::string avatar = "Clothes_TimeLine_Avatar_" + std::to_string(n);
        // Name and number are captured by value because the builder outlives this loop iteration.
        registry.addTemplate(avatar, [avatar, n](Resources& resources, Scene& scene) -> GameObject& {
            return buildAvatar(resources, scene, avatar, n);
        });
        const std::string camera = "Clothes_TimeLine_Camera_" + std::to_string(n);
        registry.addTemplate(camera, [camera, n](Resources& resources, Scene& scene) -> GameObject& {
            return buildCamera(resources, scene, camera, n);
        });
    }
    // The free scissors get a root of their own, with the blade tips at its origin, and no
    // director or parts.
    registry.addTemplate("Scissor_1", [](Resources&, Scene& scene) -> GameObject& {
        GameObject& root = scene.createObject("Scissor_1");
        buildScissorsModel(scene, root.transform());
        return root;
    });
}

}  // namespace atelier::content
