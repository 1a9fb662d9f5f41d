/*
 * Turns a level's step string into built steps. Analyze splits the string, fills the facade's code
 * list and asks for the first step's room; PreStart and Create then work from the steps it stored,
 * so it has to run first for each level. Create finds the current step's row by its code and
 * passes a context to the construction for that kind. The facade's target and need lists hold one
 * step's values at a time, refilled by ReadStepParameters.
 */
#include "level/LevelCreate.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/LevelFacade.h"
#include "level/Module_Controller.h"
#include "level/StepTable.h"
#include "level/config/StepStr.h"
#include "platform/core/event_bus.h"
#include "platform/scene/scene.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/ResourceEvents.h"
#include "shared/events/StepEvents.h"

namespace atelier {

namespace {

// Keeps empty parts: "a,,b" gives three parts, and an empty text gives one empty part rather than
// none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

// The step on the model whose stage a level opening at a table on a step this build cannot make yet is set
// for.
constexpr PlayProcessStates kNotReadyStage = PlayProcessStates::Cut;

// The code of a step ("4" of "4+1+1_2_3"), or none.
std::optional<int> codeOf(const std::string& step) {
    // Without a '+' the whole text is taken as the code, so "4" and "4+1" both give 4.
    return ParsePlainInt(step.substr(0, step.find('+')));
}

}  // namespace

LevelCreate::LevelCreate(const Services& services, LevelFacade& levelFacade, ModelFacade& modelFacade,
                         Ref<RoomFacade> roomFacade, Module_Controller& controller,
                         const StepConstructions& constructions, Ref<Transform> controlObjs)
    : _services(services),
      _levelFacade(levelFacade),
      _modelFacade(modelFacade),
      _roomFacade(std::move(roomFacade)),
      _controller(controller),
      _constructions(constructions),
      _controlObjs(std::move(controlObjs)) {}

// The analyse event has to arrive before the pre-model one; otherwise PreStart reads the steps of
// the level analysed before, or finds none.
void LevelCreate::Initialize() {
    _services.bus.subscribe<Event_Res_CreatePreModelEnter>([this](const Event_Res_CreatePreModelEnter&) {
        PreStart();
    }) | addTo(_subscriptions);
    _services.bus.subscribe<Event_AnalyseLevel>([this](const Event_AnalyseLevel&) { Analyze(); }) |
        addTo(_subscriptions);
}

void LevelCreate::Dispose() {
    _subscriptions.clear();
}

void LevelCreate::Analyze() {
    // For example, "4+1+1_2_3,7" gives two steps, AllStep 2 and the codes 4 and 7.
    _steps = split(_levelFacade.NowLevelConfig().StepStr, ',');
    _levelFacade.AllStep = static_cast<int>(_steps.size());
    std::vector<int>& codes = _levelFacade.StepIndexes();
    codes.clear();
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const std::optional<int> code = codeOf(_steps[i]);
        if (!code)
            spdlog::error("LevelCreate: step {} \"{}\" of {} has no code; it will build nothing", i + 1,
                          _steps[i], LevelName());
        // A step without a code is entered as 0 instead of being left out, so the code list and
        // _steps keep the same positions.
        codes.push_back(code.value_or(0));
    }
    // Steps count from 1; at 0 Create does nothing until the step is moved on.
    _levelFacade.SetNowStep(0);
    // A first step without a code gets no room. Any other number is passed on, whether or not the
    // table knows it.
    if (codes.empty() || codes.front() == 0) return;
    if (RoomFacade* rooms = _roomFacade.get())
        rooms->CreateRoom(codes.front());
    else
        spdlog::error("LevelCreate: the stage has no RoomFacade; {} gets no room", LevelName());
}

const StepRow* LevelCreate::FirstStageRow() const {
    const StepRow* first = StepTable::FirstOf(_levelFacade.StepIndexes());
    if (!first || first->worksOnModel || _constructions.Of(first->kind)) return first;
    return &StepTable::Of(kNotReadyStage);
}

