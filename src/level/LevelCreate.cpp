#include "level/LevelCreate.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "level/LevelFacade.h"
#include "level/Module_Controller.h"
#include "level/config/StepCode.h"
#include "level/config/StepStr.h"
#include "platform/audio/audio_service.h"
#include "platform/core/event_bus.h"
#include "platform/render/material.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {

namespace {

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

// The code of a step ("4" of "4+1+1_2_3"), or none.
std::optional<int> codeOf(const std::string& step) {
    return ParsePlainInt(step.substr(0, step.find('+')));
}

// Steps whose targets and needs are read when they are built; the fur steps read theirs at pre-start.
bool readsParametersWhenBuilt(int code) {
    switch (code) {
        case StepCode::Paint:
        case StepCode::Brush:
        case StepCode::Makeup:
        case StepCode::MakeNecklace:
        case StepCode::Puzzle:
        case StepCode::DyeNails:
            return true;
        default:
            return false;
    }
}

}  // namespace

LevelCreate::LevelCreate(const Services& services, LevelFacade& levelFacade, ModelFacade& modelFacade,
                         Ref<RoomFacade> roomFacade, ControllerSource controller, Ref<Transform> controlObjs)
    : _services(services),
      _levelFacade(levelFacade),
      _modelFacade(modelFacade),
      _roomFacade(std::move(roomFacade)),
      _controller(std::move(controller)),
      _controlObjs(std::move(controlObjs)),
      _loader(services.resources) {}

void LevelCreate::Initialize() {
    _services.bus.subscribe<Event_Res_CreatePreModelEnter>([this](const Event_Res_CreatePreModelEnter&) {
        PreStart();
    }) | addTo(_subscriptions);
    _services.bus.subscribe<Event_AnalyseLevel>([this](const Event_AnalyseLevel&) { Analyze(); }) |
        addTo(_subscriptions);
}

void LevelCreate::Dispose() {
    _subscriptions.clear();
    _slideIn.dispose();
    _loader.release();
}

void LevelCreate::Analyze() {
    _steps = split(_levelFacade.NowLevelConfig().StepStr, ',');
    _levelFacade.AllStep = static_cast<int>(_steps.size());
    std::vector<int>& codes = _levelFacade.StepIndexes();
    codes.clear();
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const std::optional<int> code = codeOf(_steps[i]);
        if (!code)
            spdlog::error("LevelCreate: step {} \"{}\" of {} has no code; it will build nothing", i + 1,
                          _steps[i], LevelName());
        codes.push_back(code.value_or(0));
    }
    _nowMaterial.reset();
    _clothBeCut = false;
    _levelFacade.SetNowStep(0);
    if (codes.empty() || codes.front() == 0) return;
    if (RoomFacade* rooms = _roomFacade.get())
        rooms->CreateRoom(codes.front());
    else
        spdlog::error("LevelCreate: the stage has no RoomFacade; {} gets no room", LevelName());
}

void LevelCreate::PreStart() {
    if (_steps.empty()) return;
    const std::string& first = _steps.front();
    const std::optional<int> code = codeOf(first);
    if (code != StepCode::Sticky && code != StepCode::Shave) return;
    ReadStepParameters(first);
    // The gluing and shaving facades take the fur once those steps are built.
    (void)PrepareFur(first);
}

GameObject* LevelCreate::PrepareFur(const std::string& step) {
    const std::vector<int>& targets = _levelFacade.TargetIndexes();
    if (targets.size() < 2) {
        spdlog::error("LevelCreate: the first step \"{}\" of {} names no fur place and kind; no fur is built",
                      step, LevelName());
        return nullptr;
    }
    const std::string name = fmt::format("{}{}", targets[1] == 1 ? "FurStraight_" : "FurCurve_", targets[0]);
    GameObject* fur = _loader.loadTemplate(name);
    if (!fur) {
        spdlog::error(
            "LevelCreate: there is no fur template \"{}\" for the first step \"{}\" of {}; no fur is "
            "built",
            name, step, LevelName());
        return nullptr;
    }
    spdlog::error("LevelCreate: fur \"{}\" of {} needs the fur table to find its bone; no fur is built", name,
                  LevelName());
    return nullptr;
}

void LevelCreate::ReadStepParameters(const std::string& step) {
    std::vector<int>& targets = _levelFacade.TargetIndexes();
    std::vector<int>& needs = _levelFacade.NeedIndexes();
    targets.clear();
    needs.clear();
    const StepStrParse parsed = ParseStepStr(step);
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
    if (nowStep <= 0) return;
    if (static_cast<std::size_t>(nowStep) > _steps.size()) {
        spdlog::error("LevelCreate: there is no step {} in {} ({} in all); nothing is built", nowStep,
                      LevelName(), _steps.size());
        return;
    }
    const std::string& step = _steps[static_cast<std::size_t>(nowStep - 1)];
    const int code = codeOf(step).value_or(0);
    const std::optional<PlayProcessStates> kind = StepKindOfCode(code);
    if (!kind) {
        spdlog::error(
            "LevelCreate: step {} \"{}\" of {} has code {}, which is no step (codes 1 to 11); nothing "
            "is built",
            nowStep, step, LevelName(), code);
        return;
    }
    if (readsParametersWhenBuilt(code)) ReadStepParameters(step);
    switch (code) {
        case StepCode::Makeup:
            CreateMakeup();
            break;
        default:
            spdlog::error(
                "LevelCreate: step {} \"{}\" of {} has code {} ({}), which this build cannot make yet; "
                "nothing is built and no step starts",
                nowStep, step, LevelName(), code, enumName(*kind));
            break;
    }
}

void LevelCreate::CreateMakeup() {
    if (ModelView* view = _modelFacade.View(0))
        view->gameObject().setActive(true);
    else
        spdlog::warn("LevelCreate: {} has no model in slot 0 for its makeup step", LevelName());
    if (Transform* tools = _controlObjs.get()) _services.scene.destroyChildren(*tools);
    if (Module_Controller* controller = _controller ? _controller() : nullptr)
        controller->ChangeState(PlayProcessStates::Makeup);
    else
        spdlog::error("LevelCreate: there is no step machine to start the makeup step of {}", LevelName());
}

void LevelCreate::ToolSlideIn() {
    _slideIn = _services.routines.start(ToolSlideInIE());
}

Routine LevelCreate::ToolSlideInIE() {
    Ref<Transform> tools = _controlObjs;
    if (!tools) co_return;
    Vector3 at = tools->localPosition();
    at.x = kToolSlideInFrom;
    tools->setLocalPosition(at);
    co_await nextFrame();
    if (!tools) co_return;
    (void)_services.audio.play(kToolSlideInSound);
    _services.tweens.start(moveLocalX(*tools, 0.0f, kToolSlideInTime));
    co_await seconds(kToolSlideInLength);
}

std::string LevelCreate::LevelName() const {
    if (_levelFacade.m_IsVipLevel()) return fmt::format("VIP level {}", _levelFacade.VipLevel());
    return fmt::format("level {}", _levelFacade.LevelReal());
}

}  // namespace atelier
