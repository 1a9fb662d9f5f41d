#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/disposable.h"
#include "platform/random/random_source.h"
#include "program/reward_screens_bot.h"
#include "program/furniture_bot.h"
#include "steps/StepBot.h"

namespace atelier {

class Engine;
class Game;
class GameObject;
class LevelFacade;
class ScriptedPointerDevice;

// A bot that plays like a player: it looks at the open screens, waits a moment as a person would, and
// presses, drags and releases a finger through the real input path. It starts each level, plays the steps it
// knows (and skips with "next" a step the game cannot make yet), claims the reward and declines the VIP offer; on the offers after a level it watches the ad on some
// and declines others (RewardScreensBot). It stops once the asked
// number of levels has been credited, and fails on a step it cannot play or on a level that makes no
// progress.
class AutoplayBot : private IStepBotHand {
  public:
    struct Options {
        // Levels to credit before stopping; 0 plays on until the run ends.
        int levels = 0;
        // Game seconds without progress after which the level counts as stuck.
        double stallSeconds = 60.0;
        // Game seconds a button must have been on screen before the bot taps it.
        double reactionSeconds = 0.4;
        std::uint64_t seed = 1;
    };
    enum class Outcome { Playing, Finished, Failed };

    AutoplayBot(Engine& engine, Game& game, ScriptedPointerDevice& finger, Options options);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    // Looks and acts; called before every frame.
    void beforeFrame();

    Outcome outcome() const { return _outcome; }
    // Why the bot failed (one line for the player), empty otherwise.
    const std::string& error() const { return _error; }
    int creditedLevels() const { return _credited; }

  private:
    void attach();
    void noteProgress();
    void fail(std::string message);
    // The step the bot is in, when the level is being played; false when it cannot play that step.
    bool checkStep();
    // Taps the named button once it has been tappable for the reaction time; true when it pressed.
    bool tapWhenReady(const char* name);
    // The current step's own way of playing, when the bot knows one.
    bool playStep();
    // A step this build cannot make yet: "next" once it is offered, as a player skips it; true when pressed.
    bool skipNotReadyStep();
    // The unlock screen and the store's unlock show; true while the bot is busy with them.
    bool meetUnlockScreens();
    // Presses one of `points` (the first, or one at random) once `watched` has been in sight for the
    // reaction time; forgets it while there are none.
    bool tapAfterReaction(const std::string& watched, const std::vector<glm::vec2>& points, bool atRandom);
    void press(glm::vec2 at);

    // What a step's way of playing is offered.
    std::vector<glm::vec2> TapPoints(const char* name) const override;
    bool TapOneOf(const char* watched, const std::vector<glm::vec2>& points) override;
    const LevelFacade& Level() const override;
    void Hold(glm::vec2 at) override;
    void LetGo() override;
    bool Holding() const override { return _holding; }
    glm::vec2 ScreenCentre() const override;
    double Now() const override;
    bool Chance(double p) override;

    Engine& _engine;
    Game& _game;
    ScriptedPointerDevice& _finger;
    Options _options;
    RandomSource _random;
    // The offers after a level (big-level reward, lottery, salesman).
    RewardScreensBot _rewardScreens;
    CompositeDisposable _subscriptions;
    bool _attached = false;
    bool _holding = false;
    int _holdingKind = -1;  // the step kind that holds the finger down

    Outcome _outcome = Outcome::Playing;
    std::string _error;
    int _credited = 0;
    double _lastProgress = 0.0;
    bool _releaseNext = false;
    // The unlock screen: whether this screen's object is taken by watching the ad (drawn once per screen
    // from its own seeded source, so the steps' draws stay as they were), and whether Get was pressed.
    RandomSource _unlockRandom;
    std::optional<bool> _unlockWatch;
    bool _unlockAsked = false;
    // When each thing the bot might tap was first seen tappable (reset when it goes away).
    std::map<std::string, double> _seenSince;
    // The visits to the shop room after big levels.
    FurnitureBot _furniture;
};

}  // namespace atelier
