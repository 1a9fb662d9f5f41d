#pragma once
#include <memory>

#include "steps/StepKind.h"
#include "steps/paint/PaintChoiceRow.h"
#include "steps/paint/PaintFacade.h"
#include "steps/paint/PlayProcessState_PaintSettings.h"

namespace atelier {

// The spray-painting step: its state, its construction (the garment's first piece made paintable on the
// cloth layer, the can in the tool holder), its row of colours, and the bot, which picks a colour and sweeps
// the can over the garment until it is painted.
class PaintStep : public StepKind {
  public:
    explicit PaintStep(const PlayProcessState_PaintSettings& settings);
    ~PaintStep() override;

    PlayProcessStates Kind() const override { return PlayProcessStates::Paint; }
    std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices& services) const override;
    std::unique_ptr<IStepConstruction> MakeConstruction(const StepServices& services) const override;
    const IChoiceRowPresenter* ChoiceRow() const override { return &_choiceRow; }
    const IStepBot* Bot() const override;

  private:
    const PlayProcessState_PaintSettings& _settings;
    PaintChoiceRow _choiceRow;
    // One per run: the play scene's states, construction and the bot share it.
    std::shared_ptr<PaintFacade> _facade;
    std::unique_ptr<IStepBot> _bot;
};

}  // namespace atelier
