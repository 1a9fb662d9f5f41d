/*
 * Connects the makeup step to the level: a factory for its state, a construction that switches the
 * controller to that state, and a bot that plays it by tapping choice buttons. The three are
 * independent objects that share only the state kind.
 */
#include "steps/makeup/MakeupStep.h"

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/LevelFacade.h"
#include "level/Module_Controller.h"
#include "platform/scene/scene.h"
#include "steps/makeup/PlayProcessState_Makeup.h"

namespace atelier {
namespace {

class MakeupConstruction : public IStepConstruction {
  public:
    void Build(const StepBuildContext& context) override {
        ShowModelAndClearTools(context, "makeup");
        // Comes after the helper, so the state is entered on the scene the helper leaves.
        context.controller.ChangeState(PlayProcessStates::Makeup);
    }
};

class MakeupBot : public IStepBot {
  public:
    bool Play(IStepBotHand& hand) const override {
        const LevelFacade& level = hand.Level();
        // Returning false before step 1 or in another state means no tap is made.
        if (level.NowStep() < 1 || level.NowPlayProcessState != PlayProcessStates::Makeup) return false;
        return hand.TapOneOf("ChooseButton", hand.TapPoints("ChooseButton"));
    }
};

}  // namespace

PlayProcessStates MakeupStep::Kind() const {
    return PlayProcessStates::Makeup;
}

std::unique_ptr<IPlayProcessStateKindFactory> MakeupStep::MakeFactory(const StepServices& s) const {
    // The services are copied into the lambda, but the settings are captured by reference, so this
    // MakeupStep must outlive the factory and the states that use them.
    return MakeStateFactory([s, &settings = _settings] {
        return std::make_unique<PlayProcessState_Makeup>(
            PlayProcessState_Makeup::Services{s.bus, s.scene, s.resources, s.tweens}, settings, s.levelFacade,
            s.modelFacade, s.dataInGame, s.effect);
    });
}

std::unique_ptr<IStepConstruction> MakeupStep::MakeConstruction(const StepServices&) const {
    return std::make_unique<MakeupConstruction>();
}

const IStepBot* MakeupStep::Bot() const {
    // The bot has no data, so one static instance serves all callers; they must not delete it.
    static const MakeupBot bot;
    return &bot;
}

}  // namespace atelier
