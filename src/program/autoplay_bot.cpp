/*
 * Plays the game through a scripted finger, with beforeFrame as the one entry point. Each frame it
 * finishes a pending tap, checks for a stall or an unplayable step, serves a held finger, and only
 * then looks for something new to press. Handlers subscribed in attach restart the stall clock and
 * count credited levels. Step bots act through the IStepBotHand methods, whose taps share the
 * reaction wait of the named buttons. Once the outcome leaves Playing, beforeFrame does nothing
 * more.
 */
#include "program/autoplay_bot.h"

#include <utility>

#include <fmt/format.h>

#include "app/Game.h"
#include "level/LevelFacade.h"
#include "level/StepTable.h"
#include "platform/engine/engine.h"
#include "platform/headless/scripted_pointer_device.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_probe.h"
#include "shared/GameStateChange.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {
// One seed fixes the whole run; the mixed-in constants start the sources from different values, so
// draws from one do not shift another's.
AutoplayBot::AutoplayBot(Engine& engine, Game& game, ScriptedPointerDevice& finger, Options options)
    : _engine(engine),
      _game(game),
      _finger(finger),
      _options(options),
      _random(options.seed ^ 0x9e3779b97f4a7c15ull),
      _rewardScreens(options.seed),
      _unlockRandom(options.seed ^ 0x5bd1e9955bd1e995ull) {}

AutoplayBot::~AutoplayBot() {
    // The handlers capture `this` and use members declared after _subscriptions, such as
    // _furniture, which are destroyed before it. Clearing here ends the subscriptions while those
    // members still exist.
    _subscriptions.clear();
}

void AutoplayBot::attach() {
    InitSceneServices* services = _game.initScene();
    // _attached stays false here, so beforeFrame tries again on the next frame.
    if (!services || !services->dataInGame) return;
    _attached = true;
    Module_DataInGame& data = *services->dataInGame;
    _engine.bus().subscribe<Event_GameStateChange>([this](const Event_GameStateChange& message) {
        noteProgress();
        if (message._GameStateChange == GameStateChange::Success && _game.initScene()->levelShowIndex)
            _furniture.LevelWon(*_game.initScene()->levelShowIndex);
        // Credit is counted at this state, not at Success. With levels = 2 the second one finishes
        // the run; with 0 the count just keeps rising.
        if (message._GameStateChange != GameStateChange::NextLevelPart1) return;
        ++_credited;
        if (_options.levels > 0 && _credited >= _options.levels && _outcome == Outcome::Playing)
            _outcome = Outcome::Finished;
    }) | addTo(_subscriptions);
    data.Step.subscribeChanges([this](const int&) { noteProgress(); }) | addTo(_subscriptions);
    data.Process.subscribeChanges([this](const int&) { noteProgress(); }) | addTo(_subscriptions);
    data.StepComplete.subscribeChanges([this](const bool&) { noteProgress(); }) | addTo(_subscriptions);
    // Starts the stall clock now; _lastProgress begins at 0, so time before attaching would
    // otherwise count as a stall.
    noteProgress();
}

void AutoplayBot::noteProgress() {
    _lastProgress = _engine.clock().time();
}

void AutoplayBot::fail(std::string message) {
    // The first outcome stands: a later failure replaces neither an earlier error nor Finished.
    if (_outcome != Outcome::Playing) return;
    _outcome = Outcome::Failed;
    _error = std::move(message);
}

void AutoplayBot::press(glm::vec2 at) {
    _finger.moveTo(at);
    _finger.press(at);
    _releaseNext = true;
}

void AutoplayBot::beforeFrame() {
    if (_outcome != Outcome::Playing) return;
    if (!_attached) attach();
    if (!_attached) return;
    // A tap is a press on one frame and a release on the next.
    if (_releaseNext) {
        _finger.release();
        _releaseNext = false;
        // The frame ends with the release, so a new press comes a frame later at the earliest.
        return;
    }
    const double now = _engine.clock().time();
    if (now - _lastProgress > _options.stallSeconds) {
        const LevelFacade& level = Level();
        fail(fmt::format("autoplay: level {} made no progress for {:.0f} s of game time (step {} of {})",
                         level.Level(), _options.stallSeconds, level.NowStep(), level.AllStep));
        return;
    }
    if (!checkStep()) return;
    // While the finger is down, its step gets every frame and may move or lift it; screens are not
    // looked at.
    if (_holding) {
        // A finger held for a step that is over, or that its step no longer plays, comes up before anything
        // else is pressed.
        if (_holdingKind != static_cast<int>(Level().NowPlayProcessState) || !playStep()) LetGo();
        return;
    }

    // What a player does with what is on screen, most pressing first.
    if (meetUnlockScreens()) return;
    // A button still in its reaction wait returns false, so the checks below run in the same frame
    // and may press first.
    if (tapWhenReady("Btn_Claim")) return;
    if (_rewardScreens.Play(_engine.panels(), *this)) return;
    if (_furniture.Act(_engine.panels(), [this](const char* name) { return tapWhenReady(name); })) return;
    if (tapWhenReady("Btn_VIP_Close")) return;
    if (tapWhenReady("Btn_Start")) return;
    if (playStep()) return;
    if (skipNotReadyStep()) return;
}

bool AutoplayBot::skipNotReadyStep() {
    const LevelFacade& level = Level();
    const int step = level.NowStep();
    const std::vector<int>& codes = level.StepIndexes();
    // Steps count from 1: of 5 codes, step 3 reads codes[2], while 0 and 6 are turned away.
    if (step < 1 || step > static_cast<int>(codes.size())) return false;
    const StepRow* row = StepTable::ByCode(codes[static_cast<std::size_t>(step - 1)]);
    if (!row || _game.initScene()->stepKinds->Of(row->kind)) return false;
    return tapWhenReady("Btn_Next");
}

