#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/math/vector_math.h"
#include "platform/routine/routine.h"
#include "platform/routine/running_routines.h"
#include "shared/GameStateChange.h"
#include "shared/settings/Module_SceneIndex.h"

namespace atelier {

class AudioService;
class EventBus;
class Module_DataInGame;
class PanelManager;
class RandomSource;
class RoutineRunner;
class TweenManager;

// Opens and closes the screens as the game moves on, at their UI levels and with their delays, and flies
// the coins of every gain into the coin counter. Its handlers run before those of every other service,
// because it subscribes first. Screens that are not part of the game yet are logged by the panel manager
// and skipped.
class Module_UIActing : public IInitializable {
  public:
    // How many coins fly for a gain, whatever the amount.
    static constexpr int kCoinFlights = 20;
    static constexpr const char* kBackgroundMusic = "背景_AudBb";
    static constexpr float kBackgroundMusicVolume = 0.5f;
    static constexpr const char* kCoinSound = "收集钞票_AudFre";

    Module_UIActing(EventBus& bus, PanelManager& panels, const Module_SceneIndex& sceneIndex,
                    Module_DataInGame& dataInGame, RoutineRunner& routines, TweenManager& tweens,
                    AudioService& audio, RandomSource& random);
    void Initialize() override;

  private:
    void OnGameStateChange(GameStateChange state);
    Routine InitMainSceneIE();
    Routine StartIE();
    Routine SuccessIE();
    Routine CoinAnimationIE(std::optional<Vector3> startPos);
    Routine CoinFlightIE(Vector3 start, Vector3 end);
    Routine CloseMissingFurniturePanelIE();
    // One flying coin has reached the counter (or will not fly): the counter counts its share up.
    void CoinLanded();
    void ShowCoinGroup(bool show);
    // Runs a routine to its end; the service keeps it only while it runs.
    void Run(Routine routine);

    EventBus& _bus;
    PanelManager& _panels;
    const Module_SceneIndex& _sceneIndex;
    Module_DataInGame& _dataInGame;
    RoutineRunner& _routines;
    TweenManager& _tweens;
    AudioService& _audio;
    RandomSource& _random;
    CompositeDisposable _subscriptions;
    // The started routines, kept while they run.
    RunningRoutines _running;
};

}  // namespace atelier
