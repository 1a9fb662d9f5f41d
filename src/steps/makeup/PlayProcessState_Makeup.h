#pragma once
#include <memory>

#include "level/PlayProcessState.h"
#include "platform/core/disposable.h"
#include "platform/resources/resource_loader.h"
#include "platform/scene/object_ref.h"
#include "steps/makeup/PlayProcessState_MakeupSettings.h"

namespace atelier {

class LevelFacade;
class ModelFacade;
class ModelView;
class Module_DataInGame;
class Module_Effect;
class Scene;
class Transform;
class TweenManager;

// The accessory step: the playing screen offers a row of accessories ("Makeup_" + number, one per need of
// the step); the one the player taps goes on the model's head (numbers below 1000) or chest (1000 to
// 1999), and the level moves on at once. Numbers from 2000 on have no place on the model.
class PlayProcessState_Makeup : public PlayProcessState {
  public:
    using Settings = PlayProcessState_MakeupSettings;

    static constexpr const char* kTitle = "物品搭配";
    static constexpr int kFirstChestNumber = 1000;
    static constexpr int kFirstUnplacedNumber = 2000;
    static constexpr double kTurnBackTime = 0.2;  // the model turns back to face the camera at the end

    struct Services {
        EventBus& bus;
        Scene& scene;
        Resources& resources;
        TweenManager& tweens;
    };
    PlayProcessState_Makeup(const Services& services, const Settings& settings, LevelFacade& levelFacade,
                            ModelFacade& modelFacade, Module_DataInGame& dataInGame, Module_Effect& effect);

    void Start() override;
    void Update() override {}
    void Dispose() override;

    // Where an accessory of this number goes on the model: its head decorations, its chest, or nowhere.
    enum class Place { Head, Chest, None };
    static Place PlaceOf(int number);

  private:
    void OnChooseButtonClick(int index);
    // The parent an accessory of this number takes on the current model, or none (logged when the model
    // lacks the point).
    Transform* ParentOf(int number) const;

    Services _services;
    const Settings& _settings;
    LevelFacade& _levelFacade;
    ModelFacade& _modelFacade;
    Module_DataInGame& _dataInGame;
    Module_Effect& _effect;

    Ref<ModelView> _modelView;
    Ref<Transform> _lastAccessory;
    ResourceLoader _loader;
    CompositeDisposable _subscriptions;
};

}  // namespace atelier
