/*
 * Takes a single picture with a camera that is switched on just for the render. CaptureCamera asks
 * M_GetCameraPlace for a position chosen by the level's last step, renders into a temporary target
 * and copies the pixels out before that target is dropped. The camera stays at the chosen place
 * afterwards.
 */
#include "feedback/Module_Screenshot.h"

#include <algorithm>

#include "level/StepTable.h"
#include "platform/render/render_texture.h"
#include "platform/scene/game_object.h"

namespace atelier {

namespace {

// Depth buffer setting of the photo's render target.
constexpr int kPhotoDepth = 3;

}  // namespace

Module_Screenshot::CameraPlace Module_Screenshot::M_GetFurCameraPlace(int furIndex) {
    switch (furIndex) {
        case 1:
            return {{0.0f, 101.19f, -0.5f}, {0, 0, 0}};
        case 2:
            return {{0.03f, 101.07f, 0.78f}, {0, 180, 0}};
        case 3:
            // Shares x, z and turn with place 4; only the height differs, 101.197 against 100.514.
            return {{0.607f, 101.197f, -0.252f}, {0, -70.616f, 0}};
        case 4:
            return {{0.607f, 100.514f, -0.252f}, {0, -70.616f, 0}};
        case 5:
            return {{0.0f, 101.3f, -0.8f}, {0, 0, 0}};
        case 6:
            return {{-0.6f, 100.75f, 0.049f}, {0, 90, 0}};
        case 7:
            return {{0.0f, 101.022f, -0.527f}, {0, 0, 0}};
        default:
            return {};
    }
}

Module_Screenshot::CameraPlace Module_Screenshot::M_GetCameraPlace(const std::vector<int>& stepIndexes,
                                                                   const std::vector<int>& targetIndexes) {
    // A level without steps has no last step: the origin, as for any unknown code.
    if (stepIndexes.empty()) return {};
    const StepRow* last = StepTable::LastOf(stepIndexes);
    // A last code with no row in the table is handled like a step without a photo.
    switch (last ? last->photo : StepPhoto::None) {
        case StepPhoto::DyeNails:
            return {{-1.21f, 1.08f, -0.19f}, {0, 0, 0}};
        case StepPhoto::Fur:
            // Only the first target counts: {3, 5} gives place 3. An empty list becomes 0, which
            // ends at the origin.
            return M_GetFurCameraPlace(targetIndexes.empty() ? 0 : targetIndexes.front());
        case StepPhoto::Model:
            return {{0.03f, 101.13f, -0.98f}, {0, 0, 0}};
        case StepPhoto::None:
            break;
    }
    return {};
}

std::shared_ptr<Texture> Module_Screenshot::CaptureCamera(Camera& camera, int a, int b, int c, int d) {
    const CameraPlace place = M_GetCameraPlace(_levelFacade.StepIndexes(), _levelFacade.TargetIndexes());
    Transform& transform = camera.transform();
    transform.setPosition(place.position);
    transform.setEulerAngles(place.eulerAngles);

    // A size the target cannot have gives a black picture of the asked size rather than an error.
    const int width = std::clamp(a, 1, 8192);
    // Both sides are held to 1 to 8192, so 0 becomes 1 and 10000 becomes 8192.
    const int height = std::clamp(b, 1, 8192);
    camera.gameObject().setActive(true);
    auto target = std::make_shared<RenderTexture>(width, height, kPhotoDepth);
    camera.targetTexture = target;
    _graphics.render(camera);
    // The pixels must be read while the target still exists; the returned picture does not depend
    // on it.
    std::shared_ptr<Texture> picture =
        _graphics.readPixels(*target, RectInt{0, 0, std::max(1, c), std::max(1, d)}, TextureFormat::RGB24);

    // Detaches the target from the camera before this method gives up its own reference.
    camera.targetTexture = nullptr;
    target.reset();
    camera.gameObject().setActive(false);
    return picture;
}

}  // namespace atelier
