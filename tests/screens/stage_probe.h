#pragma once
// Where the model and the screens' elements are drawn, measured through the stage's real camera and the
// UI canvas, for tests of what covers what.
#include <limits>
#include <ostream>

#include "character/ModelFacade.h"
#include "components/ModelView.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"
#include "screens_test_support.h"

namespace atelier::testing {

// A rectangle of screen pixels.
struct ScreenRect {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    void add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool empty() const { return min.x > max.x; }
    bool intersects(const ScreenRect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << "[" << r.min.x << "," << r.min.y << " .. " << r.max.x << "," << r.max.y << "]";
}

// Every vertex the renderers under `root` draw, through the stage's main camera.
inline void addRenderers(ScreenRect& rect, Transform* root, const Camera& camera) {
    if (!root) return;
    for (Renderer* renderer : root->gameObject().getComponentsInChildren<Renderer>()) {
        std::shared_ptr<const Mesh> mesh = renderer->drawMesh();
        if (!mesh) continue;
        const glm::mat4 toWorld = renderer->drawMatrix();
        for (const Vector3& p : mesh->positions) {
            const Vector3 screen = camera.worldToScreenPoint(Vector3(toWorld * glm::vec4(p, 1.0f)));
            rect.add({screen.x, screen.y});
        }
    }
}

inline ModelView& LevelModel(GameHarness& h) {
    return *h.game->mainScene()->modelFacade->m_Views[0];
}

// Her head: the face and the hair around it.
inline ScreenRect HeadOnScreen(GameHarness& h) {
    ModelView& view = LevelModel(h);
    const Camera& camera = *Services(h).mainCamera;
    ScreenRect rect;
    addRenderers(rect, view.M_Model->M_FacePoint(), camera);
    addRenderers(rect, view.M_Model->M_HeadDecorationsPoint(), camera);
    return rect;
}

// What she wears (the garment's own pieces).
inline ScreenRect OutfitOnScreen(GameHarness& h) {
    ModelView& view = LevelModel(h);
    ScreenRect rect;
    addRenderers(rect, view.m_ClothPoint.get(), *Services(h).mainCamera);
    return rect;
}

// The named element of an open panel, where it is drawn; empty when it is not shown.
inline ScreenRect ElementOnScreen(GameHarness& h, const char* panel, const char* name) {
    ScreenRect rect;
    UIPanel* open = h.engine.panels().get(panel);
    GameObject* object = open ? open->findObject(name) : nullptr;
    if (!object || !object->activeInHierarchy()) return rect;
    const auto* transform = object->getComponent<RectTransform>();
    glm::vec3 corners[4];
    transform->getWorldCorners(corners);
    for (const glm::vec3& corner : corners) rect.add(h.engine.panels().canvas().worldToScreenPoint(corner));
    return rect;
}

}  // namespace atelier::testing
