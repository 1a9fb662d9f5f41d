#pragma once
#include <map>
#include <string>
#include <vector>

#include "level/PlayProcessStates.h"
#include "level/config/CharacterLook.h"
#include "level/config/GameConfig.h"

namespace atelier {

class GameConfigRead;
class Module_DataInGame;
class Module_DataSave;

// The one place that says which level and step are being played and what the current step's
// parameters are. It keeps nothing of its own between runs: the level and VIP counters are saved
// values, the step and the VIP flag run-wide values, the lists are filled by the level construction.
class LevelFacade {
  public:
    LevelFacade(Module_DataSave& dataSave, Module_DataInGame& dataInGame, const GameConfigRead& config);

    int AllStep = 0;  // steps of the current level
    // The kind of the step that last started (the first kind until one has).
    PlayProcessStates NowPlayProcessState{};
    std::vector<int> stepIndexes;  // the step codes of the current level, in order

    // The saved level counter; it keeps growing while the configured levels repeat.
    int Level() const;
    void SetLevel(int level);
    // The configured level played at the counter: 1..N, cycling.
    int LevelReal() const;
    const GameConfig::SingleLevel& NowLevelConfig() const;
    const std::string& NowCharacterConfig() const;
    // The run-wide step number; writing it notifies the stage at once.
    int NowStep() const;
    void SetNowStep(int step);

    std::vector<int>& StepIndexes() { return stepIndexes; }
    std::vector<int>& TargetIndexes() { return _targetIndexes; }
    std::vector<int>& NeedIndexes() { return _needIndexes; }
    const std::vector<int>& StepIndexes() const { return stepIndexes; }
    const std::vector<int>& TargetIndexes() const { return _targetIndexes; }
    const std::vector<int>& NeedIndexes() const { return _needIndexes; }
    const std::map<int, std::string>& Colors() const;

    int VipLevel() const;
    bool m_IsVipLevel() const;
    int m_VipLevelCount() const;

    // The regular record played at any level counter.
    const GameConfig::SingleLevel& M_LevelConfigUseLevel(int level) const;
    const std::string& M_CharacterConfigUseLevel(int level) const;
    // The current VIP record with forceVip, else the regular record `offset` levels on from Level.
    const GameConfig::SingleLevel& M_LevelConfigUseLevelOffset(int offset, bool forceVip) const;
    CharacterLook M_CharacterConfigUseLevelOffset(int offset, bool forceVip) const;
    // Moves to the next VIP level, back to 1 after the last.
    void M_AddVipLevel();

  private:
    const GameConfig::SingleLevel& vipRecord() const;
    const std::string& lookOf(const GameConfig::SingleLevel& record) const;

    Module_DataSave& _dataSave;
    Module_DataInGame& _dataInGame;
    const GameConfigRead& _config;
    std::vector<int> _targetIndexes;  // of the step being built
    std::vector<int> _needIndexes;
};

}  // namespace atelier
