#pragma once
#include <vector>

#include <glm/vec2.hpp>

namespace atelier {

class LevelFacade;

// What the autoplay bot offers a step kind's way of playing: what is on screen, and a finger that reacts
// like a player's.
class IStepBotHand {
  public:
    virtual ~IStepBotHand() = default;
    // The screen points where a press would reach each active object of this name in the open panels
    // (none for those off the screen, scaled away or covered).
    virtual std::vector<glm::vec2> TapPoints(const char* name) const = 0;
    // Taps one of `points`, chosen at random, once `watched` has been in sight for the bot's reaction
    // time; false while it waits or when there is nothing to tap.
    virtual bool TapOneOf(const char* watched, const std::vector<glm::vec2>& points) = 0;
    virtual const LevelFacade& Level() const = 0;

    // A finger held down: pressed at `at` when it is up, moved there while it is held, until LetGo.
    virtual void Hold(glm::vec2 at) = 0;
    virtual void LetGo() = 0;
    virtual bool Holding() const = 0;
    virtual glm::vec2 ScreenCentre() const = 0;
    // Game seconds since the run began.
    virtual double Now() const = 0;
    // True with probability `p`, from the bot's seeded random source.
    virtual bool Chance(double p) = 0;
};

// How the bot plays a step kind.
class IStepBot {
  public:
    virtual ~IStepBot() = default;
    // One look before a frame: true when it acted (pressed) on this frame.
    virtual bool Play(IStepBotHand& hand) const = 0;
};

}  // namespace atelier