void LevelCreate::PreStart() {
    if (_steps.empty()) return;
    const std::string& first = _steps.front();
    const StepRow* row = StepTable::ByCode(codeOf(first).value_or(0));
    // The fur steps read theirs as the model comes in; their facades put the fur on her.
    if (row && row->parameters == StepParameters::AtPreStart) ReadStepParameters(first);
}

void LevelCreate::ReadStepParameters(const std::string& step) {
    std::vector<int>& targets = _levelFacade.TargetIndexes();
    std::vector<int>& needs = _levelFacade.NeedIndexes();
    // Cleared before parsing, so a step that fails to parse leaves both lists empty instead of
    // showing the previous step's values.
    targets.clear();
    needs.clear();
    const StepStrParse parsed = ParseStepStr(step);
    // The text was already split at commas, so exactly one parsed step is expected; anything else
    // is logged and its values are not used.
    if (!parsed.ok() || parsed.steps.size() != 1) {
        spdlog::error("LevelCreate: step \"{}\" of {}: {}; it has no targets or needs", step, LevelName(),
                      parsed.ok() ? "not a single step" : parsed.error);
        return;
    }
    targets = parsed.steps.front().targets;
    needs = parsed.steps.front().needs;
}

void LevelCreate::Create() {
    const int nowStep = _levelFacade.NowStep();
    // Zero is the state Analyze leaves behind, so this is a quiet return and not an error.
    if (nowStep <= 0) return;
    if (static_cast<std::size_t>(nowStep) > _steps.size()) {
        spdlog::error("LevelCreate: there is no step {} in {} ({} in all); nothing is built", nowStep,
                      LevelName(), _steps.size());
        return;
    }
    // The two checks above keep the number within 1 to the step count: step 1 reads entry 0.
    const std::string& step = _steps[static_cast<std::size_t>(nowStep - 1)];
    const int code = codeOf(step).value_or(0);
    const StepRow* row = StepTable::ByCode(code);
    if (!row) {
        spdlog::error(
            "LevelCreate: step {} \"{}\" of {} has code {}, which is no step (codes {}); nothing is built",
            nowStep, step, LevelName(), code, StepTable::CodeRange());
        return;
    }
    // Must come before Build, so that the construction finds this step's targets and needs in the
    // facade.
    if (row->parameters == StepParameters::WhenBuilt) ReadStepParameters(step);
    IStepConstruction* construction = _constructions.Of(row->kind);
    if (!construction) {
        spdlog::error(
            "LevelCreate: step {} \"{}\" of {} has code {} ({}), which this build cannot make yet; "
            "nothing is built and no step starts",
            nowStep, step, LevelName(), code, enumName(row->kind));
        ShowNotReadyStep();
        return;
    }
    const std::string levelName = LevelName();
    // The context is a temporary that ends with this statement, so a construction has to copy
    // whatever it needs later.
    construction->Build(
        StepBuildContext{step, levelName, _modelFacade, _services.scene, _controlObjs.get(), _controller});
}

void LevelCreate::ShowNotReadyStep() {
    // The model stays in sight (a cutting step may have hidden her) and the playing screen says the step is
    // still being made; the player skips it with the next button, and the level goes on from there.
    if (ModelView* view = _modelFacade.View(0)) view->gameObject().setActive(true);
    // Both events go out even when there is no model view to show.
    _services.bus.publish(Event_ChangeTitle{kStepNotReadyTitle});
    _services.bus.publish(Event_StepNotReady{});
}

std::string LevelCreate::LevelName() const {
    // VIP and regular levels are numbered separately, so the text says which kind is meant.
    if (_levelFacade.m_IsVipLevel()) return fmt::format("VIP level {}", _levelFacade.VipLevel());
    return fmt::format("level {}", _levelFacade.LevelReal());
}

}  // namespace atelier
