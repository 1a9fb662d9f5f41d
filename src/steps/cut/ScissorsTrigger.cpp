#include "steps/cut/ScissorsTrigger.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace atelier {

namespace {
// Half a dash, and the little the posed cloth strays from the blade's path.
constexpr float kDashReach = 0.03f;
}

void ScissorsTrigger::onUpdate() {
    const Vector3 blade = transform().position();
    const float reach = radius + kDashReach;
    for (const auto& group : watched) {
        Transform* lines = group.get();
        if (!lines) continue;
        for (std::size_t i = 0; i < lines->childCount(); ++i) {
            GameObject& dash = lines->child(i).gameObject();
            if (dash.layer() != LineLayer || dash.isDestroyed()) continue;
            if (glm::distance(dash.transform().position(), blade) <= reach) dash.scene().destroy(dash);
        }
    }
}

}  // namespace atelier
