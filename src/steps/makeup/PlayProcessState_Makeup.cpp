/*
 * Runs the accessory step from opening the choice row to turning the model back. Start takes the
 * model view from slot 0, clears StepComplete and listens for taps. A tap swaps the worn
 * accessory: the number at the tapped index gives both the resource name and, through PlaceOf and
 * ParentOf, the parent on the model. StepComplete is then raised whether or not an accessory could
 * be shown, so bad data does not hold the player in the step. Dispose undoes what Start opened.
 */
#include "steps/makeup/PlayProcessState_Makeup.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "character/ModelFacade.h"
#include "feedback/Module_Effect.h"
#include "level/LevelFacade.h"
#include "platform/core/event_bus.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/ResourceEvents.h"
#include "shared/events/StepEvents.h"

namespace atelier {

PlayProcessState_Makeup::PlayProcessState_Makeup(const Services& services, const Settings& settings,
                                                 LevelFacade& levelFacade, ModelFacade& modelFacade,
                                                 Module_DataInGame& dataInGame, Module_Effect& effect)
    : PlayProcessState(services.bus),
      _services(services),
      _settings(settings),
      _levelFacade(levelFacade),
      _modelFacade(modelFacade),
      _dataInGame(dataInGame),
      _effect(effect),
      _loader(services.resources) {
    (void)_settings;  // nothing to tune yet
}

// The bounds are half-open: 999 goes on the head, 1000 and 1999 on the chest, 2000 nowhere. There
// is no lower check, so a negative number counts as Head.
PlayProcessState_Makeup::Place PlayProcessState_Makeup::PlaceOf(int number) {
    if (number < kFirstChestNumber) return Place::Head;
    if (number < kFirstUnplacedNumber) return Place::Chest;
    return Place::None;
}

void PlayProcessState_Makeup::Start() {
    _levelFacade.NowPlayProcessState = PlayProcessStates::Makeup;
    SetTitle(kTitle);
    _dataInGame.Process = -1;
    _modelView = _modelFacade.m_Views[0];
    _dataInGame.StepComplete = false;
    bus().publish(Event_ChooseGroupState{true});
    bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Pose, 0.0f});
    // The handler captures this, so the subscription is held in _subscriptions, which Dispose
    // clears.
    bus().subscribe<Event_ChooseButtonClick>([this](const Event_ChooseButtonClick& message) {
        OnChooseButtonClick(message._index);
    }) | addTo(_subscriptions);
}

// Null has two causes here: a number without a place, which is silent, and a model or point that
// is gone, which is logged. OnChooseButtonClick tells them apart by asking PlaceOf again.
Transform* PlayProcessState_Makeup::ParentOf(int number) const {
    const Place place = PlaceOf(number);
    if (place == Place::None) return nullptr;
    ModelView* view = _modelView.get();
    ModelPoint* point = view ? view->M_Model.get() : nullptr;
    Transform* parent = !point                 ? nullptr
                        : place == Place::Head ? point->M_HeadDecorationsPoint()
                                               : point->M_ChestPoint();
    if (!parent)
        spdlog::error("PlayProcessState_Makeup: the model has no {} point for accessory {}",
                      place == Place::Head ? "head decorations" : "chest", number);
    return parent;
}

void PlayProcessState_Makeup::OnChooseButtonClick(int index) {
    // The old accessory goes before its loader is released, since it was instantiated through that
    // loader.
    if (Transform* last = _lastAccessory.get()) _services.scene.destroy(last->gameObject());
    _lastAccessory.reset();
    // The step lets go of what it loaded before it takes the next accessory.
    _loader.release();
    _loader = ResourceLoader(_services.resources);

    const std::vector<int>& needs = _levelFacade.NeedIndexes();
    if (index < 0 || static_cast<std::size_t>(index) >= needs.size()) {
        spdlog::error("PlayProcessState_Makeup: choice {} was tapped but the step offers {} accessories",
                      index, needs.size());
    } else {
        const int number = needs[static_cast<std::size_t>(index)];
        const std::string name = fmt::format("Makeup_{}", number);
        Transform* parent = ParentOf(number);
        // A number from 2000 on is still instantiated, with a null parent; one that belongs on the
        // head or chest is skipped when its point is missing.
        const bool placeable = parent || PlaceOf(number) == Place::None;
        GameObject* accessory = placeable ? _loader.instantiate(name, _services.scene, parent) : nullptr;
        if (accessory) {
            Transform& t = accessory->transform();
            // Identity local values put the accessory exactly on its parent point, whatever
            // transform the resource was saved with.
            t.setLocalPosition({0.0f, 0.0f, 0.0f});
            t.setLocalRotation(glm::identity<Quaternion>());
            t.setLocalScale({1.0f, 1.0f, 1.0f});
            _lastAccessory = Ref<Transform>(&t);
        } else if (placeable) {
            spdlog::error(
                "PlayProcessState_Makeup: there is no accessory \"{}\"; the model wears nothing new", name);
        }
    }
    // Heard even when it was already set. Setting it may end the step at once: nothing of the step is
    // touched after this.
    _dataInGame.StepComplete.setAndForceNotify(true);
}

void PlayProcessState_Makeup::Dispose() {
    if (ModelView* view = _modelView.get())
        _services.tweens.start(
            rotateLocal(view->M_SelfTransform(), Vector3(0.0f, 180.0f, 0.0f), kTurnBackTime));
    bus().publish(Event_ChooseGroupState{false});
    _subscriptions.clear();
    _effect.Create(Module_Effect::EffectType::Words, 0.0f);
    _loader.release();
}

}  // namespace atelier
