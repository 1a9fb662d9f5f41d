/*
 * Keeps a row of buttons in step with a number of choices by copying its first child, which stays
 * in the row as the template.
 */
#include "screens/ChoiceRow.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace atelier {

Image* ChoiceFrameOf(Transform& button) {
    Transform* frame = button.find("Frame");
    return frame ? frame->gameObject().getComponent<Image>() : nullptr;
}

Routine TrimChoiceRow(Scene& scene, Ref<RectTransform> row) {
    while (row && row->transform().childCount() > 1) {
        // Child 1 is taken each time because the others move up once it has left; the wait for the
        // next frame lets that happen.
        scene.destroy(row->transform().child(1).gameObject());
        co_await nextFrame();
    }
}

void FillChoiceRow(Scene& scene, Transform& row, int count) {
    if (row.childCount() == 0) return;
    GameObject& templateButton = row.child(0).gameObject();
    // A step without choices shows an empty row rather than a button that stands for nothing.
    templateButton.setActive(count > 0);
    // Starts at 1 because the template is the first button: a count of 3 adds two copies. Children
    // already beyond the template are not counted, so the row must be trimmed beforehand.
    for (int i = 1; i < count; ++i)
        scene.instantiate(templateButton, &row, false).transform().setLocalScale(Vector3(1.0f));
}

}  // namespace atelier
