#pragma once
#include <map>
#include <string>

#include "level/config/GameConfig.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

// The level document for the rest of the game. The game reads and checks "GameConfig" before the
// first scene (a bad document never gets this far); Initialize takes the checked document in.
class GameConfigRead : public IInitializable {
  public:
    explicit GameConfigRead(const GameConfig& document) : _document(document) {}

    void Initialize() override;

    std::map<int, std::string> Characters;
    std::map<int, GameConfig::SingleLevel> Levels;
    std::map<int, GameConfig::SingleLevel> VipLevels;
    std::map<int, std::string> Colors;
    std::map<int, std::string> PuzzlePointTexts;
    int AllLevelNumber = 0;  // N, the number of regular levels

  private:
    const GameConfig& _document;
};

}  // namespace atelier
