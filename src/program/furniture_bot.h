#pragma once
#include <functional>

namespace atelier {

class LevelShowIndex;
class PanelManager;

// The bot's visit to the shop room: after a big level it goes in (the room opens by itself, or the bot
// presses the start screen's furniture button when it does not), buys everything the coins reach, one
// more piece through a reward ad, and leaves.
class FurnitureBot {
  public:
    // `tap` presses the named button once it has been tappable for the reaction time; true when it pressed.
    using Tap = std::function<bool(const char* name)>;

    // A level is being won: remember whether it ends a big level.
    void LevelWon(const LevelShowIndex& levels);
    // Acts in the room or goes to it; true when it pressed something (or waits on the room).
    bool Act(const PanelManager& panels, const Tap& tap);

  private:
    bool _wantsRoom = false;  // a big level ended and the room has not been visited since
    bool _inRoom = false;
    bool _adUsed = false;  // one piece per visit through an ad
};

}  // namespace atelier
