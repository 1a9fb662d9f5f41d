/*
 * Finds the screen rectangle around a model's face and head decorations by projecting each mesh
 * point through the camera. Both parts grow one shared box, and there is no result when the view
 * is inactive or no point lies in front of the camera.
 */
#include "screens/ModelOnScreen.h"

#include <limits>

#include <glm/common.hpp>

#include "components/ModelView.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace atelier {
namespace {

// Grows `box` by every point the renderers under `root` draw, as the camera sees them.
void addRenderers(ScreenBox& box, bool& any, Transform* root, const Camera& camera) {
    if (!root || !root->gameObject().activeInHierarchy()) return;
    for (Renderer* renderer : root->gameObject().getComponentsInChildren<Renderer>()) {
        std::shared_ptr<const Mesh> mesh = renderer->drawMesh();
        if (!mesh || mesh->positions.empty()) continue;
        const glm::mat4 toWorld = renderer->drawMatrix();
        for (const Vector3& local : mesh->positions) {
            const Vector3 screen = camera.worldToScreenPoint(Vector3(toWorld * glm::vec4(local, 1.0f)));
            if (screen.z <= 0.0f) continue;  // behind the camera
            box.min = glm::min(box.min, glm::vec2(screen));
            box.max = glm::max(box.max, glm::vec2(screen));
            any = true;
        }
    }
}

}  // namespace

std::optional<ScreenBox> HeadOnScreen(ModelView& view, const Camera& camera) {
    ModelPoint* model = view.M_Model.get();
    if (!model || !view.gameObject().activeInHierarchy()) return std::nullopt;
    // Starts inside out, so that the first point sets both corners: (100, 200) makes both equal to
    // it, and (50, 300) then widens the box to (50, 200) and (100, 300).
    ScreenBox box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    bool any = false;
    addRenderers(box, any, model->M_FacePoint(), camera);
    addRenderers(box, any, model->M_HeadDecorationsPoint(), camera);
    // Without a point the box is still inside out and must not reach the caller.
    if (!any) return std::nullopt;
    return box;
}

}  // namespace atelier
