/*
 * Stops a transform's tweens and resets its visibility and local pose.
 */
#include "steps/ToolHolder.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"

namespace atelier {

void PutToolHolderAtRest(TweenManager& tweens, Transform& holder) {
    // Killed first, so no running tween overwrites the pose set below.
    tweens.killTarget(&holder);
    holder.gameObject().setActive(true);
    holder.setLocalPosition(Vector3(0.0f));
    holder.setLocalRotation(glm::identity<Quaternion>());
    holder.setLocalScale(Vector3(1.0f));
}

}  // namespace atelier
