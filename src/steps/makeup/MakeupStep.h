#pragma once
#include "steps/StepKind.h"
#include "steps/makeup/MakeupChoiceRow.h"
#include "steps/makeup/PlayProcessState_MakeupSettings.h"

namespace atelier {

// The makeup step: its state, its construction (the model in slot 0 shows, the tools go), its row of
// accessories, and the bot, which taps one of them at random.
class MakeupStep : public StepKind {
  public:
    explicit MakeupStep(const PlayProcessState_MakeupSettings& settings) : _settings(settings) {}

    PlayProcessStates Kind() const override;
    std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices& services) const override;
    std::unique_ptr<IStepConstruction> MakeConstruction(const StepServices& services) const override;
    const IChoiceRowPresenter* ChoiceRow() const override { return &_choiceRow; }
    const IStepBot* Bot() const override;

  private:
    const PlayProcessState_MakeupSettings& _settings;
    MakeupChoiceRow _choiceRow;
};

}  // namespace atelier
