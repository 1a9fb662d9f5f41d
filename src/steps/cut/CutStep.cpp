#include "steps/cut/CutStep.h"

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/LevelFacade.h"
#include "level/Module_Controller.h"
#include "level/StepTable.h"
#include "platform/scene/scene.h"
#include "steps/ToolHolder.h"
#include "steps/cut/CutTimeLineCreate.h"
#include "steps/cut/PlayProcessState_Cut.h"

namespace atelier {
namespace {

class CutConstruction : public IStepConstruction {
  public:
    CutConstruction(CutTimeLineCreate& create, TweenManager& tweens) : _create(create), _tweens(tweens) {}
    void Build(const StepBuildContext& context) override {
        ShowModelAndClearTools(context, "cutting");
        // The swings turn the holder about the world origin: an earlier step may have slid it aside.
        if (context.controlObjs) PutToolHolderAtRest(_tweens, *context.controlObjs);
        // Without timelines the step still starts: it says so in the log and lets the level go on.
        _create.CreateCutTimeLine(context.controlObjs);
        context.controller.ChangeState(PlayProcessStates::Cut);
    }

  private:
    CutTimeLineCreate& _create;
    TweenManager& _tweens;
};

// The level's current step is a cut and the cutting state has started (before it starts, the state left
// from an earlier step may still read Cut).
bool CutIsCurrent(const LevelFacade& level) {
    const int step = level.NowStep();
    const std::vector<int>& codes = level.StepIndexes();
    if (step < 1 || step > static_cast<int>(codes.size())) return false;
    const StepRow* row = StepTable::ByCode(codes[static_cast<std::size_t>(step - 1)]);
    return row && row->kind == PlayProcessStates::Cut && level.NowPlayProcessState == PlayProcessStates::Cut;
}

// Holds the finger down in the middle of the screen; after a while it lets go for a moment, as players
// do, so that the cut pauses and resumes.
class CutBot : public IStepBot {
  public:
    bool Play(IStepBotHand& hand) const override {
        const LevelFacade& level = hand.Level();
        if (!CutIsCurrent(level)) return false;
        const double now = hand.Now();
        if (hand.Holding()) {
            if (now - _since > _holdFor) {
                hand.LetGo();
                _since = now;
            }
            return true;
        }
        if (now - _since < kRestSeconds) return false;
        hand.Hold(hand.ScreenCentre());
        _since = now;
        _holdFor = hand.Chance(0.5) ? kShortHold : kLongHold;
        return true;
    }

  private:
    static constexpr double kRestSeconds = 0.6;
    static constexpr double kShortHold = 0.9;
    static constexpr double kLongHold = 3.5;
    mutable double _since = -1e9;
    mutable double _holdFor = kLongHold;
};

}  // namespace

CutStep::CutStep(const PlayProcessState_CutSettings& settings) : _settings(settings) {}
CutStep::~CutStep() = default;

PlayProcessStates CutStep::Kind() const {
    return PlayProcessStates::Cut;
}

CutTimeLineCreate& CutStep::TimeLineCreate(const StepServices& s) const {
    if (!_create)
        _create = std::make_shared<CutTimeLineCreate>(
            CutTimeLineCreate::Services{
                TimeLineObjIndex::Services{s.bus, s.routines, s.audio, s.effect, s.layers, _settings},
                s.scene, s.resources},
            s.timeLineFacade, s.levelFacade, s.modelFacade);
    return *_create;
}

std::unique_ptr<IPlayProcessStateKindFactory> CutStep::MakeFactory(const StepServices& s) const {
    CutTimeLineCreate& create = TimeLineCreate(s);
    return MakeStateFactory([s, &create, &settings = _settings] {
        return std::make_unique<PlayProcessState_Cut>(
            PlayProcessState_Cut::Services{s.bus, s.scene, s.routines, s.tweens}, settings, s.timeLineFacade,
            s.levelFacade, s.input, s.dataInGame, s.effect, create,
            PlayProcessState_Cut::Stage{s.brain, s.mainCamera, s.tempCamera, s.controlObjs, s.tempParent,
                                        s.tempCameraParent, s.virtualCameras});
    });
}

std::unique_ptr<IStepConstruction> CutStep::MakeConstruction(const StepServices& s) const {
    return std::make_unique<CutConstruction>(TimeLineCreate(s), s.tweens);
}

const IStepBot* CutStep::Bot() const {
    static const CutBot bot;
    return &bot;
}

}  // namespace atelier