bool AutoplayBot::checkStep() {
    const LevelFacade& level = Level();
    const int step = level.NowStep();
    const std::vector<int>& codes = level.StepIndexes();
    // Outside the list there is no step to judge, so the frame carries on.
    if (step < 1 || step > static_cast<int>(codes.size())) return true;
    const int code = codes[static_cast<std::size_t>(step - 1)];
    const StepRow* row = StepTable::ByCode(code);
    const StepKinds& kinds = *_game.initScene()->stepKinds;
    if (row && kinds.BotOf(row->kind)) return true;
    // A kind this build has not got at all cannot be built: the game says so, and the bot skips it with
    // "next" (skipNotReadyStep).
    if (row && !kinds.Of(row->kind)) return true;
    // Reached for a code without a row, or for a kind the game has but the bot has no way to play.
    fail(fmt::format("autoplay: level {}, step {} of {} is {} (code {}), which the bot cannot play yet",
                     level.Level(), step, codes.size(), row ? row->name : "unknown", code));
    return false;
}

bool AutoplayBot::tapWhenReady(const char* name) {
    const PanelManager& panels = _engine.panels();
    GameObject* button = findInOpenPanels(panels, name);
    const std::optional<glm::vec2> at = button ? tapPointOf(panels, *button) : std::nullopt;
    // A missing or untappable button passes no points, which restarts its reaction wait.
    return tapAfterReaction(name, at ? std::vector<glm::vec2>{*at} : std::vector<glm::vec2>{}, false);
}

bool AutoplayBot::meetUnlockScreens() {
    const PanelManager& panels = _engine.panels();
    // The store shows the object flying in and closes itself.
    if (panels.get("UIStorePanel")) return true;
    if (!panels.get("UIUnlockPanel")) {
        _unlockWatch.reset();
        _unlockAsked = false;
        return false;
    }
    // Drawn once and kept until the panel goes away; redrawing each frame would let the choice
    // flip during the reaction wait.
    if (!_unlockWatch) _unlockWatch = _unlockRandom.range(0, 2) == 0;
    // Returns true even while waiting, so nothing behind the panel gets tapped. Once Get is
    // pressed, later frames fall through to Lose.
    if (*_unlockWatch && !_unlockAsked) {
        _unlockAsked = tapWhenReady("Btn_Get");
        return true;
    }
    // Declining, or the ad was not there: Lose, once it shows (the ad, while it plays, covers it).
    tapWhenReady("Btn_Lose");
    return true;
}

bool AutoplayBot::playStep() {
    const IStepBot* bot = _game.initScene()->stepKinds->BotOf(Level().NowPlayProcessState);
    return bot && bot->Play(*this);
}

bool AutoplayBot::tapAfterReaction(const std::string& watched, const std::vector<glm::vec2>& points,
                                   bool atRandom) {
    if (points.empty()) {
        _seenSince.erase(watched);
        return false;
    }
    const double now = _engine.clock().time();
    // try_emplace keeps the time of the first sighting. Seen at 10.0 s with the default 0.4 s, the
    // tap comes on the first frame at or after 10.4 s; the 1e-9 absorbs rounding.
    const auto [seen, fresh] = _seenSince.try_emplace(watched, now);
    if (now - seen->second + 1e-9 < _options.reactionSeconds) return false;
    // Forgotten on pressing, so a button that stays on screen waits the full time again before a
    // second tap.
    _seenSince.erase(seen);
    const std::size_t pick =
        atRandom ? static_cast<std::size_t>(_random.range(0, static_cast<int>(points.size()))) : 0;
    press(points[pick]);
    return true;
}

std::vector<glm::vec2> AutoplayBot::TapPoints(const char* name) const {
    const PanelManager& panels = _engine.panels();
    std::vector<glm::vec2> points;
    for (GameObject* object : findAllInOpenPanels(panels, name))
        if (auto at = tapPointOf(panels, *object)) points.push_back(*at);
    return points;
}

bool AutoplayBot::TapOneOf(const char* watched, const std::vector<glm::vec2>& points) {
    return tapAfterReaction(watched, points, true);
}

// The first call presses and later ones only drag. The step kind is stored each time, for
// beforeFrame to notice when the step has changed.
void AutoplayBot::Hold(glm::vec2 at) {
    _finger.moveTo(at);
    if (!_holding) _finger.press(at);
    _holding = true;
    _holdingKind = static_cast<int>(Level().NowPlayProcessState);
}

void AutoplayBot::LetGo() {
    // Releases only a finger that Hold put down, so calling this with nothing held does nothing.
    if (_holding) _finger.release();
    _holding = false;
}

glm::vec2 AutoplayBot::ScreenCentre() const {
    const glm::ivec2 size = _engine.display() ? _engine.display()->viewSize() : glm::ivec2(720, 1280);
    return {size.x * 0.5f, size.y * 0.5f};
}

double AutoplayBot::Now() const {
    return _engine.clock().time();
}

bool AutoplayBot::Chance(double p) {
    // Works in whole thousandths: 0.25 passes for 250 of 1000 values, and anything under 0.001
    // never passes. It draws from the same source as random taps, so an extra call changes later
    // picks.
    return _random.range(0, 1000) < static_cast<int>(p * 1000.0);
}

const LevelFacade& AutoplayBot::Level() const {
    return *_game.initScene()->levelFacade;
}

}  // namespace atelier
