#pragma once
#include <array>
#include <memory>
#include <string>

#include "level/PlayProcessStates.h"

namespace atelier {

class ModelFacade;
class Module_Controller;
class Scene;
class Transform;

// What level construction hands a step kind's construction when the stage director asks for the step.
struct StepBuildContext {
    const std::string& step;       // the step as written ("4+1+1_2_3")
    const std::string& levelName;  // "level 7" or "VIP level 2", for the log
    ModelFacade& modelFacade;
    Scene& scene;
    Transform* controlObjs;         // the holder of the hand-held tools, in front of the camera; may be none
    Module_Controller& controller;  // the step machine, which the construction starts the step on
};

// The set-up the steps played on the model share: the model in slot 0 shows (a cutting step may have hidden
// her) and the tools of the step before leave the holder. `stepName` is for the log.
void ShowModelAndClearTools(const StepBuildContext& context, const char* stepName);

// How a step kind is set up on the stage and started: its branch of level construction.
class IStepConstruction {
  public:
    virtual ~IStepConstruction() = default;
    virtual void Build(const StepBuildContext& context) = 0;
};

// The constructions of the step kinds that have one, by kind.
class StepConstructions {
  public:
    void Add(PlayProcessStates kind, std::unique_ptr<IStepConstruction> construction) {
        const auto index = static_cast<std::size_t>(kind);
        if (index < _constructions.size()) _constructions[index] = std::move(construction);
    }
    // The construction of a kind, or none (a kind this build cannot make yet).
    IStepConstruction* Of(PlayProcessStates kind) const {
        const auto index = static_cast<std::size_t>(kind);
        return index < _constructions.size() ? _constructions[index].get() : nullptr;
    }

  private:
    std::array<std::unique_ptr<IStepConstruction>, kPlayProcessStateCount> _constructions;
};

}  // namespace atelier
