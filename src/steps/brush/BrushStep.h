#pragma once
#include <memory>

#include "steps/StepKind.h"
#include "steps/brush/BrushChoiceRow.h"
#include "steps/brush/BrushFacade.h"
#include "steps/brush/PlayProcessState_BrushSettings.h"

namespace atelier {

// The printing step: its state, its construction (a printable copy of the garment's first piece on its own
// layer, the roller in the tool holder), its row of patterns, and the bot, which picks a pattern and rolls
// the garment until it is printed.
class BrushStep : public StepKind {
  public:
    explicit BrushStep(const PlayProcessState_BrushSettings& settings);
    ~BrushStep() override;

    PlayProcessStates Kind() const override { return PlayProcessStates::Brush; }
    std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices& services) const override;
    std::unique_ptr<IStepConstruction> MakeConstruction(const StepServices& services) const override;
    const IChoiceRowPresenter* ChoiceRow() const override { return &_choiceRow; }
    const IStepBot* Bot() const override;

  private:
    const PlayProcessState_BrushSettings& _settings;
    BrushChoiceRow _choiceRow;
    // One per run: the play scene's states, construction and the bot share it.
    std::shared_ptr<BrushFacade> _facade;
    std::unique_ptr<IStepBot> _bot;
};

}  // namespace atelier
