#pragma once
#include <memory>

#include "app/settings/GameSettingsInstaller.h"
#include "steps/StepKinds.h"

namespace atelier {

// Every step kind of the game, each made with its settings record. A new step kind is one folder under
// src/steps/ and one line here.
std::unique_ptr<StepKinds> InstallStepKinds(const GameSettingsInstaller::PlayProcessSettings& settings);

}  // namespace atelier
