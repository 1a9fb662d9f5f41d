/*
 * Walks a UI branch parent first and has each active object's enabled graphics draw into one list.
 * drawUiTree builds a single matrix from world to list units, and Walker combines it with each
 * object's own transform. Alpha and clip go down as arguments, so what one object changes reaches
 * its children but not its siblings.
 */
#include "platform/ui/ui_renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/reference_canvas.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_canvas.h"

namespace atelier {
namespace {

constexpr float kHeldShade = 0.82f;

// All four corners are mapped because the transform may rotate the rect. The result is an upright
// box, so a 100 x 100 rect turned by 45 degrees clips to about 141 x 141.
ClipRect boundsOf(const GraphicContext& context, const RectTransform& rect) {
    const UIRect r = rect.rect();
    const glm::vec2 corners[4] = {context.map(r.min), context.map({r.max().x, r.min.y}), context.map(r.max()),
                                  context.map({r.min.x, r.max().y})};
    ClipRect clip{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec2& c : corners) {
        clip.x0 = std::min(clip.x0, c.x);
        clip.y0 = std::min(clip.y0, c.y);
        clip.x1 = std::max(clip.x1, c.x);
        clip.y1 = std::max(clip.y1, c.y);
    }
    return clip;
}

struct Walker {
    glm::mat4 listFromWorld;
    DrawList& list;

    void visit(const GameObject& object, float parentAlpha, const ClipRect& parentClip) {
        if (!object.activeSelf()) return;
        float alpha = parentAlpha;
        for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
            if (!group->enabled) continue;
            // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
            // parents.
            alpha = (group->ignoreParentGroups ? 1.0f : alpha) * std::clamp(group->alpha, 0.0f, 1.0f);
        }
        ClipRect clip = parentClip;
        if (const auto* rect = object.getComponent<RectTransform>()) {
            GraphicContext context;
            context.toCanvas = listFromWorld * object.transform().localToWorldMatrix();
            context.alpha = alpha;
            context.clip = clip;
            context.list = &list;
            // Narrowed before drawing, so a mask also clips its own object's graphics;
            // intersecting means a nested mask can only shrink the area.
            if (const RectMask* mask = object.getComponent<RectMask>(); mask && mask->enabled)
                clip = clip.intersect(boundsOf(context, *rect));
            context.clip = clip;
            const Button* button = object.getComponent<Button>();
            if (button && button->isHeld() && button->interactable)
                context.tint = {kHeldShade, kHeldShade, kHeldShade, 1.0f};
            // Children are still visited at zero alpha, since a group below that ignores its
            // parents can become visible again.
            if (alpha > 0.0f)
                for (const Graphic* graphic : object.getComponents<Graphic>())
                    if (graphic->enabled) graphic->draw(context, *rect);
        }
        const Transform& transform = object.transform();
        for (std::size_t i = 0; i < transform.childCount(); ++i)
            visit(transform.child(i).gameObject(), alpha, clip);
    }
};

}  // namespace

void drawUiTree(const GameObject& root, const UICanvas& canvas, DrawList& list) {
    // Canvas units to the overlay's units (720 across the screen's width).
    const float toList = canvas.scaleFactor() / canvasUnitPixels(static_cast<int>(canvas.screenSize().x));
    const glm::mat4 scale = glm::scale(glm::mat4(1.0f), glm::vec3(toList, toList, 1.0f));
    Walker walker{scale * canvas.canvasFromWorld(), list};
    // visit checks only activeSelf, so inactive ancestors of the root have to be caught here.
    if (!root.activeInHierarchy()) return;
    walker.visit(root, 1.0f, ClipRect{});
}

}  // namespace atelier
