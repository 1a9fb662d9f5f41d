/*
 * Builds the registry of step kinds, handing the tuned kinds their own records out of the play
 * process settings.
 */
#include "app/StepKindsInstaller.h"

#include "steps/brush/BrushStep.h"
#include "steps/cut/CutStep.h"
#include "steps/makeup/MakeupStep.h"
#include "steps/paint/PaintStep.h"
#include "steps/pendant/PendantStep.h"
#include "steps/show/ShowStep.h"
#include "steps/transition/TransitionSteps.h"

namespace atelier {

// The caller owns the returned registry, which takes over each kind as it is added. The start,
// end, changing and show kinds are made without a record.
std::unique_ptr<StepKinds> InstallStepKinds(const GameSettingsInstaller::PlayProcessSettings& settings) {
    auto kinds = std::make_unique<StepKinds>();
    kinds->Add(std::make_unique<StartStep>());
    kinds->Add(std::make_unique<EndStep>());
    kinds->Add(std::make_unique<ChangingStep>());
    kinds->Add(std::make_unique<ShowStep>());
    kinds->Add(std::make_unique<CutStep>(settings.cutSettings));
    kinds->Add(std::make_unique<PendantStep>(settings.pendantSettings));
    kinds->Add(std::make_unique<PaintStep>(settings.paintSettings));
    kinds->Add(std::make_unique<BrushStep>(settings.brushSettings));
    kinds->Add(std::make_unique<MakeupStep>(settings.makeupSettings));
    return kinds;
}

}  // namespace atelier
