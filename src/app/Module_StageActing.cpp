/*
 * Plays the stage's side of the game flow: models walking in and out, camera and light changes,
 * the success effect and the hand-over from one level to the next. Bus events and the Step value
 * arrive in Initialize, and most start a timed routine through Run. A finished level goes from
 * NextLevelPart1 through the optional furniture panel and the optional salesman to NextLevelPart2,
 * which brings the next model. The routines find models by slot number: the level's model in 0,
 * the salesman in 2, a leaving one in 1. Routines overlap, so their waits are tuned against each
 * other.
 */
#include "app/Module_StageActing.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "components/ModelView.h"
#include "feedback/Module_Effect.h"
#include "feedback/Module_Light.h"
#include "level/LevelCreate.h"
#include "level/LevelFacade.h"
#include "level/LevelManager.h"
#include "level/Module_Controller.h"
#include "level/StepTable.h"
#include "meta/Module_SpecialEvent.h"
#include "platform/core/event_bus.h"
#include "platform/particles/particle_system.h"
#include "platform/random/random_source.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/time/timer_scheduler.h"
#include "platform/tween/transform_tweens.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"
#include "shared/events/ResourceEvents.h"
#include "shared/settings/GameMainSettings.h"

namespace atelier {
namespace {

void IdentityPose(Transform& t) {
    t.setLocalPosition({0, 0, 0});
    t.setLocalRotation(Quaternion(1, 0, 0, 0));
    t.setLocalScale({1, 1, 1});
}

void SetLocalX(Transform& t, float x) {
    Vector3 p = t.localPosition();
    p.x = x;
    t.setLocalPosition(p);
}

}  // namespace

Module_StageActing::Module_StageActing(const Services& services, LevelManager& levelManager,
                                       LevelCreate& levelCreate, ModelFacade& modelFacade,
                                       Module_DataInGame& dataInGame, Module_Controller& controller,
                                       Module_Effect& effect, const GameMainSettings& gameMainSettings,
                                       Module_Light& light, LevelFacade& levelFacade,
                                       const Module_SpecialEvent& specialEvent, Ref<Transform> modelParent)
    : _services(services),
      _levelManager(levelManager),
      _levelCreate(levelCreate),
      _modelFacade(modelFacade),
      _dataInGame(dataInGame),
      _controller(controller),
      _effect(effect),
      _gameMainSettings(gameMainSettings),
      _light(light),
      _levelFacade(levelFacade),
      _specialEvent(specialEvent),
      m_modelParent(std::move(modelParent)),
      _resourceLoader(services.resources),
      _running(services.routines),
      _timers(services.timers) {}

Module_StageActing::~Module_StageActing() = default;

// The fixed look of the salesman. The target 2 has to agree with the slot that OnSalesmanEnter
// walks in and OnSalesmanOut gives up.
ModelIndex Module_StageActing::SalesmanModelIndex() {
    ModelIndex index;
    index.m_ClothIndex = 3005;
    index.m_BodySkinIndex = 2;
    index.m_FaceSkinIndex = 2;
    index.m_HairIndex = 4;
    index.m_EyesIndex = 2;
    index.m_Target = 2;
    return index;
}

void Module_StageActing::Initialize() {
    EventBus& bus = _services.bus;
    bus.subscribe<Event_GameStateChange>([this](const Event_GameStateChange& message) {
        OnGameStateChange(message._GameStateChange);
    }) | addTo(_subscriptions);
    // The current value comes at once: the stage starts in Changing with the idle camera.
    _dataInGame.Step.subscribe([this](const int& step) { Run(StepChangeIE(step)); }) | addTo(_subscriptions);
    bus.subscribe<Event_RemoveVip>([this](const Event_RemoveVip&) { Run(RemoveVipIE()); }) |
        addTo(_subscriptions);
    bus.subscribe<Event_UI_OpenFurniturePanel>([this](const Event_UI_OpenFurniturePanel&) {
        _services.bus.publish(Event_CameraChange{CameraType::UI_Furniture, 0.5f});
    }) | addTo(_subscriptions);
    bus.subscribe<Event_UI_ClsoeFurniturePanel>([this](const Event_UI_ClsoeFurniturePanel&) {
        OnFurniturePanelClosed();
    }) | addTo(_subscriptions);
    bus.subscribe<Event_SalesmanEnter>([this](const Event_SalesmanEnter&) { OnSalesmanEnter(); }) |
        addTo(_subscriptions);
    bus.subscribe<Event_SalesmanOut>([this](const Event_SalesmanOut&) { OnSalesmanOut(); }) |
        addTo(_subscriptions);
}

// Subscriptions go first, so that no event can start a new routine or timer while the running ones
// are being dropped.
void Module_StageActing::Dispose() {
    _subscriptions.clear();
    _disposable.clear();
    _running.clear();
    _timers.clear();
    _resourceLoader.release();
}

void Module_StageActing::OnGameStateChange(GameStateChange state) {
    switch (state) {
        case GameStateChange::InitMainScene:
            InitMainScene();
            break;
        case GameStateChange::Start:
            Run(StartIE());
            break;
        case GameStateChange::Success:
            Run(SuccessIE());
            break;
        case GameStateChange::NextLevelPart1:
            Run(NextLevelPart1IE());
            break;
        case GameStateChange::NextLevelPart2:
            NextModel();
            break;
        default:
            break;
    }
}

// Starts the first walk in under _disposable instead of _running, so a repeated InitMainScene
// drops the earlier walk in before it sets up the level again.
void Module_StageActing::InitMainScene() {
    _disposable.clear();
    _levelManager.InitLevelFirst();
    SetModelParentHeight(_gameMainSettings.IdleBasePos_Y);
    _services.routines.start(ModelEnterIE(0)) | addTo(_disposable);
}

// The model is created before slot 0 is read, because the money effect hangs on the new model's
// own effect point. StartIE clears that point again when the level begins.
void Module_StageActing::NextModel() {
    const bool vip = _dataInGame.IsVip.value();
    _levelManager.CreateLevelModel(vip);
    if (vip) {
        ModelView* view = _modelFacade.View(0);
        Transform* point = view ? view->m_EffectPoint.get() : nullptr;
        if (!point) {
            spdlog::error("stage: the VIP model has no effect point; {} is not shown", kVipMoneyEffect);
        } else if (GameObject* money = _resourceLoader.instantiate(kVipMoneyEffect, _services.scene, point)) {
            IdentityPose(money->transform());
        }
    }
    Run(ModelEnterIE(0));
}

// An ordinary close only brings the idle camera back. When the panel was opened by
// NextLevelPart1IE, the flag is reset first, so that a later ordinary close does not advance the
// level again.
void Module_StageActing::OnFurniturePanelClosed() {
    _services.bus.publish(Event_CameraChange{CameraType::Idle_MainDefault, 0.5f});
    if (!_dataInGame.m_ShouldAutoOpenFurniturePanel) return;
    // The panel was the one opened after a big level: the level's end goes on from here.
    _dataInGame.m_ShouldAutoOpenFurniturePanel = false;
    // The same 0.5 as the camera change above, so the next visitor is decided once the view is
    // back.
    After(0.5, [this] { JudgeSalesman(); });
}

// Both branches lead to NextLevelPart2: directly, or by way of the salesman, whose leaving
// publishes it in OnSalesmanOut. Publishing it here as well as sending him in would bring two
// models.
void Module_StageActing::JudgeSalesman() {
    if (_specialEvent.M_ModelsTake()) {
        _services.bus.publish(Event_SalesmanEnter{});
        return;
    }
    _services.bus.publish(Event_GameStateChange{GameStateChange::NextLevelPart2});
}

void Module_StageActing::OnSalesmanEnter() {
    _services.bus.publish(Event_Res_CreateModel{SalesmanModelIndex()});
    Run(ModelEnterIE(2));
}

// The view is given up before the exit starts, since SalesmanExitIE looks for it in slot 1, no
// longer in slot 2. NextLevelPart2 follows after 1.0 second, while his walk out lasts more than 5,
// so the next model comes in as he leaves.
void Module_StageActing::OnSalesmanOut() {
    _services.bus.publish(Event_Res_DisuseModelView{2});
    Run(SalesmanExitIE());
    After(1.0, [this] { _services.bus.publish(Event_GameStateChange{GameStateChange::NextLevelPart2}); });
}

// The walk in, for the level's model (slot 0) or the salesman (slot 2). The steps go on even when the
// view is missing (a model that could not be built), so that the start button or the offer still comes.
Routine Module_StageActing::ModelEnterIE(int slot) {
    // Counted from the start, the walk begins at 0.2, the turn to the front at 1.7 and the idle
    // pose at 1.8. The salesman's panel opens then; for the level's model the start button follows
    // at 2.8.
    co_await seconds(0.1);
    Ref<ModelView> view(_modelFacade.View(slot));
    if (!view) spdlog::error("stage: no model in slot {} to walk in", slot);
    // Runs on its own timer and falls due at about 1.1, during the walk, without holding up the
    // steps below.
    if (slot == 0) After(1.0, [this] { _dataInGame.M_GetUnlockMessage(); });
    if (view) {
        Transform* nude = view->m_NudePoint.get();
        // The body's first child may carry an offset of its own, so it is reset before the whole
        // view is placed at the entrance.
        if (nude && nude->childCount() > 0) IdentityPose(nude->child(0));
        Transform& self = view->M_SelfTransform();
        self.setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        SetLocalX(self, kEnterX);
    }
    co_await seconds(0.1);

    PublishAnimator(ModelAnimatorStates::Walk, 0.0f);
    if (view) _services.tweens.start(moveLocalX(view->M_SelfTransform(), 0.0f, 1.5));
    co_await seconds(1.5);

    if (view) _services.tweens.start(rotateLocal(view->M_SelfTransform(), Vector3(0.0f, 180.0f, 0.0f), 0.5));
    // Shorter than the 0.5 turn on purpose of overlap: the idle animation starts while she is
    // still turning.
    co_await seconds(0.1);

    PublishAnimator(ModelAnimatorStates::Idle, RandomVariant());
    if (slot == 2) {
        _services.bus.publish(Event_ModelsTakePanel{});
        co_return;
    }
    co_await seconds(1.0);
    _services.bus.publish(Event_ShowStartButton{});
}

// The model is expected in slot 1, so callers publish Event_Res_DisuseModelView for slot 0 before
// they start this. An unhappy exit sends the same Happy state with -1 in place of a variant.
Routine Module_StageActing::ModelExitIE(bool happy) {
    co_await seconds(0.1);
    Ref<ModelView> view(_modelFacade.View(1));
    PublishAnimator(ModelAnimatorStates::Happy, happy ? RandomVariant() : -1.0f);
    co_await seconds(2.0);
    co_await WalkAwayIE(std::move(view));
}

Routine Module_StageActing::SalesmanExitIE() {
    co_await seconds(0.1);
    co_await WalkAwayIE(Ref<ModelView>(_modelFacade.View(1)));
}

// Turns to the door, walks out to the right and is removed, with the model a cutting step kept aside.
Routine Module_StageActing::WalkAwayIE(Ref<ModelView> view) {
    if (view) _services.tweens.start(rotateLocal(view->M_SelfTransform(), Vector3(0.0f, 90.0f, 0.0f), 0.5));
    PublishAnimator(ModelAnimatorStates::Walk, 0.0f);
    // The walk starts 0.15 before the turn is over, so the two movements blend into each other.
    co_await seconds(0.35);
    if (view) _services.tweens.start(moveLocalX(view->M_SelfTransform(), kExitX, 5.0));
    co_await seconds(5.0);
    DestroyView(view);
    DestroyView(Ref<ModelView>(_modelFacade.View(3)));
}

// GameStart comes before the first row is read. The 0.3 wait lets the camera's move in finish
// before the cut to the first step's camera.
Routine Module_StageActing::StartIE() {
    _levelManager.GameStart();
    _services.bus.publish(Event_CameraChange{CameraType::Idle_MainChange, 0.3f});
    co_await seconds(0.3);

    // The VIP model's money goes when her level begins.
    if (ModelView* view = _modelFacade.View(0))
        if (Transform* point = view->m_EffectPoint.get()) _services.scene.destroyChildren(*point);
    // The level opens on its first step's camera; the steps played on the model lift her to the play height
    // (and a first step this build cannot make yet is skipped with her in sight).
    const StepRow* first = _levelCreate.FirstStageRow();
    // A level without a first row sends CameraType::Null and leaves the model's height as it is.
    _services.bus.publish(Event_CameraChange{first ? first->enterCamera : CameraType::Null, 0.0f});
    _light.ChangeLight(false);
    if (first && first->worksOnModel) SetModelParentHeight(_gameMainSettings.GameBasePos_Y);
}

// Also runs once on subscribing, with the value Step has then. Step 0 means no step is being
// played: the idle camera is chosen and nothing is built. Other values enter the changing state
// first and build the step 0.21 later, while the 0.5 camera blend is still going.
Routine Module_StageActing::StepChangeIE(int step) {
    _controller.ChangeState(kChangingKind);
    _services.bus.publish(Event_CameraChange{
        step != 0 ? CameraType::Game_FocusWomanDefault : CameraType::Idle_MainDefault, 0.5f});
    co_await seconds(0.21);
    if (step != 0) _levelCreate.Create();
}

Routine Module_StageActing::SuccessIE() {
    _controller.ChangeState(kChangingKind);
    co_await seconds(0.0);

    PublishAnimator(ModelAnimatorStates::Idle, RandomVariant());
    // Created at the first success and kept for later ones; it is made anew only when the
    // reference has become empty.
    if (!_successEffect)
        _successEffect = Ref<Transform>(_effect.Create(Module_Effect::EffectType::Success, 0.0f));
    co_await nextFrame();

    PlaySuccessEffect(true);
    co_await seconds(1.2);

    // The camera cuts with no blend in the same moment as the light and the model's height change.
    // A blend here would show the camera travelling between the play height and the idle height.
    _services.bus.publish(Event_CameraChange{CameraType::Idle_MainDefault, 0.0f});
    _light.ChangeLight(true);
    SetModelParentHeight(_gameMainSettings.IdleBasePos_Y);
}

// Slot 0 is given up at once, which frees it for the next model while ModelExitIE walks the old
// one out. After 3.0 seconds she has been walking for about 0.55 (0.1 + 2.0 + 0.35 come before),
// so the chain goes on before she is gone.
Routine Module_StageActing::NextLevelPart1IE() {
    PlaySuccessEffect(false);
    _services.bus.publish(Event_Res_DisuseModelView{0});
    Run(ModelExitIE(true));
    co_await seconds(3.0);

    if (_dataInGame.m_ShouldAutoOpenFurniturePanel) {
        // The chain goes on when the furniture panel closes.
        _services.bus.publish(Event_UI_OpenFurniturePanel{});
        // OnFurniturePanelClosed calls JudgeSalesman in this case; going on here too would advance
        // the level twice.
        co_return;
    }
    JudgeSalesman();
}

// The declined VIP model leaves and the regular one takes her place, without passing through
// NextLevelPart2.
Routine Module_StageActing::RemoveVipIE() {
    _services.bus.publish(Event_Res_DisuseModelView{0});
    Run(ModelExitIE(false));
    co_await seconds(3.0);

    // Has to come before the model is created: Module_DataActing answers it by moving the level
    // counter on and clearing IsVip, and the new model belongs to that next level.
    _services.bus.publish(Event_RemoveVipDataChange{});
    _levelManager.CreateLevelModel(false);
    Run(ModelEnterIE(0));
}

// Sets the world height only and keeps x and z, so everything under the model parent moves up or
// down together.
void Module_StageActing::SetModelParentHeight(float y) {
    Transform* parent = m_modelParent.get();
    if (!parent) {
        spdlog::error("stage: the model parent is missing; it cannot move to height {}", y);
        return;
    }
    Vector3 p = parent->position();
    p.y = y;
    parent->setPosition(p);
}

void Module_StageActing::PublishAnimator(ModelAnimatorStates state, float value) {
    Event_ModelAnimatorChange message;
    message.ModelAnimatorStates = state;
    message.FloatValue = value;
    _services.bus.publish(message);
}

// Draws a whole number and passes it on as a float; the -1 of an unhappy exit lies outside the
// drawn range.
float Module_StageActing::RandomVariant() {
    return static_cast<float>(_services.random.range(1, 4));
}

// Does nothing before the effect exists, as when NextLevelPart1 comes without an earlier success.
void Module_StageActing::PlaySuccessEffect(bool play) {
    Transform* effect = _successEffect.get();
    if (!effect) return;
    for (ParticleSystem* system : effect->gameObject().getComponentsInChildren<ParticleSystem>(true)) {
        if (play)
            system->play();
        else
            system->stop();
    }
}

// An empty reference is skipped, so WalkAwayIE can pass slot 3 without asking whether a model was
// kept there.
void Module_StageActing::DestroyView(const Ref<ModelView>& view) {
    if (ModelView* v = view.get()) _services.scene.destroy(v->gameObject());
}

// Keeps the routine in _running, where Dispose can end it. Starting one does not stop the others:
// NextLevelPart1IE goes on beside the ModelExitIE it starts.
void Module_StageActing::Run(Routine routine) {
    _running.start(std::move(routine));
}

// The timed counterpart of Run: the action is held in _timers, which Dispose clears, so it cannot
// fire on a stage already disposed.
void Module_StageActing::After(double seconds, std::function<void()> action) {
    _timers.after(seconds, std::move(action));
}

}  // namespace atelier
