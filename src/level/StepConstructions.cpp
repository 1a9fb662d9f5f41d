/*
 * Shows the model in slot 0 and empties the tool holder before a step. A missing model only brings
 * a warning; the tools are cleared all the same.
 */
#include "level/StepConstructions.h"

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "platform/scene/scene.h"

namespace atelier {

void ShowModelAndClearTools(const StepBuildContext& context, const char* stepName) {
    if (ModelView* view = context.modelFacade.View(0))
        view->gameObject().setActive(true);
    else
        spdlog::warn("LevelCreate: {} has no model in slot 0 for its {} step", context.levelName, stepName);
    if (context.controlObjs) context.scene.destroyChildren(*context.controlObjs);
}

}  // namespace atelier
