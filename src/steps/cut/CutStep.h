#pragma once
#include <memory>

#include "steps/StepKind.h"
#include "steps/cut/PlayProcessState_CutSettings.h"

namespace atelier {

class CutTimeLineCreate;

// The cutting step: its state, its construction (the timeline pair of the level's garment is made where
// the model stands, the free scissors come into the tool holder) and the bot, which holds the finger down
// like a player and lets go now and then.
class CutStep : public StepKind {
  public:
    explicit CutStep(const PlayProcessState_CutSettings& settings);
    ~CutStep() override;

    PlayProcessStates Kind() const override;
    std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices& services) const override;
    std::unique_ptr<IStepConstruction> MakeConstruction(const StepServices& services) const override;
    const IStepBot* Bot() const override;

  private:
    // The timeline branch of level construction, shared by the construction and the states.
    CutTimeLineCreate& TimeLineCreate(const StepServices& services) const;

    const PlayProcessState_CutSettings& _settings;
    mutable std::shared_ptr<CutTimeLineCreate> _create;
};

}  // namespace atelier
